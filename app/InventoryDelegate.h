// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

#include "fireload/NumberSeparators.h"

class QStringListModel;

// The editors of the inventory's cells (InventoryModel):
//   - the material: an edit box whose dropped list offers the catalogue's
//     names that contain what is typed, in any letter case; Enter, Tab and
//     Shift+Tab commit what the box shows (the completion highlighted in
//     the list, if any), Escape closes the list first and then the edit;
//   - the quantity and H: an edit box;
//   - the unit, m and ψ: a list of their choices (kg, cad, mq, ml, mc;
//     1,00 and 0,80; 1, 0,85 and 0, with the locale's separators), which
//     commits a choice as soon as it is made (a click in the dropped list,
//     an arrow key, or a typed character that begins one).
// Enter commits and asks the view to move down, Tab right, Shift+Tab left
// (the hints SubmitModelCache, EditNextItem, EditPreviousItem).
class InventoryDelegate : public QStyledItemDelegate {
public:
    InventoryDelegate(fireload::NumberSeparators separators, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // The choices a cell of the column offers; none for a column typed in.
    QStringList Choices(int column) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CommitChoice(QWidget* box);

    const fireload::NumberSeparators separators_;
    QStringListModel* materials_;  // the catalogue's names, shared by the editors
};
