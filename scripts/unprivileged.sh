#!/usr/bin/env bash
# Runs a test binary as the unprivileged user "nobody", so the checks of files and folders the user may not change
# hold where the tests run as the superuser (who reads and writes every file). As another user it has nothing to add:
# it reports itself skipped (77).
set -euo pipefail
binary="$1"
shift
if [ "$(id -u)" != 0 ]; then
    echo "not the superuser: the permission checks ran in the test itself"
    exit 77
fi
# The binary runs from a folder of its own that nobody may read, whatever the folder of the build.
place="$(mktemp -d)"
trap 'rm -rf "$place"' EXIT
chmod 755 "$place"
cp "$binary" "$place/"
install -d -o nobody -g nogroup "$place/home"
cd "$place"
setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$place/home" TMPDIR=/tmp QT_QPA_PLATFORM=offscreen \
    "$place/$(basename "$binary")" "$@"
