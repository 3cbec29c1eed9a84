#!/usr/bin/env bash
# Start-up time of the launcher (splash skipped by a key, to the laboratory window ready) against a bare Qt window,
# side by side, and the time to create a project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh > /dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
bench=build/bench
runs=20
time_runs() {
    local start end
    start=$(date +%s%N)
    for _ in $(seq $runs); do "$1" > /dev/null 2>&1; done
    end=$(date +%s%N)
    echo $(( (end - start) / runs / 1000 ))
}
# Alternate the two so that both see the same machine load.
bare=0; launcher=0
for _ in 1 2 3; do
    bare=$(( bare + $(time_runs "$bench/bare_start") ))
    launcher=$(( launcher + $(time_runs "$bench/launcher_start") ))
done
bare=$(( bare / 3 )); launcher=$(( launcher / 3 ))
echo "bare Qt window: ${bare} us; launcher to the laboratory window: ${launcher} us; ratio $(awk "BEGIN{printf \"%.2f\", $launcher/$bare}") (target <= 1.5)"
"$bench/launcher_bench"
