// SPDX-License-Identifier: MIT
#include "widgets/TAnimate.h"

#include "fireload/Errors.h"

TAnimate::TAnimate(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TAnimate::SetActive(bool active) {
    if (active && !active_) throw fireload::Exception("Cannot open AVI");
    active_ = active;
}
