# 64-bit ARM (Debian arm64: ARMv8-A), what most current Linux handhelds run.
# cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
set(ROTORSTORM_ARM_TRIPLET aarch64-linux-gnu)
set(ROTORSTORM_ARM_DEBIAN_ARCH arm64)
set(ROTORSTORM_ARM_PROCESSOR aarch64)
# The little core of most of those handhelds' chips.
set(ROTORSTORM_ARM_QEMU_CPU cortex-a53)
include(${CMAKE_CURRENT_LIST_DIR}/debian-arm-common.cmake)
