#!/usr/bin/env bash
# Project creation survives kill -9 at any moment. Two loops of RUNS creations each (300 unless set):
#  - the creation helper (gv_create_project), killed after a random delay spread over the time a creation takes,
#    process start included;
#  - the launcher's own "File" and "Save" with typed general data (gv_launcher_create), killed after a random
#    delay spread over the time File and Save take.
# After the kills every file left under a project's name must pass SQLite's integrity check, hold HEAD with every
# column of its layout, and, where a header row was saved, hold exactly the general data typed. Files left under the
# temporary name count the kills that landed during the creation itself. Before it reports, the same check must
# refuse deliberately damaged files (a garbled page, a cut file, a missing column, a row that lost its data).
# Exits 1 when a faulty project file is found or a damaged file passes the check.
# DAMAGE=1 garbles one file of the launcher's run before the check, to see the run report it and exit 1.
# BUILD_DIR=folder uses an already configured build folder (build/ by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${RUNS:-300}
cmake -S . -B "$build" -G Ninja > /dev/null
cmake --build "$build" --target gv_create_project gv_launcher_create > /dev/null
tool="$build/tools/gv_create_project"
launcher="$build/tools/gv_launcher_create"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# The general data the launcher's boxes get, and the header row columns that must then hold it.
boxes=(txtProject="Dam of the kill loop" txtSoil="Clay, soft" txtLocation="Km 12+300" txtSample="S-7"
       txtBoring="BH-2" txtTest="A. Tester" txtCheck="B. Checker" txtDepth="1.50-2.00")
columns=(project_name="Dam of the kill loop" project_soil="Clay, soft" project_location="Km 12+300"
         project_sample="S-7" project_boring="BH-2" project_test="A. Tester" project_check="B. Checker"
         project_depth="1.50-2.00")

# A program folder as the launcher needs it; its "Sample" folder receives the launcher's projects.
programs="$work/programs"
mkdir -p "$programs"/{BrandList,TextEdition,imagefirstshow,Sample}
projects="$programs/Sample"

seconds() { printf '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000)); }
# A delay from 0 to 1.5 times the span, so some kills come before, during and after the creation.
random_delay() { echo $(( RANDOM * RANDOM % ($1 * 3 / 2 + 1) )); }

failed=0
# Checks one file with the given expected columns; counts it as sound (with or without its row) or faulty.
sound_row=0 sound_empty=0 faulty=0 absent=0
check_file() {
    local f=$1
    shift
    if [ ! -e "$f" ]; then
        absent=$((absent + 1))
        return
    fi
    local out
    if out=$("$tool" check "$f" "$@" 2> "$work/check.err"); then
        if [ "$out" = "header row" ]; then sound_row=$((sound_row + 1)); else sound_empty=$((sound_empty + 1)); fi
    else
        faulty=$((faulty + 1))
        echo "faulty project file: $f ($(stat -c %s "$f") bytes): $(cat "$work/check.err")"
    fi
}
report() {
    local name=$1 span=$2
    local interrupted
    interrupted=$(find "$3" -maxdepth 1 -name '.*.creating' | wc -l)
    echo "$name: runs $runs (creation ${span} us): with header row $sound_row, without header row $sound_empty," \
         "no file $absent, killed during creation $interrupted, faulty $faulty"
    [ "$faulty" -eq 0 ] || failed=1
    sound_row=0 sound_empty=0 faulty=0 absent=0
}

# --- The creation helper ---
helper="$work/helper"
mkdir "$helper"
start=$(date +%s%N)
for i in 1 2 3 4 5; do "$tool" create "$helper/TRIAXIAL_warm$i.mdb"; done
span=$(( ($(date +%s%N) - start) / 5000 ))
rm -f "$helper"/TRIAXIAL_warm*
for i in $(seq "$runs"); do
    "$tool" create "$helper/TRIAXIAL_K$i.mdb" 2> /dev/null &
    pid=$!
    sleep "$(seconds "$(random_delay "$span")")"
    kill -9 "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
done
for i in $(seq "$runs"); do check_file "$helper/TRIAXIAL_K$i.mdb"; done
report "creation helper" "$span" "$helper"

# --- The launcher's File and Save ---
# The time File and Save take, from the launcher's own measure.
total=0
for i in 1 2 3 4 5; do
    out=$(echo go | "$launcher" "$programs" "warm$i" "${boxes[@]}" 2> "$work/warm.err") || {
        echo "the launcher's creation failed: $(cat "$work/warm.err")"
        exit 1
    }
    total=$(( total + ${out##*done } ))
done
span=$(( total / 5 ))
sound=$projects/TRIAXIAL_warm1.mdb
for i in $(seq "$runs"); do
    coproc LAUNCHER { exec "$launcher" "$programs" "L$i" "${boxes[@]}" 2> /dev/null; }
    pid=$LAUNCHER_PID
    # The window stands: the kill lands within File and Save, not in the start-up.
    read -r -t 30 line <&"${LAUNCHER[0]}" || true
    delay=$(seconds "$(random_delay "$span")")
    echo go >&"${LAUNCHER[1]}"
    # Waits without a process of its own: the delay, or less when the launcher says "done" first.
    read -r -t "$delay" line <&"${LAUNCHER[0]}" || true
    kill -9 "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
done
garble() { head -c 2048 /dev/urandom | dd of="$1" bs=1 seek=4096 conv=notrunc status=none; }
if [ -n "${DAMAGE:-}" ]; then
    cp "$sound" "$projects/TRIAXIAL_L1.mdb"
    garble "$projects/TRIAXIAL_L1.mdb"
fi
for i in $(seq "$runs"); do check_file "$projects/TRIAXIAL_L$i.mdb" "${columns[@]}"; done
report "launcher" "$span" "$projects"

# --- The check refuses damaged files ---
damaged="$work/damaged"
mkdir "$damaged"
if ! "$tool" check "$sound" "${columns[@]}" > /dev/null; then
    echo "the launcher's uninterrupted creation is not a sound project: $sound"
    failed=1
fi
cp "$sound" "$damaged/garbled.mdb"
garble "$damaged/garbled.mdb"
head -c 4096 "$sound" > "$damaged/cut.mdb"
LC_ALL=C sed 's/project_depth/project_dxpth/g' "$sound" > "$damaged/column.mdb"
LC_ALL=C sed 's/B\. Checker/          /' "$sound" > "$damaged/row.mdb"
refused=0
for f in garbled cut column row; do
    if "$tool" check "$damaged/$f.mdb" "${columns[@]}" > /dev/null 2>&1; then
        echo "damaged file passed the check: $f.mdb"
        failed=1
    else
        refused=$((refused + 1))
    fi
done
echo "damaged files refused by the check: $refused of 4"
[ "$failed" -eq 0 ]
