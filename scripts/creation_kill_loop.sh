#!/usr/bin/env bash
# Project creation survives kill -9 at any moment: creates RUNS projects (300 unless set), each killed after a
# random delay spread over the time a creation takes, then checks that every file left under a project's name is
# a complete project (a database with HEAD). Files left under the temporary name count the kills that landed
# during the creation itself. Exits 1 when a partial project file is found.
# BUILD_DIR=folder uses an already configured build folder (build/ by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${RUNS:-300}
cmake -S . -B "$build" -G Ninja > /dev/null
cmake --build "$build" --target gv_create_project > /dev/null
tool="$build/tools/gv_create_project"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The time one whole creation takes, process start included, in microseconds.
start=$(date +%s%N)
for i in 1 2 3 4 5; do "$tool" create "$work/TRIAXIAL_warm$i.mdb"; done
span=$(( ($(date +%s%N) - start) / 5000 ))
rm -f "$work"/TRIAXIAL_warm*

for i in $(seq "$runs"); do
    "$tool" create "$work/TRIAXIAL_K$i.mdb" 2> /dev/null &
    pid=$!
    # A delay from 0 to 1.5 times a creation, so some kills come before, during and after it.
    delay=$(( RANDOM * RANDOM % (span * 3 / 2 + 1) ))
    sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
    kill -9 "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
done

complete=0 absent=0 partial=0
for i in $(seq "$runs"); do
    f="$work/TRIAXIAL_K$i.mdb"
    if [ ! -e "$f" ]; then
        absent=$((absent + 1))
    elif "$tool" check "$f"; then
        complete=$((complete + 1))
    else
        partial=$((partial + 1))
        echo "partial project file: $f ($(stat -c %s "$f") bytes)"
    fi
done
interrupted=$(find "$work" -name '.*.creating' | wc -l)
echo "runs $runs (creation ${span} us): complete $complete, no file $absent, killed during creation $interrupted," \
     "partial $partial"
[ "$partial" -eq 0 ]
