# Shared by the handheld scripts (sourced, not run): builds the game for today's ARM Linux
# handhelds on an old C library, so that it starts on firmware built from Debian 11 or
# Ubuntu 20.04 (GNU C library 2.31) and on everything newer.
#
# Everything is built in a Debian 11 (bullseye) chroot, build-chroot/bullseye, made once by
# mmdebstrap, with that release's own cross compilers (GCC 10); this machine's packages stay
# as they are. In it, per Debian architecture (arm64, armhf):
#   /sysroot/ARCH   what the game builds against: Debian 11's C library, C++ runtime (linked
#                   in), classic SDL 1.2 (the same interface as sdl12-compat) and zlib, and
#                   the SDL_mixer 1.2 built here
#   /device/ARCH    what a handheld has: Debian 11's C library and SDL 2, and no SDL 1.2
#   /stage/ARCH     the two libraries the port brings: SDL 1.2 and SDL_mixer 1.2
#   /build/ARCH     the game, its pictures and sounds, and the replay player
# SDL_mixer 1.2 is built from Debian's source for WAV sounds only, so it needs nothing but
# SDL. SDL 1.2 is sdl12-compat, which runs on the device's SDL 2: Debian 12's build, since
# the package registry serves no sdl12-compat source. That build asks for dlopen, dlsym and
# dlclose at the version they got when glibc 2.34 moved them into libc itself; the copy in
# /stage asks for the same functions at their original version, from libdl, which every
# glibc has (scripts/retarget-dl-symbols.py). Nothing else in it is newer than glibc 2.17.
#
# Expects ROOT (the repository) and arch (arm64 or armhf); sources arm-common.sh.
source_dir=$ROOT
arches=("$arch")
source "$ROOT/scripts/arm-common.sh"

BASELINE_SUITE=bullseye
BASELINE_GLIBC=2.31
baseline_chroot=$ROOT/build-chroot/$BASELINE_SUITE
BASELINE_SDL12_BINARY=libsdl1.2-compat BASELINE_SDL12_VERSION=1.2.60-1
BASELINE_MIXER_SOURCE=sdl-mixer1.2/bookworm
baseline_jobs=${JOBS:-2}

# Runs a shell command line inside the chroot.
in_baseline() {
  as_root chroot "$baseline_chroot" /bin/bash -euo pipefail -c "$*"
}

# The chroot: Debian 11 with both ARM cross compilers and CMake; Debian 12's lists for the
# SDL_mixer source and the sdl12-compat binaries, which are only downloaded, never installed.
# This machine's qemu runs the ARM programs the build makes.
make_baseline_chroot() {
  local mirror=http://deb.debian.org/debian stamp
  stamp="$BASELINE_SUITE cross-armhf-arm64"
  if [ "$(cat "$baseline_chroot/.rotorstorm-chroot" 2> /dev/null)" != "$stamp" ]; then
    step "making the $BASELINE_SUITE build chroot"
    as_root rm -rf "$baseline_chroot"
    mkdir -p "$(dirname "$baseline_chroot")"
    as_root mmdebstrap --mode=root --variant=apt \
      --include=cmake,make,pkg-config,dpkg-dev,g++-aarch64-linux-gnu,g++-arm-linux-gnueabihf \
      "$BASELINE_SUITE" "$baseline_chroot" \
      "deb $mirror $BASELINE_SUITE main"
    as_root cp /usr/bin/qemu-aarch64-static /usr/bin/qemu-arm-static "$baseline_chroot/usr/bin/"
    echo "$stamp" | as_root tee "$baseline_chroot/.rotorstorm-chroot" > /dev/null
  fi
  if [ ! -f "$baseline_chroot/sources/.rotorstorm-sources" ]; then
    as_root cp /etc/resolv.conf "$baseline_chroot/etc/resolv.conf"
    in_baseline "
      dpkg --add-architecture arm64 && dpkg --add-architecture armhf
      printf 'deb [arch=arm64,armhf] $mirror bookworm main\ndeb-src $mirror bookworm main\n' \
        > /etc/apt/sources.list.d/bookworm.list
      apt-get -o Acquire::Languages=none update -q
      rm -rf /sources && mkdir -p /sources && cd /sources
      apt-get source --download-only $BASELINE_MIXER_SOURCE
      dpkg-source --no-check -x sdl-mixer1.2_*.dsc
      for arch in arm64 armhf; do apt-get download $BASELINE_SDL12_BINARY:\$arch=$BASELINE_SDL12_VERSION; done
      touch .rotorstorm-sources"
  fi
}

# The release as it was published (its point releases included): the package registry
# keeps no copy of some of its security updates.
make_baseline_sysroots() {
  local mirror="deb http://deb.debian.org/debian $BASELINE_SUITE main"
  make_sysroot "$arch" "$baseline_chroot/sysroot/$arch" "$BASELINE_SUITE" \
    "libc6-dev,libstdc++-10-dev,libsdl1.2-dev,zlib1g-dev" "$mirror"
  make_sysroot "$arch" "$baseline_chroot/device/$arch" "$BASELINE_SUITE" "libc6,libsdl2-2.0-0" "$mirror"
}

