// SPDX-License-Identifier: MIT
#include "app/CalculationMenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include "app/CalculationCompartment.h"
#include "app/CalculationData.h"
#include "app/CalculationFile.h"
#include "app/CalculationSheet.h"
#include "app/TorvelaMainUnit.h"
#include "app/WindowCommand.h"
#include "widgets/MessageBox.h"
#include "widgets/TApplication.h"

namespace {

const QString kCalcoloFilter = QStringLiteral("Calcoli (*.calcolo)");
const QString kPdfFilter = QStringLiteral("Documenti PDF (*.pdf)");

// The one .calcolo file a drag carries, or an empty text.
QString DroppedCalculation(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return path.endsWith(QStringLiteral(".calcolo"), Qt::CaseInsensitive) ? path : QString();
}

// The question of a desktop editor, in Italian: Salva / Non salvare / Annulla,
// Escape and the close button cancelling.
CalculationMenu::SaveAnswer AskWithABox(QWidget* parent, const std::string& title,
                                        const std::string& name) {
    const auto box = NewMessageBox(QMessageBox::Warning, title,
                                   "Salvare le modifiche a «" + name + "»?", parent);
    box->setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box->button(QMessageBox::Save)->setText(QStringLiteral("&Salva"));
    box->button(QMessageBox::Discard)->setText(QStringLiteral("&Non salvare"));
    box->button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    switch (box->exec()) {
        case QMessageBox::Save:
            return CalculationMenu::SaveAnswer::Save;
        case QMessageBox::Discard:
            return CalculationMenu::SaveAnswer::Discard;
        default:
            return CalculationMenu::SaveAnswer::Cancel;
    }
}

// Where the menu opens when asked for from the keyboard: at the control with
// the focus, where Qt would open that control's own menu (an edit box's
// caret, a list's current row, else the control's middle).
QPoint AtTheFocus(QWidget& form) {
    QWidget* focus = form.focusWidget();
    if (!focus) focus = &form;
    const QRect place = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return focus->mapToGlobal(place.isValid() ? place.center() : focus->rect().center());
}

}  // namespace

CalculationMenu::CalculationMenu(TForm1& form, CalculationFile& file, CalculationSheet& sheet,
                                 CalculationCompartment& compartment, CalculationData& data)
    : QObject(&form),
      form_(form),
      file_(file),
      sheet_(sheet),
      menu_(new QMenu(&form)),
      folder_(QDir::currentPath()),
      saveQuestion_([this](const std::string& name) {
          return AskWithABox(&form_, form_.Application().Title(), name);
      }) {
    AddCommand(QStringLiteral("&Nuovo"), QKeySequence(Qt::CTRL | Qt::Key_N), &CalculationMenu::New);
    AddCommand(QStringLiteral("&Apri…"), QKeySequence(Qt::CTRL | Qt::Key_O),
               &CalculationMenu::Open);
    AddCommand(QStringLiteral("&Salva"), QKeySequence(Qt::CTRL | Qt::Key_S),
               &CalculationMenu::Save);
    AddCommand(QStringLiteral("Salva con &nome…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
               &CalculationMenu::SaveAs);
    menu_->addSeparator();
    AddCommand(QStringLiteral("S&tampa…"), QKeySequence(Qt::CTRL | Qt::Key_P),
               &CalculationMenu::Print);
    AddCommand(QStringLiteral("&Esporta PDF…"), QKeySequence(), &CalculationMenu::ExportPdf);
    AddCommand(QStringLiteral("&Copia risultati"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
               &CalculationMenu::CopyResults);
    menu_->addSeparator();
    menu_->addAction(data.ShowAction());
    menu_->addAction(compartment.ShowAction());

    // The menu from the keyboard, wherever the focus is: the Menu key and
    // Shift+F10 (which no control takes for itself), as shortcuts.
    // Decision: the keyboard opens the commands' menu, also in an edit box (docs/decisions.md)
    auto* keys = new QAction(&form_);
    keys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    keys->setShortcutContext(Qt::WindowShortcut);
    connect(keys, &QAction::triggered, this, [this] { menu_->exec(AtTheFocus(form_)); });
    form_.addAction(keys);

    // A file dropped on any control opens, as one dropped on the background:
    // a drag goes to the form unless the control under it takes drops itself
    // (the edit boxes take text). And where the platform makes a context
    // menu request of the Menu key (X11, Windows), it goes to the control
    // with the focus, whose own menu it would open. So every control is
    // watched.
    form_.setAcceptDrops(true);
    form_.installEventFilter(this);
    for (QWidget* child : form_.findChildren<QWidget*>()) child->installEventFilter(this);
}

QAction* CalculationMenu::AddCommand(const QString& text, const QKeySequence& shortcut,
                                     void (CalculationMenu::*command)()) {
    QAction* action =
        AddWindowCommand(form_, text, shortcut, *this, [this, command] { (this->*command)(); });
    menu_->addAction(action);
    return action;
}

bool CalculationMenu::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ContextMenu: {
            auto* request = static_cast<QContextMenuEvent*>(event);
            // From the keyboard: the commands, at the control with the focus.
            if (request->reason() == QContextMenuEvent::Keyboard &&
                static_cast<QWidget*>(watched)->window() == &form_) {
                menu_->exec(AtTheFocus(form_));
                return true;
            }
            // A click: only on the window's own background, the edit boxes
            // keep their menu.
            if (watched != &form_) return false;
            menu_->exec(request->globalPos());
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DroppedCalculation(drag->mimeData()).isEmpty()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedCalculation(drop->mimeData());
            if (path.isEmpty()) return false;
            drop->acceptProposedAction();
            OpenFile(QFile::encodeName(path).toStdString());
            return true;
        }
        case QEvent::Close:
            // Esci, the close button and Alt+F4 all arrive here.
            if (watched != &form_ || MayReplaceCalculation()) return false;
            event->ignore();
            return true;
        default:
            return false;
    }
}

