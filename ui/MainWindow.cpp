// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/MainWindow.h"

#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>
#include <functional>
#include <map>

#include "ui/Palette.h"
#include "ui/QtText.h"

namespace ra3 {
namespace {

constexpr int pixels(int twips) {
    // Only Picture5's left edge (100 twips) is not a whole pixel; it rounds to 7.
    return (twips + layout::kTwipsPerPixel / 2) / layout::kTwipsPerPixel;
}

QRect pixelRect(const layout::Twips& box) {
    return {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
}

QFont qFont(const layout::Font& font) {
    QFont qfont(qText(font.family));
    // Pixel sizes at 96 dpi keep the proportions of the design under any scaling.
    qfont.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    qfont.setBold(font.bold);
    return qfont;
}

// A label that reports a click, as the month display does.
class ClickableLabel : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> onClick;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick) {
            onClick();
        }
        QLabel::mouseReleaseEvent(event);
    }
};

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

// A container box: a border, its back colour, and an inner area that clips its elements.
class ContainerBox : public QFrame {
  public:
    ContainerBox(QWidget* parent, layout::Border border) : QFrame(parent) {
        if (border == layout::Border::flat) {
            setFrameStyle(QFrame::Box | QFrame::Plain);
            setLineWidth(1);
        } else {
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            setLineWidth(2);
        }
        setAutoFillBackground(true);
    }
};

// A frame: an etched box whose top border runs through the middle of its caption, as "Note:"
// stands in the border of Frame1. Its elements are placed from its outer corner.
class FrameBox : public QWidget {
  public:
    FrameBox(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
        setAccessibleName(caption);
        setAutoFillBackground(true);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int kCaptionLeft = 6;
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        const QRect border = rect().adjusted(0, metrics.height() / 2, -1, -1);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(border.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(border.adjusted(1, 1, 0, 0));
        const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(caption_) + 4,
                            metrics.height());
        painter.fillRect(caption, palette().color(backgroundRole()));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(caption, Qt::AlignCenter, caption_);
    }

  private:
    QString caption_;
};

// The inner area of Picture8, which draws the triangle and the ellipse beneath Picture5.
class DecorationSurface : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        for (const layout::Line& line : layout::kTriangle) {
            painter.drawLine(pixels(line.x1), pixels(line.y1), pixels(line.x2), pixels(line.y2));
        }
        painter.drawEllipse(pixelRect(layout::kEllipse).adjusted(0, 0, -1, -1));
    }
};

}  // namespace

MainWindow::MainWindow(Form1& form, QWidget* parent) : QMainWindow(parent), form_(form) {
    setObjectName("Form1");
    setWindowTitle(qText(layout::kTitle));
    // Fixed single border: a window menu, close and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(qFont(layout::kDefaultFont));

    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setFixedSize(pixels(layout::kClientWidth), pixels(layout::kClientHeight));
    client_->setAutoFillBackground(true);
    setBackColour(*client_, SystemColour::buttonFace);
    setCentralWidget(client_);

    createContainers();
    createLabels();
    createButtons();
    createMenus();
    placeOnScreen();

    form_.Form_Load();
    showForm();
}

QWidget* MainWindow::containerInner(std::string_view name) const {
    if (name == layout::kWindow) return client_;
    for (const auto& [containerName, inner] : containers_) {
        if (containerName == name) return inner;
    }
    return nullptr;
}

void MainWindow::createContainers() {
    for (const layout::Container& design : layout::kContainers) {
        QWidget* parent = containerInner(design.parent);
        QFrame* box = nullptr;
        QWidget* inner = nullptr;
        if (design.border == layout::Border::frame) {
            auto* frame = new FrameBox(qText(design.caption), parent);
            frame->setObjectName(qText(design.name));
            frame->setGeometry(pixelRect(design.box));
            setBackColour(*frame, design.back);
            inner = frame;  // elements of a frame are placed from its outer corner
        } else {
            box = new ContainerBox(parent, design.border);
            box->setObjectName(qText(design.name));
            box->setGeometry(pixelRect(design.box));
            setBackColour(*box, design.back);
            inner = design.name == "Picture8" ? new DecorationSurface(box) : new QWidget(box);
            inner->setObjectName(qText(design.name) + "_inner");
            inner->setGeometry(box->contentsRect());
        }
        containers_.emplace_back(design.name, inner);
        if (design.name == "Picture5") picture5_ = box;
    }
}

