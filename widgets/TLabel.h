// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <string>
#include <string_view>

// A caption. It sizes itself to its caption with its left edge fixed, and
// raises no event. It takes the mouse clicks inside its rectangle and does
// nothing with them, so they do not reach the control behind it.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent = nullptr);

    std::string Caption() const { return text().toStdString(); }
    // Does nothing when the caption equals the current one.
    void SetCaption(std::string_view caption);

    // The caption's extent on one line, exactly as QLabel measures it, but
    // measured once: QLabel lays the text out three times over (its size,
    // and the width and height of its minimum apart), which for one line of
    // plain text all come to the same. A label set up otherwise (wrapped,
    // indented, with a margin or a frame) is measured by QLabel.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
