#!/usr/bin/env bash
# Start-up of every program (the executable of the program folder, on its fixture project) and of the launcher
# against a bare Qt window, each measured to its first painted frame; then the time the launcher takes to create a
# project. The program folder's FileRecent.txt names the fixture project while a program is measured and is put
# back as it was at the end.
# One line a program: the medians of RUNS runs (default 40) of each, the bare window and the program alternating so
# that both see the same machine load; wall time from the start of the process, and its CPU time (user + system),
# with the phases of the start (median milliseconds) on the next line.
# BUILD_DIR=folder measures an already built folder instead of building build/; ONLY="Triaxial Sieve" measures
# only the programs named (the launcher is then left out).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${BUILD_DIR:-}" ]; then
    bash scripts/build.sh > /dev/null
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
bench=${BUILD_DIR:-build}/bench
bin=${BUILD_DIR:-build}/bin
work=$(mktemp -d)
recent=$bin/FileRecent.txt
if [ -e "$recent" ]; then cp -p "$recent" "$work/FileRecent.txt.kept"; fi
restore_recent() {
    if [ -e "$work/FileRecent.txt.kept" ]; then cp -p "$work/FileRecent.txt.kept" "$recent"; else rm -f "$recent"; fi
    rm -rf "$work"
}
trap restore_recent EXIT
runs=${RUNS:-40}

# one_run OUT COMMAND...: one start-up; its "first-paint" line is added to OUT.
one_run() {
    local out=$1
    shift
    local start=${EPOCHREALTIME/[.,]/}
    # A start that paints nothing adds no line (the comparison then says the program failed to start).
    GV_BENCH_START=$start "$@" 2> /dev/null | grep '^first-paint ' >> "$out" || true
}

# medians FILE: "WALL_MS CPU_MS" then the phases "name ms ...", medians over the lines of FILE.
medians() {
    awk '
        function median(list, n,   a, i, j, t) {
            n = split(list, a, " ")
            for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] + 0 > t + 0; j--) a[j + 1] = a[j]; a[j + 1] = t }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        {
            wall = wall " " $2; cpu = cpu " " $3
            for (i = 4; i <= NF; i++) {
                split($i, kv, "=")
                if (!(kv[1] in phase)) order[++names] = kv[1]
                phase[kv[1]] = phase[kv[1]] " " kv[2]
            }
        }
        END {
            printf "%.1f %.1f\n", median(wall) / 1000, median(cpu) / 1000
            for (i = 1; i <= names; i++) printf "%s %.1f ", order[i], median(phase[order[i]]) / 1000
            printf "\n"
        }' "$1"
}

# compare [--information] LABEL COMMAND...: RUNS start-ups of the bare window and of COMMAND, alternating; the
# ratio is held against the target unless --information is given.
compare() {
    local target="(target <= 1.5)"
    if [ "$1" = --information ]; then
        target="(for information)"
        shift
    fi
    local label=$1
    shift
    local bare=$work/bare.txt own=$work/own.txt
    : > "$bare"
    : > "$own"
    for _ in $(seq "$runs"); do
        one_run "$bare" "$bench/bare_start"
        one_run "$own" "$@"
    done
    if [ ! -s "$own" ]; then
        echo "${label}: no first paint (the program failed to start)"
        return
    fi
    local b o
    b=$(medians "$bare")
    o=$(medians "$own")
    awk -v label="$label" -v b="$b" -v o="$o" -v target="$target" 'BEGIN {
        split(b, bl, "\n"); split(o, ol, "\n"); split(bl[1], bt, " "); split(ol[1], ot, " ")
        printf "bare Qt window: %.1f ms (cpu %.1f); %s: %.1f ms (cpu %.1f); ratio %.2f (cpu %.2f) %s\n",
            bt[1], bt[2], label, ot[1], ot[2], ot[1] / bt[1], ot[2] / bt[2], target
        printf "    phases, ms: bare %s| %s\n", bl[2], ol[2]
    }'
}

# Every program of the suite, by its folder under programs/ (the executable is the folder's name capitalised); a new
# program adds itself here and to the program list (programs/registry.cpp), which program_fixture reads.
folders=(triaxial vornash hollisand compaction permeability varnette pemberlin kelpram tamsel dunvier unconfined ospheld marrowick taviscot investigation sieve zobrintal hydrometer strevanna absorption splitting welds)
programs=("${folders[@]^}")
listed=$("$bench/program_fixture" --list 2> /dev/null | tr '\n' ' ')
if [ "$listed" != "${programs[*]} " ]; then
    echo "the programs measured here (${programs[*]}) are not those of the program list (${listed% })" >&2
    exit 1
fi

echo "median of $runs runs to the first painted frame, $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
for program in "${programs[@]}"; do
    if [ -n "${ONLY:-}" ] && [[ " $ONLY " != *" $program "* ]]; then continue; fi
    mkdir -p "$work/$program"
    "$bench/program_fixture" "$program" "$work/$program" "$bin" 2> /dev/null
    compare "$program with its fixture project" "$bin/$program"
done
if [ -n "${ONLY:-}" ]; then exit 0; fi
compare "launcher to its first frame (the splash)" "$bench/launcher_start"
# For information: the splash skipped by a key at once, on to the laboratory window.
compare --information "launcher past the splash to the laboratory window" "$bench/launcher_start" --lab
"$bench/launcher_bench"