# The two libraries the port brings, in /stage/ARCH/usr/lib/TRIPLET. Made once.
stage_baseline_libraries() {
  local triplet stage=$baseline_chroot/stage/$arch
  triplet=$(triplet_of "$arch")
  if [ -f "$stage/.rotorstorm-stage" ]; then
    return
  fi
  step "SDL 1.2 (sdl12-compat) and SDL_mixer 1.2 for $arch, for glibc $BASELINE_GLIBC"
  as_root rm -rf "$stage"
  as_root mkdir -p "$stage/usr/lib/$triplet" "$stage/licenses"
  local deb
  deb=$(echo "$baseline_chroot"/sources/libsdl1.2-compat_*_"$arch".deb)
  as_root dpkg-deb -x "$deb" "$stage/sdl12-compat"
  as_root python3 "$ROOT/scripts/retarget-dl-symbols.py" \
    "$stage/sdl12-compat/usr/lib/$triplet/sdl12-compat/libSDL-1.2.so.0" \
    "$baseline_chroot/device/$arch/lib/$triplet/libdl.so.2" "$stage/usr/lib/$triplet/libSDL-1.2.so.0" \
    "$triplet-objdump"
  as_root cp "$stage/sdl12-compat/usr/share/doc/libsdl1.2-compat/copyright" "$stage/licenses/sdl12-compat.txt"

  # SDL_mixer's own config.sub predates 64-bit ARM; Debian's build refreshes it the same way.
  as_root cp /usr/share/misc/config.sub /usr/share/misc/config.guess "$baseline_chroot"/sources/sdl-mixer1.2-*/build-scripts/
  in_baseline "
    rm -rf /libbuild/$arch && mkdir -p /libbuild/$arch
    cp -a /sources/sdl-mixer1.2-*/ /libbuild/$arch/mixer && cd /libbuild/$arch/mixer
    # SDL_mixer asks sdl-config; this one answers with the sysroot's classic SDL 1.2, whose
    # interface sdl12-compat keeps.
    printf '#!/bin/sh\ncase \$1 in --version) echo 1.2.15;; --cflags) echo -I/sysroot/$arch/usr/include/SDL -D_GNU_SOURCE=1 -D_REENTRANT;; --libs) echo -lSDL;; esac\n' > sdl-config
    chmod +x sdl-config
    ./configure --host=$triplet --prefix=/usr --libdir=/usr/lib/$triplet \
      CC='$triplet-gcc --sysroot=/sysroot/$arch' SDL_CONFIG=\$PWD/sdl-config --disable-sdltest \
      --disable-music-cmd --disable-music-mod --disable-music-mod-shared \
      --disable-music-mod-modplug --disable-music-midi --disable-music-ogg \
      --disable-music-flac --disable-music-mp3 --disable-music-mp3-mad-gpl \
      --disable-smpegtest --disable-static > /dev/null
    make -j$baseline_jobs > /dev/null
    make install DESTDIR=/sysroot/$arch > /dev/null
    cp -L build/.libs/libSDL_mixer-1.2.so.0 /stage/$arch/usr/lib/$triplet/
    cp COPYING /stage/$arch/licenses/SDL_mixer.txt"
  as_root touch "$stage/.rotorstorm-stage"
}

# The game, its pictures and sounds, and the replay player.
build_baseline_game() {
  local triplet
  triplet=$(triplet_of "$arch")
  step "building the game for $arch on $BASELINE_SUITE (GCC 10, C library $BASELINE_GLIBC)"
  as_root rm -rf "$baseline_chroot/src"
  as_root mkdir -p "$baseline_chroot/src"
  tar -C "$ROOT" --exclude='./build*' --exclude=./.git -c . | as_root tar -C "$baseline_chroot/src" -x
  in_baseline "
    ROTORSTORM_ARM_SYSROOT=/sysroot/$arch cmake -S /src -B /build/$arch \
      -DCMAKE_TOOLCHAIN_FILE=/src/cmake/toolchains/$triplet.cmake \
      -DROTORSTORM_ARM_SYSROOT=/sysroot/$arch -DCMAKE_BUILD_TYPE=Release \
      -DROTORSTORM_TESTS=OFF -DROTORSTORM_WERROR=ON \
      -DCMAKE_EXE_LINKER_FLAGS='-static-libstdc++ -static-libgcc' > /dev/null
    cmake --build /build/$arch -j$baseline_jobs --target rotorstorm rotorstorm-replay gamedata"
}

# Everything above, for "$arch". Sets BASELINE_BUILD, BASELINE_STAGE (its usr/lib/TRIPLET
# holds the two libraries, its licenses/ their licences) and BASELINE_DEVICE.
baseline_build() {
  install_host_tools
  install_missing_packages python3 patchelf autotools-dev
  enable_arm_binfmt
  make_baseline_chroot
  make_baseline_sysroots
  stage_baseline_libraries
  build_baseline_game
  BASELINE_BUILD=$baseline_chroot/build/$arch
  BASELINE_STAGE=$baseline_chroot/stage/$arch
  BASELINE_DEVICE=$baseline_chroot/device/$arch
}

# A handheld runs udev; where this machine does not (a container), Debian 11's SDL 2 (2.0.14)
# fails to start udev and then crashes in SDL_Quit, so its joysticks are found without it.
device_without_udev() {
  if [ -d /run/udev ]; then echo 0; else echo 1; fi
}