void CalculationMenu::New() {
    if (MayReplaceCalculation()) file_.New();
}

void CalculationMenu::OpenFile(const std::string& path) {
    if (MayReplaceCalculation()) file_.Open(path);
}

void CalculationMenu::Open() {
    if (!MayReplaceCalculation()) return;
    const QString path = QFileDialog::getOpenFileName(&form_, QStringLiteral("Apri calcolo"),
                                                      folder_, kCalcoloFilter);
    if (path.isEmpty()) return;
    folder_ = QFileInfo(path).absolutePath();
    file_.Open(QFile::encodeName(path).toStdString());
}

void CalculationMenu::Save() {
    if (const auto& path = file_.Path()) {
        file_.SaveAs(*path);
        return;
    }
    SaveAs();
}

void CalculationMenu::SaveAs() {
    const QString proposed = file_.Path() ? QFile::decodeName(file_.Path()->c_str())
                                          : QDir(folder_).filePath("calcolo.calcolo");
    const QString path = AskToSave(QStringLiteral("Salva calcolo"), kCalcoloFilter, proposed);
    if (!path.isEmpty()) file_.SaveAs(QFile::encodeName(path).toStdString());
}

void CalculationMenu::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, &form_);
    dialog.setWindowTitle(QStringLiteral("Stampa il calcolo"));
    if (dialog.exec() == QDialog::Accepted) sheet_.Print(printer);
}

void CalculationMenu::ExportPdf() {
    const QString base =
        file_.Path() ? QFileInfo(QFile::decodeName(file_.Path()->c_str())).completeBaseName()
                     : QStringLiteral("calcolo");
    const QString path = AskToSave(QStringLiteral("Esporta PDF"), kPdfFilter,
                                   QDir(folder_).filePath(base + QStringLiteral(".pdf")));
    if (!path.isEmpty()) sheet_.ExportPdf(QFile::encodeName(path).toStdString());
}

void CalculationMenu::CopyResults() {
    sheet_.CopyToClipboard();
}

QString CalculationMenu::AskToSave(const QString& title, const QString& filter,
                                   const QString& proposed) {
    const QString path = QFileDialog::getSaveFileName(&form_, title, proposed, filter);
    if (!path.isEmpty()) folder_ = QFileInfo(path).absolutePath();
    return path;
}

bool CalculationMenu::MayReplaceCalculation() {
    if (!file_.Modified()) return true;
    switch (saveQuestion_(file_.DisplayName())) {
        case SaveAnswer::Discard:
            return true;
        case SaveAnswer::Cancel:
            return false;
        case SaveAnswer::Save:
            break;
    }
    Save();
    // Saved unless the save dialog was cancelled or the save failed.
    return !file_.Modified();
}
