// SPDX-License-Identifier: MIT
#include "app/InventoryView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "app/InventoryModel.h"

namespace {

// The columns' widths as laid out; the material's is what is left.
constexpr std::array<int, InventoryModel::kColumns> kDesignedWidths = {0, 85, 48, 90, 48, 48, 105};

// The columns whose cells hold what the user typed. Delete empties a cell only in these columns;
// in the other columns the key is consumed and nothing changes.
bool IsTyped(int column) {
    return column == InventoryModel::Material || column == InventoryModel::Quantity ||
           column == InventoryModel::Heat;
}

}  // namespace

// Single selection of single items keeps the selection equal to the one current cell that
// keyPressEvent and closeEditor work from. AnyKeyPressed lets typing start an edit. Before a model
// is set, SizeSections fixes only the row height.
InventoryView::InventoryView(QWidget* parent) : QTableView(parent) {
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionBehavior(SelectItems);
    setSelectionMode(SingleSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    SizeSections();
}

InventoryModel* InventoryView::Inventory() const {
    return dynamic_cast<InventoryModel*>(model());
}

// For example, a ratio of 1.5 gives rows of qRound(20 * 1.5) = 30 pixels, and the second column's
// 85 becomes qRound(127.5) = 128.
void InventoryView::ChangeScale(double ratio) {
    scale_ = ratio;
    SizeSections();
}

// Called again once the model gives the columns.
void InventoryView::SizeSections() {
    const int rowHeight = qRound(kDesignedRowHeight * scale_);
    // The minimum is set as well as the default, so rows cannot be made lower than the scaled
    // height.
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* columns = horizontalHeader();
    // Until the model supplies exactly kColumns columns, the widths are left alone. This keeps
    // every index into kDesignedWidths in range.
    if (columns->count() != InventoryModel::kColumns) return;
    columns->setSectionResizeMode(InventoryModel::Material, QHeaderView::Stretch);
    for (int column = InventoryModel::Material + 1; column < InventoryModel::kColumns; ++column) {
        columns->setSectionResizeMode(column, QHeaderView::Fixed);
        // Each column after the material is fixed at its designed width times the scale; the
        // material's own entry of 0 is never read, because it stretches.
        columns->resizeSection(column, qRound(kDesignedWidths[column] * scale_));
    }
}

void InventoryView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    SizeSections();
}

void InventoryView::MoveTo(int row, int column) {
    if (!model()) return;
    // Out-of-range targets are pulled to the nearest cell. On a 7-row table, row 10 becomes row 6,
    // so Enter on the last row stays there.
    row = std::clamp(row, 0, model()->rowCount() - 1);
    column = std::clamp(column, 0, InventoryModel::kColumns - 1);
    const QModelIndex to = model()->index(row, column);
    setCurrentIndex(to);
    scrollTo(to);
}

bool InventoryView::DeleteCurrentRow() {
    InventoryModel* inventory = Inventory();
    const QModelIndex current = currentIndex();
    if (!inventory || !current.isValid() || !inventory->DeleteRow(current.row())) return false;
    // The row and column are read before the delete and reused afterwards. The cell lands on the
    // row that moved up into the place, or, after clamping, on the new last row.
    MoveTo(current.row(), current.column());
    return true;
}

// Decision: the inventory is edited like a spreadsheet (docs/decisions.md)
void InventoryView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    // Outside an edit only; while an editor is open, every key goes to it. The keypad modifier is
    // masked out, so keypad Enter and Delete act like the main keys.
    if (state() != EditingState && current.isValid()) {
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        const int key = event->key();
        if (key == Qt::Key_Delete && modifiers == Qt::ControlModifier) {
            DeleteCurrentRow();
            return;
        }
        if (key == Qt::Key_Delete && modifiers == Qt::NoModifier) {
            // Emptying goes through the model as an empty string in the edit role, the same path
            // an edit takes.
            if (IsTyped(current.column())) model()->setData(current, QString(), Qt::EditRole);
            return;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
            MoveTo(current.row() + 1, current.column());
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

// The edit ends where the delegate's hint says: Enter down, Tab right (the
// energy, which is never edited, skipped to the next row's material),
// Shift+Tab left. No editor opens there: typing starts the next edit.
void InventoryView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The current cell is read before the editor closes. The base class gets NoHint, so it neither
    // moves nor opens an editor; the switch below does the moving instead.
    const QModelIndex at = currentIndex();
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (!at.isValid()) return;
    switch (hint) {
        case QAbstractItemDelegate::SubmitModelCache:
            MoveTo(at.row() + 1, at.column());
            break;
        case QAbstractItemDelegate::EditNextItem:
            // Any step that would reach the energy column or beyond wraps to the next row's
            // material. For example, Tab in the column just before Energy on row 3 goes to row 4,
            // Material. On the last row, clamping keeps it on that row.
            if (at.column() + 1 >= InventoryModel::Energy) {
                MoveTo(at.row() + 1, InventoryModel::Material);
            } else {
                MoveTo(at.row(), at.column() + 1);
            }
            break;
        case QAbstractItemDelegate::EditPreviousItem:
            if (at.column() == InventoryModel::Material) {
                // Shift+Tab from the material goes to the previous row's Limitation; on row 0 it
                // stays put.
                if (at.row() > 0) MoveTo(at.row() - 1, InventoryModel::Limitation);
            } else {
                MoveTo(at.row(), at.column() - 1);
            }
            break;
        default:
            break;
    }
}
