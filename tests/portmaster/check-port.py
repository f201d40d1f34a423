#!/usr/bin/env python3
"""PortMaster's rules for a port, checked on the folder one submits and on the zip one installs.

    check-port.py SUBMISSION_FOLDER ZIP

The folder (ports/rotorstorm in PortMaster's repository) must hold port.json, README.md,
screenshot.png, cover.png, gameinfo.xml, the launch script and the port folder; the zip holds
the launch script at its top and everything else in the port folder, as PortMaster's release
tool packs it, with a build and its libraries for each architecture. Prints ok or FAIL per
rule and ends with 'N passed, M failed'.
"""
import json
import os
import re
import struct
import sys
import xml.etree.ElementTree as ElementTree
import zipfile
from pathlib import Path

import jsonschema

SCHEMA = Path(__file__).with_name("port.schema.json")
# PortMaster's names: a port folder starts with a lowercase letter or digit, then lowercase
# letters, digits, dots and underscores; a launch script ends in .sh and has capitals.
PORT_NAME = re.compile(r"^[a-z0-9][a-z0-9._]*$")
SCRIPT_NAME = re.compile(r"^[A-Z][A-Za-z0-9 ._-]*\.sh$")
# Every device PortMaster offers the port to runs one of these builds.
ARCHES = ["aarch64", "armhf"]
# What the device lacks: SDL 1.2 (over the device's SDL 2) and SDL_mixer 1.2.
BUNDLED = {"libSDL-1.2.so.0", "libSDL_mixer-1.2.so.0"}
# Licences: one flat folder, LICENSE.<component>.txt, one per component in the port.
LICENCES = {"LICENSE.rotorstorm.txt", "LICENSE.sdl12-compat.txt", "LICENSE.SDL_mixer.txt"}

results = {"passed": 0, "failed": 0}


def check(name, ok, detail=""):
    results["passed" if ok else "failed"] += 1
    print(("ok   " if ok else "FAIL ") + name + ("" if ok or not detail else f"\n  {detail}"))


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", data[16:24])


def check_port_json(text, where, port_dir, script):
    try:
        info = json.loads(text)
    except json.JSONDecodeError as error:
        check(f"{where}: port.json is JSON", False, str(error))
        return
    errors = sorted(jsonschema.Draft7Validator(json.loads(SCHEMA.read_text())).iter_errors(info), key=str)
    check(f"{where}: port.json follows the schema", not errors, "; ".join(e.message for e in errors))
    if errors:
        return
    check(f"{where}: port.json names the zip after the port folder", info["name"] == port_dir + ".zip",
          info["name"])
    check(f"{where}: port.json lists the script and the port folder",
          sorted(item.rstrip("/") for item in info["items"]) == sorted([script, port_dir]), str(info["items"]))
    check(f"{where}: port.json is for {' and '.join(ARCHES)}", sorted(info["attr"]["arch"]) == ARCHES,
          str(info["attr"]["arch"]))


def check_gameinfo(text, where, script, present):
    try:
        game = ElementTree.fromstring(text).find("game")
    except ElementTree.ParseError as error:
        check(f"{where}: gameinfo.xml is XML", False, str(error))
        return
    fields = {child.tag: (child.text or "") for child in game} if game is not None else {}
    check(f"{where}: gameinfo.xml starts the launch script", fields.get("path") == "./" + script,
          fields.get("path", "no <path>"))
    check(f"{where}: gameinfo.xml has a name, a description and a release date",
          all(fields.get(tag) for tag in ("name", "desc", "releasedate")))
    image = fields.get("image", "")
    check(f"{where}: gameinfo.xml's image is in the port", image.startswith("./") and present(image[2:]), image)


def check_script(text, where):
    check(f"{where}: the launch script has LF line ends", "\r" not in text)
    for step in ("source $controlfolder/control.txt", "get_controls", 'SDL_GAMECONTROLLERCONFIG="$sdl_controllerconfig"',
                 "libs.${DEVICE_ARCH}", "$ESUDO chmod +x", "$GPTOKEYB", "pm_platform_helper", "pm_finish"):
        check(f"{where}: the launch script uses {step}", step in text)


