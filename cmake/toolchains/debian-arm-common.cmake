# Shared part of the ARM toolchains: Debian's cross compilers build against a
# sysroot of Debian's own ARM packages (SDL 1.2, SDL_mixer 1.2, GoogleTest, zlib), and
# every ARM program the build runs - the art generator, test discovery, the tests -
# goes through qemu-user with that same sysroot.
#
# Expects ROTORSTORM_ARM_TRIPLET (arm-linux-gnueabihf, arm-linux-gnueabi or aarch64-linux-gnu),
# ROTORSTORM_ARM_DEBIAN_ARCH (armhf, armel or arm64) and ROTORSTORM_ARM_QEMU_CPU, and for
# 64-bit ARM ROTORSTORM_ARM_PROCESSOR (aarch64; 32-bit ARM is the default).
# The sysroot defaults to <source>/build-sysroot/<debian arch>, the folder
# scripts/arm-build-and-test.sh fills; set ROTORSTORM_ARM_SYSROOT (cache entry or
# environment) to use another.

set(CMAKE_SYSTEM_NAME Linux)
if(NOT ROTORSTORM_ARM_PROCESSOR)
  set(ROTORSTORM_ARM_PROCESSOR arm)
endif()
set(CMAKE_SYSTEM_PROCESSOR ${ROTORSTORM_ARM_PROCESSOR})
set(CMAKE_LIBRARY_ARCHITECTURE ${ROTORSTORM_ARM_TRIPLET})

if(NOT ROTORSTORM_ARM_SYSROOT)
  if(DEFINED ENV{ROTORSTORM_ARM_SYSROOT})
    set(ROTORSTORM_ARM_SYSROOT "$ENV{ROTORSTORM_ARM_SYSROOT}")
  else()
    get_filename_component(ROTORSTORM_ARM_SYSROOT
      "${CMAKE_CURRENT_LIST_DIR}/../../build-sysroot/${ROTORSTORM_ARM_DEBIAN_ARCH}" ABSOLUTE)
  endif()
endif()
if(NOT EXISTS "${ROTORSTORM_ARM_SYSROOT}/usr/lib/${ROTORSTORM_ARM_TRIPLET}")
  message(FATAL_ERROR "No ${ROTORSTORM_ARM_DEBIAN_ARCH} sysroot at ${ROTORSTORM_ARM_SYSROOT}: "
    "run scripts/arm-build-and-test.sh ${ROTORSTORM_ARM_DEBIAN_ARCH} once, or set ROTORSTORM_ARM_SYSROOT.")
endif()
# try_compile projects read this file again without our cache.
set(ENV{ROTORSTORM_ARM_SYSROOT} "${ROTORSTORM_ARM_SYSROOT}")

set(CMAKE_C_COMPILER ${ROTORSTORM_ARM_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ROTORSTORM_ARM_TRIPLET}-g++)
# GCC notes that the ARM calling convention for some std::vector iterators changed in
# GCC 7.1; nothing here links with code that old, so the note is only noise.
set(CMAKE_C_FLAGS_INIT "-Wno-psabi")
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
set(CMAKE_SYSROOT "${ROTORSTORM_ARM_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${ROTORSTORM_ARM_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must see only the ARM .pc files and prefix their paths with the sysroot.
set(ENV{PKG_CONFIG_LIBDIR}
  "${ROTORSTORM_ARM_SYSROOT}/usr/lib/${ROTORSTORM_ARM_TRIPLET}/pkgconfig:${ROTORSTORM_ARM_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${ROTORSTORM_ARM_SYSROOT}")
unset(ENV{PKG_CONFIG_PATH})

find_program(ROTORSTORM_QEMU_ARM NAMES qemu-${ROTORSTORM_ARM_PROCESSOR}-static qemu-${ROTORSTORM_ARM_PROCESSOR})
if(ROTORSTORM_QEMU_ARM)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    "${ROTORSTORM_QEMU_ARM};-L;${ROTORSTORM_ARM_SYSROOT};-cpu;${ROTORSTORM_ARM_QEMU_CPU}")
else()
  message(WARNING "qemu-${ROTORSTORM_ARM_PROCESSOR} not found: the art generator and the tests cannot run in this build.")
endif()
