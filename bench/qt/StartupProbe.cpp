// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// Start-up time and peak memory of window programs, measured from outside under one X
// server, the programs run alternately.
//
// One run of a program:
//   t0     just before the program is spawned (posix_spawn: the exec follows at once);
//   map    its first top-level window is mapped (MapNotify on the root window);
//   paint  that window's contents are painted: its whole area, read back from the server
//          through shared memory, differs from the root background in at least 90% of its
//          pixels and holds at least 3 colours (a window that is only cleared to its
//          background colour does not count). The image is checked at the map, after every
//          Damage event on the window and every 2 ms between them.
//   Then the probe waits a little (--settle-ms), records how much of the window changed
//   since the paint (a late second paint would show here), ends the program with SIGTERM
//   and takes its peak resident set size from wait4() (ru_maxrss).
// With --final-frame, "paint" is instead the moment the window shows its settled contents:
// the window is read until --settle-ms after its first paint as above, and the paint time is
// that of the first image equal to the last one. For programs that paint a container before
// its children, as Win32 windows under Wine do; the first paint is then reported apart.
//
// The root background must be black (Xvfb -br). Programs are given as NAME=COMMAND; the
// command is split at blanks. Each round runs every program once, the order rotated by one
// each round; the first --warmup rounds are not counted (they fill the page and font caches).
//
// Usage: ra3_bench_startup [--runs N] [--warmup N] [--settle-ms MS] [--final-frame]
//                          [--csv FILE] NAME=COMMAND ...
// The first program is the reference the others are compared with.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/Numbers.h"
#include "bench/ProbedProgram.h"
#include "bench/Statistics.h"
#include "bench/XEvents.h"

namespace {

using Clock = std::chrono::steady_clock;

// A program may close its window at any moment: requests on a window that is gone (and on
// the Damage object that went with it) fail, and that only means "not painted".
int ignoreXError(Display*, XErrorEvent*) { return 0; }

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

using ra3::bench::Program;
using ra3::bench::readNumber;

struct Run {
    double mapMs = 0;
    double firstPaintMs = 0;  // with --final-frame; paintMs is then the final frame's time
    double paintMs = 0;
    double changedAfterPaint = 0;  // fraction of pixels that differ at the end of the settle time
    long peakRssKiB = 0;
};

class Grabber;

struct Probe {
    Display* display = nullptr;
    Grabber* grabber = nullptr;
    Window root = 0;
    int damageEvent = 0;
    Atom netWmPid = 0;
    int settleMs = 300;
    bool finalFrame = false;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB
};

// Reads a window's pixels through shared memory (MIT-SHM): nothing is copied through the
// socket, so a check costs the X server little while the program under test is starting.
// One shared image per window size, kept for the next run of the same program.
class Grabber {
  public:
    explicit Grabber(Display* display) : display_(display) {}
    Grabber(const Grabber&) = delete;
    Grabber& operator=(const Grabber&) = delete;
    ~Grabber() {
        for (const std::unique_ptr<Shared>& shared : images_) {
            XShmDetach(display_, &shared->segment);
            XSync(display_, False);
            shmdt(shared->segment.shmaddr);
            shared->image->data = nullptr;
            XDestroyImage(shared->image);
        }
    }

