// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The design's fonts at the screen's dpi, each made once and kept while the window lives. A
// face that is a bitmap font without the size asked for would be drawn smaller: the same size
// comes from a scalable face instead.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "ui/Design.h"

namespace ra3 {

// The system's dpi, which a dpi-aware program draws at.
int screenDpi();

class DesignFonts {
  public:
    explicit DesignFonts(int dpi) : dpi_(dpi) {}
    ~DesignFonts();
    DesignFonts(const DesignFonts&) = delete;
    DesignFonts& operator=(const DesignFonts&) = delete;

    HFONT font(const design::Font& wanted);

  private:
    int dpi_;
    std::vector<std::pair<design::Font, HFONT>> fonts_;
};

}  // namespace ra3
