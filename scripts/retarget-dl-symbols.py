#!/usr/bin/env python3
"""Lets a library built against glibc 2.34 or later load on an older glibc, when the only
newer thing it asks for is the dynamic loader's interface (dlopen, dlsym, dlclose, dlerror).

    retarget-dl-symbols.py LIBRARY OLD_LIBDL OUTPUT

glibc 2.34 moved those functions from libdl into libc and gave them the version GLIBC_2.34;
every glibc since still has them at their original version, which older ones have in libdl.
OUTPUT is LIBRARY asking for them at the version OLD_LIBDL gives dlopen, with libdl.so.2 among
the libraries it needs. Anything else that needs a newer version is refused.
"""
import shutil
import struct
import subprocess
import sys

DL_FUNCTIONS = {"dlopen", "dlsym", "dlclose", "dlerror", "dladdr", "dlvsym", "dlinfo", "dlmopen"}
SHT_DYNSYM, SHT_VERNEED, SHT_VERSYM = 11, 0x6FFFFFFE, 0x6FFFFFFF


def elf_hash(name):
    h = 0
    for byte in name.encode():
        h = ((h << 4) + byte) & 0xFFFFFFFF
        g = h & 0xF0000000
        if g:
            h ^= g >> 24
        h &= ~g & 0xFFFFFFFF
    return h


def c_string(data, offset):
    return data[offset:data.index(b"\0", offset)].decode()


def sections(data):
    wide = data[4] == 2  # ELFCLASS64
    if wide:
        shoff, = struct.unpack_from("<Q", data, 0x28)
        shentsize, shnum = struct.unpack_from("<HH", data, 0x3A)
        layout = "<IIQQQQIIQQ"
    else:
        shoff, = struct.unpack_from("<I", data, 0x20)
        shentsize, shnum = struct.unpack_from("<HH", data, 0x2E)
        layout = "<IIIIIIIIII"
    found = []
    for index in range(shnum):
        name, kind, _, _, offset, size, link, _, _, entsize = struct.unpack_from(layout, data, shoff + index * shentsize)
        found.append({"type": kind, "offset": offset, "size": size, "link": link, "entsize": entsize})
    return wide, found


def dl_version(libdl, objdump):
    """The version at which the old libdl defines dlopen, e.g. GLIBC_2.17 on 64-bit ARM."""
    for line in subprocess.run([objdump, "-T", libdl], check=True, capture_output=True, text=True).stdout.splitlines():
        fields = line.split()
        if fields and fields[-1] == "dlopen" and fields[-2].startswith("GLIBC_"):
            return fields[-2]
    sys.exit(f"{libdl} defines no dlopen")


def retarget(path, target):
    data = bytearray(open(path, "rb").read())
    wide, found = sections(data)
    by_type = {section["type"]: section for section in found}
    dynsym, versym, verneed = by_type[SHT_DYNSYM], by_type[SHT_VERSYM], by_type[SHT_VERNEED]
    strings = found[verneed["link"]]["offset"]

    # The version each symbol asks for, by its index into the needed versions.
    users = {}
    for index in range(dynsym["size"] // dynsym["entsize"]):
        name_offset, = struct.unpack_from("<I", data, dynsym["offset"] + index * dynsym["entsize"])
        version, = struct.unpack_from("<H", data, versym["offset"] + 2 * index)
        users.setdefault(version & 0x7FFF, []).append(c_string(data, strings + name_offset))

    entries, target_name, at = [], None, verneed["offset"]
    while True:
        _, count, file_offset, aux, following = struct.unpack_from("<HHIII", data, at)
        aux_at = at + aux
        for _ in range(count):
            _, _, other, name_offset, aux_next = struct.unpack_from("<IHHII", data, aux_at)
            name = c_string(data, strings + name_offset)
            entries.append((aux_at, other, name))
            if name == target:
                target_name = name_offset
            aux_at += aux_next
        if not following:
            break
        at += following

    if target_name is None:
        sys.exit(f"{path} asks for nothing at {target}, so its string is not there to point to")
    changed = []
    for aux_at, other, name in entries:
        if not name.startswith("GLIBC_") or tuple(map(int, name[6:].split("."))) < (2, 34):
            continue
        needers = set(users.get(other, []))
        if not needers <= DL_FUNCTIONS:
            sys.exit(f"{path} needs {name} for {sorted(needers - DL_FUNCTIONS)}, not only the loader's functions")
        struct.pack_into("<I", data, aux_at, elf_hash(target))
        struct.pack_into("<I", data, aux_at + 8, target_name)
        changed.append(f"{name} -> {target} for {', '.join(sorted(needers))}")
    open(path, "wb").write(data)
    return changed


def main():
    library, libdl, output = sys.argv[1:4]
    objdump = sys.argv[4] if len(sys.argv) > 4 else "objdump"
    target = dl_version(libdl, objdump)
    shutil.copyfile(library, output)
    subprocess.run(["patchelf", "--add-needed", "libdl.so.2", output], check=True)
    for change in retarget(output, target):
        print(f"{output}: {change}")


if __name__ == "__main__":
    main()
