// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/win32/DesignFonts.h"

#include <string_view>

#include "ui/FontFaces.h"
#include "ui/WideText.h"

namespace ra3 {
namespace {

constexpr int kPointsPerInch = 72;

HFONT createFont(std::string_view face, int height, bool bold) {
    // A negative height asks for the character height, without the internal leading.
    return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, wideText(face).c_str());
}

bool givesHeight(HFONT handle, int height) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, handle);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    // TMPF_VECTOR and TMPF_TRUETYPE: an outline face, drawn at any size asked for.
    const bool scalable = (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0;
    return scalable || metrics.tmHeight - metrics.tmInternalLeading == height;
}

}  // namespace

int screenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

DesignFonts::~DesignFonts() {
    for (const auto& [design, handle] : fonts_) DeleteObject(handle);
}

HFONT DesignFonts::font(const design::Font& wanted) {
    for (const auto& [design, handle] : fonts_) {
        if (design == wanted) return handle;
    }
    // The character height: the point size at the screen's dpi.
    const int height = MulDiv(wanted.points, dpi_, kPointsPerInch);
    HFONT handle = createFont(wanted.family, height, wanted.bold);
    if (!givesHeight(handle, height)) {
        for (std::string_view face : design::kScalableSansSerifFaces) {
            HFONT standIn = createFont(face, height, wanted.bold);
            if (givesHeight(standIn, height)) {
                DeleteObject(handle);
                handle = standIn;
                break;
            }
            DeleteObject(standIn);
        }
    }
    fonts_.emplace_back(wanted, handle);
    return handle;
}

}  // namespace ra3
