// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
// The window's life and its messages: made from the design's windows, it delivers the load
// event, the clicks on the buttons, the labels and the menu, and the keys of the month display
// to Form1's handlers, and then shows what Form1 holds. Its labels are painted in
// MainWindowPainting.cpp, and MainWindowAccessible.cpp tells screen readers about them.
#include "ui/win32/MainWindow.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <utility>

#include "ui/Accessibility.h"
#include "ui/WideText.h"

namespace ra3 {
namespace {

static_assert(std::none_of(design::kLabels.begin(), design::kLabels.end(),
                           [](const design::Label& label) { return label.parent.isTop(); }),
              "a container paints each label: none lies on the window itself");

void showIfChanged(HWND window, bool visible) {
    const bool shown = (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown != visible) ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
}

MainWindow* windowOf(HWND window) {
    return reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window and each container keep their MainWindow from the creation parameter on, the
// push buttons and the group box from their subclassing.
MainWindow* attach(HWND window, UINT message, LPARAM lParam) {
    return static_cast<MainWindow*>(designWindowOwner(window, message, lParam));
}

}  // namespace

// The program is dpi aware: it draws at the system's dpi.
MainWindow::MainWindow(Form1& form, HINSTANCE instance)
    : form_(form), dpi_(screenDpi()), fonts_(dpi_) {
    DesignWindows made =
        createDesignWindows(instance, dpi_, fonts_, {windowProc, containerProc, this});
    window_ = made.window;
    containers_ = std::move(made.containers);
    buttons_ = std::move(made.buttons);
    groupBoxes_ = std::move(made.groupBoxes);
    for (HWND control : buttons_) subclassButton(control, controlProc);
    // The frame's labels are painted over the group box, as its own elements lie.
    for (HWND groupBox : groupBoxes_) subclassButton(groupBox, groupBoxProc);
    createLabels();

    form_.Form_Load();
    showForm();
}

MainWindow::~MainWindow() {
    if (window_) DestroyWindow(window_);
}

void MainWindow::createLabels() {
    paintedOf_.assign(design::kContainers.size(), {});
    for (std::size_t i = 0; i < design::kLabels.size(); ++i) {
        const design::Label& label = design::kLabels[i];
        // Every label lies in a container, which paints it.
        const std::size_t at = label.parent.at();
        HWND container = containers_[at];
        HWND surface = container;
        if (design::kContainers[at].border == design::Border::frame) {
            for (HWND groupBox : groupBoxes_) {
                if (GetParent(groupBox) == container) surface = groupBox;
            }
        }
        paintedOf_[at].push_back(i);
        const DisplayElement& element = label.element.of(form_);
        labels_.push_back({&label,
                           container,
                           surface,
                           scaledBox(label.box),
                           static_cast<long>(paintedOf_[at].size()),
                           design::kContainers[at].back,
                           element.caption,
                           element.foreColour,
                           element.backStyle,
                           element.visible,
                           {}});
    }
}

const design::Container& MainWindow::containerOf(HWND box) const {
    return design::kContainers[static_cast<std::size_t>(GetDlgCtrlID(box) - kFirstContainerId)];
}

std::size_t MainWindow::containerIndex(HWND box) const {
    const auto found = std::find(containers_.begin(), containers_.end(), box);
    return static_cast<std::size_t>(found - containers_.begin());
}

void MainWindow::show(int showCommand) {
    // The window is never maximised, not even when its shortcut asks for it.
    if (showCommand == SW_SHOWMAXIMIZED) showCommand = SW_SHOWNORMAL;
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

int MainWindow::run() { return runDesignMessages(window_); }

void MainWindow::deliver(Form1::Handler handler) {
    (form_.*handler)();
    if (window_) showForm();  // "Esci" has destroyed the window
}

void MainWindow::onCommand(int id, int notification) {
    const auto index = [](int value, int first, std::size_t count) {
        return value >= first && value < first + static_cast<int>(count)
                   ? static_cast<std::size_t>(value - first)
                   : count;
    };
    if (const std::size_t i = index(id, kFirstButtonId, buttons_.size()); i < buttons_.size()) {
        if (notification == BN_CLICKED) deliver(design::kButtons[i].click);
    } else if (const std::size_t k = index(id, kFirstMenuItemId, design::kMenuItems.size());
               k < design::kMenuItems.size()) {
        if (design::kMenuItems[k].choose) deliver(design::kMenuItems[k].choose);
    }
}

void MainWindow::clickLabel(std::size_t index) {
    if (index >= labels_.size() || !labels_[index].design->click) return;
    HWND box = labels_[index].container;
    const bool focused = GetFocus() == box;
    deliver(labels_[index].design->click);
    if (!window_) return;
    // The display clicked is hidden now: the focus mark and a reader's focus go to the one shown.
    if (focused) {
        if (const LabelView* shown = shownClickable(box)) {
            NotifyWinEvent(EVENT_OBJECT_FOCUS, box, OBJID_CLIENT, shown->child);
        }
    }
}

void MainWindow::pressMonthDisplay(HWND box) {
    if (const LabelView* shown = shownClickable(box)) {
        clickLabel(static_cast<std::size_t>(shown - labels_.data()));
    }
}

const MainWindow::LabelView* MainWindow::shownClickable(HWND box) const {
    for (const LabelView& view : labels_) {
        if (view.container == box && view.design->click && view.design->element.of(form_).visible) {
            return &view;
        }
    }
    return nullptr;
}

const MainWindow::LabelView* MainWindow::labelAt(HWND box, POINT point) const {
    // The label painted last, on top, where two overlap.
    const LabelView* found = nullptr;
    for (const LabelView& view : labels_) {
        if (view.container == box && view.design->element.of(form_).visible &&
            PtInRect(&view.box, point)) {
            found = &view;
        }
    }
    return found;
}

void MainWindow::repaintClickable(HWND box) {
    for (const LabelView& view : labels_) {
        if (view.container == box && view.design->click) InvalidateRect(box, &view.box, TRUE);
    }
}

LRESULT MainWindow::labelMessage(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                 bool& handled) {
    // The clicks on the labels that have one; the keyboard's, for the month display, while its
    // container has the focus.
    handled = true;
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {  // the second click of a double click is a click as well
            const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            const LabelView* view = labelAt(box, point);
            if (view && view->design->click) {
                clickLabel(static_cast<std::size_t>(view - labels_.data()));
                return 0;
            }
            break;
        }
        case WM_GETDLGCODE:
            if (shownClickable(box)) {
                // Enter reaches the month display instead of the dialog keys; Tab moves on.
                const auto* keys = reinterpret_cast<const MSG*>(lParam);
                const bool press = keys && keys->message == WM_KEYDOWN &&
                                   (keys->wParam == VK_RETURN || keys->wParam == VK_SPACE);
                return DLGC_WANTCHARS | (press ? DLGC_WANTMESSAGE : 0);
            }
            break;
        case WM_KEYDOWN:
            if ((wParam == VK_SPACE || wParam == VK_RETURN) && (lParam & (1 << 30)) == 0 &&
                shownClickable(box)) {
                pressMonthDisplay(box);
                return 0;
            }
            break;
        case WM_CHAR:
            // Handled as the key went down.
            if ((wParam == L' ' || wParam == L'\r') && shownClickable(box)) return 0;
            break;
        case WM_SETFOCUS:
            repaintClickable(box);
            if (const LabelView* shown = shownClickable(box)) {
                NotifyWinEvent(EVENT_OBJECT_FOCUS, box, OBJID_CLIENT, shown->child);
            }
            break;
        case WM_KILLFOCUS:
        case WM_UPDATEUISTATE: repaintClickable(box); break;
        default: break;
    }
    handled = false;
    return 0;
}

void MainWindow::subclassButton(HWND control, WNDPROC procedure) {
    // By the window procedure itself, not by common controls' SetWindowSubclass: that looks its
    // data up as a window property on every message, which Wine asks its server for each time;
    // for the 17 buttons that was half the time of the window's first paint.
    SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    // Every control subclassed here is of the class BUTTON, so all had the same procedure.
    buttonProc_ = previous;
}

LRESULT MainWindow::callButtonProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(buttonProc_, control, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::controlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    MainWindow& self = *windowOf(control);
    if (message == WM_GETOBJECT) {
        if (LRESULT answer = answerGetObject(control, wParam, lParam, self)) return answer;
    }
    return self.callButtonProc(control, message, wParam, lParam);
}

void MainWindow::showForm() {
    for (LabelView& view : labels_) {
        const DisplayElement& element = view.design->element.of(form_);
        const bool captionChanged = element.caption != view.caption;
        const bool visibleChanged = element.visible != view.visible;
        const bool lookChanged =
            element.foreColour != view.foreColour || element.backStyle != view.backStyle;
        if (captionChanged || visibleChanged || lookChanged) {
            view.caption = element.caption;
            view.visible = element.visible;
            view.foreColour = element.foreColour;
            view.backStyle = element.backStyle;
            // A hidden label shows nothing that could change.
            if (element.visible || visibleChanged) InvalidateRect(view.surface, &view.box, TRUE);
        }
        // A reader hears of the names that changed, and of no other.
        if (captionChanged && view.design->accessibleName.empty()) {
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, view.container, OBJID_CLIENT, view.child);
        }
        if (visibleChanged) {
            NotifyWinEvent(element.visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, view.container,
                           OBJID_CLIENT, view.child);
        }
        const bool cut = view.design->element.member == &Form1::Label1 && captionCut(view);
        std::string description = accessibility::labelDescription(*view.design, element, cut);
        if (description != view.description) {
            const bool first = view.description.empty();
            view.description = std::move(description);
            if (!first) {
                NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, view.container, OBJID_CLIENT,
                               view.child);
            }
        }
    }
    for (std::size_t i = 0; i < design::kContainers.size(); ++i) {
        if (const auto element = design::kContainers[i].visibleAs)
            showIfChanged(containers_[i], (form_.*element).visible);
    }
    tellTable();
}

