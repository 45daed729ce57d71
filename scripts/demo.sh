#!/bin/bash
# Builds the tool and starts it in the demo add-on folder, whose scripts
# record the cab view they switch to in current-cabview.txt there.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/packages.sh
install_missing "${tool_packages[@]}"

cmake -S . -B build/tool -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/tool

cd demo-addon
exec ../build/tool/app/varlo
