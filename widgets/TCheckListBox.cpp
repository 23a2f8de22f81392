// SPDX-License-Identifier: MIT
#include "widgets/TCheckListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "widgets/FocusRect.h"
#include "widgets/Utf8.h"

namespace {

// The classic tick, drawn on the 13-pixel check box: seven columns of three
// pixels, the top pixel of each (in box pixels) given here from column 3 on.
constexpr int kTickColumnTops[] = {5, 6, 7, 6, 5, 4, 3};
constexpr int kTickFirstColumn = 3;
constexpr int kTickThickness = 3;

// The tick on a check box of any size: the 13-pixel drawing grown by
// size / 13, each of its pixels a whole block of screen pixels.
void DrawTick(QPainter& painter, const QRect& box) {
    const double scale = box.width() / double(TCheckListBox::kDesignedCheckBoxSize);
    auto at = [scale](int boxPixel) { return qRound(boxPixel * scale); };
    int column = kTickFirstColumn;
    for (int top : kTickColumnTops) {
        const int left = at(column), right = at(column + 1);
        const int upper = at(top), lower = at(top + kTickThickness);
        painter.fillRect(box.left() + left, box.top() + upper, right - left, lower - upper,
                         Qt::black);
        ++column;
    }
}

// Draws a row as the list shows it: a flat check box (one grey line round a
// white square, a black tick when checked) in the check box cell, then the
// text, highlighted when selected, with the focus rectangle round it while
// the list has the focus and this is its current row.
class FlatCheckDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* list = static_cast<const TCheckListBox*>(parent());
        painter->save();
        const QRect row = option.rect;
        const int size = list->CheckBoxSize();
        const QRect box(row.left() + 1, row.top() + (row.height() - size) / 2, size, size);
        painter->fillRect(box, Qt::white);
        painter->setPen(QColor(128, 128, 128));
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked) DrawTick(*painter, box);
        const QRect text = row.adjusted(list->CheckCellWidth() + 1, 0, 0, 0);
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) painter->fillRect(text, option.palette.highlight());
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        painter->drawText(text.adjusted(1, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) DrawFocusRect(*painter, text);
        painter->restore();
    }

    // The list toggles marks by its own rules; the delegate toggles nothing.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override {
        return false;
    }

    // Rows are as wide as the list (it never scrolls sideways), so no text is
    // laid out here: the list asks again after every change of a mark.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        const auto* list = static_cast<const TCheckListBox*>(parent());
        return {list->viewport()->width(), list->RowHeight()};
    }
};

}  // namespace

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new FlatCheckDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The classic list's client edge: two pixels, sunken.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void TCheckListBox::SetItems(const std::vector<std::string_view>& items) {
    clear();
    for (std::string_view text : items) {
        auto* item = new QListWidgetItem(FromUtf8(text), this);
        // User-checkable, so that screen readers hear the mark; the toggles
        // themselves are this list's own (the delegate makes none).
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setData(Qt::CheckStateRole, Qt::Unchecked);
    }
    setCurrentRow(-1, QItemSelectionModel::Clear);
}

bool TCheckListBox::Checked(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry && entry->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TCheckListBox::SetChecked(int row, bool checked) {
    if (QListWidgetItem* entry = item(row))
        entry->setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
}

int TCheckListBox::ItemIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

QRect TCheckListBox::CheckCellRect(int row) const {
    const QRect rect = visualItemRect(item(row));
    return {rect.left(), rect.top(), CheckCellWidth(), rect.height()};
}

// The height the layout gives holds a whole number of rows. Scaled, the rows
// are sized to fill it again and the list takes their exact height, so that
// no sliver of a further row shows under the last whole one.
void TCheckListBox::ChangeScale(double ratio) {
    checkBoxSize_ = qRound(kDesignedCheckBoxSize * ratio);
    const int edges = 2 * frameWidth();
    const int client = height() - edges;
    const int rows = std::max(1, qRound(client / (kDesignedRowHeight * ratio)));
    rowHeight_ = qRound(client / double(rows));
    resize(width(), rows * rowHeight_ + edges);
    doItemsLayout();
}

TNotifyEvent* TCheckListBox::EventSlot(std::string_view eventName) {
    return eventName == "OnClickCheck" ? &OnClickCheck : nullptr;
}

void TCheckListBox::Toggle(int row) {
    SetChecked(row, !Checked(row));
    if (OnClickCheck) OnClickCheck(this);
}

void TCheckListBox::PressAt(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    if (!index.isValid()) return;
    setCurrentRow(index.row(), QItemSelectionModel::ClearAndSelect);
    if (at.x() - visualRect(index).left() < CheckCellWidth()) Toggle(index.row());
}

void TCheckListBox::mousePressEvent(QMouseEvent* event) {
    PressAt(event);
}

// The second press of a double click arrives as a double click: it toggles
// again, as every press inside a check box does.
void TCheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    PressAt(event);
}

// Dragging with the button down does not move the selection.
void TCheckListBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void TCheckListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        const int selected = ItemIndex();
        if (selected >= 0) Toggle(selected);
        return;
    }
    QListWidget::keyPressEvent(event);
}
