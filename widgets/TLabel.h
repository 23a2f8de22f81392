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

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
