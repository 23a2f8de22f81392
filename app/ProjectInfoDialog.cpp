// SPDX-License-Identifier: MIT
#include "app/ProjectInfoDialog.h"

#include <QLineEdit>

#include "widgets/Utf8.h"

namespace {

// The line edit of each field but the notes, which has several lines.
struct FieldEdit {
    // A field's ProjectInfo member paired with the dialog's line edit member. With these pairs,
    // Edit and Info walk one table, so both directions always cover the same fields in step.
    std::string document::ProjectInfo::*text;
    QLineEdit* Ui::ProjectInfoUnit::*edit;
};
constexpr FieldEdit kEdits[] = {
    {&document::ProjectInfo::activity, &Ui::ProjectInfoUnit::Attivita},
    {&document::ProjectInfo::address, &Ui::ProjectInfoUnit::Indirizzo},
    {&document::ProjectInfo::client, &Ui::ProjectInfoUnit::Committente},
    {&document::ProjectInfo::room, &Ui::ProjectInfoUnit::Locale},
    {&document::ProjectInfo::technician, &Ui::ProjectInfoUnit::Tecnico},
    {&document::ProjectInfo::register_, &Ui::ProjectInfoUnit::Albo},
    {&document::ProjectInfo::place, &Ui::ProjectInfoUnit::Luogo},
    {&document::ProjectInfo::date, &Ui::ProjectInfoUnit::Data},
};

}  // namespace

ProjectInfoDialog::ProjectInfoDialog(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // The buttons only end the dialog with a result; reading the fields is left to the caller
    // through Info.
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ProjectInfoDialog::Edit(const document::ProjectInfo& info) {
    // Each stored UTF-8 text is converted for its line edit; the notes go to their multi-line
    // editor separately.
    for (const FieldEdit& field : kEdits) (this->*field.edit)->setText(FromUtf8(info.*field.text));
    Note->setPlainText(FromUtf8(info.notes));
    Attivita->setFocus(Qt::OtherFocusReason);
    // The first field's text is selected, so typing replaces it.
    Attivita->selectAll();
    // open() shows the dialog window-modal and returns at once; the fields are read later, after
    // the dialog is accepted.
    open();
}

document::ProjectInfo ProjectInfoDialog::Info() const {
    document::ProjectInfo info;
    for (const FieldEdit& field : kEdits)
        info.*field.text = (this->*field.edit)->text().toStdString();
    info.notes = Note->toPlainText().toStdString();
    return info;
}
