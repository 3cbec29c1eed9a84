#!/usr/bin/env bash
# Start-up time of the direct shear program with a 100-reading project against a bare Qt window, side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh > /dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
bench=build/bench
fixture=$(mktemp -d)/DIRECT_start.mdb
"$bench/vornash_start" --make-fixture "$fixture"
runs=20
time_runs() {
    local start end
    start=$(date +%s%N)
    for _ in $(seq $runs); do "$1" > /dev/null 2>&1; done
    end=$(date +%s%N)
    echo $(( (end - start) / runs / 1000 ))
}
# Alternate the two so that both see the same machine load.
bare=0; shear=0
for _ in 1 2 3; do
    bare=$(( bare + $(time_runs "$bench/bare_start") ))
    shear=$(( shear + $(time_runs "$bench/vornash_start") ))
done
bare=$(( bare / 3 )); shear=$(( shear / 3 ))
echo "bare Qt window: ${bare} us; direct shear with 100 readings: ${shear} us; ratio $(awk "BEGIN{printf \"%.2f\", $shear/$bare}") (target <= 1.5)"
