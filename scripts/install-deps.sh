#!/usr/bin/env bash
# Installs what building, running and testing the suite needs on Debian 12 (run as root), and any packages named
# on its command line.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-qpa-plugins
          libgtest-dev fonts-thai-tlwg fonts-dejavu-core fonts-dejavu-extra poppler-utils libcups2-dev "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
