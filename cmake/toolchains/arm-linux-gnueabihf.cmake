# 32-bit ARM, hard-float (Debian armhf: ARMv7-A with VFPv3-D16).
# cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake
set(ROTORSTORM_ARM_TRIPLET arm-linux-gnueabihf)
set(ROTORSTORM_ARM_DEBIAN_ARCH armhf)
# The oldest core Debian's armhf packages are built for.
set(ROTORSTORM_ARM_QEMU_CPU cortex-a8)
include(${CMAKE_CURRENT_LIST_DIR}/debian-arm-common.cmake)
