// SPDX-License-Identifier: MIT
#include "app/CalculationData.h"

#include <QAction>

#include "app/CalculationFile.h"
#include "app/ProjectInfoDialog.h"
#include "app/TorvelaMainUnit.h"

CalculationData::CalculationData(TForm1& owner, CalculationFile& file)
    : owner_(owner),
      file_(file),
      showAction_(new QAction(QStringLiteral("&Dati del calcolo…"), &owner)) {
    // Decision: Ctrl+I opens the calculation's data (docs/decisions.md)
    showAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    showAction_->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(showAction_, &QAction::triggered, &owner, [this] { Show(); });
    owner.addAction(showAction_);
}

void CalculationData::Show() {
    if (!dialog_) {
        dialog_ = new ProjectInfoDialog(&owner_);
        QObject::connect(dialog_, &QDialog::accepted, &owner_,
                         [this] { file_.SetInfo(dialog_->Info()); });
    }
    dialog_->Edit(file_.Info());
}
