#!/usr/bin/env bash
# Installs what the aarch64 cross build and its test run need, only what is missing:
# Debian's cross compiler, qemu-user, the arm64 (multiarch) builds of the game's libraries, a sysroot of
# unpacked arm64 packages for the -dev packages that cannot sit beside their x86-64 twins, and the
# binfmt handler that runs aarch64 programs under qemu.
# Usage: tools/arm64/install-deps.sh SYSROOT_DIR
set -euo pipefail

sysroot=${1:?usage: install-deps.sh SYSROOT_DIR}
here=$(cd "$(dirname "$0")" && pwd)

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "arm64 install-deps: need root or sudo" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

host_packages=(crossbuild-essential-arm64 qemu-user-static)
# Multiarch packages that install beside their x86-64 twins.
arm64_packages=(
  libsqlcipher0 libssl-dev zlib1g-dev libpugixml-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-2.0-0
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  openjdk-17-jre-headless
)
# -dev packages whose arm64 build conflicts with the x86-64 one: unpacked into the sysroot instead.
sysroot_packages=(libsqlcipher-dev libsqlcipher0 libsdl2-mixer-dev libsdl2-mixer-2.0-0)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "arm64 install-deps: adding the arm64 architecture"
  "${sudo[@]}" dpkg --add-architecture arm64
  "${sudo[@]}" apt-get update -q
fi

missing=()
for p in "${host_packages[@]}"; do installed "$p" || missing+=("$p"); done
for p in "${arm64_packages[@]}"; do installed "$p:arm64" || missing+=("$p:arm64"); done
if [ ${#missing[@]} -gt 0 ]; then
  echo "arm64 install-deps: installing ${missing[*]}"
  "${sudo[@]}" apt-get update -q || true
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

stamp="$sysroot/.packages"
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "${sysroot_packages[*]}" ]; then
  echo "arm64 install-deps: unpacking ${sysroot_packages[*]} into $sysroot"
  rm -rf "$sysroot"
  mkdir -p "$sysroot"
  debs=$(mktemp -d)
  chmod 777 "$debs"  # apt downloads as its own unprivileged user
  (cd "$debs" && apt-get download -q "${sysroot_packages[@]/%/:arm64}")
  for deb in "$debs"/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done
  rm -rf "$debs"
  # The unpacked pkg-config files point into the sysroot, not into /usr.
  sed -i "s|^prefix=/usr|prefix=$sysroot/usr|" "$sysroot"/usr/lib/aarch64-linux-gnu/pkgconfig/*.pc
  echo "${sysroot_packages[*]}" >"$stamp"
fi

"$here/register-binfmt.sh"
