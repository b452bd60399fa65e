// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// How the containers paint their labels: the back, the caption in whole lines and the focus
// mark of the month display, and the outlines beneath them.
#include <algorithm>
#include <string>

#include "ui/WideText.h"
#include "ui/win32/CaptionPainting.h"
#include "ui/win32/MainWindow.h"

namespace ra3 {

HBRUSH MainWindow::labelColours(HDC dc, const LabelView& view) {
    const DisplayElement& element = view.design->element.of(form_);
    SetTextColor(dc, colourRef(element.foreColour));
    if (element.backStyle == BackStyle::opaque) {
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, colourRef(view.design->back));
        return brush(view.design->back);
    }
    // A transparent label paints only its text: around it the container's back colour, the
    // only thing a container paints beneath its labels.
    SetBkMode(dc, TRANSPARENT);
    return brush(view.containerBack);
}

void MainWindow::paintLabels(HWND surface, HDC dc, const RECT& update) {
    // In the design's order: where two labels overlap, the later one lies on top.
    for (const LabelView& view : labels_) {
        RECT touched{};
        if (view.surface == surface && view.design->element.of(form_).visible &&
            IntersectRect(&touched, &view.box, &update)) {
            paintLabel(dc, view);
        }
    }
}

void MainWindow::paintLabel(HDC dc, const LabelView& view) {
    const DisplayElement& element = view.design->element.of(form_);
    const int outerSaved = SaveDC(dc);
    RECT box = view.box;
    // A label draws nothing outside its rectangle.
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    HBRUSH back = labelColours(dc, view);
    FillRect(dc, &box, back);
    const UINT format = captionFormat(view.design->alignment);
    std::wstring caption = wideText(element.caption);
    drawCaption(dc, box, fonts_.font(view.design->font), caption, format);
    const bool focusShown =
        (SendMessageW(view.container, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
    if (view.design->click && GetFocus() == view.container && focusShown) {
        // The system's focus mark around the caption, as a check box draws it.
        const int fontSaved = SaveDC(dc);
        SelectObject(dc, fonts_.font(view.design->font));
        RECT text = box;
        DrawTextW(dc, caption.data(), static_cast<int>(caption.size()), &text,
                  format | DT_CALCRECT);
        RestoreDC(dc, fontSaved);
        const LONG width = std::min(text.right - text.left, box.right - box.left);
        const LONG left = view.design->alignment == design::Alignment::centred
                              ? box.left + (box.right - box.left - width) / 2
                              : box.left;
        RECT mark{left, box.top, left + width, std::min(text.bottom, box.bottom)};
        InflateRect(&mark, 1, 0);
        IntersectRect(&mark, &mark, &box);
        SetTextColor(dc, colourRef(element.foreColour));
        DrawFocusRect(dc, &mark);
    }
    RestoreDC(dc, outerSaved);
}

void MainWindow::paintDecoration(HWND, HDC dc) {
    const COLORREF colour = colourRef(SystemColour::windowText);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));  // outlines, not filled
    for (const design::Line& line : design::kTriangle) {
        MoveToEx(dc, scaled(line.x1), scaled(line.y1), nullptr);
        LineTo(dc, scaled(line.x2), scaled(line.y2));
        SetPixel(dc, scaled(line.x2), scaled(line.y2), colour);  // LineTo stops short of it
    }
    const RECT ellipse = scaledBox(design::kEllipse);
    Ellipse(dc, ellipse.left, ellipse.top, ellipse.right, ellipse.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

HBRUSH MainWindow::containerBrush(HWND box) {
    if (box == window_) return brush(SystemColour::buttonFace);
    return brush(containerOf(box).back);
}

}  // namespace ra3