void MainWindow::createElementLabel(const layout::Label& design) {
    const DisplayElement* element = form_.element(design.name);
    Q_ASSERT(element);
    auto* label = new ClickableLabel(containerInner(design.parent));
    label->setObjectName(qText(design.name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);  // wraps at blanks; what falls below the lower edge is cut
    label->setGeometry(pixelRect(design.box));
    label->setFont(qFont(design.font));
    const Qt::Alignment horizontal =
        design.alignment == layout::Alignment::centred ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(Qt::AlignTop | horizontal);
    label->setAccessibleDescription(qText(design.description));
    setBackColour(*label, design.back);
    for (const Form1::NamedHandler& click : Form1::clickHandlers()) {
        if (click.element == design.name) {
            label->onClick = [this, handler = click.handler] { deliver(handler); };
        }
    }
    views_.push_back({element, label});
}

void MainWindow::createLabels() {
    for (const layout::Label& design : layout::kLabels) createElementLabel(design);
    for (int index = 0; index < Form1::kLabel2Count; ++index) {
        const std::string name = "Label2_" + std::to_string(index);
        createElementLabel(layout::label2(index, name));
    }
}

void MainWindow::createButtons() {
    QWidget* previous = nullptr;
    for (const layout::Button& design : layout::kButtons) {
        auto* button = new CaptionButton(qText(design.caption), containerInner(design.parent));
        button->setObjectName(qText(design.name));
        button->setGeometry(pixelRect(design.box));
        button->setFont(qFont(design.font));
        button->setAutoDefault(false);
        button->setAccessibleName(qText(design.accessibleName));
        for (const Form1::NamedHandler& click : Form1::clickHandlers()) {
            if (click.element == design.name) {
                connect(button, &QPushButton::clicked, this,
                        [this, handler = click.handler] { deliver(handler); });
            }
        }
        if (previous) setTabOrder(previous, button);
        previous = button;
    }
}

void MainWindow::createMenus() {
    std::map<std::string_view, QMenu*> menus;
    for (const layout::MenuItem& design : layout::kMenuItems) {
        QMenu* parentMenu = design.parent.empty() ? nullptr : menus.at(design.parent);
        Form1::Handler handler = nullptr;
        for (const Form1::NamedHandler& item : Form1::menuHandlers()) {
            if (item.element == design.name) handler = item.handler;
        }
        if (handler) {
            QAction* action = parentMenu->addAction(qText(design.caption));
            action->setObjectName(qText(design.name));
            connect(action, &QAction::triggered, this, [this, handler] { deliver(handler); });
        } else {
            QMenu* menu = parentMenu ? parentMenu->addMenu(qText(design.caption))
                                     : menuBar()->addMenu(qText(design.caption));
            menu->setObjectName(qText(design.name));
            menu->menuAction()->setObjectName(qText(design.name) + "_action");
            menus[design.name] = menu;
        }
    }
}

void MainWindow::placeOnScreen() {
    // The client area, below the menu bar, opens at its designed place: the window is not
    // centred. The size is fixed, so the window can be neither resized nor maximised.
    const QSize size(client_->width(), client_->height() + menuBar()->sizeHint().height());
    setFixedSize(size);
    const QPoint clientTopLeft(pixels(layout::kClientLeftOnScreen),
                               pixels(layout::kClientTopOnScreen));
    setGeometry(QRect(clientTopLeft - QPoint(0, menuBar()->sizeHint().height()), size));
}

void MainWindow::deliver(Form1::Handler handler) {
    (form_.*handler)();
    showForm();
}

void MainWindow::showForm() {
    for (const ElementView& view : views_) {
        const DisplayElement& element = *view.element;
        view.label->setText(QString::fromStdString(element.caption));
        view.label->setVisible(element.visible);
        const bool opaque = element.backStyle == BackStyle::opaque;
        view.label->setAutoFillBackground(opaque);
        setForeColour(*view.label, element.foreColour);
    }
    picture5_->setVisible(form_.Picture5.visible);
}

}  // namespace ra3
