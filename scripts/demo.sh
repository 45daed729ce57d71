#!/bin/bash
# Builds the tool and starts it in the demo add-on folder, whose scripts
# record the cab view they switch to in current-cabview.txt there.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release --target varlo

cd demo-addon
exec ../build/release/app/varlo