    // The window's pixels, or nullopt when it is not (or no longer) viewable.
    std::optional<Image> grab(Window window) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window, &attributes) ||
            attributes.map_state != IsViewable) {
            return std::nullopt;
        }
        XImage* image = imageFor(attributes);
        if (!image || !XShmGetImage(display_, window, image, 0, 0, AllPlanes)) return std::nullopt;
        Image result{image->width, image->height, {}};
        result.pixels.resize(static_cast<std::size_t>(image->width) *
                             static_cast<std::size_t>(image->height));
        std::uint32_t* out = result.pixels.data();
        for (int y = 0; y < image->height; ++y) {
            const char* row = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
            std::memcpy(out, row, sizeof(std::uint32_t) * static_cast<std::size_t>(image->width));
            out += image->width;
        }
        for (std::uint32_t& pixel : result.pixels) pixel &= 0xffffffu;
        return result;
    }

  private:
    struct Shared {
        int depth;
        XImage* image;
        XShmSegmentInfo segment;
    };

    XImage* imageFor(const XWindowAttributes& attributes) {
        for (const std::unique_ptr<Shared>& shared : images_) {
            if (shared->image->width == attributes.width &&
                shared->image->height == attributes.height && shared->depth == attributes.depth) {
                return shared->image;
            }
        }
        // The image keeps a pointer to its segment record: the record must not move.
        auto shared = std::make_unique<Shared>(Shared{attributes.depth, nullptr, {}});
        shared->image = XShmCreateImage(display_, attributes.visual,
                                        static_cast<unsigned>(attributes.depth), ZPixmap, nullptr,
                                        &shared->segment, static_cast<unsigned>(attributes.width),
                                        static_cast<unsigned>(attributes.height));
        if (!shared->image) return nullptr;
        const auto bytes = static_cast<std::size_t>(shared->image->bytes_per_line) *
                           static_cast<std::size_t>(shared->image->height);
        // Depth 24 or 32 at 32 bits a pixel, as the script starts Xvfb.
        if (shared->image->bits_per_pixel != 32 ||
            (shared->segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600)) < 0) {
            XDestroyImage(shared->image);
            return nullptr;
        }
        shared->segment.shmaddr = shared->image->data =
            static_cast<char*>(shmat(shared->segment.shmid, nullptr, 0));
        shared->segment.readOnly = False;
        XShmAttach(display_, &shared->segment);
        XSync(display_, False);
        shmctl(shared->segment.shmid, IPC_RMID, nullptr);  // freed once both sides have detached
        images_.push_back(std::move(shared));
        return images_.back()->image;
    }

    Display* display_;
    std::vector<std::unique_ptr<Shared>> images_;
};

bool painted(const Image& image) {
    if (image.pixels.empty()) return false;
    std::size_t background = 0;
    std::unordered_set<std::uint32_t> colours;
    for (std::uint32_t pixel : image.pixels) {
        if (pixel == 0) ++background;  // the black root shows through where nothing is drawn yet
        if (colours.size() < 3) colours.insert(pixel);
    }
    return background * 10 <= image.pixels.size() && colours.size() >= 3;
}

double changedFraction(const Image& before, const Image& after) {
    if (before.pixels.size() != after.pixels.size() || before.pixels.empty()) return 1;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i)
        changed += before.pixels[i] != after.pixels[i];
    return static_cast<double>(changed) / static_cast<double>(before.pixels.size());
}

using ra3::bench::nextEvent;
using ra3::bench::windowPid;

