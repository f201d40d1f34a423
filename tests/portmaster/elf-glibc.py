#!/usr/bin/env python3
"""The GNU C library versions the port's ELF files ask for, read with objdump -T as
PortMaster's checker reads them.

    elf-glibc.py newest FOLDER         prints the newest version any ELF file in FOLDER needs
    elf-glibc.py check ZIP MAXIMUM     lists each ELF file in the zip with the newest version
                                       it needs; fails if one needs more than MAXIMUM, or if
                                       port.json's min_glibc is not the newest of them
"""
import json
import re
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path


def version_key(version):
    return tuple(int(part) for part in version.split("."))


def newest_needed(path):
    symbols = subprocess.run(["objdump", "-T", str(path)], capture_output=True, text=True, check=True).stdout
    versions = set(re.findall(r"GLIBC_(\d+(?:\.\d+)+)", symbols))
    return max(versions, key=version_key) if versions else None


def elf_files(folder):
    for path in sorted(Path(folder).rglob("*")):
        if path.is_file() and not path.is_symlink():
            with path.open("rb") as file:
                if file.read(4) == b"\x7fELF":
                    yield path


def newest_in(folder):
    needed = [version for version in map(newest_needed, elf_files(folder)) if version]
    if not needed:
        sys.exit(f"no ELF file in {folder} asks for a GNU C library version")
    return max(needed, key=version_key)


def check(zip_path, maximum):
    with tempfile.TemporaryDirectory() as unpacked, zipfile.ZipFile(zip_path) as archive:
        archive.extractall(unpacked)
        failed = False
        for path in elf_files(unpacked):
            needed = newest_needed(path)
            print(f"{path.relative_to(unpacked)}: GLIBC_{needed}")
            if needed and version_key(needed) > version_key(maximum):
                print(f"FAIL it needs a C library newer than {maximum}")
                failed = True
        newest = newest_in(unpacked)
        declared = json.loads(archive.read("rotorstorm/port.json"))["attr"]["min_glibc"]
        print(f"port.json's min_glibc: {declared}; the newest any ELF file needs: {newest}")
        if declared != newest:
            print("FAIL min_glibc is not the newest version the port's ELF files need")
            failed = True
    return 1 if failed else 0


def main():
    if sys.argv[1:2] == ["newest"] and len(sys.argv) == 3:
        print(newest_in(sys.argv[2]))
        return 0
    if sys.argv[1:2] == ["check"] and len(sys.argv) == 4:
        return check(sys.argv[2], sys.argv[3])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
