// SPDX-License-Identifier: MIT
#pragma once

#include <QTableView>
#include <array>

#include "widgets/TComponent.h"

class InventoryModel;

// The inventory's table, edited like a spreadsheet (InventoryModel,
// InventoryDelegate):
//   - typing in a cell starts editing it with what is typed, F2 and a
//     double click with its text;
//   - an edit committed with Enter moves down, with Tab right (from the
//     last factor to the next row's material), with Shift+Tab left; Escape
//     leaves the cell as it was;
//   - outside an edit, Enter moves down, Delete empties a typed cell
//     (material, quantity, H), Ctrl+Delete deletes the row; Tab moves from
//     cell to cell, and Ctrl+Tab leaves the table.
// Its rows and columns are as high and as wide as laid out at 96 pixels per
// inch, scaled with the window; the material takes what is left.
class InventoryView : public QTableView, public TComponent {
public:
    static constexpr int kDesignedRowHeight = 20;

    explicit InventoryView(QWidget* parent = nullptr);

    InventoryModel* Inventory() const;
    // Deletes the row of the current cell, unless it is the blank last one;
    // the current cell stays in its column, on the row that took its place.
    bool DeleteCurrentRow();

    void setModel(QAbstractItemModel* model) override;

    TNotifyEvent* EventSlot(std::string_view) override { return nullptr; }
    void ChangeScale(double ratio) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void MoveTo(int row, int column);
    void SizeSections();

    double scale_ = 1;
};
