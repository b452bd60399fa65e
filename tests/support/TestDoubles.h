// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Stand-ins for the program's seams: a clock stopped on a chosen day and a desktop that
// records what the menu commands ask of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Desktop.h"

namespace ra3::test {

class FixedClock final : public Clock {
  public:
    explicit FixedClock(CalendarDate date) : date_(date) {}
    CalendarDate today() const override { return date_; }
    void set(CalendarDate date) { date_ = date; }

  private:
    CalendarDate date_;
};

class RecordingDesktop final : public Desktop {
  public:
    struct InfoBox {
        std::string title;
        std::string text;
    };
    struct OpenedProgram {
        std::string file;
        std::string directory;
    };

    void showInfoBox(std::string_view title, std::string_view text) override {
        boxes.push_back({std::string(title), std::string(text)});
    }
    std::optional<std::string> programFolder() const override {
        return folderKnown ? std::optional(folder) : std::nullopt;
    }
    void openProgram(std::string_view file, std::string_view directory) override {
        opened.push_back({std::string(file), std::string(directory)});
    }
    void endProgram() override { ++endRequests; }

    std::string folder = "/opt/ra3/";
    bool folderKnown = true;
    std::vector<InfoBox> boxes;
    std::vector<OpenedProgram> opened;
    int endRequests = 0;
};

}  // namespace ra3::test
