// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/WindowHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>

#ifdef RA3_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace ra3 {
namespace {

// The Motif window-manager hints, which many window managers on X read for the functions that
// they offer and the buttons that they draw (openbox takes only moving and resizing from them).
namespace motif {
constexpr std::uint32_t kFunctionsAndDecorations = 1u | 2u;
constexpr std::uint32_t kMove = 4, kMinimise = 8, kClose = 32;                      // functions
constexpr std::uint32_t kBorder = 2, kTitle = 8, kMenu = 16, kMinimiseButton = 32;  // decorations
}  // namespace motif

void writeMotifHints(QWidget& window, Minimise minimise) {
#ifdef RA3_HAVE_XCB
    // Not on X (Wayland, offscreen): the toolkit's own hints are all there is.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (!atom) return;
    const bool canMinimise = minimise == Minimise::allowed;
    const std::array<std::uint32_t, 5> hints{
        motif::kFunctionsAndDecorations,
        motif::kMove | motif::kClose | (canMinimise ? motif::kMinimise : 0u),
        motif::kBorder | motif::kTitle | motif::kMenu | (canMinimise ? motif::kMinimiseButton : 0u),
        0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom->atom, atom->atom, 32,
                        hints.size(), hints.data());
    xcb_flush(connection);
    std::free(atom);
#else
    (void)window;
    (void)minimise;
#endif
}

// Writes the hints when the window is shown: after the toolkit has written its own, before the
// window manager reads them to map the window.
class HintsOnShow : public QObject {
  public:
    HintsOnShow(QWidget& window, Minimise minimise) : QObject(&window), minimise_(minimise) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            writeMotifHints(*static_cast<QWidget*>(watched), minimise_);
        return false;
    }

  private:
    Minimise minimise_;
};

}  // namespace

void fixWindowHints(QWidget& window, Minimise minimise) { new HintsOnShow(window, minimise); }

void fixDialogHints(QWidget& box) {
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    fixWindowHints(box, Minimise::notAllowed);
}

}  // namespace ra3
