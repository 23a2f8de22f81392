// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

// A captioned frame around controls; it raises no event and takes no focus.
class TGroupBox : public QGroupBox {
public:
    explicit TGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {
        setFocusPolicy(Qt::NoFocus);
    }
};
