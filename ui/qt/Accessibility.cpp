// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/qt/Accessibility.h"

#include <QAccessibleWidget>

#include "ui/qt/ClickableLabel.h"
#include "ui/qt/Containers.h"

namespace ra3 {
namespace {

// A label of the window. It reads its accessible name, or its caption where it has none, as
// the toolkit's own labels do (never the caption of the frame around it); a label whose click
// does something can also be pressed.
class LabelInterface : public QAccessibleWidget {
  public:
    explicit LabelInterface(ClickableLabel* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override { return label()->accessibleRole(); }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString name = label()->accessibleName();
        return name.isEmpty() ? label()->text() : name;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (pressable() && action == pressAction()) {
            emit label()->clicked();  // the same handler as a click with the mouse
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
    bool pressable() const { return label()->accessibleRole() == QAccessible::PushButton; }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()))
        return new LabelInterface(static_cast<ClickableLabel*>(object));
    if (className == QLatin1String(ContainerBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

}  // namespace ra3
