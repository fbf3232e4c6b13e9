# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# The documents that come with a release, made from the records the project
# keeps anyway:
#   NEWS                        this release's date (LUMBRA_RELEASE_DATE, for
#                               the AppStream metadata and the manual pages)
#                               and each package's Debian changelog
#   .reuse/dep5, SPDX lines     the Debian copyright file, one for the tree
#                               that every package carries
#   a manual page template      the package's manual page, with the version,
#                               the release date and the paths filled in
# Debian wants the changelog and the manual page compressed, reproducibly.

set(news "${PROJECT_SOURCE_DIR}/NEWS")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${news}")
file(READ "${news}" news_text)
if(NOT news_text MATCHES "\nLumbra ([0-9][^ \n]*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)\n")
  message(FATAL_ERROR "NEWS names no release as \"Lumbra VERSION (YYYY-MM-DD)\".")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest release in NEWS is ${CMAKE_MATCH_1}, but the project is ${PROJECT_VERSION}: say in NEWS what ${PROJECT_VERSION} brings.")
endif()
set(LUMBRA_RELEASE_DATE "${CMAKE_MATCH_2}")

set(documents_script "${CMAKE_CURRENT_SOURCE_DIR}/release_documents.sh")
set(documents_dir "${CMAKE_CURRENT_BINARY_DIR}/documents")
file(MAKE_DIRECTORY "${documents_dir}")
find_program(LUMBRA_GZIP gzip REQUIRED)

# The copyright file reads the SPDX lines of every source, which no build
# rule can list as inputs, so it is made on every build; the script leaves it
# untouched when nothing changed.
set(copyright "${documents_dir}/copyright")
add_custom_target(lumbra_copyright ALL
  COMMAND bash "${documents_script}" copyright "${PROJECT_SOURCE_DIR}"
          "${LUMBRA_CONTACT_ADDRESS}" "${LUMBRA_WEB_SITE}" "${copyright}"
  BYPRODUCTS "${copyright}"
  COMMENT "Writing the Debian copyright file from .reuse/dep5 and the SPDX lines"
  VERBATIM)

# Installs what every Debian package carries into the install component that
# makes the package: the copyright file and the changelog in
# share/doc/PACKAGE, the manual page made from its template (named
# NAME.SECTION.in), and, in a build for Debian, lintian's overrides.
#   lumbra_package_documents(lumbra COMPONENT Unspecified
#     MANUAL_PAGE doc/lumbra.6.in
#     LINTIAN_OVERRIDES lumbra.lintian-overrides)
function(lumbra_package_documents package)
  cmake_parse_arguments(ARG "" "COMPONENT;MANUAL_PAGE;LINTIAN_OVERRIDES" "" ${ARGN})
  set(out "${documents_dir}/${package}")
  file(MAKE_DIRECTORY "${out}")

  set(changelog "${out}/changelog")
  add_custom_command(
    OUTPUT "${changelog}.gz"
    COMMAND bash "${documents_script}" changelog "${news}" "${package}"
            "${LUMBRA_PACKAGE_MAINTAINER}" "${changelog}"
    COMMAND "${LUMBRA_GZIP}" -9nc "${changelog}" > "${changelog}.gz"
    DEPENDS "${news}" "${documents_script}"
    COMMENT "Writing the Debian changelog of ${package} from NEWS"
    VERBATIM)

  get_filename_component(page_name "${ARG_MANUAL_PAGE}" NAME_WLE)
  if(NOT page_name MATCHES "\\.([1-9])$")
    message(FATAL_ERROR "The manual page template ${ARG_MANUAL_PAGE} is not named NAME.SECTION.in.")
  endif()
  set(section "${CMAKE_MATCH_1}")
  set(manual_page "${out}/${page_name}")
  configure_file("${ARG_MANUAL_PAGE}" "${manual_page}" @ONLY)
  add_custom_command(
    OUTPUT "${manual_page}.gz"
    COMMAND "${LUMBRA_GZIP}" -9nc "${manual_page}" > "${manual_page}.gz"
    DEPENDS "${manual_page}"
    COMMENT "Compressing the manual page ${page_name}"
    VERBATIM)

  string(MAKE_C_IDENTIFIER "${package}_release_documents" target)
  add_custom_target(${target} ALL DEPENDS "${changelog}.gz" "${manual_page}.gz")

  install(FILES "${copyright}" "${changelog}.gz"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${package}" COMPONENT ${ARG_COMPONENT})
  install(FILES "${manual_page}.gz"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}" COMPONENT ${ARG_COMPONENT})
  # Lintian's word on the package, where the package knowingly differs.
  if(LUMBRA_DEBIAN_BUILD AND ARG_LINTIAN_OVERRIDES)
    install(FILES "${ARG_LINTIAN_OVERRIDES}"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME "${package}"
            COMPONENT ${ARG_COMPONENT})
  endif()
endfunction()
