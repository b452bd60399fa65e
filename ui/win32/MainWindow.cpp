// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/win32/MainWindow.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <utility>

#include "ui/Accessibility.h"
#include "ui/WideText.h"
#include "ui/win32/CaptionPainting.h"

namespace ra3 {
namespace {

// Posted to the window: do the default action of the control whose identifier is wParam.
constexpr UINT kDefaultActionMessage = WM_APP + 1;
constexpr wchar_t kPressAction[] = L"Premi";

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
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        return self;
    }
    return windowOf(window);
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

int MainWindow::run() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The standard focus keys move between the push buttons and press them.
        if (window_ && IsDialogMessageW(window_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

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

bool MainWindow::captionCut(const LabelView& view) {
    // The caption needs more lines than fit whole, or is wider than the label.
    const RECT box{0, 0, view.box.right - view.box.left, view.box.bottom - view.box.top};
    HDC dc = GetDC(view.surface);
    const int saved = SaveDC(dc);
    SelectObject(dc, fonts_.font(view.design->font));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const std::wstring caption = wideText(view.design->element.of(form_).caption);
    RECT needed = box;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed,
              DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
    RestoreDC(dc, saved);
    ReleaseDC(view.surface, dc);
    const LONG lineHeight = std::max<LONG>(metrics.tmHeight, 1);
    const LONG whole = std::max<LONG>((box.bottom - box.top) / lineHeight, 1) * lineHeight;
    return needed.bottom - needed.top > whole || needed.right - needed.left > box.right - box.left;
}

AccessibleFacts MainWindow::accessibleFacts(HWND control, long child) {
    const int id = GetDlgCtrlID(control);
    AccessibleFacts facts;
    if (const std::size_t at = containerIndex(control); at < containers_.size()) {
        if (child > 0) {
            if (static_cast<std::size_t>(child) > paintedOf_[at].size()) return facts;
            const LabelView& view = labels_[paintedOf_[at][static_cast<std::size_t>(child - 1)]];
            const DisplayElement& element = view.design->element.of(form_);
            facts.name = wideText(accessibility::labelName(*view.design, element));
            facts.description = wideText(view.description);
            facts.value = wideText(element.caption);
            switch (accessibility::labelRole(*view.design)) {
                case accessibility::Role::pushButton:
                    facts.role = ROLE_SYSTEM_PUSHBUTTON;
                    facts.defaultAction = kPressAction;
                    facts.state = STATE_SYSTEM_FOCUSABLE;
                    if (focusedChild(control) == child) facts.state |= STATE_SYSTEM_FOCUSED;
                    break;
                case accessibility::Role::columnHeader:
                    facts.role = ROLE_SYSTEM_COLUMNHEADER;
                    facts.state = STATE_SYSTEM_READONLY;
                    break;
                case accessibility::Role::tableCell:
                    facts.role = ROLE_SYSTEM_CELL;
                    facts.state = STATE_SYSTEM_READONLY | STATE_SYSTEM_SELECTABLE;
                    if (accessibility::monthCellSelected(form_, view.design->element.label2)) {
                        facts.state |= STATE_SYSTEM_SELECTED;
                    }
                    break;
                default:
                    facts.role = ROLE_SYSTEM_STATICTEXT;
                    facts.state = STATE_SYSTEM_READONLY;
                    break;
            }
            if (!element.visible || !IsWindowVisible(control))
                facts.state |= STATE_SYSTEM_INVISIBLE;
        } else if (monthTable(control)) {
            // The month's table, named by the grid title; what the container is, as its
            // description.
            facts.name = wideText(accessibility::monthTableName(form_));
            facts.description = wideText(design::kContainers[at].accessibleName);
            facts.role = ROLE_SYSTEM_TABLE;
        } else {
            facts.name = wideText(design::kContainers[at].accessibleName);
            facts.role = ROLE_SYSTEM_GROUPING;
        }
    } else if (std::find(groupBoxes_.begin(), groupBoxes_.end(), control) != groupBoxes_.end()) {
        if (child == CHILDID_SELF) {
            facts.name = wideText(containerOf(GetParent(control)).caption);
            facts.role = ROLE_SYSTEM_GROUPING;
        }
    } else if (id >= kFirstButtonId && id < kFirstButtonId + static_cast<int>(buttons_.size()) &&
               child == CHILDID_SELF) {
        const design::Button& button =
            design::kButtons[static_cast<std::size_t>(id - kFirstButtonId)];
        facts.name = wideText(button.accessibleName);
        facts.role = ROLE_SYSTEM_PUSHBUTTON;
        facts.defaultAction = kPressAction;
    }
    return facts;
}

long MainWindow::paintedCount(HWND control) {
    const std::size_t at = containerIndex(control);
    return at < containers_.size() ? static_cast<long>(paintedOf_[at].size()) : 0;
}

RECT MainWindow::paintedBox(HWND control, long child) {
    const std::size_t at = containerIndex(control);
    if (at >= containers_.size() || child <= 0 ||
        static_cast<std::size_t>(child) > paintedOf_[at].size()) {
        return {};
    }
    return labels_[paintedOf_[at][static_cast<std::size_t>(child - 1)]].box;
}

bool MainWindow::paintedExposed(HWND control, long child) {
    const std::size_t at = containerIndex(control);
    if (at >= containers_.size() || child <= 0 ||
        static_cast<std::size_t>(child) > paintedOf_[at].size()) {
        return false;
    }
    // A cell of the month that shows no day is no cell of its table.
    const int label2 =
        labels_[paintedOf_[at][static_cast<std::size_t>(child - 1)]].design->element.label2;
    return !accessibility::isDayCell(label2) || accessibility::monthCellShown(form_, label2);
}

bool MainWindow::monthTable(HWND box) const {
    return box == label2View(Form1::kFirstDayCell).container;
}

const MainWindow::LabelView& MainWindow::label2View(int label2) const {
    return labels_[design::kNamedLabels.size() + static_cast<std::size_t>(label2)];
}

long MainWindow::selectedChild(HWND control) {
    if (!monthTable(control)) return 0;
    const std::optional<int> cell = accessibility::monthSelectedCell(form_);
    return cell ? label2View(*cell).child : 0;
}

long MainWindow::paintedNeighbour(HWND control, long child, long direction) {
    const std::size_t at = containerIndex(control);
    if (!monthTable(control) || child <= 0 ||
        static_cast<std::size_t>(child) > paintedOf_[at].size()) {
        return 0;
    }
    const int label2 =
        labels_[paintedOf_[at][static_cast<std::size_t>(child - 1)]].design->element.label2;
    const auto childOf = [this](std::optional<int> found) {
        return found ? label2View(*found).child : 0;
    };
    using accessibility::kMonthColumns;
    using accessibility::kMonthMostRows;
    using accessibility::monthCellAt;
    if (label2 >= Form1::kFirstWeekdayHeader) {
        // A header heads its column: below it the column's first day.
        const int column = label2 - Form1::kFirstWeekdayHeader;
        if (direction == NAVDIR_LEFT && column > 0) return label2View(label2 - 1).child;
        if (direction == NAVDIR_RIGHT && column + 1 < kMonthColumns) {
            return label2View(label2 + 1).child;
        }
        if (direction != NAVDIR_DOWN) return 0;
        for (int row = 0; row < kMonthMostRows; ++row) {
            if (const auto cell = monthCellAt(form_, row, column)) return childOf(cell);
        }
        return 0;
    }
    if (!accessibility::isDayCell(label2) || !accessibility::monthCellShown(form_, label2)) {
        return 0;
    }
    const accessibility::CellPlace place = accessibility::monthCellPlace(label2);
    switch (direction) {
        case NAVDIR_LEFT: return childOf(monthCellAt(form_, place.row, place.column - 1));
        case NAVDIR_RIGHT: return childOf(monthCellAt(form_, place.row, place.column + 1));
        case NAVDIR_DOWN: return childOf(monthCellAt(form_, place.row + 1, place.column));
        case NAVDIR_UP:
            // Above the first day of a column, its header.
            if (const auto above = monthCellAt(form_, place.row - 1, place.column)) {
                return childOf(above);
            }
            return label2View(accessibility::monthColumnHeader(place.column)).child;
        default: return 0;
    }
}

bool MainWindow::paintsOn(HWND control, HWND window) {
    // The frame's labels are painted on its group box.
    return GetParent(window) == control &&
           std::find(groupBoxes_.begin(), groupBoxes_.end(), window) != groupBoxes_.end();
}

bool MainWindow::describes(HWND window) {
    return std::find(buttons_.begin(), buttons_.end(), window) != buttons_.end() ||
           containerIndex(window) < containers_.size() ||
           std::find(groupBoxes_.begin(), groupBoxes_.end(), window) != groupBoxes_.end();
}

long MainWindow::focusedChild(HWND control) {
    if (GetFocus() != control) return 0;
    const LabelView* shown = shownClickable(control);
    return shown ? shown->child : 0;
}

void MainWindow::doDefaultAction(HWND control, long child) {
    // Later, from the message loop: a reader's call must not run the handlers inside it.
    int id = GetDlgCtrlID(control);
    if (const std::size_t at = containerIndex(control); at < containers_.size() && child > 0) {
        id = kFirstLabelId + static_cast<int>(paintedOf_[at][static_cast<std::size_t>(child - 1)]);
    }
    PostMessageW(window_, kDefaultActionMessage, static_cast<WPARAM>(id), 0);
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

void MainWindow::tellTable() {
    // The month's table: its name, the cells it has, and the selected one.
    HWND table = label2View(Form1::kFirstDayCell).container;
    const bool first = cellsShown_.empty();
    const std::string& name = accessibility::monthTableName(form_);
    if (name != tableName_) {
        tableName_ = name;
        if (!first) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, table, OBJID_CLIENT, CHILDID_SELF);
    }
    std::vector<bool> shown;
    for (int cell = Form1::kFirstDayCell; cell <= Form1::kLastDayCell; ++cell) {
        shown.push_back(accessibility::monthCellShown(form_, cell));
    }
    if (shown != cellsShown_) {
        cellsShown_ = std::move(shown);
        if (!first) NotifyWinEvent(EVENT_OBJECT_REORDER, table, OBJID_CLIENT, CHILDID_SELF);
    }
    const std::optional<int> selected = accessibility::monthSelectedCell(form_);
    if (selected != selectedCell_) {
        if (!first && selected) {
            NotifyWinEvent(EVENT_OBJECT_SELECTION, table, OBJID_CLIENT,
                           label2View(*selected).child);
        } else if (!first) {
            NotifyWinEvent(EVENT_OBJECT_SELECTIONREMOVE, table, OBJID_CLIENT,
                           label2View(*selectedCell_).child);
        }
        selectedCell_ = selected;
    }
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
        case WM_ERASEBKGND: {
            RECT inner{};
            GetClientRect(box, &inner);
            FillRect(reinterpret_cast<HDC>(wParam), &inner, self->containerBrush(box));
            return 1;
        }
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
        case WM_CTLCOLORSTATIC: {
            // The caption of a frame's group box.
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, colourRef(SystemColour::buttonText));
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<LRESULT>(containerBrush(parent));
        }
        default:  // WM_CTLCOLORBTN: a button's surroundings show its container's colour
            return reinterpret_cast<LRESULT>(containerBrush(parent));
    }
}

HBRUSH MainWindow::labelColours(HDC dc, const LabelView& view) {
    const DisplayElement& element = view.design->element.of(form_);
    SetTextColor(dc, colourRef(element.foreColour));
    if (element.backStyle == BackStyle::opaque) {
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, colourRef(view.design->back));
        return brush(view.design->back);
    }
    // A transparent label paints only its text: around it the container's back colour, the
    // only thing a container paints beneath its labels.
    SetBkMode(dc, TRANSPARENT);
    return brush(view.containerBack);
}

