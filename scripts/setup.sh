#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing) and builds it.
# ZV_SANITIZE=ON builds a Debug build with address and undefined-behaviour sanitizers into
# build-asan/ instead of the optimised build in build/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

source "$root/scripts/buildvars.sh"
cmake -S "$root" -B "$root/$ZV_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$ZV_BUILD_TYPE" \
      -DZV_SANITIZE="$ZV_SANITIZE" >/dev/null
cmake --build "$root/$ZV_BUILD_DIR" --parallel
