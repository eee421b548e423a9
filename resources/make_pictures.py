#!/usr/bin/env python3
"""Draws the About box's pictures and the application icon with ImageMagick
and writes them as XPM files beside this script, which the build compiles in;
the icon also as the PNG files in icons/ that are installed for the desktop,
and as icons/vokta.ico for the Windows program, drawn the same way.

Run it again after changing a drawing: python3 resources/make_pictures.py
Needs ImageMagick's convert; the build itself does not.
"""
import math
import pathlib
import random
import string
import struct
import subprocess

HERE = pathlib.Path(__file__).resolve().parent

PAPER = "#efe4cb"
INDIGO = "#2b3a67"
# The sizes of the installed icon PNGs.
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
# The sizes of the Windows icon's 32-bit images: the small and large icons
# at 100 % to 200 % scale, and Explorer's views; 256 is a PNG image.
WINDOWS_ICON_SIZES = (16, 20, 24, 32, 40, 48, 64)
WINDOWS_ICON_PNG_SIZE = 256


def castle(scale, left, top, ink, windows):
    """Draw commands for a castle keep on its stone base, in a 100 x 100 box."""
    shapes = [
        [(6, 100), (94, 100), (86, 90), (81, 80), (78, 74), (22, 74), (19, 80), (14, 90)],
        [(24, 74), (76, 74), (76, 62), (24, 62)],
        [(8, 60), (14, 63), (86, 63), (92, 60), (80, 55), (20, 55)],
        [(30, 55), (70, 55), (70, 45), (30, 45)],
        [(18, 44), (24, 47), (76, 47), (82, 44), (70, 39), (30, 39)],
        [(40, 43), (50, 35), (60, 43)],
        [(35, 39), (65, 39), (65, 30), (35, 30)],
        [(25, 29), (31, 32), (69, 32), (75, 29), (62, 23), (38, 23)],
        [(41, 23), (59, 23), (59, 15), (41, 15)],
        [(33, 14), (38, 17), (62, 17), (67, 14), (56, 7), (44, 7)],
        [(43, 8), (45, 3), (47, 8)],
        [(53, 8), (55, 3), (57, 8)],
    ]
    panes = []
    for y0, y1, xs in [(65, 71, range(28, 72, 7)), (48, 53, range(34, 66, 7)),
                       (32, 37, range(39, 61, 6)), (17, 21, range(45, 56, 5))]:
        panes += [[(x, y0), (x + 3, y0), (x + 3, y1), (x, y1)] for x in xs]

    def polygon(points):
        return "polygon " + " ".join(f"{left + x * scale:.1f},{top + y * scale:.1f}" for x, y in points)

    return (["-fill", ink, "-draw", " ".join(polygon(s) for s in shapes)] +
            ["-fill", windows, "-draw", " ".join(polygon(p) for p in panes)])


def paper_fibres(count, width, height):
    """Short curved strokes scattered like the fibres of hand-made paper."""
    rng = random.Random(7)
    strokes = []
    for _ in range(count):
        x, y = rng.uniform(0, width), rng.uniform(0, height)
        length, angle = rng.uniform(3, 10), rng.uniform(0, math.pi)
        bend = angle + rng.uniform(-0.8, 0.8)
        mid_x = x + length / 2 * math.cos(angle) + 2 * math.cos(bend)
        mid_y = y + length / 2 * math.sin(angle) + 2 * math.sin(bend)
        end_x, end_y = x + length * math.cos(angle), y + length * math.sin(angle)
        strokes.append(f"path 'M {x:.1f},{y:.1f} Q {mid_x:.1f},{mid_y:.1f} {end_x:.1f},{end_y:.1f}'")
    return " ".join(strokes)


def background():
    """Old paper with distant hills, a pale sun and a castle, 300 x 200."""
    return ["-size", "300x200", f"xc:{PAPER}",
            "(", "-size", "300x200", "xc:", "+noise", "Random", "-colorspace", "gray",
            "-blur", "0x0.7", "+level", "40%,60%", ")", "-compose", "softlight", "-composite",
            "(", "-size", "300x200", "xc:white", "-fill", "none", "-stroke", "#e0cfae",
            "-strokewidth", "0.8", "-draw", paper_fibres(220, 300, 200), ")",
            "-compose", "multiply", "-composite", "-stroke", "none",
            "-fill", "#e0d0ae",
            "-draw", "polygon 0,200 0,156 30,140 62,150 104,124 138,142 170,132 300,160 300,200",
            "-fill", "#ebc3a6", "-draw", "circle 236,48 236,66",
            *castle(1.1, 160, 90, "#bfa27a", "#e2d3b2"),
            "-fill", "#d3bf99", "-draw", "rectangle 0,196 300,200",
            "(", "-size", "300x200", "radial-gradient:white-#dcc9a4", ")",
            "-compose", "multiply", "-composite", "-colors", "256"]


