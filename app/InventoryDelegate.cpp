// SPDX-License-Identifier: MIT
#include "app/InventoryDelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>
#include <limits>
#include <optional>

#include "app/InventoryModel.h"
#include "app/ItemLists.h"
#include "compartment/InventoryChoices.h"
#include "widgets/Utf8.h"

namespace {

// The keys that end an edit, taken from the dropped list of completions
// before the completer sees them (a filter installed later runs first).
// Highlighting a completion writes it in the edit box, so the box shows
// what the key commits: the key goes on to the edit box, where the
// delegate takes it. Without this the completer would take Enter to close
// the list only, and a second Enter would be needed to commit.
class CompletionKeys : public QObject {
public:
    CompletionKeys(QLineEdit* edit, QCompleter* completer)
        : QObject(edit), edit_(edit), completer_(completer) {
        completer_->popup()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab: {
                completer_->popup()->hide();
                QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                QCoreApplication::sendEvent(edit_, &forwarded);
                return true;
            }
            case Qt::Key_Escape:
                completer_->popup()->hide();
                return true;
            default:
                return false;
        }
    }

private:
    QLineEdit* edit_;
    QCompleter* completer_;
};

// An edit box that keeps a text of any length, as the window's fields do.
QLineEdit* NewEditBox(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QStringList TextsOf(const auto& choices, fireload::NumberSeparators separators) {
    QStringList texts;
    for (const compartment::FactorChoice& choice : choices)
        texts.append(FromUtf8(compartment::ChoiceText(choice, separators)));
    return texts;
}

// Where the view goes after an edit ended by the key.
std::optional<QAbstractItemDelegate::EndEditHint> HintOf(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QAbstractItemDelegate::SubmitModelCache;
        case Qt::Key_Tab:
            return QAbstractItemDelegate::EditNextItem;
        case Qt::Key_Backtab:
            return QAbstractItemDelegate::EditPreviousItem;
        default:
            return std::nullopt;
    }
}

}  // namespace

InventoryDelegate::InventoryDelegate(fireload::NumberSeparators separators, QObject* parent)
    : QStyledItemDelegate(parent), separators_(separators), materials_(new QStringListModel(this)) {
    QStringList names;
    for (const std::string_view name : MaterialItems()) names.append(FromUtf8(name));
    materials_->setStringList(names);
}

QStringList InventoryDelegate::Choices(int column) const {
    switch (column) {
        case InventoryModel::Unit: {
            QStringList units;
            for (const compartment::Unit& unit : compartment::Units)
                units.append(FromUtf8(unit.name));
            return units;
        }
        case InventoryModel::Combustion:
            return TextsOf(compartment::CombustionChoices, separators_);
        case InventoryModel::Limitation:
            return TextsOf(compartment::LimitationChoices, separators_);
        default:
            return {};
    }
}

QWidget* InventoryDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    QWidget* editor = nullptr;
    switch (index.column()) {
        case InventoryModel::Material: {
            QLineEdit* edit = NewEditBox(parent);
            auto* completer = new QCompleter(materials_, edit);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setFilterMode(Qt::MatchContains);
            completer->setCompletionMode(QCompleter::PopupCompletion);
            completer->setMaxVisibleItems(12);
            edit->setCompleter(completer);
            completer->popup()->setFont(parent->font());
            new CompletionKeys(edit, completer);
            editor = edit;
            break;
        }
        case InventoryModel::Quantity:
        case InventoryModel::Heat:
            editor = NewEditBox(parent);
            break;
        case InventoryModel::Unit:
        case InventoryModel::Combustion:
        case InventoryModel::Limitation: {
            auto* box = new QComboBox(parent);
            box->addItems(Choices(index.column()));
            connect(box, &QComboBox::activated, this,
                    [this, box] { const_cast<InventoryDelegate*>(this)->CommitChoice(box); });
            editor = box;
            break;
        }
        default:
            return nullptr;
    }
    // A screen reader names the edit by its column and row.
    const QString heading = index.model()
                                ->headerData(index.column(), Qt::Horizontal, Qt::AccessibleTextRole)
                                .toString();
    editor->setAccessibleName(heading + QStringLiteral(", riga ") +
                              QString::number(index.row() + 1));
    return editor;
}

void InventoryDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(text);
    }
}

void InventoryDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->currentIndex() >= 0) model->setData(index, box->currentText(), Qt::EditRole);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, edit->text(), Qt::EditRole);
    }
}

void InventoryDelegate::CommitChoice(QWidget* box) {
    emit commitData(box);
    emit closeEditor(box, NoHint);
}

// Enter, Tab and Shift+Tab commit at once, and say where to go next; Qt's
// own delegate commits Enter later, from the event loop.
bool InventoryDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(watched);
    if (editor && event->type() == QEvent::KeyPress) {
        if (const auto hint = HintOf(*static_cast<QKeyEvent*>(event))) {
            emit commitData(editor);
            emit closeEditor(editor, *hint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
