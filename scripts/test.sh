#!/bin/bash
# Builds the tool and runs every test twice: in an ordinary build, then in one
# with AddressSanitizer and UndefinedBehaviorSanitizer, where any report or
# compiler warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
install_missing "${tool_packages[@]}" "${test_packages[@]}"

jobs=$(nproc)

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build/release
ctest --test-dir build/release --output-on-failure --no-tests=error -j "$jobs"

# The benchmarks, briefly, so that they are known to run.
QT_QPA_PLATFORM=offscreen build/release/bench/varlo_bench --benchmark_min_time=0.01

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DVARLO_SANITIZE=ON
cmake --build build/sanitize
ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j "$jobs"