def emblem():
    """A crest: the castle in a ringed indigo disc, 32 x 32."""
    return ["-size", "128x128", f"xc:{PAPER}",
            "-fill", "#8c2f24", "-draw", "circle 64,64 64,3",
            "-fill", PAPER, "-draw", "circle 64,64 64,9",
            "-fill", INDIGO, "-draw", "circle 64,64 64,13",
            *castle(0.84, 22, 20, PAPER, INDIGO), "-resize", "32x32", "-colors", "256"]


def icon(size, colours=256):
    """The castle before a red sun on indigo, size x size: drawn at 768 x 768
    so that even the largest icon is scaled down, never up; in at most
    colours colours (None: in every colour the scaling gives)."""
    reduce = ["-colors", str(colours)] if colours else []
    k = 4
    return ["-size", f"{192 * k}x{192 * k}", f"xc:{INDIGO}",
            "-fill", "none", "-stroke", PAPER, "-strokewidth", f"{4 * k}",
            "-draw", f"rectangle {8 * k},{8 * k} {183 * k},{183 * k}", "-stroke", "none",
            "-fill", "#c8452f", "-draw", f"circle {140 * k},{52 * k} {140 * k},{78 * k}",
            *castle(1.6 * k, 16 * k, 22 * k, PAPER, INDIGO), "-resize", f"{size}x{size}", *reduce]


def pixels(commands):
    """Runs convert and returns the picture's size and its rows of (r, g, b)."""
    data = subprocess.run(["convert", "-seed", "7", *commands, "-depth", "8", "ppm:-"],
                          check=True, capture_output=True).stdout
    magic, width, height, _, data = data.split(maxsplit=4)
    assert magic == b"P6"
    width, height = int(width), int(height)
    assert len(data) == width * height * 3
    rgb = [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]
    return width, height, [rgb[y * width:(y + 1) * width] for y in range(height)]


def write_xpm(name, commands):
    """Writes NAME.xpm as a C++ array of the same name."""
    width, height, rows = pixels(commands)
    palette = list(dict.fromkeys(p for row in rows for p in row))
    assert len(palette) <= 256, name
    letters = string.ascii_letters + string.digits + ".#+@$%&*=-;:>,<~^!|()[]{}/'`"
    per_pixel = 1 if len(palette) <= len(letters) else 2
    codes = ["".join(letters[(i // len(letters) ** k) % len(letters)] for k in range(per_pixel))
             for i in range(len(palette))]
    code_of = dict(zip(palette, codes))
    lines = [f"{width} {height} {len(palette)} {per_pixel}"]
    lines += [f"{code} c #{r:02x}{g:02x}{b:02x}" for code, (r, g, b) in zip(codes, palette)]
    lines += ["".join(code_of[p] for p in row) for row in rows]
    text = "/* XPM */\n"
    text += "/* Drawn by make_pictures.py; run it again instead of editing. */\n"
    text += f"static const char* const {name}[] = {{\n"
    text += ",\n".join(f'"{line}"' for line in lines) + "\n};\n"
    (HERE / f"{name}.xpm").write_text(text)


def convert(commands, output):
    """The bytes convert writes for commands in the format output names."""
    return subprocess.run(["convert", "-seed", "7", *commands, "-depth", "8", "-strip", output],
                          check=True, capture_output=True).stdout


def icon_dib(size):
    """The icon as an icon file's 32-bit image: a bottom-up BGRA bitmap
    with its alpha channel, then the (unused, all clear) AND mask."""
    rgba = convert(icon(size, colours=None) + ["-alpha", "on"], "rgba:-")
    assert len(rgba) == size * size * 4
    rows = [rgba[y * size * 4:(y + 1) * size * 4] for y in range(size)]
    bgra = b"".join(bytes(row[i + c] for i in range(0, len(row), 4) for c in (2, 1, 0, 3)) for row in reversed(rows))
    mask = bytes((size + 31) // 32 * 4 * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(bgra) + len(mask), 0, 0, 0, 0)
    return header + bgra + mask


def write_ico():
    """Writes icons/vokta.ico, for the Windows program: the icon drawn at
    each of WINDOWS_ICON_SIZES as a 32-bit image, and at 256 pixels as a
    PNG image, as Windows Vista and later take the largest size."""
    images = [(size, icon_dib(size)) for size in WINDOWS_ICON_SIZES]
    images.append((WINDOWS_ICON_PNG_SIZE, convert(icon(WINDOWS_ICON_PNG_SIZE, colours=None), "png32:-")))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    data = b""
    for size, image in images:
        # A width or height of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset + len(data))
        data += image
    (HERE / "icons" / "vokta.ico").write_bytes(directory + data)


if __name__ == "__main__":
    write_xpm("about_background", background())
    write_xpm("about_emblem", emblem())
    # The window icons are compiled in; the desktop's icon theme takes PNG
    # files at every size, without the time stamps convert would add.
    for size in (32, 48):
        write_xpm(f"icon{size}", icon(size))
    for size in ICON_SIZES:
        png = HERE / "icons" / f"vokta-{size}.png"
        subprocess.run(["convert", "-seed", "7", *icon(size), "-depth", "8", "-strip", png], check=True)
    write_ico()
