#!/usr/bin/env bash
# Start-up time of every program (with its benchmark project where it has one) against a bare Qt window, side by
# side, one line a program; then the time the launcher takes to create a project.
# BUILD_DIR=folder measures an already built folder instead of building build/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${BUILD_DIR:-}" ]; then
    bash scripts/build.sh > /dev/null
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
bench=${BUILD_DIR:-build}/bench
fixtures=$(mktemp -d)
trap 'rm -rf "$fixtures"' EXIT
runs=20
time_runs() {
    local start end
    start=$(date +%s%N)
    for _ in $(seq $runs); do "$1" > /dev/null 2>&1; done
    end=$(date +%s%N)
    echo $(( (end - start) / runs / 1000 ))
}
# compare PROGRAM LABEL [FIXTURE]: writes the program's project FIXTURE (named in its FileRecent.txt) when given,
# then alternates the bare window and the program so that both see the same machine load.
compare() {
    local program=$1 label=$2 fixture=${3:-} bare=0 own=0
    if [ -n "$fixture" ]; then
        "$bench/$program" --make-fixture "$fixtures/$fixture"
    fi
    for _ in 1 2 3; do
        bare=$(( bare + $(time_runs "$bench/bare_start") ))
        own=$(( own + $(time_runs "$bench/$program") ))
    done
    bare=$(( bare / 3 )); own=$(( own / 3 ))
    local ratio
    ratio=$(awk "BEGIN{printf \"%.2f\", $own/$bare}")
    echo "bare Qt window: ${bare} us; ${label}: ${own} us; ratio ${ratio} (target <= 1.5)"
}
compare triaxial_start "triaxial with 3 x 90 readings" TRIAXIAL_start.mdb
compare vornash_start "direct shear with 100 readings" DIRECT_start.mdb
compare launcher_start "launcher to the laboratory window"
"$bench/launcher_bench"
