#!/usr/bin/env bash
# Regenerates the launcher's drawn support files in support/: the test pictures under "imagefirstshow",
# the placeholder logo under "BrandList" and the sample project under "Sample".
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja > /dev/null
cmake --build "$build" --target launcher_supportfiles > /dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/tools/launcher_supportfiles" support
ls -l support/imagefirstshow support/BrandList support/Sample
