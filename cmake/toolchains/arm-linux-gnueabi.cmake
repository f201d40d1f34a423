# 32-bit ARM, soft-float (Debian armel: ARMv5TE), the nearest Debian port to the
# ARM9-class handhelds the game was made for.
# cmake -S . -B build-armel -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabi.cmake
set(ROTORSTORM_ARM_TRIPLET arm-linux-gnueabi)
set(ROTORSTORM_ARM_DEBIAN_ARCH armel)
# The game itself is compiled for ARMv5TE, the compiler's armel default. The tests run on
# an ARMv6 core because Debian's armel SDL 2 (under SDL 1.2's compatibility layer) uses an
# ARMv6 memory barrier and stops with an illegal instruction on an ARMv5 core (arm926).
set(ROTORSTORM_ARM_QEMU_CPU arm1136)
include(${CMAKE_CURRENT_LIST_DIR}/debian-arm-common.cmake)
