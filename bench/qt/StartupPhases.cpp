// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Where the start-up time goes inside the process, for ra3's window, the stand-in of its
// design (bench/qt/StandInWindow.h, and its variants) and the bare window: the steps of ra3's
// main() timed one by one, up to the first paint of the window.
//
//   application  QApplication constructed (platform plugin, connection to the display)
//   setup        ra3::prepareApplication: font substitutions, names, window icon (not for
//                the bare window)
//   fonts        the application's default font resolved, which loads the font database;
//                both windows need it, the bare one would load it during show() and ra3's
//                while its constructor sets the fonts of the widgets
//   window       the window constructed; for ra3 Form1 and MainWindow, whose constructor
//                creates every widget, runs Form_Load and showForm; for the stand-in the
//                same MainWindow on a fixed day, without Form1
//   show         QWidget::show() returned (native window created and mapped)
//   painted      the first expose event of the window handled: the widgets painted into the
//                backing store and the backing store flushed to the display
//
// The first paint is split by the kind of widget painted (grid labels Label2_*, other labels,
// push buttons, menu bar, window and containers): each paint event's time until the next
// one, "before-the-first-widget" from the expose to the first paint event, and
// "last-widget-and-flush" from the last paint event to the end of the expose.
//
// Prints one line per step: its name, milliseconds since the program's static initialisation
// (just before main()) and milliseconds since the step before. The time from exec to main()
// (the dynamic loader and the same Qt libraries for both) is not included.
//
// Usage: ra3_bench_startup_phases ra3|bare|standin|standin-without-WHAT [stay]
//   (WHAT: captions, fonts or buttons, as for ra3_stand_in --without)
// With "stay" the window stays open after its first paint, so that ra3_bench_startup can
// time the same program from outside.

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/qt/BareWindow.h"
#include "bench/qt/StandInWindow.h"
#include "core/Form1.h"
#include "ui/SystemClock.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtDesktop.h"
#include "ui/qt/WindowSetup.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now();

double sinceStart() {
    return std::chrono::duration<double, std::milli>(Clock::now() - kStart).count();
}

// "step <ms since main()> <ms since the step before>"
void report(const char* step) {
    static double previous = 0;
    const double now = sinceStart();
    std::printf("%s %.3f %.3f\n", step, now, now - previous);
    previous = now;
}

// The kind of widget that a paint event goes to, for the split of the first paint.
std::string kindOf(QObject* object) {
    if (auto* label = qobject_cast<QLabel*>(object)) {
        return label->objectName().startsWith("Label2_") ? "grid-labels" : "other-labels";
    }
    if (qobject_cast<QAbstractButton*>(object)) return "push-buttons";
    if (qobject_cast<QMenuBar*>(object)) return "menu-bar";
    return "window-and-containers";
}

// Notes when the window's first expose event has been handled, then ends the event loop.
// While that expose is handled, every paint event is noted with its time and the kind of
// widget it goes to: the time until the next paint event is that widget's share.
class FirstExpose : public QObject {
  public:
    explicit FirstExpose(bool stay) : stay_(stay) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() && !seen_) {
            seen_ = true;
            exposeAt_ = sinceStart();
            qApp->installEventFilter(this);
            // Queued: runs once the expose event, and with it the first paint, is done.
            QTimer::singleShot(0, this, [this] { finish(); });
        } else if (event->type() == QEvent::Paint && seen_ && !done_) {
            paints_.push_back({sinceStart(), kindOf(watched)});
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    struct Paint {
        double at;
        std::string kind;
    };

    // "first-paint:<kind> <widgets> <ms>" for each kind, then the step "painted".
    void finish() {
        done_ = true;
        qApp->removeEventFilter(this);
        const double end = sinceStart();
        std::map<std::string, std::pair<int, double>> kinds;
        for (std::size_t i = 0; i + 1 < paints_.size(); ++i) {
            auto& [count, ms] = kinds[paints_[i].kind];
            ++count;
            ms += paints_[i + 1].at - paints_[i].at;
        }
        std::printf("first-paint:before-the-first-widget 0 %.3f\n",
                    (paints_.empty() ? end : paints_.front().at) - exposeAt_);
        for (const auto& [kind, share] : kinds)
            std::printf("first-paint:%s %d %.3f\n", kind.c_str(), share.first, share.second);
        // The last widget painted and the flush of the backing store to the display.
        std::printf("first-paint:last-widget-and-flush 1 %.3f\n",
                    paints_.empty() ? 0.0 : end - paints_.back().at);
        report("painted");
        if (!stay_) QCoreApplication::quit();
    }

    bool stay_;
    bool seen_ = false;
    bool done_ = false;
    double exposeAt_ = 0;
    std::vector<Paint> paints_;
};

}  // namespace

int main(int argc, char* argv[]) {
    using ra3::bench::Without;
    const std::string_view mode = argc >= 2 ? argv[1] : "";
    const bool ra3Window = mode == "ra3";
    const std::string_view standInPrefix = "standin-without-";
    bool standIn = mode == "standin";
    Without left = Without::nothing;
    if (mode.starts_with(standInPrefix)) {
        if (const std::optional<Without> variant =
                ra3::bench::without(mode.substr(standInPrefix.size()))) {
            standIn = true;
            left = *variant;
        }
    }
    const bool stay = argc == 3 && std::strcmp(argv[2], "stay") == 0;
    if ((!ra3Window && !standIn && mode != "bare") || (argc == 3 && !stay) || argc > 3) {
        std::fprintf(stderr, "usage: %s ra3|bare|standin|standin-without-WHAT [stay]\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    report("application");
    if (mode != "bare") ra3::prepareApplication(app);
    report("setup");
    if (QFontMetrics(QApplication::font()).height() <= 0) return 1;
    report("fonts");

    ra3::SystemClock clock;
    ra3::QtDesktop desktop;
    std::unique_ptr<ra3::Form1> form;
    std::unique_ptr<ra3::bench::StandIn> madeStandIn;
    std::unique_ptr<QMainWindow> ownWindow;
    QMainWindow* window = nullptr;
    if (ra3Window) {
        form = std::make_unique<ra3::Form1>(clock, desktop);
        ownWindow = std::make_unique<ra3::MainWindow>(*form);
        window = ownWindow.get();
        desktop.setOwner(window);
    } else if (standIn) {
        madeStandIn = std::make_unique<ra3::bench::StandIn>(left);
        window = &madeStandIn->window;
    } else {
        ownWindow = std::make_unique<QMainWindow>();
        window = ownWindow.get();
        ra3::bench::buildBareWindow(*window);
    }
    report("window");

    FirstExpose expose(stay);
    window->winId();  // creates the native window, so that its expose events can be watched
    window->windowHandle()->installEventFilter(&expose);
    window->show();
    report("show");
    return app.exec();
}
