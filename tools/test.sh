#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Lumbra with its tests and benchmarks, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test
# Built for /usr as the Debian package is, so the package tests judge that one.
cmake -S . -B build-test -G Ninja -DCMAKE_INSTALL_PREFIX=/usr -DLUMBRA_BUILD_TESTS=ON -DLUMBRA_BUILD_BENCHMARKS=ON
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure --timeout 600
