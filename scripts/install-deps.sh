#!/usr/bin/env bash
# Installs the Debian 12 packages the game builds and runs with; safe to run again.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfontconfig1-dev fonts-nanum fonts-noto-cjk fonts-thai-tlwg
  libpugixml-dev nlohmann-json3-dev libboost-dev libsqlite3-dev libssl-dev libpqxx-dev postgresql
  librsvg2-dev libcairo2-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb
  clang-format-14 python3 clang-16 libclang-rt-16-dev llvm-16
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