LRESULT CALLBACK MainWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MainWindow* self = attach(window, message, lParam);
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_NCCREATE: self->window_ = window; break;
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: return self->controlMessage(window, message, wParam, lParam);
        case WM_SYSCOLORCHANGE:
            RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
            break;
        case kDefaultActionMessage: {
            const auto id = static_cast<int>(wParam);
            const auto index = static_cast<std::size_t>(id - kFirstButtonId);
            // A control hidden since the reader asked does nothing.
            if (id >= kFirstButtonId && index < design::kButtons.size()) {
                if (IsWindowVisible(self->buttons_[index])) {
                    self->deliver(design::kButtons[index].click);
                }
            } else if (id >= kFirstLabelId && id < kFirstButtonId) {
                const auto label = static_cast<std::size_t>(id - kFirstLabelId);
                if (label < self->labels_.size() &&
                    IsWindowVisible(self->labels_[label].container) &&
                    self->labels_[label].design->element.of(self->form_).visible) {
                    self->clickLabel(label);
                }
            }
            return 0;
        }
        case WM_DESTROY: PostQuitMessage(0); return 0;
        case WM_NCDESTROY:
            self->window_ = nullptr;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::containerProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    MainWindow* self = attach(box, message, lParam);
    if (!self) return DefWindowProcW(box, message, wParam, lParam);
    switch (message) {
        case WM_ERASEBKGND: return eraseWith(box, wParam, self->containerBrush(box));
        case WM_GETOBJECT:
            if (LRESULT answer = answerGetObject(box, wParam, lParam, *self)) return answer;
            break;
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            HDC dc = BeginPaint(box, &paint);
            // The outlines lie beneath every other element of the container.
            if (self->containerOf(box).drawsDecoration) self->paintDecoration(box, dc);
            self->paintLabels(box, dc, paint.rcPaint);
            EndPaint(box, &paint);
            return 0;
        }
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: return self->controlMessage(box, message, wParam, lParam);
        default: {
            bool handled = false;
            const LRESULT answer = self->labelMessage(box, message, wParam, lParam, handled);
            if (handled) return answer;
            break;
        }
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::groupBoxProc(HWND groupBox, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
    MainWindow& self = *windowOf(groupBox);
    if (message == WM_GETOBJECT) {
        if (LRESULT answer = answerGetObject(groupBox, wParam, lParam, self)) return answer;
    }
    if (message == WM_PAINT && wParam == 0) {
        // The group box's border and caption, then the frame's labels over them.
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(groupBox, &paint);
        self.callButtonProc(groupBox, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        self.paintLabels(groupBox, dc, paint.rcPaint);
        EndPaint(groupBox, &paint);
        return 0;
    }
    return self.callButtonProc(groupBox, message, wParam, lParam);
}

LRESULT MainWindow::controlMessage(HWND parent, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_COMMAND: onCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_CTLCOLORSTATIC: return groupBoxCaptionColours(wParam, containerBrush(parent));
        default:  // WM_CTLCOLORBTN: a button's surroundings show its container's colour
            return reinterpret_cast<LRESULT>(containerBrush(parent));
    }
}

}  // namespace ra3
