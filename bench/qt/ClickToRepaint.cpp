// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// From a click on a push button of the real window to the window repainted, offscreen.
//
// Each measured click:
//   t0  QTest::mouseClick on the button: press and release are sent to the button as the
//       window system would deliver them; the release emits clicked(), which runs Form1's
//       handler and MainWindow::showForm() (every widget takes its element's state);
//   t1  mouseClick has returned: the handler and showForm are done, the repaint is pending;
//   t2  the event loop has run until the widgets that changed were painted into the backing
//       store and the backing store was flushed (the update request is processed in full).
// t2 - t0 is the click-to-repaint time; t1 - t0 and t2 - t1 are its two parts. A second
// series renders the whole window after each click with QWidget::grab(), every widget
// painted whether it changed or not: the cost of a full repaint of the window. A first series
// calls MainWindow::showForm() with no element changed and runs the event loop: the widgets
// painted then are the ones that every click repaints whether they changed or not.
//
// The platform is "offscreen" unless QT_QPA_PLATFORM says otherwise, so no display server
// takes part. The date comes from a fixed clock: 31 December 9999.
//
// Usage: ra3_bench_click [clicks per button, default 2000]

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Numbers.h"
#include "bench/Statistics.h"
#include "core/Form1.h"
#include "tests/support/TestDoubles.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/WindowSetup.h"

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Counts the paint events that reach any widget of the application.
class PaintCounter : public QObject {
  public:
    long paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

struct Series {
    std::vector<double> total, click, repaint, grab;
    std::vector<double> paintsPerClick;
};

bool runButton(QWidget& window, PaintCounter& counter, const char* name, int clicks, int warmUp) {
    auto* button = window.findChild<QPushButton*>(name);
    if (!button) {
        std::fprintf(stderr, "no push button named %s\n", name);
        return false;
    }
    Series series;
    for (int i = -warmUp; i < clicks; ++i) {
        const long paintsBefore = counter.paints;
        const Clock::time_point t0 = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        const Clock::time_point t1 = Clock::now();
        // Run the event loop until the pending update request has painted and flushed.
        int rounds = 0;
        do {
            QCoreApplication::processEvents();
        } while (counter.paints == paintsBefore && ++rounds < 100000);
        const Clock::time_point t2 = Clock::now();
        if (counter.paints == paintsBefore) {
            std::fprintf(stderr, "%s: the click was never followed by a paint\n", name);
            return false;
        }
        if (i < 0) continue;
        series.total.push_back(microseconds(t2 - t0));
        series.click.push_back(microseconds(t1 - t0));
        series.repaint.push_back(microseconds(t2 - t1));
        series.paintsPerClick.push_back(static_cast<double>(counter.paints - paintsBefore));
    }
    for (int i = -warmUp; i < clicks; ++i) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        const Clock::time_point t0 = Clock::now();
        const QPixmap image = window.grab();
        const Clock::time_point t1 = Clock::now();
        if (image.isNull()) return false;
        if (i >= 0) series.grab.push_back(microseconds(t1 - t0));
    }
    using ra3::bench::describe;
    using ra3::bench::summarise;
    std::printf("%s click to repaint (t2-t0):   %s\n", name,
                describe(summarise(series.total), "us", 1).c_str());
    std::printf("%s   handler+showForm (t1-t0): %s\n", name,
                describe(summarise(series.click), "us", 1).c_str());
    std::printf("%s   paint+flush (t2-t1):      %s\n", name,
                describe(summarise(series.repaint), "us", 1).c_str());
    std::printf("%s   widgets painted per click: %s\n", name,
                describe(summarise(series.paintsPerClick), "", 0).c_str());
    std::printf("%s full window grab():         %s\n", name,
                describe(summarise(series.grab), "us", 1).c_str());
    return true;
}

// MainWindow::showForm() when no element has changed since the last call, then the event
// loop until the paint is done: what a click pays for the widgets it did not change.
bool showFormUnchanged(ra3::MainWindow& window, PaintCounter& counter, int times, int warmUp) {
    std::vector<double> total, paints;
    for (int i = -warmUp; i < times; ++i) {
        const long paintsBefore = counter.paints;
        const Clock::time_point t0 = Clock::now();
        window.showForm();
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
        const Clock::time_point t1 = Clock::now();
        if (i < 0) continue;
        total.push_back(microseconds(t1 - t0));
        paints.push_back(static_cast<double>(counter.paints - paintsBefore));
    }
    using ra3::bench::describe;
    using ra3::bench::summarise;
    std::printf("showForm() with nothing changed, to painted: %s\n",
                describe(summarise(total), "us", 1).c_str());
    std::printf("  widgets painted:                          %s\n",
                describe(summarise(paints), "", 0).c_str());
    return true;
}

// Which of the four writes that showForm() makes to every label repaints a label whose
// element has not changed: each write is repeated with the value the label already has.
void unchangedWrites(QWidget& window, PaintCounter& counter) {
    auto* label = window.findChild<QLabel*>("g2");
    if (!label) return;
    auto paintsAfter = [&](auto write) {
        const long before = counter.paints;
        write();
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
        return counter.paints - before;
    };
    const QString text = label->text();
    std::printf(
        "label g2, a write of the value it already has, paints it: setText %ld, setVisible %ld, "
        "setAutoFillBackground %ld, setForegroundRole %ld time(s)\n",
        paintsAfter([&] { label->setText(text); }),
        paintsAfter([&] { label->setVisible(label->isVisible()); }),
        paintsAfter([&] { label->setAutoFillBackground(label->autoFillBackground()); }),
        paintsAfter([&] { label->setForegroundRole(label->foregroundRole()); }));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int clicks = 2000;
    if (argc > 2 ||
        (argc == 2 && !ra3::bench::readNumber(argv[0], "clicks per button", argv[1], 1, clicks))) {
        std::fprintf(stderr, "usage: %s [clicks per button]\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ra3::prepareApplication(app);

    ra3::test::FixedClock clock({9999, 12, 31});
    ra3::test::RecordingDesktop desktop;
    ra3::Form1 form(clock, desktop);
    ra3::MainWindow window(form);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never exposed\n");
        return 1;
    }
    QTest::qWait(50);  // let the first paint and any deferred layout settle

    PaintCounter counter;
    app.installEventFilter(&counter);

    std::printf("platform %s, %d clicks per button after 100 unmeasured ones\n",
                qPrintable(QGuiApplication::platformName()), clicks);
    unchangedWrites(window, counter);
    bool ok = showFormUnchanged(window, counter, clicks, 100);
    // "+" of the units digit of the year, "+" of the month, ">" of the grid.
    for (const char* name : {"a4sopra", "Command2", "Command8", "Command6"})
        ok = runButton(window, counter, name, clicks, 100) && ok;
    return ok ? 0 : 1;
}
