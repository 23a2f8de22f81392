// SPDX-License-Identifier: MIT
#include "widgets/TComboBox.h"

#include <QAbstractItemView>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <limits>

#include "widgets/Utf8.h"

class TComboBox::Editor : public QLineEdit {
public:
    explicit Editor(TComboBox* box) : QLineEdit(box), box_(box) {
        // Qt keeps 32,767 characters and silently drops the rest of a paste;
        // the window reads the whole text, so nothing may be cut.
        setMaxLength(std::numeric_limits<int>::max());
    }

    // The edit box's own handling of a key, bypassing the combo box's rules.
    void EditAsUsual(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!box_->HandleEditorKey(event)) QLineEdit::keyPressEvent(event);
    }

private:
    TComboBox* box_;
};

namespace {

// The dropped list's rows at the box's row height; drawn as Qt draws them.
class DroppedRowDelegate : public QItemDelegate {
public:
    explicit DroppedRowDelegate(TComboBox* box) : QItemDelegate(box), box_(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QItemDelegate::sizeHint(option, index).width(), box_->DroppedRowHeight()};
    }

private:
    const TComboBox* box_;
};

// A key that types a character: printable text, not a command chord.
bool TypesCharacter(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    const auto modifiers = event->modifiers();
    const bool altGr = (modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier);
    return altGr || !(modifiers & (Qt::ControlModifier | Qt::MetaModifier));
}

}  // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent), editor_(new Editor(this)) {
    // Installing the edit part makes the box editable (setEditable would
    // first make a line edit of its own, only to throw it away).
    setLineEdit(editor_);
    // Qt's own inline completer, its insertion of typed texts as new items,
    // and its matching of the text to an item when editing ends or on Enter
    // would all change the text or the selection behind the rules above.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new DroppedRowDelegate(this));
    disconnect(editor_, &QLineEdit::returnPressed, this, nullptr);
    disconnect(editor_, &QLineEdit::editingFinished, this, nullptr);

    // Decision: a combo box's item is selected only while the box shows it (docs/decisions.md)
    connect(editor_, &QLineEdit::textChanged, this, [this] {
        if (!ownEdit_) selectedItem_ = -1;
    });
    connect(editor_, &QLineEdit::textEdited, this, [this] {
        if (!ownEdit_) Raise();
    });
    connect(this, &QComboBox::activated, this, [this](int item) { Pick(item); });
}

std::string TComboBox::Text() const {
    return editor_->text().toStdString();
}

void TComboBox::SetText(std::string_view newText) {
    const QString replacement = FromUtf8(newText);
    if (replacement == editor_->text()) return;
    editor_->setText(replacement);
    // Decision: a handler's write leaves the caret at the start (docs/decisions.md)
    editor_->setCursorPosition(0);
}

void TComboBox::PutText(std::string_view text) {
    SetText(text);
    selectedItem_ = -1;
}

void TComboBox::SetItems(const std::vector<std::string_view>& items) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (std::string_view item : items) list.append(FromUtf8(item));
    const QString text = editor_->text();
    QScopedValueRollback guard(ownEdit_, true);
    clear();
    addItems(list);
    // Adding to an empty list makes its first item current and writes it into
    // the box; the box keeps the text it had and no item is selected.
    setCurrentIndex(-1);
    editor_->setText(text);
    selectedItem_ = -1;
}

TNotifyEvent* TComboBox::EventSlot(std::string_view eventName) {
    return eventName == "OnChange" ? &OnChange : nullptr;
}

void TComboBox::ChangeScale(double ratio) {
    droppedRowHeight_ = qRound(kDesignedDroppedRowHeight * ratio);
}

void TComboBox::Raise() {
    if (OnChange) OnChange(this);
}

bool TComboBox::HandleEditorKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace) {
        Backspace(event);
        return true;
    }
    if (!TypesCharacter(event)) return false;
    const QString text = editor_->text();
    const QString before = editor_->hasSelectedText() ? text.left(editor_->selectionStart()) : text;
    const QString typed = before + event->text();
    for (int item = 0; item < count(); ++item) {
        if (itemText(item).startsWith(typed, Qt::CaseInsensitive)) {
            const QString completed = typed + itemText(item).mid(typed.size());
            // Decision: a completion in another letter case raises the change (docs/decisions.md)
            const bool unchanged = selectedItem_ == item && completed == text;
            {
                QScopedValueRollback guard(ownEdit_, true);
                editor_->setText(completed);
                editor_->setSelection(typed.size(), completed.size() - typed.size());
            }
            selectedItem_ = item;
            if (!unchanged) Raise();
            return true;
        }
    }
    return false;  // entered as in an edit box; textEdited raises the event
}

void TComboBox::Backspace(QKeyEvent* event) {
    {
        QScopedValueRollback guard(ownEdit_, true);
        editor_->EditAsUsual(event);
    }
    selectedItem_ = -1;
    Raise();
}

void TComboBox::Pick(int item) {
    if (item < 0 || item >= count()) return;
    {
        QScopedValueRollback guard(ownEdit_, true);
        editor_->setText(itemText(item));
        editor_->selectAll();
    }
    selectedItem_ = item;
    // Closing the dropped list leaves a queued update of the edit part behind
    // that clears the selection; select the picked text again after it.
    QMetaObject::invokeMethod(
        editor_,
        [this, item] {
            if (selectedItem_ == item && editor_->text() == itemText(item)) editor_->selectAll();
        },
        Qt::QueuedConnection);
    Raise();
}

void TComboBox::Step(int direction) {
    const int next = selectedItem_ < 0 ? 0 : selectedItem_ + direction;
    if (next < 0 || next >= count() || next == selectedItem_) return;
    Pick(next);
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers();
    switch (event->key()) {
        case Qt::Key_Up:
            if (modifiers & Qt::AltModifier) break;
            Step(-1);
            return;
        case Qt::Key_Down:
            if (modifiers & Qt::AltModifier) break;  // Alt+Down drops the list
            Step(+1);
            return;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return;
        case Qt::Key_Enter:
        case Qt::Key_Return:
        case Qt::Key_Escape:
            event->ignore();
            return;
        default:
            break;
    }
    QComboBox::keyPressEvent(event);
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    // The wheel does not pick items of a closed list.
    event->ignore();
}

void TComboBox::showPopup() {
    QComboBox::showPopup();
    // The dropped list highlights the selected item, or none.
    view()->setCurrentIndex(selectedItem_ >= 0 ? model()->index(selectedItem_, 0) : QModelIndex());
}
