#!/usr/bin/env bash
# Installs the packages, builds, and starts the launcher from the program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/bin/Main
