#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The resources inside ra3.exe, read back with wrestool and icotool (icoutils): one icon of
32 x 32 with 256 colours, the version of the build in the version resource, and a manifest that asks for
common controls 6 and declares the program dpi aware. Wine does not scale the windows of programs
that are not dpi aware, so this is where a lost declaration shows."""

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

    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["wrestool", "--extract", "--type=group_icon", f"--output={folder}", program],
                       check=True)
        icons = [os.path.join(folder, name) for name in os.listdir(folder)]
        listed = subprocess.run(["icotool", "--list", *icons], check=True, capture_output=True,
                                text=True).stdout.split("\n") if icons else []
    images = [line for line in listed if line.strip()]
    check(len(icons) == 1 and len(images) == 1, f"one icon with one image ({len(icons)} icons: {images})")
    check(any("--width=32 --height=32 --bit-depth=8 --palette-size=256" in image for image in images),
          "the icon is 32 x 32 with 256 colours")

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
