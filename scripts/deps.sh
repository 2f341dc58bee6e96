#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, only those missing;
# `deps.sh fuzz` adds those of the fuzz targets.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev nlohmann-json3-dev libsqlite3-dev libfmt-dev
  libzip-dev libssl-dev libcpp-httplib-dev
  # The view's browser test: Node drives the system's Chromium, which draws Japanese text.
  nodejs chromium fonts-ipafont-gothic
)
# scripts/fuzz.sh: clang and libFuzzer's runtime.
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
