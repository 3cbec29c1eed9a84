#!/usr/bin/env bash
# Runs the test suite as the README says (scripts/test.sh) while every core is kept busy, then names every test that
# took over half its time limit: the suite must pass on a busy machine, well within its limits. Arguments go to ctest
# (e.g. -R programs_slip_walk_test to run a part). The busy loops are stopped however the run ends.
set -uo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
log="build/busy_test.log"

busy=()
stop_busy() {
    for pid in "${busy[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${busy[@]}"; do
        wait "$pid" 2>/dev/null
    done
    busy=()
}
trap stop_busy EXIT
trap 'exit 130' INT TERM

cores="$(nproc)"
for _ in $(seq "$cores"); do
    yes >/dev/null &
    busy+=("$!")
done
echo "busy_test: $cores busy loops running beside the suite"

bash scripts/test.sh "$@" 2>&1 | tee "$log"
status="${PIPESTATUS[0]}"
stop_busy

# Each test's time limit, from ctest's own list (a test without one has ctest's default of 1500 s).
limits="$(mktemp)"
trap 'stop_busy; rm -f "$limits"' EXIT
ctest --test-dir build --show-only=json-v1 2>/dev/null | awk '
    /^      "name" : "/ { if (name != "") print name, limit; name = $3; gsub(/[",]/, "", name); limit = 1500 }
    /"name" : "TIMEOUT"/ { timeout = 1; next }
    timeout && /"value"/ { limit = $3; gsub(/,/, "", limit); timeout = 0 }
    END { if (name != "") print name, limit }' >"$limits"

# ctest prints "  3/40 Test  #12: name ......   Passed   12.34 sec" for every test it ran.
slow="$(awk -v limits="$limits" '
    BEGIN { while ((getline line < limits) > 0) { split(line, f, " "); limit[f[1]] = f[2] } }
    / Test +#[0-9]+: / && / sec$/ {
        name = $0; sub(/.* Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)
        secs = $(NF - 1); lim = (name in limit) ? limit[name] : 1500
        if (secs + 0 > lim / 2) printf "  %s: %s s of its %s s limit\n", name, secs, lim
    }' "$log")"

if [ -n "$slow" ]; then
    echo "busy_test: tests over half their time limit while every core was busy:"
    echo "$slow"
    [ "$status" -ne 0 ] || status=1
else
    echo "busy_test: every test that ran took under half its time limit while every core was busy"
fi
exit "$status"
