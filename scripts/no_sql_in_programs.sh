#!/usr/bin/env bash
# The programs reach their tables only through the frame's table routines: no program source (tests aside) holds
# the text of an SQL statement. Prints each one found and exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."
found=$(grep -rnE '"[^"]*\b(SELECT|UPDATE|INSERT INTO|DELETE FROM|CREATE TABLE|DROP TABLE|ALTER TABLE)\b' \
    --include='*.cpp' --include='*.h' programs | grep -v '_test\.cpp:' | grep -v 'testing\.h:' || true)
if [ -n "$found" ]; then
    echo "SQL text in a program folder:"
    echo "$found"
    exit 1
fi
echo "no SQL text in the program folders"
