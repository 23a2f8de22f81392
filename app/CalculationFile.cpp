// SPDX-License-Identifier: MIT
#include "app/CalculationFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <utility>
#include <variant>

#include "app/CalculationCompartment.h"
#include "app/TorvelaMainUnit.h"
#include "app/WindowSnapshot.h"
#include "document/CalcoloFile.h"
#include "document/CalcoloMessages.h"
#include "document/OpenedCalculation.h"
#include "widgets/TApplication.h"
#include "widgets/Utf8.h"

// programTitle_ keeps the title as the layout set it, before Settle's ShowTitle replaces it.
// Settle then records the start-up windows as the state on file, and WatchChanges connects the
// change marks.
CalculationFile::CalculationFile(const TApplication& application, TForm1& form,
                                 CalculationCompartment& compartment,
                                 fireload::NumberSeparators separators)
    : application_(application),
      form_(form),
      compartment_(compartment),
      separators_(separators),
      programTitle_(form.windowTitle()) {
    Settle();
    WatchChanges();
}

// The empty snapshot goes to both windows, and the data and path are cleared. Settle comes last so
// that the cleared state counts as unmodified.
void CalculationFile::New() {
    const document::Snapshot empty = document::EmptySnapshot();
    PutSnapshot(form_, empty);
    compartment_.Put(empty.compartment.input);
    info_ = {};
    // As at start-up: no factor selected, the focus in the room use.
    form_.CheckListBox1->setCurrentRow(-1);
    form_.CheckListBox1->clearSelection();
    form_.ComboBox1->setFocus(Qt::OtherFocusReason);
    path_.reset();
    Settle();
}

bool CalculationFile::Open(const std::string& path) {
    // A refused file returns false before either window, the data or the path is touched.
    auto opened = document::OpenCalcoloFile(path);
    if (const auto* error = std::get_if<document::FileError>(&opened)) {
        application_.ShowError(error->message);
        return false;
    }
    const document::OpenedCalculation calculation =
        document::OpenedUnder(std::get<document::CalcoloFile>(opened), separators_);
    // Decision: opening a file never corrects a figure (docs/decisions.md)
    PutSnapshot(form_, calculation.snapshot);
    compartment_.Put(calculation.snapshot.compartment.input);
    info_ = calculation.snapshot.info;
    path_ = path;
    // Settle runs before the warning, so a file whose figures disagree still opens unmodified,
    // with the figures kept as read.
    Settle();
    if (!calculation.disagreements.empty())
        application_.ShowWarning(document::FigureWarning(path, calculation.disagreements));
    return true;
}

bool CalculationFile::SaveAs(const std::string& path) {
    // The name with its extension is both what is written and what path_ keeps; for example
    // "progetto" becomes "progetto.calcolo". On a failed save, path_ and the settled state stay as
    // they were.
    const std::string named = document::WithCalcoloExtension(path);
    if (const auto error = document::SaveCalcoloFile(named, Snapshot(), separators_)) {
        application_.ShowError(error->message);
        return false;
    }
    path_ = named;
    Settle();
    return true;
}

document::Snapshot CalculationFile::Snapshot() const {
    // The main window's fields come from TakeSnapshot; the compartment's part and the data are
    // then filled in from their own holders.
    document::Snapshot snapshot = TakeSnapshot(form_);
    snapshot.compartment = compartment_.Snapshot();
    snapshot.info = info_;
    return snapshot;
}

void CalculationFile::SetInfo(document::ProjectInfo info) {
    if (info == info_) return;
    info_ = std::move(info);
    ShowTitle();
    ScheduleMark(Changed::Info);
}

std::string CalculationFile::DisplayName() const {
    if (!path_) return "Senza nome";
    // QFile::decodeName turns the stored 8-bit path back into a QString before the folder is
    // stripped.
    return QFileInfo(QFile::decodeName(path_->c_str())).fileName().toStdString();
}

// The compartment is compared by its texts, in place: its figures follow
// from them, and an inventory may have thousands of rows.
bool CalculationFile::Modified() const {
    // Unlike the title mark, this compares every part afresh instead of using the cached flags, so
    // it holds even while a mark is still scheduled.
    return TakeSnapshot(form_) != settled_ || !compartment_.Holds(settledCompartment_) ||
           info_ != settledInfo_;
}

void CalculationFile::Settle() {
    settled_ = TakeSnapshot(form_);
    settledCompartment_ = compartment_.Input();
    settledInfo_ = info_;
    // Both cached flags must be cleared: a scheduled mark recompares only the parts flagged, and a
    // stale true would keep the "[*]" after a save.
    mainWindowDiffers_ = false;
    compartmentDiffers_ = false;
    ShowTitle();
    form_.setWindowModified(false);
}

void CalculationFile::ShowTitle() {
    const QString file = QString::fromStdString(DisplayName());
    // Every branch carries "[*]" because Qt shows that placeholder only as the modified mark, and
    // hides it while setWindowModified is false.
    QString title;
    if (!info_.room.empty()) {
        title = FromUtf8(info_.room) + QStringLiteral(" — ") + file + QStringLiteral("[*]");
    } else if (path_) {
        title = file + QStringLiteral("[*] — ") + programTitle_;
    } else {
        // The start-up title stays the program's own until a file is named.
        title = programTitle_ + QStringLiteral("[*]");
    }
    form_.setWindowTitle(title);
}

void CalculationFile::WatchChanges() {
    const auto mainWindowChanged = [this] { ScheduleMark(Changed::MainWindow); };
    // Only the line edits present at construction are connected; each of them, and each item
    // change of the factor list, marks the main window.
    for (QLineEdit* edit : form_.findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::textChanged, &form_, mainWindowChanged);
    QObject::connect(form_.CheckListBox1, &QListWidget::itemChanged, &form_, mainWindowChanged);
    compartment_.SetChangeObserver([this] { ScheduleMark(Changed::Compartment); });
}

void CalculationFile::ScheduleMark(Changed part) {
    // Writes in one pass of the event loop coalesce: the flags record which parts changed, and
    // only the first call posts the zero-delay timer. For example, a PutInput that writes four
    // texts and the rows yields one compartment comparison. Info sets neither flag, because info_
    // is compared in every mark.
    mainWindowToCompare_ |= part == Changed::MainWindow;
    compartmentToCompare_ |= part == Changed::Compartment;
    if (markScheduled_) return;
    markScheduled_ = true;
    // The timer is tied to the form. markScheduled_ is cleared first, so a change made during the
    // comparisons schedules a fresh mark.
    QTimer::singleShot(0, &form_, [this] {
        markScheduled_ = false;
        // std::exchange reads and clears each flag in one step, so a part is compared once per
        // mark.
        if (std::exchange(mainWindowToCompare_, false))
            mainWindowDiffers_ = TakeSnapshot(form_) != settled_;
        if (std::exchange(compartmentToCompare_, false))
            compartmentDiffers_ = !compartment_.Holds(settledCompartment_);
        form_.setWindowModified(mainWindowDiffers_ || compartmentDiffers_ || info_ != settledInfo_);
    });
}
