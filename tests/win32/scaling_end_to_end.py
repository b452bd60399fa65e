#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
"""The real ra3.exe under Wine in Xvfb at 96, 144 and 192 dpi (the LogPixels of the Wine
prefix), with the fonts that Wine finds on the desktop and again with Wine's own fonts
(fonts-wine) in the prefix, where "MS Sans Serif" is a bitmap face: the frame, the place and
size of the client area and of a few controls, Picture8's border inside the client area, the
height of the digits against the design, bold arrows, the note in the bitmap face, and only
whole lines of the note of a day dropped by the reform, which the oracle tests/oracle.py names.

Screenshots go to the folder given with --screenshots."""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # tests/win32 and tests/
import oracle  # noqa: E402
from session import WineSession, set_dpi  # noqa: E402
from win32_session import (TO_THE_REFORM, Calendar, check, check_frame, main, scaled_box,  # noqa: E402
                           scaled_client, set_digit)

# A few controls in the design, in twips, 1440 to the inch.
RESULT_BOX = (120, 0, 4455, 615)            # Picture4, in the client area
RETURN_BUTTON = (120 + 2760, 6960 + 240, 1575, 735)  # Command1 in Frame1, from its outer corner
WINE_FONTS = "/usr/share/wine/fonts"  # Wine's own fonts, of the package fonts-wine
# The design's 18-point digits: their ink is this part of the character height in a sans serif
# face (Arial and its kin 0.72, Liberation Sans 0.69). A face drawn a size smaller falls out.
DIGIT_POINTS = 18
DIGIT_SHARE = (0.66, 0.76)
NOTE_BOX = (120 + 120, 6960 + 300, 2535, 615)  # Label1 in Frame1, from its outer corner


def fonts_name(fonts):
    return "winefonts" if fonts == "Wine's own fonts" else "desktopfonts"


def install_wine_fonts(prefix):
    """Wine's own fonts in the prefix's font folder, where Wine looks for "MS Sans Serif" as the
    bitmap face sserife.fon. The names of the files put there."""
    if not os.path.exists(os.path.join(WINE_FONTS, "sserife.fon")):
        sys.exit(f"{WINE_FONTS}/sserife.fon is missing: run scripts/setup-debian (fonts-wine)")
    folder = os.path.join(prefix, "drive_c", "windows", "Fonts")
    os.makedirs(folder, exist_ok=True)
    installed = []
    for name in sorted(os.listdir(WINE_FONTS)):
        if not os.path.exists(os.path.join(folder, name)):
            shutil.copy(os.path.join(WINE_FONTS, name), os.path.join(folder, name))
            installed.append(os.path.join(folder, name))
    return installed


def ink_rows(rows, background):
    """The indices of the rows that hold a pixel other than the background."""
    return [y for y, row in enumerate(rows) if any(p != background for p in row)]


def row_runs(indices):
    """Runs of consecutive row indices, as (first, last)."""
    runs = []
    for y in indices:
        if runs and y == runs[-1][1] + 1:
            runs[-1] = (runs[-1][0], y)
        else:
            runs.append((y, y))
    return runs


def check_digit_height(calendar, session, dpi, fonts):
    """The ink of the year's and the day's digits, as tall as the design's 18 points make them
    at this dpi, in either font set."""
    heights = {}
    for name in ("a1", "a2", "a3", "a4", "g1", "g2"):
        rect = tuple(int(v) for v in calendar.probe.ask(f"visible {name}").split())
        rows = session.pixels(*rect)
        ink = ink_rows(rows, rows[0][0])
        heights[name] = ink[-1] - ink[0] + 1 if ink else 0
    character = DIGIT_POINTS * dpi / 72
    low, high = (share * character for share in DIGIT_SHARE)
    check(all(low <= h <= high for h in heights.values()),
          f"with {fonts} at {dpi} dpi the digits are {low:.1f} to {high:.1f} pixels high, "
          f"{DIGIT_SHARE[0]} to {DIGIT_SHARE[1]} of {DIGIT_POINTS} points (are {heights})")


