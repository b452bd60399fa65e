#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""Makes ra3.html, one file that needs nothing else: the page's markup with its style, the
design's faces as WOFF2 in data: addresses, the calendar's module (its wasm inside) and the
page's script. The faces are Liberation Sans cut down to the characters the calendar can show
and renamed, as the font licence asks of a modified version. Needs fontTools (package
fonttools) and brotli (package python3-brotli)."""

import argparse
import base64
import io
import logging
import pathlib

from fontTools import subset
from fontTools.ttLib import TTFont

# What the window, its menus and its boxes can show: the printable ASCII characters, the
# Latin-1 letters (Italian's accented vowels among them), the dash of the start-up notice and
# the typographic apostrophe.
SHOWN_CHARACTERS = [*range(0x20, 0x7F), *range(0xA0, 0x100), 0x2013, 0x2019]
# The bold face shows only the month-stepping buttons' captions.
BOLD_CHARACTERS = [ord("<"), ord(">")]


def cut_face(path, characters, family, style):
    """The face at `path` with only `characters`, renamed `family`, as WOFF2 bytes."""
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.hinting = True
    font = TTFont(path, recalcTimestamp=False)  # the same page from the same sources
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters)
    subsetter.subset(font)
    names = font["name"]
    full = f"{family} {style}" if style != "Regular" else family
    for record in list(names.names):
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID in (3, 4):
            record.string = full
        elif record.nameID == 6:
            record.string = full.replace(" ", "")
        elif record.nameID == 2:
            record.string = style
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    return out.getvalue()


def font_face(family, weight, data):
    encoded = base64.b64encode(data).decode("ascii")
    return (f'@font-face{{font-family:"{family}";font-weight:{weight};'
            f'src:url(data:font/woff2;base64,{encoded}) format("woff2")}}')


def main():
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops, such as FFTM
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("template", "style", "script", "module", "regular", "bold", "font-notice",
                   "output"):
        parser.add_argument(f"--{option}", required=True, type=pathlib.Path)
    args = parser.parse_args()

    faces = "\n".join([
        font_face("RA3 Sans", 400, cut_face(args.regular, SHOWN_CHARACTERS, "RA3 Sans", "Regular")),
        font_face("RA3 Sans", 700, cut_face(args.bold, BOLD_CHARACTERS, "RA3 Sans", "Bold")),
    ])
    licence = pathlib.Path(__file__).resolve().parents[2] / "LICENSES" / "OFL-1.1.txt"
    notice = args.font_notice.read_text(encoding="utf-8") + "\n" + licence.read_text(encoding="utf-8")
    page = args.template.read_text(encoding="utf-8")
    parts = {
        "@FONT_NOTICE@": notice.replace("--", "- -"),  # inside an HTML comment
        "@STYLE@": faces + "\n" + args.style.read_text(encoding="utf-8"),
        "@MODULE@": args.module.read_text(encoding="utf-8"),
        "@SCRIPT@": args.script.read_text(encoding="utf-8"),
    }
    for placeholder, text in parts.items():
        if page.count(placeholder) != 1:
            raise SystemExit(f"{args.template}: {placeholder} must appear once")
        if "</script" in text.lower() and placeholder in ("@MODULE@", "@SCRIPT@"):
            raise SystemExit(f"{placeholder}: a script may not hold </script")
        page = page.replace(placeholder, text)
    args.output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
