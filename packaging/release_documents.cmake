# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# The documents that come with a release, made from the records the project
# keeps anyway:
#   NEWS                        this release's date (LUMBRA_RELEASE_DATE, for
#                               the AppStream metadata and the manual page)
#                               and the Debian changelog
#   .reuse/dep5, SPDX lines     the Debian copyright file
#   doc/lumbra.6.in             the manual page lumbra(6)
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

set(changelog "${documents_dir}/changelog")
add_custom_command(
  OUTPUT "${changelog}.gz"
  COMMAND bash "${documents_script}" changelog "${news}" "${PROJECT_NAME}"
          "${LUMBRA_PACKAGE_MAINTAINER}" "${changelog}"
  COMMAND "${LUMBRA_GZIP}" -9nc "${changelog}" > "${changelog}.gz"
  DEPENDS "${news}" "${documents_script}"
  COMMENT "Writing the Debian changelog from NEWS"
  VERBATIM)

set(LUMBRA_DATA_DIR "${CMAKE_INSTALL_FULL_DATADIR}/lumbra")
set(manual_page "${documents_dir}/lumbra.6")
configure_file("${PROJECT_SOURCE_DIR}/doc/lumbra.6.in" "${manual_page}" @ONLY)
add_custom_command(
  OUTPUT "${manual_page}.gz"
  COMMAND "${LUMBRA_GZIP}" -9nc "${manual_page}" > "${manual_page}.gz"
  DEPENDS "${manual_page}"
  COMMENT "Compressing the manual page"
  VERBATIM)

add_custom_target(lumbra_release_documents ALL DEPENDS "${changelog}.gz" "${manual_page}.gz")

set(package_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME}")
install(FILES "${copyright}" "${changelog}.gz" DESTINATION "${package_doc_dir}")
install(FILES "${manual_page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

# Lintian's word on the package, where the package knowingly differs.
if(LUMBRA_DEBIAN_BUILD)
  install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/lumbra.lintian-overrides"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME "${PROJECT_NAME}")
endif()
