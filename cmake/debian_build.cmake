# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# A build for a Debian package. Debian keeps games out of bin/: the program
# goes to games/ (/usr/games, on every player's PATH), and the desktop entry
# still starts it by name. The compiler and linker take Debian's hardening
# flags from dpkg-buildflags, all of them: fortified functions, the stack
# protector, format checks, read-only relocations bound at start-up. Source
# paths stay as they are in __FILE__ (reproducible=-fixfilepath): the tests
# find their helper servers beside their sources through it.
#
# On by default for a build installed under /usr, as a package is; set
# LUMBRA_DEBIAN_BUILD=OFF for a plain build there, or ON elsewhere.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(debian_by_default ON)
else()
  set(debian_by_default OFF)
endif()
option(LUMBRA_DEBIAN_BUILD
       "Build for a Debian package: the program in games/, Debian's hardening flags"
       ${debian_by_default})

# Where the program is installed, relative to the prefix.
if(LUMBRA_DEBIAN_BUILD)
  set(LUMBRA_INSTALL_BINDIR games)
else()
  set(LUMBRA_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}")
endif()

if(LUMBRA_DEBIAN_BUILD)
  find_program(LUMBRA_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT LUMBRA_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "A build for Debian takes its hardening flags from dpkg-buildflags: "
                        "install dpkg-dev, or configure with -DLUMBRA_DEBIAN_BUILD=OFF.")
  endif()
  # The flags apply to every target defined after this point, so this file
  # is read before the first folder is added.
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath $ENV{DEB_BUILD_MAINT_OPTIONS}"
              "${LUMBRA_DPKG_BUILDFLAGS}" --get ${kind}
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL LDFLAGS)
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
    message(STATUS "Debian ${kind}: ${flags}")
  endforeach()
endif()
