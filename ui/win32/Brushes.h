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
