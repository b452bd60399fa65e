// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The design's colours on the screen: a system colour as the system has it now, a fixed one as
// it is; and their brushes, the system's own for a system colour and one made once for each
// fixed colour, kept while the window lives.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "ui/Design.h"

namespace ra3 {

COLORREF colourRef(const Colour& colour);

// WM_ERASEBKGND of a container: its whole client area in the brush.
LRESULT eraseWith(HWND box, WPARAM dc, HBRUSH brush);
// WM_CTLCOLORSTATIC of a frame's group box: its caption in the button text colour over the
// frame's brush.
LRESULT groupBoxCaptionColours(WPARAM dc, HBRUSH frame);

class Brushes {
  public:
    Brushes() = default;
    ~Brushes();
    Brushes(const Brushes&) = delete;
    Brushes& operator=(const Brushes&) = delete;

    HBRUSH brush(const Colour& colour);

  private:
    std::vector<std::pair<COLORREF, HBRUSH>> fixed_;
};

}  // namespace ra3
