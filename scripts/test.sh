#!/usr/bin/env bash
# Installs the packages, builds, and runs every test headless; arguments go to ctest (e.g. -R programs_slip_walk_test).
set -euo pipefail
cd "$(dirname "$0")/.."
# A print service with a PDF printer, so the printing tests run against a real scheduler rather than skip.
bash scripts/install-deps.sh cups cups-client printer-driver-cups-pdf
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export GV_CUPS_REQUIRED=1
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
