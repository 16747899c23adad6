#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; only the missing ones.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache make
  libsqlcipher-dev sqlcipher
  rapidjson-dev libssl-dev zlib1g-dev libpugixml-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  fonts-wqy-microhei openjdk-17-jdk-headless xvfb xauth xdotool sox libsox-fmt-mp3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q || true
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
