// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// A label's caption as the containers paint it: wrapped at blanks, broken at line feeds, no "&"
// an access key, and whole lines only: a line that does not fit above the label's lower edge is
// not drawn at all, though the first line is drawn even where the label is lower than it.
#pragma once

#include <windows.h>

#include <string>

#include "ui/Design.h"

namespace ra3 {

// The DrawText format of a caption with the alignment.
UINT captionFormat(design::Alignment alignment);

// Draws the caption in the font within the box, in the device context's text colour and
// background mode; leaves the device context as it found it.
void drawCaption(HDC dc, const RECT& box, HFONT font, const std::wstring& caption, UINT format);

}  // namespace ra3
