#!/usr/bin/env bash
# Lets the kernel run aarch64 programs through qemu-aarch64-static, so the cross-built tools, tests and
# the programs they start run as if native. Does nothing when the handler is already registered.
set -euo pipefail

binfmt=/proc/sys/fs/binfmt_misc
qemu=/usr/bin/qemu-aarch64-static
[ -x "$qemu" ] || { echo "register-binfmt: $qemu is missing (package qemu-user-static)" >&2; exit 1; }
[ -e "$binfmt/qemu-aarch64" ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
if [ ! -e "$binfmt/register" ]; then
  "${sudo[@]}" mount -t binfmt_misc binfmt_misc "$binfmt" || {
    echo "register-binfmt: cannot mount $binfmt; aarch64 programs cannot run here" >&2
    exit 1
  }
fi
[ -e "$binfmt/qemu-aarch64" ] && exit 0

# The ELF header of a little-endian 64-bit aarch64 executable or shared object (e_machine 0xb7).
magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
# F: the interpreter is opened now, so it also serves programs started in other mount namespaces.
echo ":qemu-aarch64:M::$magic:$mask:$qemu:F" | "${sudo[@]}" tee "$binfmt/register" >/dev/null
echo "register-binfmt: aarch64 programs now run through $qemu"