std::optional<Run> runOnce(const Probe& probe, const Program& program) {
    Display* display = probe.display;
    XSync(display, True);  // forget events from the runs before

    Clock::time_point t0;
    const std::optional<pid_t> spawned = ra3::bench::spawnQuietly(program, t0);
    if (!spawned) return std::nullopt;
    const pid_t child = *spawned;

    Run run;
    Window window = 0;
    Damage damage = 0;
    std::optional<Image> firstPaint;
    std::optional<Image> lastFrame;  // with --final-frame: the latest image that differed
    Clock::time_point settleEnd = Clock::time_point::max();
    const Clock::time_point deadline = t0 + std::chrono::seconds(30);
    auto check = [&]() {
        std::optional<Image> image = probe.grabber->grab(window);
        if (!image) return;
        const double ms = milliseconds(Clock::now() - t0);
        if (!firstPaint && painted(*image)) {
            run.paintMs = run.firstPaintMs = ms;
            settleEnd = Clock::now() + std::chrono::milliseconds(probe.settleMs);
            firstPaint = image;
        }
        if (probe.finalFrame && firstPaint && (!lastFrame || lastFrame->pixels != image->pixels)) {
            run.paintMs = ms;
            lastFrame = std::move(image);
        }
    };
    const auto watching = [&]() {
        const Clock::time_point now = Clock::now();
        return now < deadline && (!firstPaint || (probe.finalFrame && now < settleEnd));
    };
    while (watching()) {
        XEvent event;
        const bool got = nextEvent(display, event, window ? 2 : 50);
        if (got && event.type == MapNotify && !window && !event.xmap.override_redirect) {
            const long pid = windowPid(probe.display, probe.netWmPid, event.xmap.window);
            if (pid == 0 || pid == child) {
                run.mapMs = milliseconds(Clock::now() - t0);
                window = event.xmap.window;
                damage = XDamageCreate(display, window, XDamageReportNonEmpty);
                check();
            }
        } else if (got && window && event.type == probe.damageEvent + XDamageNotify) {
            XDamageSubtract(display, damage, None, None);
            check();
        } else if (!got && window) {
            check();
        }
    }
    if (firstPaint && probe.finalFrame) {
        std::optional<Image> settled = probe.grabber->grab(window);
        run.changedAfterPaint = settled ? changedFraction(*lastFrame, *settled) : 1;
    } else if (firstPaint) {
        usleep(static_cast<useconds_t>(probe.settleMs) * 1000);
        std::optional<Image> settled = probe.grabber->grab(window);
        run.changedAfterPaint = settled ? changedFraction(*firstPaint, *settled) : 1;
    }
    if (damage) XDamageDestroy(display, damage);
    XSync(display, False);

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return std::nullopt;
    run.peakRssKiB = usage.ru_maxrss;
    if (!firstPaint) {
        std::fprintf(stderr, "%s: no painted window within 30 s (mapped: %s)\n",
                     program.name.c_str(), window ? "yes" : "no");
        return std::nullopt;
    }
    return run;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 15;
    int warmUp = 2;
    int settleMs = 300;
    bool finalFrame = false;
    const char* csvPath = nullptr;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            if (!readNumber(argv[0], arg, argv[++i], 1, runs)) return 2;
        } else if (arg == "--warmup" && i + 1 < argc) {
            if (!readNumber(argv[0], arg, argv[++i], 0, warmUp)) return 2;
        } else if (arg == "--settle-ms" && i + 1 < argc) {
            if (!readNumber(argv[0], arg, argv[++i], 0, settleMs)) return 2;
        } else if (arg == "--final-frame") {
            finalFrame = true;
        } else if (arg == "--csv" && i + 1 < argc) {
            csvPath = argv[++i];
        } else if (std::optional<Program> program = ra3::bench::parseProgram(arg)) {
            programs.push_back(*program);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--warmup N] [--settle-ms MS] [--final-frame] "
                         "[--csv FILE] NAME=COMMAND ...\n",
                         argv[0]);
            return 2;
        }
    }
    if (programs.empty() || runs <= 0 || warmUp < 0 || settleMs < 0) {
        std::fprintf(stderr, "nothing to measure\n");
        return 2;
    }

    Probe probe;
    probe.display = XOpenDisplay(nullptr);
    if (!probe.display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreXError);
    int damageError = 0;
    if (!XDamageQueryExtension(probe.display, &probe.damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    if (!XShmQueryExtension(probe.display)) {
        std::fprintf(stderr, "the X server has no MIT-SHM extension\n");
        return 1;
    }
    Grabber grabber(probe.display);
    probe.grabber = &grabber;
    probe.root = DefaultRootWindow(probe.display);
    probe.netWmPid = XInternAtom(probe.display, "_NET_WM_PID", False);
    probe.settleMs = settleMs;
    probe.finalFrame = finalFrame;
    XSelectInput(probe.display, probe.root, SubstructureNotifyMask);

    std::FILE* csv = csvPath ? std::fopen(csvPath, "w") : nullptr;
    if (csv) {
        std::fprintf(csv, "round,program,map_ms,paint_ms,changed_after_paint,peak_rss_kib%s\n",
                     finalFrame ? ",first_paint_ms" : "");
    }

    const std::size_t n = programs.size();
    std::vector<std::vector<Run>> results(n);
    for (int round = -warmUp; round < runs; ++round) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t p = (k + static_cast<std::size_t>(round + warmUp)) % n;
            std::optional<Run> run = runOnce(probe, programs[p]);
            if (!run) return 1;
            if (round < 0) continue;
            results[p].push_back(*run);
            if (csv) {
                std::fprintf(csv, "%d,%s,%.3f,%.3f,%.6f,%ld", round, programs[p].name.c_str(),
                             run->mapMs, run->paintMs, run->changedAfterPaint, run->peakRssKiB);
                if (finalFrame) std::fprintf(csv, ",%.3f", run->firstPaintMs);
                std::fprintf(csv, "\n");
            }
        }
    }
    if (csv) std::fclose(csv);

    using ra3::bench::describe;
    using ra3::bench::summarise;
    std::printf("%d counted runs of each program after %d warm-up rounds, run alternately\n", runs,
                warmUp);
    std::vector<ra3::bench::Summary> paint(n), rss(n);
    for (std::size_t p = 0; p < n; ++p) {
        std::vector<double> map, firstPaintMs, paintMs, rssMiB, changed;
        for (const Run& run : results[p]) {
            map.push_back(run.mapMs);
            firstPaintMs.push_back(run.firstPaintMs);
            paintMs.push_back(run.paintMs);
            rssMiB.push_back(static_cast<double>(run.peakRssKiB) / 1024.0);
            changed.push_back(run.changedAfterPaint * 100.0);
        }
        paint[p] = summarise(paintMs);
        rss[p] = summarise(rssMiB);
        std::printf("%s\n", programs[p].name.c_str());
        std::printf("  exec to window mapped:  %s\n", describe(summarise(map), "ms", 1).c_str());
        if (finalFrame) {
            std::printf("  exec to first paint:    %s\n",
                        describe(summarise(firstPaintMs), "ms", 1).c_str());
            std::printf("  exec to final frame:    %s\n", describe(paint[p], "ms", 1).c_str());
        } else {
            std::printf("  exec to window painted: %s\n", describe(paint[p], "ms", 1).c_str());
        }
        std::printf("  peak resident memory:   %s\n", describe(rss[p], "MiB", 1).c_str());
        std::printf(finalFrame ? "  pixels changed after the final frame: %s\n"
                               : "  pixels changed after the first paint: %s\n",
                    describe(summarise(changed), "%", 2).c_str());
    }
    // Each round's run against the reference's run of the same round: the slow drifts of a
    // busy machine cancel out in these ratios.
    for (std::size_t p = 1; p < n; ++p) {
        std::vector<double> paintRatio, rssRatio;
        for (std::size_t r = 0; r < results[p].size(); ++r) {
            paintRatio.push_back(results[p][r].paintMs / results[0][r].paintMs);
            rssRatio.push_back(static_cast<double>(results[p][r].peakRssKiB) /
                               static_cast<double>(results[0][r].peakRssKiB));
        }
        std::printf("%s / %s, run by run in each round:\n", programs[p].name.c_str(),
                    programs[0].name.c_str());
        std::printf("  start-up: %s\n", describe(summarise(paintRatio), "x", 3).c_str());
        std::printf("  memory:   %s\n", describe(summarise(rssRatio), "x", 3).c_str());
    }
    for (std::size_t p = 1; p < n; ++p) {
        std::printf("%s / %s: start-up %.3f x, peak memory %.3f x (ratios of the medians)\n",
                    programs[p].name.c_str(), programs[0].name.c_str(),
                    paint[p].median / paint[0].median, rss[p].median / rss[0].median);
    }
    return 0;
}
