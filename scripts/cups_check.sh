#!/usr/bin/env bash
# Prints through a real CUPS scheduler: installs CUPS and the cups-pdf virtual printer when missing (as root), then
# runs the print tests that start a private scheduler, and fails if they were skipped rather than run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh cups cups-client printer-driver-cups-pdf
[ -d build ] || bash scripts/build.sh
cmake --build build -j4 --target printing_cups_test frame_report_run_test
export QT_QPA_PLATFORM=offscreen
status=0
for run in "build/tests/printing_cups_test" "build/tests/frame_report_run_test --gtest_filter=PrintReport.*"; do
    out=$($run 2>&1) || status=1
    echo "$out" | grep -E '^\[ +(OK|FAILED|SKIPPED) +\]' || true
    if echo "$out" | grep -q '^\[  SKIPPED \]'; then
        echo "$out" | grep -A1 -i 'skipped' | head -5
        status=1
    fi
done
exit $status
