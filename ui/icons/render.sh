#!/bin/sh
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Renders the icon from ra3.svg: the window's 32 x 32 image with at most 256 colours, and a
# larger one for the desktop's icon theme. Needs ImageMagick; the PNGs are kept in the repo.
set -eu
cd "$(dirname "$0")"
convert -background none -density 96 ra3.svg -resize 32x32 -colors 256 PNG8:ra3.png
convert -background none -density 768 ra3.svg -resize 256x256 ra3-256.png
