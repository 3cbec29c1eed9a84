#!/usr/bin/env bash
# Start-up time of the triaxial program with a 3 x 90 readings project against a bare Qt window, side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh > /dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
bench=build/bench
fixture=$(mktemp -d)/TRIAXIAL_start.mdb
"$bench/triaxial_start" --make-fixture "$fixture"
runs=20
time_runs() {
    local start end
    start=$(date +%s%N)
    for _ in $(seq $runs); do "$1" > /dev/null 2>&1; done
    end=$(date +%s%N)
    echo $(( (end - start) / runs / 1000 ))
}
# Alternate the two so that both see the same machine load.
bare=0; triax=0
for _ in 1 2 3; do
    bare=$(( bare + $(time_runs "$bench/bare_start") ))
    triax=$(( triax + $(time_runs "$bench/triaxial_start") ))
done
bare=$(( bare / 3 )); triax=$(( triax / 3 ))
echo "bare Qt window: ${bare} us; triaxial with 3 x 90 readings: ${triax} us; ratio $(awk "BEGIN{printf \"%.2f\", $triax/$bare}") (target <= 1.5)"
