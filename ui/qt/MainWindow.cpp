// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/MainWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <array>

#include "ui/Accessibility.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/ClickableLabel.h"
#include "ui/qt/Containers.h"
#include "ui/qt/MonthTable.h"
#include "ui/qt/Palette.h"
#include "ui/qt/QtText.h"
#include "ui/qt/WindowHints.h"
#include "ui/qt/WindowSetup.h"

namespace ra3 {
namespace {

using design::pixels;

// The container of the month grid: the one its day cells lie in.
constexpr std::string_view kMonthGridParent = design::label2(Form1::kFirstDayCell).parent.name;

// Whether a label shows less than its whole caption: the lines wrapped at blanks go below its
// lower edge, or a word is wider than the label.
bool isCut(const QLabel& label) {
    const QRect room = label.contentsRect();
    const int flags = static_cast<int>(label.alignment()) | Qt::TextWordWrap;
    const QRect needed = label.fontMetrics().boundingRect(room, flags, label.text());
    return needed.height() > room.height() || needed.width() > room.width();
}

QRect pixelRect(const design::Twips& box) {
    return {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
}

QFont qFont(const design::Font& font) { return designFont(font); }

// A push button whose caption wraps at blanks, as "Ritorna al giorno corrente" must.
class CaptionButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.setPen(palette().color(QPalette::ButtonText));
        const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
        painter.drawText(rect().adjusted(margin, margin, -margin, -margin),
                         Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
};

// The inner area of Picture8, which draws the triangle and the ellipse beneath Picture5.
class DecorationSurface : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        for (const design::Line& line : design::kTriangle) {
            painter.drawLine(pixels(line.x1), pixels(line.y1), pixels(line.x2), pixels(line.y2));
        }
        painter.drawEllipse(pixelRect(design::kEllipse).adjusted(0, 0, -1, -1));
    }
};

// The elements of a Form1.
class FormElements final : public ShownElements {
  public:
    explicit FormElements(Form1& form) : form_(form) {}
    const DisplayElement& of(const design::ElementRef& element) const override {
        return element.of(form_);
    }

  private:
    Form1& form_;
};

}  // namespace

MainWindow::MainWindow(Form1& form, QWidget* parent)
    : MainWindow(&form, FormElements(form), parent) {
    form_->Form_Load();
    showForm();
}

MainWindow::MainWindow(const ShownElements& day, QWidget* parent)
    : MainWindow(nullptr, day, parent) {
    showForm();
}

MainWindow::MainWindow(Form1* form, const ShownElements& shown, QWidget* parent)
    : QMainWindow(parent), form_(form) {
    installAccessibleInterfaces();
    setObjectName("Form1");
    setWindowTitle(qText(design::kTitle));
    // Fixed single border: a window menu, close and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    fixWindowHints(*this, Minimise::allowed);
    setFont(qFont(design::kDefaultFont));

    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setFixedSize(pixels(design::kClientWidth), pixels(design::kClientHeight));
    client_->setAutoFillBackground(true);
    setBackColour(*client_, SystemColour::buttonFace);
    setCentralWidget(client_);

    createContainers(shown);
    createLabels(shown);
    createButtons();
    createMenus();
    placeOnScreen();
}

QWidget* MainWindow::parentOf(const design::Parent& parent) const {
    return parent.isTop() ? client_ : containers_[parent.at()].inner;
}

void MainWindow::createContainers(const ShownElements& shown) {
    for (const design::Container& container : design::kContainers) {
        QWidget* parent = parentOf(container.parent);
        QWidget* outer = nullptr;
        QWidget* inner = nullptr;
        if (container.border == design::Border::frame) {
            auto* frame = new FrameBox(qText(container.caption), parent);
            frame->setObjectName(qText(container.name));
            frame->setGeometry(pixelRect(container.box));
            frame->setAccessibleName(qText(container.accessibleName));
            setBackColour(*frame, container.back);
            outer = frame;
            inner = frame;  // elements of a frame are placed from its outer corner
        } else {
            auto* box = new ContainerBox(parent, container.border);
            box->setObjectName(qText(container.name));
            box->setGeometry(pixelRect(container.box));
            box->setAccessibleName(qText(container.accessibleName));
            setBackColour(*box, container.back);
            if (form_ && container.name == kMonthGridParent) {
                gridArea_ = new MonthGridArea(*form_, box);
                inner = gridArea_;
            } else {
                inner = container.drawsDecoration ? new DecorationSurface(box) : new QWidget(box);
            }
            inner->setObjectName(qText(container.name) + "_inner");
            inner->setGeometry(box->contentsRect());
            outer = box;
        }
        const DisplayElement* visibleAs =
            container.visibleAs ? &shown.of({container.visibleAs}) : nullptr;
        containers_.push_back({outer, inner, visibleAs});
    }
}