void MainWindow::paintLabels(HWND surface, HDC dc, const RECT& update) {
    // In the design's order: where two labels overlap, the later one lies on top.
    for (const LabelView& view : labels_) {
        RECT touched{};
        if (view.surface == surface && view.design->element.of(form_).visible &&
            IntersectRect(&touched, &view.box, &update)) {
            paintLabel(dc, view);
        }
    }
}

void MainWindow::paintLabel(HDC dc, const LabelView& view) {
    const DisplayElement& element = view.design->element.of(form_);
    const int outerSaved = SaveDC(dc);
    RECT box = view.box;
    // A label draws nothing outside its rectangle.
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    HBRUSH back = labelColours(dc, view);
    FillRect(dc, &box, back);
    const UINT format = captionFormat(view.design->alignment);
    std::wstring caption = wideText(element.caption);
    drawCaption(dc, box, fonts_.font(view.design->font), caption, format);
    const bool focusShown =
        (SendMessageW(view.container, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
    if (view.design->click && GetFocus() == view.container && focusShown) {
        // The system's focus mark around the caption, as a check box draws it.
        const int fontSaved = SaveDC(dc);
        SelectObject(dc, fonts_.font(view.design->font));
        RECT text = box;
        DrawTextW(dc, caption.data(), static_cast<int>(caption.size()), &text,
                  format | DT_CALCRECT);
        RestoreDC(dc, fontSaved);
        const LONG width = std::min(text.right - text.left, box.right - box.left);
        const LONG left = view.design->alignment == design::Alignment::centred
                              ? box.left + (box.right - box.left - width) / 2
                              : box.left;
        RECT mark{left, box.top, left + width, std::min(text.bottom, box.bottom)};
        InflateRect(&mark, 1, 0);
        IntersectRect(&mark, &mark, &box);
        SetTextColor(dc, colourRef(element.foreColour));
        DrawFocusRect(dc, &mark);
    }
    RestoreDC(dc, outerSaved);
}

void MainWindow::paintDecoration(HWND, HDC dc) {
    const COLORREF colour = colourRef(SystemColour::windowText);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));  // outlines, not filled
    for (const design::Line& line : design::kTriangle) {
        MoveToEx(dc, scaled(line.x1), scaled(line.y1), nullptr);
        LineTo(dc, scaled(line.x2), scaled(line.y2));
        SetPixel(dc, scaled(line.x2), scaled(line.y2), colour);  // LineTo stops short of it
    }
    const RECT ellipse = scaledBox(design::kEllipse);
    Ellipse(dc, ellipse.left, ellipse.top, ellipse.right, ellipse.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

HBRUSH MainWindow::containerBrush(HWND box) {
    if (box == window_) return brush(SystemColour::buttonFace);
    return brush(containerOf(box).back);
}

}  // namespace ra3
