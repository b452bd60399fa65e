// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Click to repaint, measured from outside under one X server: a real click of the X server
// (XTest) on one point of a window program, and the time until the window shows its settled
// contents again. Made for Windows programs under Wine, whose child windows are drawn into the
// one X window of the top-level window; the programs are run alternately.
//
// One start of a program:
//   it is spawned, and the probe waits for its first top-level window to be mapped and for its
//   contents to settle (no change for --settle-ms);
//   the pointer is moved to the point (--at X,Y, root coordinates) and the window is left to
//   settle again, so that a button's hover look is not part of any click;
//   then each click: t0 just before the press and the release are sent together; the window is
//   read back through shared memory at every Damage event and every 2 ms between them, until it
//   has not changed for --settle-ms; the click's time is that of the first image equal to the
//   last one, and the time of the first change is reported apart. A click that changes nothing
//   is an error: the point is not on a control that repaints.
//   The first --warmup-clicks clicks of each start are not counted (the button takes the focus).
//   Then the program is ended with SIGTERM.
// Each round starts every program once, the order rotated by one each round.
//
// Usage: ra3_bench_click_x11 --at X,Y [--rounds N] [--clicks N] [--warmup-clicks N]
//                            [--settle-ms MS] [--csv FILE] NAME=COMMAND ...
// The command is split at blanks. The first program is the reference the others are compared
// with.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/Numbers.h"
#include "bench/ProbedProgram.h"
#include "bench/Statistics.h"
#include "bench/XEvents.h"

namespace {

using Clock = std::chrono::steady_clock;

// A program may close its window at any moment: a request on a window that is gone only means
// that there is nothing to read.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

using ra3::bench::Program;
using ra3::bench::readNumber;
using ra3::bench::readPoint;

struct Click {
    double firstChangeMs = 0;
    double finalFrameMs = 0;
    std::size_t changedPixels = 0;
};

// The pixels of one window through a shared-memory image (MIT-SHM), made for its size.
class Grabber {
  public:
    Grabber(Display* display, Window window) : display_(display), window_(window) {}
    Grabber(const Grabber&) = delete;
    Grabber& operator=(const Grabber&) = delete;
    ~Grabber() {
        if (!image_) return;
        XShmDetach(display_, &segment_);
        XSync(display_, False);
        shmdt(segment_.shmaddr);
        image_->data = nullptr;
        XDestroyImage(image_);
    }

    // The window's pixels, 0xRRGGBB row by row, or nullopt when it is not viewable.
    std::optional<std::vector<std::uint32_t>> grab() {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window_, &attributes) ||
            attributes.map_state != IsViewable || !prepare(attributes) ||
            !XShmGetImage(display_, window_, image_, 0, 0, AllPlanes)) {
            return std::nullopt;
        }
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image_->width) *
                                          static_cast<std::size_t>(image_->height));
        std::uint32_t* out = pixels.data();
        for (int y = 0; y < image_->height; ++y) {
            const char* row =
                image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line;
            std::memcpy(out, row, sizeof(std::uint32_t) * static_cast<std::size_t>(image_->width));
            out += image_->width;
        }
        for (std::uint32_t& pixel : pixels) pixel &= 0xffffffu;
        return pixels;
    }

  private:
    bool prepare(const XWindowAttributes& attributes) {
        if (image_) {
            return image_->width == attributes.width && image_->height == attributes.height;
        }
        image_ =
            XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth),
                            ZPixmap, nullptr, &segment_, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height));
        if (!image_) return false;
        const auto bytes = static_cast<std::size_t>(image_->bytes_per_line) *
                           static_cast<std::size_t>(image_->height);
        if (image_->bits_per_pixel != 32 ||
            (segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600)) < 0) {
            XDestroyImage(image_);
            image_ = nullptr;
            return false;
        }
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        XShmAttach(display_, &segment_);
        XSync(display_, False);
        shmctl(segment_.shmid, IPC_RMID, nullptr);  // freed once both sides have detached
        return true;
    }

    Display* display_;
    Window window_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
};

struct Probe {
    Display* display = nullptr;
    int damageEvent = 0;
    Atom netWmPid = 0;
    int x = 0;
    int y = 0;
    int settleMs = 300;
    int clicks = 20;
    int warmUpClicks = 2;
};

using ra3::bench::nextEvent;
using ra3::bench::windowPid;

