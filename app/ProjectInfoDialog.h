// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include "document/ProjectInfo.h"
#include "ui_ProjectInfoUnit.h"

// The dialog "Dati del calcolo": the project, the address, the client, the
// room, the technician, the register entry, the place, the date and notes,
// which open the sheet and sign it. It edits a copy; Accepted() hands it over.
class ProjectInfoDialog : public QDialog, public Ui::ProjectInfoUnit {
public:
    explicit ProjectInfoDialog(QWidget* parent);

    // Shows `info` in the fields, the first field focused, window-modal.
    void Edit(const document::ProjectInfo& info);
    // What the fields hold.
    document::ProjectInfo Info() const;
};
