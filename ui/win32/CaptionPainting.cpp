// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/win32/CaptionPainting.h"

#include <algorithm>

namespace ra3 {

// Builds the wrapping format for a caption and draws captions clipped to whole lines of their
// font.
UINT captionFormat(design::Alignment alignment) {
    return DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX |
           (alignment == design::Alignment::centred ? DT_CENTER : DT_LEFT);
}

void drawCaption(HDC dc, const RECT& box, HFONT font, const std::wstring& caption, UINT format) {
    const int saved = SaveDC(dc);
    SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const LONG lineHeight = std::max<LONG>(metrics.tmHeight, 1);
    const LONG lines = std::max<LONG>((box.bottom - box.top) / lineHeight, 1);
    IntersectClipRect(dc, box.left, box.top, box.right, box.top + lines * lineHeight);
    RECT place = box;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &place, format);
    // Undoes the font and the clip together.
    RestoreDC(dc, saved);
}

}  // namespace ra3