// What the window showed while it was watched: when it first changed from `before`, and when
// the image that it settled on first appeared (both from `t0`).
struct Watch {
    std::vector<std::uint32_t> last;
    std::optional<double> firstChangeMs;
    double lastChangeMs = 0;
};

// Reads the window at every Damage event and every 2 ms until it has not changed for the
// settle time (or `limit` has passed); `before` is what it showed at t0.
std::optional<Watch> watchUntilSettled(const Probe& probe, Grabber& grabber, Damage damage,
                                       std::vector<std::uint32_t> before, Clock::time_point t0,
                                       Clock::duration limit) {
    Watch watch{std::move(before), std::nullopt, 0};
    Clock::time_point lastChange = t0;
    const auto settle = std::chrono::milliseconds(probe.settleMs);
    while (Clock::now() - lastChange < settle) {
        if (Clock::now() - t0 > limit) return std::nullopt;
        XEvent event;
        if (nextEvent(probe.display, event, 2) && event.type == probe.damageEvent + XDamageNotify) {
            XDamageSubtract(probe.display, damage, None, None);
        }
        std::optional<std::vector<std::uint32_t>> image = grabber.grab();
        if (!image) return std::nullopt;
        if (*image != watch.last) {
            lastChange = Clock::now();
            watch.lastChangeMs = milliseconds(lastChange - t0);
            if (!watch.firstChangeMs) watch.firstChangeMs = watch.lastChangeMs;
            watch.last = std::move(*image);
        }
    }
    return watch;
}

// Starts the program, clicks, ends it; the clicks counted, or nullopt after a failure.
std::optional<std::vector<Click>> runOnce(const Probe& probe, const Program& program) {
    Display* display = probe.display;
    XSync(display, True);

    Clock::time_point started;
    const std::optional<pid_t> spawned = ra3::bench::spawnQuietly(program, started);
    if (!spawned) return std::nullopt;
    const pid_t child = *spawned;
    const auto end = [&](const char* failure) -> std::optional<std::vector<Click>> {
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
        if (failure) std::fprintf(stderr, "%s: %s\n", program.name.c_str(), failure);
        return std::nullopt;
    };

    Window window = 0;
    while (!window && Clock::now() - started < std::chrono::seconds(30)) {
        XEvent event;
        if (nextEvent(display, event, 50) && event.type == MapNotify &&
            !event.xmap.override_redirect) {
            const long pid = windowPid(probe.display, probe.netWmPid, event.xmap.window);
            if (pid == 0 || pid == child) window = event.xmap.window;
        }
    }
    if (!window) return end("no window mapped within 30 s");

    std::vector<Click> clicks;
    {
        Grabber grabber(display, window);
        const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
        const auto limit = std::chrono::seconds(30);
        std::optional<Watch> shown =
            watchUntilSettled(probe, grabber, damage, {}, Clock::now(), limit);
        if (shown) {
            XTestFakeMotionEvent(display, -1, probe.x, probe.y, CurrentTime);
            XFlush(display);
            shown = watchUntilSettled(probe, grabber, damage, std::move(shown->last), Clock::now(),
                                      limit);
        }
        for (int i = 0; shown && i < probe.warmUpClicks + probe.clicks; ++i) {
            std::vector<std::uint32_t> before = shown->last;
            const Clock::time_point t0 = Clock::now();
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            XFlush(display);
            shown = watchUntilSettled(probe, grabber, damage, before, t0, limit);
            if (!shown || !shown->firstChangeMs) {
                shown.reset();
                break;
            }
            std::size_t changed = 0;
            for (std::size_t p = 0; p < before.size() && p < shown->last.size(); ++p)
                changed += before[p] != shown->last[p];
            if (changed == 0) {  // it changed, and changed back
                shown.reset();
                break;
            }
            if (i >= probe.warmUpClicks) {
                clicks.push_back({*shown->firstChangeMs, shown->lastChangeMs, changed});
            }
        }
        XDamageDestroy(display, damage);
        XSync(display, False);
        if (!shown) return end("a click changed nothing, or the window went away");
    }
    end(nullptr);
    return clicks;
}

}  // namespace