def check_submission(folder):
    folder = Path(folder)
    port_dir = folder.name
    check("submission: the folder's name is a PortMaster port name", bool(PORT_NAME.match(port_dir)), port_dir)
    entries = {entry.name for entry in folder.iterdir()}
    scripts = sorted(name for name in entries if name.endswith(".sh"))
    check("submission: one launch script, named with capitals", len(scripts) == 1 and bool(SCRIPT_NAME.match(scripts[0])),
          str(scripts))
    script = scripts[0] if scripts else ""
    wanted = {"port.json", "README.md", "screenshot.png", "cover.png", "gameinfo.xml", script, port_dir}
    check("submission: port.json, README.md, screenshot.png, cover.png, gameinfo.xml, script and port folder, "
          "nothing else",
          entries == wanted, f"extra {sorted(entries - wanted)}, missing {sorted(wanted - entries)}")
    check("submission: the port folder is a folder", (folder / port_dir).is_dir())
    if "port.json" in entries:
        check_port_json((folder / "port.json").read_text(), "submission", port_dir, script)
    for picture in ("screenshot.png", "cover.png"):
        size = png_size((folder / picture).read_bytes()) if picture in entries else None
        check(f"submission: {picture} is a PNG of 640x480", size == (640, 480), str(size))
    if "gameinfo.xml" in entries:
        check_gameinfo((folder / "gameinfo.xml").read_text(), "submission", script,
                       lambda path: (folder / path).is_file() or (folder / Path(path).name).is_file())
    if script:
        check_script((folder / script).read_bytes().decode(), "submission")
        check("submission: the launch script may be run (its run bit, as git keeps it)",
              os.access(folder / script, os.X_OK))
    return port_dir, script


def check_zip(path, port_dir, script):
    with zipfile.ZipFile(path) as archive:
        names = [info.filename for info in archive.infolist() if not info.is_dir()]
        present = set(names)
        top = {name.split("/", 1)[0] + ("/" if "/" in name else "") for name in names}
        check("zip: at its top, the launch script and the port folder alone", top == {script, port_dir + "/"}, str(sorted(top)))
        inside = f"{port_dir}/"
        for name in ("port.json", "README.md", "screenshot.png", "cover.png", "gameinfo.xml"):
            check(f"zip: {inside}{name}", inside + name in present)
        check("zip: no launch script inside the port folder", not any(n.startswith(inside) and n.endswith(".sh") for n in names))
        # The player's scores and settings live in conf/: an update that unpacks over the
        # installed port must find nothing there to replace.
        check("zip: nothing in the port's conf/", not any(n.startswith(inside + "conf/") for n in names))
        for arch in ARCHES:
            game = f"{inside}rotorstorm.{arch}"
            check(f"zip: the {arch} build, {game}", game in present)
            libs = {Path(n).name for n in names if n.startswith(f"{inside}libs.{arch}/")}
            check(f"zip: libs.{arch} holds SDL 1.2 and SDL_mixer 1.2, nothing else", libs == BUNDLED, str(sorted(libs)))
        check("zip: gptokeyb's mapping beside them", f"{inside}rotorstorm.gptk" in present)
        for folder in ("gfx/", "sfx/"):
            check(f"zip: its {folder}", any(n.startswith(inside + folder) for n in names))
        licences = {n[len(inside) + len("licenses/"):] for n in names if n.startswith(inside + "licenses/")}
        check("zip: one flat licenses folder, one licence per component", licences == LICENCES, str(sorted(licences)))
        if inside + "port.json" in present:
            check_port_json(archive.read(inside + "port.json").decode(), "zip", port_dir, script)
        if inside + "gameinfo.xml" in present:
            check_gameinfo(archive.read(inside + "gameinfo.xml").decode(), "zip", script,
                           lambda p: p in present)
        if script in present:
            check_script(archive.read(script).decode(), "zip")


def main():
    folder, zip_path = sys.argv[1:3]
    port_dir, script = check_submission(folder)
    check_zip(zip_path, port_dir, script)
    print(f"{results['passed']} passed, {results['failed']} failed")
    return 1 if results["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
