#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The resources inside ra3.exe, read back with wrestool and icotool (icoutils): first the file's
icon, which Explorer shows, in 16, 24, 32, 48 and 256 pixels, each the window's drawing; the window's
icon of 32 x 32 with 256 colours; the version of the build and the program's name, file names and
copyright in the version resource; and a manifest that asks for common controls 6 and declares the
program dpi aware. Wine does not scale the windows of programs that are not dpi aware, so this is
where a lost declaration shows."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # tests/
from session import Checks  # noqa: E402

# The version of the build, from CTest: "3.02" is 3 and 2.
VERSION = tuple(int(part) for part in os.environ["RA3_VERSION"].split("."))
check = Checks()


def resource(program, kind):
    """The raw bytes of the first resource of a type."""
    return subprocess.run(["wrestool", "--extract", "--raw", f"--type={kind}", program],
                          check=True, capture_output=True).stdout


def main():
    program = sys.argv[1]
    for tool in ("wrestool", "icotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: run scripts/setup-debian (package icoutils)")

    # The icon groups in the order of the resource directory, the order in which Explorer looks.
    groups = [line.split("--name=")[1].split(" ")[0].strip("'")
              for line in subprocess.run(["wrestool", "--list", "--type=group_icon", program],
                                         check=True, capture_output=True, text=True).stdout.splitlines()]
    check(len(groups) == 2, f"two icons, the file's and the window's ({groups})")
    with tempfile.TemporaryDirectory() as folder:
        def images(group):
            icon = os.path.join(folder, f"{group}.ico")
            subprocess.run(["wrestool", "--extract", "--type=group_icon", f"--name={group}",
                            f"--output={icon}", program], check=True)
            listed = subprocess.run(["icotool", "--list", icon], check=True, capture_output=True,
                                    text=True).stdout.splitlines()
            return icon, [line for line in listed if line.strip()]

        file_icon, file_images = images(groups[0]) if groups else (None, [])
        sizes = sorted(int(re.search(r"--width=(\d+)", line).group(1)) for line in file_images)
        check(sizes == [16, 24, 32, 48, 256], f"the first icon, the file's, has 16, 24, 32, 48 and 256 px ({sizes})")
        window_icon, window_images = images("1")
        check(len(window_images) == 1 and
              "--width=32 --height=32 --bit-depth=8 --palette-size=256" in window_images[0],
              f"the window's icon is one image, 32 x 32 with 256 colours ({window_images})")
        if file_icon and window_images:
            # Each size, scaled to 32 x 32 on the face colour, against the window's own image:
            # the same drawing stays close (about 0.2 here, edges and shading apart); another
            # picture, even the same one upside down, is 0.36 away.
            subprocess.run(["icotool", "--extract", f"--output={folder}", file_icon], check=True)
            subprocess.run(["icotool", "--extract", f"--output={folder}", window_icon], check=True)
            window_png = [os.path.join(folder, name) for name in os.listdir(folder)
                          if name.startswith("1_") and name.endswith(".png")][0]
            def on_face(image, flat):
                subprocess.run(["convert", image, "-background", "#d4d0c8", "-flatten",
                                "-resize", "32x32!", flat], check=True)
                return flat

            window_flat = on_face(window_png, os.path.join(folder, "window-flat.png"))
            for size in sizes:
                image = [os.path.join(folder, name) for name in os.listdir(folder)
                         if name.startswith(f"{groups[0]}_") and f"_{size}x{size}x" in name][0]
                flat = on_face(image, os.path.join(folder, f"flat-{size}.png"))
                distance = subprocess.run(["compare", "-metric", "RMSE", flat, window_flat, "null:"],
                                          capture_output=True, text=True).stderr
                value = float(re.search(r"\(([0-9.e-]+)\)", distance).group(1))
                check(value < 0.27, f"the {size} px image is the window's drawing (distance {value:.3f})")

    version = resource(program, 16)
    fixed = version.find(struct.pack("<I", 0xFEEF04BD))
    check(fixed >= 0, "the version resource has its fixed part")
    if fixed >= 0:
        file_ms, file_ls = struct.unpack_from("<II", version, fixed + 8)
        numbers = (file_ms >> 16, file_ms & 0xFFFF, file_ls >> 16, file_ls & 0xFFFF)
        check(numbers[:2] == VERSION, f"the file version is {VERSION[0]}.{VERSION[1]} ({numbers})")
    texts = version.decode("utf-16-le", errors="replace")
    for key in ("FileVersion", "ProductVersion"):
        value = re.search(key + r"\x00+([^\x00]*)", texts)
        check(value and value.group(1) == f"{VERSION[0]}.{VERSION[1]:02d}",
              f"{key} reads \"{VERSION[0]}.{VERSION[1]:02d}\" ({value.group(1) if value else None!r})")

    def text(key):
        value = re.search(key + r"\x00+([^\x00]*)", texts)
        return value.group(1) if value else None

    for key, wanted in (("ProductName", "RA3"), ("FileDescription", "RA3"), ("InternalName", "ra3"),
                        ("OriginalFilename", os.path.basename(program))):
        check(text(key) == wanted, f"{key} reads \"{wanted}\" ({text(key)!r})")
    # The copyright line, with the sign and the year of the licence.
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "LICENSE")) as licence:
        year = re.search(r"Copyright \(c\) (\d{4})", licence.read()).group(1)
    copyright_line = text("LegalCopyright") or ""
    check("\u00a9" in copyright_line and year in copyright_line,
          f"LegalCopyright has \"\u00a9\" and {year} ({copyright_line!r})")

    manifest = ElementTree.fromstring(resource(program, 24))
    identities = [element.attrib for element in manifest.iter()
                  if element.tag.endswith("assemblyIdentity")]
    check(any(i.get("name") == "Microsoft.Windows.Common-Controls" and i.get("version") == "6.0.0.0"
              for i in identities), "the manifest asks for common controls 6")
    aware = [element.text.strip().lower() for element in manifest.iter()
             if element.tag.endswith("}dpiAware") or element.tag.endswith("}dpiAwareness")]
    check(any(value.split(",")[0].strip() in ("true", "system", "permonitor", "permonitorv2")
              for value in aware), f"the manifest declares the program dpi aware ({aware})")

    check.finish()


if __name__ == "__main__":
    main()
