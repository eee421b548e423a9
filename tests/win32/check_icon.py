#!/usr/bin/env python3
"""vokta.exe's icon, as Explorer and the Start menu find it: its icon group
1 holds 32-bit images of 16, 20, 24, 32, 40, 48 and 64 pixels and a 256 px
PNG image.
  check_icon.py WINDRES PROGRAM.EXE"""
import struct
import subprocess
import sys
import tempfile

RT_ICON, RT_GROUP_ICON = 3, 14
EXPECTED = {16: 32, 20: 32, 24: 32, 32: 32, 40: 32, 48: 32, 64: 32, 256: 32}


def name_or_id(data, at):
    """A resource file's type or name: an ordinal (0xFFFF, id) or a string."""
    if struct.unpack_from("<H", data, at)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, at + 2)[0], at + 4
    end = at
    while struct.unpack_from("<H", data, end)[0]:
        end += 2
    return data[at:end].decode("utf-16-le"), end + 2


def resources(data):
    """(type, name, bytes) of each resource in a .res file."""
    at = 0
    while at < len(data):
        size, header = struct.unpack_from("<II", data, at)
        kind, after = name_or_id(data, at + 8)
        name, _ = name_or_id(data, after)
        yield kind, name, data[at + header:at + header + size]
        at = (at + header + size + 3) & ~3


def main(windres, program):
    with tempfile.NamedTemporaryFile(suffix=".res") as res:
        subprocess.run([windres, "-i", program, "-O", "res", "-o", res.name], check=True)
        found = list(resources(open(res.name, "rb").read()))
    icons = {name: body for kind, name, body in found if kind == RT_ICON}
    groups = {name: body for kind, name, body in found if kind == RT_GROUP_ICON}
    if 1 not in groups:
        sys.exit(f"{program} has no icon group 1")
    group = groups[1]
    count = struct.unpack_from("<H", group, 4)[0]
    images = {}
    for i in range(count):
        width, _, _, _, _, bits, _, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        size = width or 256
        image = icons[icon_id]
        images[size] = bits
        if (size == 256) != image.startswith(b"\x89PNG"):
            sys.exit(f"{program}'s {size} px icon image is {'not ' if size == 256 else ''}a PNG image")
    if images != EXPECTED:
        sys.exit(f"{program}'s icon has the images {sorted(images.items())}, not {sorted(EXPECTED.items())} (size: bits)")
    print(f"{program}: icon images {sorted(images)}")


if __name__ == "__main__":
    main(*sys.argv[1:])
