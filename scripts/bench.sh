#!/usr/bin/env bash
# Builds the suite and runs every benchmark; each prints its own figures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
for b in build/bench/*_bench; do
    "$b"
done
