// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// What the X probes of the benchmarks ask the X server alike: which process a window belongs
// to, and the next event within a time limit.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace ra3::bench {

// The pid that the window declares in _NET_WM_PID (`netWmPid`), or 0 when it declares none.
inline long windowPid(Display* display, Atom netWmPid, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && items == 1) pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// Waits for the next X event for at most `timeoutMs`; false when none came.
inline bool nextEvent(Display* display, XEvent& event, int timeoutMs) {
    if (XPending(display) == 0) {
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, timeoutMs) <= 0 && XPending(display) == 0) return false;
    }
    XNextEvent(display, &event);
    return true;
}

}  // namespace ra3::bench
