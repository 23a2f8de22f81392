// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>
#include <string_view>
#include <vector>

#include "widgets/TComponent.h"

// A list of items, each with a flat two-state check box at the start of its
// row. It raises OnClickCheck once after each toggle by the user, and at no
// other time. A toggle is a press of the left mouse button inside the check
// box cell (each press counts: a double click toggles twice), or the space
// bar, which toggles the selected item (nothing while none is selected). A
// press elsewhere on a row, and the arrow keys, only move the selection.
//
// It looks like the classic list: a sunken two-pixel edge round rows that
// fill its client area exactly, and, while it has the focus, a dotted
// rectangle round the current row.
class TCheckListBox : public QListWidget, public TComponent {
public:
    // As laid out: the system's 13-pixel check box, its cell 2 pixels wider,
    // and rows 15 pixels high. At another screen setting all three follow
    // the text.
    static constexpr int kDesignedCheckBoxSize = 13;
    static constexpr int kDesignedRowHeight = 15;

    explicit TCheckListBox(QWidget* parent = nullptr);

    void SetItems(const std::vector<std::string_view>& items);
    bool Checked(int item) const;
    // A program's change of a mark raises nothing.
    void SetChecked(int item, bool checked);
    // The selected item, or -1.
    int ItemIndex() const;
    // The rectangle of an item's check box cell, in viewport coordinates.
    QRect CheckCellRect(int item) const;

    int RowHeight() const { return rowHeight_; }
    int CheckBoxSize() const { return checkBoxSize_; }
    int CheckCellWidth() const { return checkBoxSize_ + 2; }

    TNotifyEvent OnClickCheck;
    TNotifyEvent* EventSlot(std::string_view eventName) override;
    void ChangeScale(double ratio) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PressAt(QMouseEvent* event);
    void Toggle(int item);

    int rowHeight_ = kDesignedRowHeight;
    int checkBoxSize_ = kDesignedCheckBoxSize;
};