int main(int argc, char* argv[]) {
    Probe probe;
    int rounds = 5;
    bool placed = false;
    const char* csvPath = nullptr;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--at" && i + 1 < argc) {
            if (!readPoint(argv[0], arg, argv[++i], probe.x, probe.y)) return 2;
            placed = true;
        } else if (arg == "--rounds" && i + 1 < argc) {
            if (!readNumber(argv[0], arg, argv[++i], 1, rounds)) return 2;
        } else if (arg == "--clicks" && i + 1 < argc) {
            if (!readNumber(argv[0], arg, argv[++i], 1, probe.clicks)) return 2;
        } else if (arg == "--warmup-clicks" && i + 1 < argc) {
            if (!readNumber(argv[0], arg, argv[++i], 0, probe.warmUpClicks)) return 2;
        } else if (arg == "--settle-ms" && i + 1 < argc) {
            if (!readNumber(argv[0], arg, argv[++i], 1, probe.settleMs)) return 2;
        } else if (arg == "--csv" && i + 1 < argc) {
            csvPath = argv[++i];
        } else if (std::optional<Program> program = ra3::bench::parseProgram(arg)) {
            programs.push_back(*program);
        } else {
            std::fprintf(stderr,
                         "usage: %s --at X,Y [--rounds N] [--clicks N] [--warmup-clicks N] "
                         "[--settle-ms MS] [--csv FILE] NAME=COMMAND ...\n",
                         argv[0]);
            return 2;
        }
    }
    if (!placed || programs.empty() || rounds <= 0 || probe.clicks <= 0 || probe.warmUpClicks < 0 ||
        probe.settleMs <= 0) {
        std::fprintf(stderr, "nothing to measure\n");
        return 2;
    }

    probe.display = XOpenDisplay(nullptr);
    if (!probe.display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreXError);
    int damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(probe.display, &probe.damageEvent, &damageError) ||
        !XShmQueryExtension(probe.display) ||
        !XTestQueryExtension(probe.display, &xtestEvent, &xtestError, &major, &minor)) {
        std::fprintf(stderr, "the X server lacks DAMAGE, MIT-SHM or XTEST\n");
        return 1;
    }
    probe.netWmPid = XInternAtom(probe.display, "_NET_WM_PID", False);
    XSelectInput(probe.display, DefaultRootWindow(probe.display), SubstructureNotifyMask);

    std::FILE* csv = csvPath ? std::fopen(csvPath, "w") : nullptr;
    if (csvPath && !csv) {
        std::fprintf(stderr, "cannot write %s\n", csvPath);
        return 1;
    }
    if (csv)
        std::fprintf(csv, "round,program,click,first_change_ms,final_frame_ms,changed_pixels\n");
    const std::size_t n = programs.size();
    std::vector<std::vector<Click>> results(n);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t p = (k + static_cast<std::size_t>(round)) % n;
            std::optional<std::vector<Click>> clicks = runOnce(probe, programs[p]);
            if (!clicks) return 1;
            for (std::size_t c = 0; c < clicks->size(); ++c) {
                const Click& click = (*clicks)[c];
                if (csv) {
                    std::fprintf(csv, "%d,%s,%zu,%.3f,%.3f,%zu\n", round, programs[p].name.c_str(),
                                 c, click.firstChangeMs, click.finalFrameMs, click.changedPixels);
                }
                results[p].push_back(click);
            }
        }
    }
    if (csv) std::fclose(csv);

    using ra3::bench::describe;
    using ra3::bench::summarise;
    std::printf(
        "%d rounds, %d counted clicks at (%d, %d) in each start after %d warm-up clicks, "
        "the programs run alternately\n",
        rounds, probe.clicks, probe.x, probe.y, probe.warmUpClicks);
    std::vector<ra3::bench::Summary> finalFrames(n);
    for (std::size_t p = 0; p < n; ++p) {
        std::vector<double> first, last, changed;
        for (const Click& click : results[p]) {
            first.push_back(click.firstChangeMs);
            last.push_back(click.finalFrameMs);
            changed.push_back(static_cast<double>(click.changedPixels));
        }
        finalFrames[p] = summarise(last);
        std::printf("%s\n", programs[p].name.c_str());
        std::printf("  click to first change: %s\n", describe(summarise(first), "ms", 2).c_str());
        std::printf("  click to final frame:  %s\n", describe(finalFrames[p], "ms", 2).c_str());
        std::printf("  pixels changed:        %s\n", describe(summarise(changed), "", 0).c_str());
    }
    for (std::size_t p = 1; p < n; ++p) {
        std::printf("%s / %s: click to final frame %.3f x (ratio of the medians)\n",
                    programs[p].name.c_str(), programs[0].name.c_str(),
                    finalFrames[p].median / finalFrames[0].median);
    }
    XCloseDisplay(probe.display);
    return 0;
}
