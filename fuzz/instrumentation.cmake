# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# Included by the top CMakeLists.txt before any subsystem when the fuzz
# targets are built: every library the targets link is compiled with
# libFuzzer's coverage counters and with AddressSanitizer and
# UndefinedBehaviorSanitizer, so the fuzzer sees the program's own branches
# and every fault stops the run.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz targets need clang: configure a build folder of their own with "
                      "-DCMAKE_CXX_COMPILER=clang++ (see tools/test-hardened.sh).")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