void MainWindow::createLabels(const ShownElements& elements) {
    for (const design::Label& shown : design::kLabels) {
        const DisplayElement& element = elements.of(shown.element);
        auto* label = new ClickableLabel(shown, element, parentOf(shown.parent));
        label->setObjectName(qText(shown.name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);  // wraps at blanks; what falls below the lower edge is cut
        label->setGeometry(pixelRect(shown.box));
        label->setFont(qFont(shown.font));
        const Qt::Alignment horizontal =
            shown.alignment == design::Alignment::centred ? Qt::AlignHCenter : Qt::AlignLeft;
        label->setAlignment(Qt::AlignTop | horizontal);
        // A label with a name of its own changes its caption silently: the toolkit tells of a
        // new caption only where the widget has no accessible name.
        if (!shown.accessibleName.empty()) label->setAccessibleName(qText(shown.accessibleName));
        if (gridArea_ && label->parentWidget() == gridArea_)
            gridArea_->placeLabel(shown.element.label2, label);
        setBackColour(*label, shown.back);
        if (shown.click) {
            label->setFocusPolicy(Qt::TabFocus);  // a stop for the keyboard, not for the mouse
        }
        if (shown.click && form_) {
            connect(label, &ClickableLabel::clicked, this, [this, label, handler = shown.click] {
                const bool focused = label->hasFocus();
                deliver(handler);
                // The display pressed is hidden now: the focus stays on the one shown.
                if (focused) focusShownMonthDisplay();
            });
        }
        labels_.push_back({&element, label, &shown});
    }
}

void MainWindow::createButtons() {
    std::vector<QWidget*> buttons;
    for (const design::Button& pushed : design::kButtons) {
        auto* button = new CaptionButton(qText(pushed.caption), parentOf(pushed.parent));
        button->setObjectName(qText(pushed.name));
        button->setGeometry(pixelRect(pushed.box));
        button->setFont(qFont(pushed.font));
        button->setAutoDefault(false);
        button->setAccessibleName(qText(pushed.accessibleName));
        if (form_) {
            connect(button, &QPushButton::clicked, this,
                    [this, handler = pushed.click] { deliver(handler); });
        }
        buttons.push_back(button);
    }
    // The month display, NMese and meseparola side by side: only the shown one is a stop.
    QWidget* previous = nullptr;
    for (const design::FocusStop& stop : design::focusOrder()) {
        QWidget* next = stop.kind == design::FocusStop::Kind::button ? buttons[stop.index]
                                                                     : labels_[stop.index].label;
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
}

void MainWindow::focusShownMonthDisplay() {
    for (const LabelView& view : labels_) {
        if (view.designed->click && view.label->isVisible())
            view.label->setFocus(Qt::TabFocusReason);
    }
}

void MainWindow::createMenus() {
    std::array<QMenu*, design::kMenuItems.size()> menus{};  // by index, for the menus
    for (std::size_t i = 0; i < design::kMenuItems.size(); ++i) {
        const design::MenuItem& item = design::kMenuItems[i];
        QMenu* parentMenu = item.parent.isTop() ? nullptr : menus[item.parent.at()];
        if (item.choose) {
            QAction* action = parentMenu->addAction(qText(item.caption));
            action->setObjectName(qText(item.name));
            if (form_) {
                connect(action, &QAction::triggered, this,
                        [this, handler = item.choose] { deliver(handler); });
            }
        } else {
            QMenu* menu = parentMenu ? parentMenu->addMenu(qText(item.caption))
                                     : menuBar()->addMenu(qText(item.caption));
            menu->setObjectName(qText(item.name));
            menu->menuAction()->setObjectName(qText(item.name) + "_action");
            menus[i] = menu;
        }
    }
}

void MainWindow::placeOnScreen() {
    // The client area, below the menu bar, opens at its designed place: the window is not
    // centred. The size is fixed, so the window can be neither resized nor maximised.
    const int menuHeight = menuBar()->sizeHint().height();
    const QSize size(client_->width(), client_->height() + menuHeight);
    setFixedSize(size);
    // The designed place is on the primary screen, as on Windows: the window has no screen of
    // its own before it is shown.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect screenArea = primary->geometry();
    const QPoint clientTopLeft(pixels(design::kClientLeftOnScreen),
                               pixels(design::kClientTopOnScreen));
    QRect placed(screenArea.topLeft() + clientTopLeft - QPoint(0, menuHeight), size);
    // Where that would leave part of it off the screen's free area, it moves up and left just
    // enough to fit; where it cannot fit, its top-left corner stays on the screen.
    const QRect freeArea = primary->availableGeometry();
    placed.moveRight(std::min(placed.right(), freeArea.right()));
    placed.moveBottom(std::min(placed.bottom(), freeArea.bottom()));
    placed.moveLeft(std::max(placed.left(), freeArea.left()));
    placed.moveTop(std::max(placed.top(), freeArea.top()));
    setGeometry(placed);
}

void MainWindow::deliver(Form1::Handler handler) {
    (form_->*handler)();
    showForm();
}

void MainWindow::showForm() {
    for (const LabelView& view : labels_) {
        const DisplayElement& element = *view.element;
        view.label->setText(QString::fromStdString(element.caption));
        view.label->setVisible(element.visible);
        const bool opaque = element.backStyle == BackStyle::opaque;
        view.label->setAutoFillBackground(opaque);
        setForeColour(*view.label, element.foreColour);
        showDescription(view);
    }
    for (const ContainerView& container : containers_) {
        if (container.visibleAs) container.box->setVisible(container.visibleAs->visible);
    }
    if (gridArea_) gridArea_->announceChanges();
}

void MainWindow::showDescription(const LabelView& view) {
    QLabel& label = *view.label;
    const design::Label& shown = *view.designed;
    const bool cut = shown.element.member == &Form1::Label1 && isCut(label);
    // A note cut at the label's edge is there whole to hover over, and to read.
    if (shown.element.member == &Form1::Label1) {
        const QString whole = cut ? label.text() : QString();
        if (label.toolTip() != whole) label.setToolTip(whole);
    }
    const QString description =
        QString::fromStdString(accessibility::labelDescription(shown, *view.element, cut));
    // Screen readers hear of each description set: set only one that changed.
    if (label.accessibleDescription() != description) label.setAccessibleDescription(description);
}

}  // namespace ra3
