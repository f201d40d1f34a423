# Shared by the ARM scripts (sourced, not run): Debian's cross compilers, qemu-user through
# binfmt_misc, and a sysroot of Debian's own ARM packages per architecture in
# build-sysroot/<arch>, so the machine's own packages stay as they are.
# Expects source_dir (the repository) and arches (the Debian architectures wanted).
source "$source_dir/scripts/common.sh"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

triplet_of() {
  case $1 in
    armhf) echo arm-linux-gnueabihf ;;
    armel) echo arm-linux-gnueabi ;;
    arm64) echo aarch64-linux-gnu ;;
    *) echo "unknown architecture '$1' (armhf, armel or arm64)" >&2; exit 2 ;;
  esac
}

# The name of qemu's user-mode emulator (and its binfmt_misc entry) for an architecture.
qemu_of() {
  if [ "$1" = arm64 ]; then echo qemu-aarch64; else echo qemu-arm; fi
}

# The processor the toolchain file has qemu emulate for this architecture.
qemu_cpu_of() {
  sed -n 's/^set(ROTORSTORM_ARM_QEMU_CPU \(.*\))$/\1/p' "$source_dir/cmake/toolchains/$(triplet_of "$1").cmake"
}

install_host_tools() {
  # The host's own compiler and SDL build a host art generator to compare the ARM one with.
  local wanted=(cmake make pkg-config g++ libsdl1.2-compat-dev libsdl-mixer1.2-dev zlib1g-dev
    qemu-user-static binfmt-support mmdebstrap) arch
  for arch in "${arches[@]}"; do wanted+=("g++-$(triplet_of "$arch")"); done
  install_missing_packages "${wanted[@]}"
}

# Some tests start the game or the art generator as a child process; the kernel can
# only run those ARM programs by handing them to qemu through binfmt_misc.
enable_arm_binfmt() {
  local arch qemu
  if [ ! -e /proc/sys/fs/binfmt_misc/register ]; then
    as_root mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc || true
  fi
  for arch in "${arches[@]}"; do
    qemu=$(qemu_of "$arch")
    if ! grep -qs '^enabled' "/proc/sys/fs/binfmt_misc/$qemu"; then
      as_root update-binfmts --enable "$qemu" || true
    fi
    if ! grep -qs '^enabled' "/proc/sys/fs/binfmt_misc/$qemu"; then
      echo "warning: binfmt_misc has no $qemu entry (a container without privileges?):" \
        "the tests that start the game as a child process will fail" >&2
    fi
  done
}

# The ARM packages the game links against, matched to the cross compiler's libstdc++.
sysroot_packages() {
  local gcc_major
  gcc_major=$("$(triplet_of "$1")-g++" -dumpversion | cut -d. -f1)
  echo "libc6-dev,libstdc++-${gcc_major}-dev,libsdl1.2-compat-dev,libsdl-mixer1.2-dev,libgtest-dev,zlib1g-dev"
}

# Unpacks the ARM packages (no maintainer scripts, so no emulation needed), by default
# those above from the same Debian release as the host. Absolute symlinks such as
# libm.so -> /lib/... would point into the host, so they are made relative to the sysroot.
#   make_sysroot ARCH FOLDER [SUITE PACKAGES [MIRROR]]    (MIRROR: a sources.list line)
make_sysroot() {
  local arch=$1 root=$2 suite=${3:-} packages=${4:-} mirror=() stamp
  [ -z "${5:-}" ] || mirror=("$5")
  [ -n "$packages" ] || packages=$(sysroot_packages "$arch")
  [ -n "$suite" ] || suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  stamp="$suite $packages"
  if [ -f "$root/.rotorstorm-sysroot" ] && [ "$(cat "$root/.rotorstorm-sysroot")" = "$stamp" ]; then
    return
  fi
  step "making the $arch sysroot ($suite: $packages)"
  as_root rm -rf "$root"
  mkdir -p "$(dirname "$root")"
  as_root mmdebstrap --mode=root --variant=extract --architectures="$arch" \
    --include="$packages" "$suite" "$root" "${mirror[@]}"
  as_root chown -R "$(id -u):$(id -g)" "$root"
  local link target
  while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -sm --relative-to="$(dirname "$link")" "$root$target")" "$link"
  done < <(find "$root/usr" "$root/lib" -type l -lname '/*' -print0)
  echo "$stamp" > "$root/.rotorstorm-sysroot"
}
