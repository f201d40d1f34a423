#!/usr/bin/env python3
"""Which devices PortMaster offers the port to, against the devices its launch test started it on.

    offered-devices.py ZIP CHECK_FOLDER LAUNCH_TESTED

For each kind of system a device can have (which program loaders it holds), PortMaster's
harbourmaster (from CHECK_FOLDER) finds the device's capabilities, and its match_requirements
decides from port.json whether the port is offered; device_info.txt names the build the launch
script runs (DEVICE_ARCH: the last loader found of armhf, aarch64, x86, x86_64). Every device
offered the port must run a build the launch test started: LAUNCH_TESTED lists those, one
architecture a line. Prints one line per kind and ends with 'N passed, M failed'.
"""
import json
import os
import sys
import zipfile

# The loaders a system holds, in the order device_info.txt looks for them.
SYSTEMS = [
    ("an aarch64 system", ["aarch64"]),
    ("an aarch64 system with armhf beside it", ["armhf", "aarch64"]),
    ("a 32-bit (armhf) system only", ["armhf"]),
    ("an x86_64 system", ["x86_64"]),
    ("an x86 system", ["x86"]),
]


def main():
    zip_path, checker, launch_tested = sys.argv[1:4]
    sys.path[:0] = [os.path.join(checker, "exlibs"), checker]
    from loguru import logger
    logger.remove()  # harbourmaster's start-up notes
    from harbourmaster.util import match_requirements

    with zipfile.ZipFile(zip_path) as archive:
        attr = json.loads(archive.read("rotorstorm/port.json"))["attr"]
    # As harbourmaster's own match: the port's requirements, and one of its architectures.
    requirements = list(attr["reqs"]) + ["|".join(attr["arch"])]
    with open(launch_tested) as file:
        started = {line.strip() for line in file if line.strip()}

    passed = failed = 0
    for name, loaders in SYSTEMS:
        offered = match_requirements(loaders, requirements)
        device_arch = loaders[-1]
        ok = not offered or device_arch in started
        passed, failed = passed + ok, failed + (not ok)
        print(f"{'ok  ' if ok else 'FAIL'} {name}: {'offered' if offered else 'not offered'}, "
              f"DEVICE_ARCH={device_arch}, launch test {'started it' if device_arch in started else 'not run'}")
    offered_any = any(match_requirements(loaders, requirements) for _, loaders in SYSTEMS)
    if not offered_any:
        print("FAIL no device is offered the port")
        failed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
