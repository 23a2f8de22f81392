// SPDX-License-Identifier: MIT
#include "app/CalculationData.h"

#include <QAction>

#include "app/CalculationFile.h"
#include "app/ProjectInfoDialog.h"
#include "app/TorvelaMainUnit.h"
#include "app/WindowCommand.h"

CalculationData::CalculationData(TForm1& owner, CalculationFile& file)
    : owner_(owner),
      file_(file),
      // Decision: Ctrl+I opens the calculation's data (docs/decisions.md)
      showAction_(AddWindowCommand(owner, QStringLiteral("&Dati del calcolo…"),
                                   QKeySequence(Qt::CTRL | Qt::Key_I), owner, [this] { Show(); })) {
}

void CalculationData::Show() {
    // The dialog is made and connected only once. Each later Show only refills it with the file's
    // current data, and each OK hands the dialog's Info to SetInfo, which ignores an unchanged
    // value.
    if (!dialog_) {
        dialog_ = new ProjectInfoDialog(&owner_);
        QObject::connect(dialog_, &QDialog::accepted, &owner_,
                         [this] { file_.SetInfo(dialog_->Info()); });
    }
    dialog_->Edit(file_.Info());
}
