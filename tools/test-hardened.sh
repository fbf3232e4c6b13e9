#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardened run: builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan) and runs them, runs each fuzz target
# (built with clang and libFuzzer in build-fuzz) for a bounded time, then
# plays the monkey game with the sanitized program. Any report fails it.
#   LUMBRA_FUZZ_SECONDS    seconds for each fuzz target (60)
#   LUMBRA_MONKEY_SECONDS  seconds of the monkey game (120)
#   LUMBRA_MONKEY_SEED     the seed of a monkey game to replay
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh hardened

readonly fuzz_seconds="${LUMBRA_FUZZ_SECONDS:-60}"
readonly jobs="$(nproc)"
suppressions="$(pwd)/tools/sanitizer-suppressions.txt"
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=${suppressions}:print_suppressions=0"
start=$SECONDS
step() { echo "== $1 ($((SECONDS - start)) s)"; }

# The score pages point at the monkey game's own web host and the mail relay
# at a closed local port, so its fetches and posts never leave the machine.
step "building the tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DLUMBRA_BUILD_TESTS=ON -DLUMBRA_BUILD_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS=-O1 -fsanitize=address,undefined -fno-omit-frame-pointer" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
  -DLUMBRA_REGULAR_SCORE_PAGE=http://127.0.0.1:48151/regular.htm \
  -DLUMBRA_DIFFICULT_SCORE_PAGE=http://127.0.0.1:48151/difficult.htm \
  -DLUMBRA_SMTP_RELAY_HOST=127.0.0.1 -DLUMBRA_SMTP_RELAY_PORT=9
cmake --build build-asan -j "${jobs}"

# The Debian package checks build and unpack a package; they test packaging,
# not the program's memory, and run in the ordinary test command.
step "running the tests"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --timeout 900 \
  --exclude-regex '^debian_package\.'

step "building the fuzz targets with clang and libFuzzer"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DLUMBRA_BUILD_TESTS=OFF \
  -DLUMBRA_BUILD_BENCHMARKS=OFF -DLUMBRA_BUILD_FUZZERS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j "${jobs}" --target lumbra_fuzzers

# Each target starts from its seeds in the repository and keeps what it finds
# in build-fuzz; a failing input is left there as crash-*, leak-* or timeout-*.
for seeds in fuzz/corpus/*/; do
  target="$(basename "${seeds}")"
  step "fuzzing ${target} for ${fuzz_seconds} s"
  found="build-fuzz/corpus/${target}"
  mkdir -p "${found}"
  log="build-fuzz/${target}.log"
  if ! "build-fuzz/fuzz/${target}" -max_total_time="${fuzz_seconds}" -timeout=25 -print_final_stats=1 \
       -artifact_prefix="build-fuzz/${target}-" "${found}" "${seeds}" >"${log}" 2>&1; then
    cat "${log}"
    echo "${target} found a fault; the input that shows it is in build-fuzz/${target}-*"
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|average_exec_per_sec' "${log}"
done

step "playing the monkey game"
python3 tests/monkey/monkey_game.py build-asan/stage/lumbra
step "the hardened run passed"
