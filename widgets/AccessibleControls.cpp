// SPDX-License-Identifier: MIT
#include "widgets/AccessibleControls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

#include "widgets/TAnimate.h"
#include "widgets/TForm.h"
#include "widgets/TImage.h"

namespace {

// A combo box as Qt shows it to a screen reader (its dropped list, then its
// edit part, as children; its text as its value; opened by its action), but
// named after its label whatever it holds.
class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    int childCount() const override { return Box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1 && Box()->lineEdit())
            return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* wanted) const override {
        for (int index = 0; index < childCount(); ++index)
            if (child(index) == wanted) return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QLineEdit* edit = Box()->lineEdit();
        if (edit && QRect(edit->mapToGlobal(QPoint()), edit->size()).contains(x, y))
            return child(1);
        return nullptr;
    }

    // The name is QAccessibleWidget's: the layout's accessibleName, else
    // the label whose buddy the box is.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Box()->currentText();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Box()->view()->isVisible();
        state.editable = Box()->isEditable();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (Box()->view()->isVisible()) {
            Box()->hidePopup();
        } else {
            Box()->showPopup();
        }
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// Asked with the name of each class of the object's in turn, most derived
// first; our controls declare no meta-object of their own, so they are
// known by their C++ class. Every combo box, ours (TComboBox) or Qt's (the
// lists of choices of the design fire load's window and of its table), is
// named as a field. Qt's own interfaces serve everything else.
QAccessibleInterface* AccessibleControl(const QString&, QObject* object) {
    // Decision: every combo box is named after its label (docs/decisions.md)
    if (auto* box = qobject_cast<QComboBox*>(object)) return new AccessibleComboBox(box);
    if (auto* picture = dynamic_cast<TImage*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* animation = dynamic_cast<TAnimate*>(object))
        return new QAccessibleWidget(animation, QAccessible::Animation);
    if (auto* form = dynamic_cast<TForm*>(object); form && form->isWindow() && form->parentWidget())
        return new QAccessibleWidget(form, QAccessible::Dialog);
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    QAccessible::installFactory(AccessibleControl);
}