def darkness(rows):
    """How dark each pixel is against the most common colour, the background: 0 to 1."""
    counts = {}
    for row in rows:
        for p in row:
            counts[p] = counts.get(p, 0) + 1
    background = sum(max(counts, key=counts.get)) or 1
    return [[min(1.0, max(0.0, (background - sum(p)) / background)) for p in row] for row in rows]


def stroke_widths(shade, columns, strokes):
    """Down each column that crosses `strokes` strokes, the ink in pixels per stroke:
    antialiased edges count by their darkness."""
    widths = []
    for x in columns:
        column = [row[x] for row in shade]
        crossings = sum(1 for y in range(1, len(column)) if column[y] > 0.5 >= column[y - 1])
        if crossings == strokes:
            widths.append(sum(column) / strokes)
    return sorted(widths)


def inside_border(rect):
    """A push button's rectangle within its 3D border."""
    left, top, width, height = rect
    return (left + 3, top + 3, width - 6, height - 6)


def check_bold_arrows(calendar, session, dpi, fonts):
    """"<" and ">" are bold, the "+" of the same size is not: down the arms of "<" the strokes
    are clearly thicker than the crossbar of "+" (in a regular face about as thick, in a bold one
    about 1.5 times, seen under Wine at 96, 144 and 192 dpi)."""
    plus = darkness(session.pixels(*inside_border(calendar.probe.rect("Command7"))))
    inked = [x for row in plus for x, d in enumerate(row) if d > 0.5]
    # Left of the upright, where each column crosses the crossbar alone.
    left, right = min(inked), max(inked)
    crossbar = stroke_widths(plus, range(left + 1, left + max(2, (right - left) // 4)), 1)
    arrow = darkness(session.pixels(*inside_border(calendar.probe.rect("Command9"))))
    inked = [x for row in arrow for x, d in enumerate(row) if d > 0.5]
    # The right half of "<", where each column crosses both arms.
    arms = stroke_widths(arrow, range((min(inked) + max(inked)) // 2, max(inked)), 2)
    thin = crossbar[len(crossbar) // 2] if crossbar else 0
    thick = arms[len(arms) // 2] if arms else 0
    check(thin and thick >= 1.3 * thin,
          f"with {fonts} at {dpi} dpi \"<\" is bold: its arms are {thick:.1f} pixels thick down "
          f"a column, the crossbar of \"+\" {thin:.1f}")


def check_bitmap_note(calendar, session, dpi, fonts):
    """The note's 8 points in the bitmap "MS Sans Serif" wherever that face has the size: the
    first line of the note on the screen is, pixel for pixel, the line as the probe draws it in
    that face. Where the face has no such size (or is no bitmap) the window may take another."""
    probe = calendar.probe
    line = probe.text("Label1").split("\n")[0]
    drawn = probe.ask_list(f"bitmap-ink 8 {line}")
    if drawn == ["none"]:
        print(f"     with {fonts} at {dpi} dpi \"MS Sans Serif\" has no bitmap of 8 points")
        return False
    width, height = (int(v) for v in drawn[0].split())
    left, top, box_width, _ = probe.rect("Label1")
    rows = session.pixels(left, top, min(width, box_width), height)
    background = rows[-1][-1]
    shown = ["".join("." if p == background else "#" for p in row) for row in rows]
    wanted = [row[:min(width, box_width)] for row in drawn[1:]]
    differing = sum(a != b for r, w in zip(shown, wanted) for a, b in zip(r, w))
    check(shown == wanted,
          f"with {fonts} at {dpi} dpi the note's 8 points are the bitmap \"MS Sans Serif\": its first "
          f"line {line!r} matches that face's drawing ({differing} of {width * height} pixels differ)")
    return True


def check_picture8_border(calendar, session, dpi):
    """Picture8 spans the client area: its sunken border ends on the client area's last column,
    with the same two colours on the right as along its bottom."""
    client = tuple(int(v) for v in calendar.probe.ask("client").split())
    left, top, width, height = calendar.probe.rect("Picture8")
    check(left == client[0] and width == client[2],
          f"at {dpi} dpi Picture8 is as wide as the client area ({width} and {client[2]})")
    right = client[0] + client[2]
    middle = session.pixels(right - 2, top + height // 2, 2, 1)[0]
    bottom = [row[0] for row in session.pixels(left + width // 2, top + height - 2, 1, 2)]
    check(middle == bottom, f"and its right border shows whole in the client area's last columns "
                            f"(right edge {middle}, bottom edge {bottom})")


def check_whole_lines(calendar, session, dpi, fonts):
    """On 10 October 1582 the note is longer than Label1: only the lines that fit whole are
    drawn, none cut at the lower edge."""
    probe = calendar.probe
    reached = all(set_digit(calendar, *step) for step in TO_THE_REFORM)
    check(reached and probe.text("risultato") == oracle.captions(1582, 10, 10)["risultato"],
          f"at {dpi} dpi the spinners reach 10/10/1582, a day dropped by the reform "
          f"(shows {probe.text('risultato')!r})")
    client = tuple(int(v) for v in probe.ask("client").split())
    box = scaled_box(NOTE_BOX, dpi)
    rows = session.pixels(client[0] + box[0], client[1] + box[1], box[2], box[3])
    lines = row_runs(ink_rows(rows, rows[-1][0]))
    session.screenshot(os.path.join(calendar.args.screenshots,
                                    f"win32-{dpi}dpi-{fonts_name(fonts)}-1582.png"))
    tallest = max((last - first + 1 for first, last in lines), default=0)
    check(len(lines) >= 2 and lines[-1][1] < box[3] - 1 and
          all(last - first + 1 >= 0.6 * tallest for first, last in lines),
          f"with {fonts} at {dpi} dpi the note shows whole lines only, none cut by Label1's lower "
          f"edge (rows of ink {lines} in {box[3]} rows)")


def scaling(args):
    os.makedirs(args.screenshots, exist_ok=True)
    prefix = os.environ["WINEPREFIX"]
    installed = []
    bitmap_sizes = []
    try:
        for fonts in ("the desktop's fonts", "Wine's own fonts"):
            if fonts == "Wine's own fonts":
                installed = install_wine_fonts(prefix)
            for dpi in (96, 144, 192):
                set_dpi(prefix, dpi)
                session = WineSession(1000, 1300)
                calendar = None
                try:
                    calendar = Calendar(session, args, args.ra3)
                    check_frame(calendar, session, dpi)
                    for name, box in (("Picture4", RESULT_BOX), ("Command1", RETURN_BUTTON)):
                        rect = calendar.probe.rect(name)
                        left, top, width, height = scaled_box(box, dpi)
                        client = scaled_client(dpi)
                        expected = (client[0] + left, client[1] + top, width, height)
                        check(rect == expected, f"{name} is {expected[2]} x {expected[3]} at "
                                                f"{expected[0]}, {expected[1]} at {dpi} dpi (is {rect})")
                    check_picture8_border(calendar, session, dpi)
                    check_digit_height(calendar, session, dpi, fonts)
                    check_bold_arrows(calendar, session, dpi, fonts)
                    if check_bitmap_note(calendar, session, dpi, fonts):
                        bitmap_sizes.append((fonts, dpi))
                    session.screenshot(os.path.join(
                        args.screenshots, f"win32-{dpi}dpi-{fonts_name(fonts)}.png"))
                    check_whole_lines(calendar, session, dpi, fonts)
                    calendar.keys("alt+f", "e")
                    status = calendar.wait_exit()
                    check(status == 0, f"\"Esci\" at {dpi} dpi ends with status 0 (status {status})")
                finally:
                    if calendar:
                        calendar.close()
                    session.close()
        # Wine's own fonts give the bitmap face its 8 points at 96 dpi at least.
        check(("Wine's own fonts", 96) in bitmap_sizes,
              f"the bitmap \"MS Sans Serif\" was compared where it has 8 points ({bitmap_sizes})")
    finally:
        set_dpi(prefix, 96)
        for path in installed:
            os.remove(path)


if __name__ == "__main__":
    main(scaling, __doc__)
