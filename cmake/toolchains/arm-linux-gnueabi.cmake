# 32-bit ARM, soft-float (Debian armel: ARMv5TE), the nearest Debian port to the
# ARM9-class handhelds the game was made for.
# cmake -S . -B build-armel -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabi.cmake
set(ROTORSTORM_ARM_TRIPLET arm-linux-gnueabi)
set(ROTORSTORM_ARM_DEBIAN_ARCH armel)
# An ARMv5TE core, so an ARMv6-or-newer instruction anywhere in the build stops the tests.
set(ROTORSTORM_ARM_QEMU_CPU arm926)
include(${CMAKE_CURRENT_LIST_DIR}/debian-arm-common.cmake)
