// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/TComponent.h"

// An editable drop-down combo box with automatic completion. It reports only
// the user's changes with OnChange; a program write raises nothing.
//
// - Picking an item (a click in the dropped list, or Up/Down stepping
//   through it) puts the item's text in the box, selects it all, then raises
//   OnChange once, also when the same item is picked again.
// - A typed character: the text before the selected part (the whole text
//   when nothing is selected) plus the character is looked up, in list order
//   and without regard to letter case, as the beginning of an item. On a
//   match the box shows it followed by the rest of the item, the rest
//   selected, and OnChange is raised unless the box already showed that
//   item's completion with this very text (a letter typed in another case
//   changes the text, and is raised). Otherwise the character is entered as in an edit box and
//   OnChange is raised once.
// - Backspace deletes, leaves no item selected and raises OnChange once,
//   even when there was nothing to delete.
// - Any other edit (Delete, cut, paste, undo) raises OnChange once.
// An item is the selected one only while the box shows the text that picking
// or completing it put there; any other change of the text, a program write
// included, leaves no item selected. Enter and Escape change nothing.
//
// The rows of the dropped list are as high as the classic list made them for
// the box's text, room for descenders included: 13 pixels for the 11-pixel
// text as laid out, growing with the text at another screen setting.
class TComboBox : public QComboBox, public TComponent {
public:
    static constexpr int kDesignedDroppedRowHeight = 13;

    explicit TComboBox(QWidget* parent = nullptr);

    std::string Text() const;
    // Does nothing when the text equals the current one; raises nothing.
    void SetText(std::string_view text);

    // Puts a text in place, like SetText, and leaves no item selected even
    // when the text stays the same: a saved calculation being opened.
    void PutText(std::string_view text);

    void SetItems(const std::vector<std::string_view>& items);
    // The selected item, or -1.
    int ItemIndex() const { return selectedItem_; }

    int DroppedRowHeight() const { return droppedRowHeight_; }

    TNotifyEvent OnChange;
    TNotifyEvent* EventSlot(std::string_view eventName) override;
    void ChangeScale(double ratio) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showPopup() override;

private:
    class Editor;
    friend class Editor;

    // The edit part's keys: completion, Backspace; false lets the edit box
    // handle the key as usual.
    bool HandleEditorKey(QKeyEvent* event);
    void Backspace(QKeyEvent* event);
    void Pick(int item);
    void Step(int direction);
    void Raise();

    Editor* editor_;
    int selectedItem_ = -1;
    // True while the box itself changes its text for a completion or a pick,
    // so that the edit box's own change signals do not count as user edits.
    bool ownEdit_ = false;
    int droppedRowHeight_ = kDesignedDroppedRowHeight;
};
