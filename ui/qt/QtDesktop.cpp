// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/QtDesktop.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "ui/qt/QtText.h"
#include "ui/qt/WindowHints.h"

namespace ra3 {
namespace {

// A message box that lays out the lines of its text as they are given and wraps a line only
// where it would not fit on the screen, and that keeps inside the screen's free area. Qt's own
// box wraps every line at about 500 pixels, which reads as line breaks that are not there.
class InfoBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // sizes the box its own way and centres it
        fitTextToScreen();
    }
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        // The box sizes itself again on every layout request.
        if (event->type() == QEvent::LayoutRequest && isVisible()) fitTextToScreen();
        return handled;
    }

  private:
    void fitTextToScreen() {
        auto* text = findChild<QLabel*>("qt_msgbox_label");
        if (!text || !layout()) return;
        // The room on the screen, less the window manager's frame where it is known already.
        const QSize frame = frameGeometry().size() - geometry().size();
        const QSize room = screen()->availableGeometry().size() - frame;
        text->setWordWrap(false);
        layout()->activate();
        int width = layout()->totalMinimumSize().width();
        if (width > room.width()) {
            text->setWordWrap(true);
            width = room.width();
        }
        layout()->activate();
        const int height =
            std::min(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                   : layout()->totalMinimumSize().height(),
                     room.height());
        setFixedSize(width, height);
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
        adjustPosition(parentWidget());  // centred on the window, inside the free area
    }
};

}  // namespace

bool QtDesktop::ownerIsShown() const { return owner_ && owner_->isVisible(); }

void QtDesktop::showBox(std::string_view title, std::string_view text) {
    InfoBox box(QMessageBox::NoIcon, qText(title), qText(text), QMessageBox::Ok, owner_);
    box.setObjectName("infoBox");
    box.setTextFormat(Qt::PlainText);               // the lines are shown as they stand
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // no icon anywhere in the box
    fixDialogHints(box);                            // a title bar with a close button only
    box.exec();
}

void QtDesktop::endProgram() {
    // Nothing to save or ask: leave the event loop before the next event.
    QCoreApplication::exit(0);
}

}  // namespace ra3
