#!/bin/bash
# Builds the tool and runs every test twice: in an ordinary build, then in one
# with AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=$(nproc)

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release
ctest --test-dir build/release --output-on-failure -j "$jobs"

# The benchmarks, briefly, so that they are known to run.
QT_QPA_PLATFORM=offscreen build/release/bench/varlo_bench --benchmark_min_time=0.01

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARLO_SANITIZE=ON -DVARLO_BENCHMARKS=OFF
cmake --build build/sanitize
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
