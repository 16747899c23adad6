# Cross build for 64-bit ARM Linux with Debian's cross compiler (crossbuild-essential-arm64).
# Libraries come from Debian's arm64 multiarch packages (/usr/lib/aarch64-linux-gnu) and, for the -dev
# packages that cannot be installed beside their x86-64 twins, from a sysroot of unpacked arm64 packages
# (build/arm64-sysroot, made by tools/arm64/install-deps.sh). Built programs run through qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Beside the build trees, so that try_compile projects find it too.
get_filename_component(BRENMARCH_ARM64_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../../build/arm64-sysroot" ABSOLUTE)

# Search the sysroot first, then the system's multiarch directories; never run x86-64 libraries.
set(CMAKE_FIND_ROOT_PATH "${BRENMARCH_ARM64_SYSROOT}" /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_LIBDIR}
    "${BRENMARCH_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64-static)

# The JNI tests run the library on an arm64 JVM (Debian's openjdk-17-jre-headless:arm64).
set(BRENMARCH_TARGET_JVM_HOME /usr/lib/jvm/java-17-openjdk-arm64)
