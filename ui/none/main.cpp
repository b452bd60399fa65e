// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The window model on today's date, with no window: it is built, loaded and left.

#include <optional>
#include <string>
#include <string_view>

#include "core/Desktop.h"
#include "core/Form1.h"
#include "ui/SystemClock.h"

namespace {

// A desktop without a screen: no box is shown and nothing is started.
class NoDesktop final : public ra3::Desktop {
  public:
    void showInfoBox(std::string_view, std::string_view) override {}
    std::optional<std::string> programFolder() const override { return std::nullopt; }
    void openProgram(std::string_view, std::string_view) override {}
    void endProgram() override {}
};

}  // namespace

int main() {
    ra3::SystemClock clock;
    NoDesktop desktop;
    ra3::Form1 form(clock, desktop);
    form.Form_Load();
    return 0;
}
