// SPDX-License-Identifier: MIT
#include "tools/CompartmentPlayer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest/QTest>
#include <algorithm>

#include "app/CalculationCompartment.h"
#include "app/CompartmentUnit.h"
#include "app/InventoryDelegate.h"
#include "app/InventoryModel.h"
#include "app/Program.h"
#include "app/TorvelaMainUnit.h"
#include "compartment/CodeTables.h"
#include "compartment/LoadSource.h"
#include "document/CompartmentLines.h"
#include "tools/ReplayPlayer.h"
#include "widgets/Utf8.h"

namespace replay {

namespace {
// Returns the position of word in words. When word is absent, std::find returns the end, so the
// result is Size.
template <std::size_t Size>
int IndexOf(const std::array<std::string_view, Size>& words, const std::string& word) {
    return static_cast<int>(std::find(words.begin(), words.end(), word) - words.begin());
}

// A person types printable characters only: a line break or a tab would
// end the edit or move on, and other control characters type nothing.
void RequireTypable(const std::string& text, int line) {
    // The byte is compared as unsigned so that the bytes of multibyte UTF-8 characters, 0x80 and
    // above, pass. Only bytes below 0x20 and 0x7f are refused.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw ScriptFailure{line, "a text typed in the compartment holds a control character"};
}

// BlankRow is the index of the trailing blank row, and so the number of filled rows. For example,
// 2 gives "2 rows" and 1 gives "1 row".
std::string RowCount(const InventoryModel& model) {
    const int rows = model.BlankRow();
    return std::to_string(rows) + (rows == 1 ? " row" : " rows");
}

}  // namespace

CompartmentPlayer::CompartmentPlayer(Program& program, Hands hands)
    : program_(program), hands_(std::move(hands)) {}

// Acts only on a window that has been made and is visible. A window made once and then closed is
// refused just like one never made.
TCompartmentForm& CompartmentPlayer::OpenForm(int line) const {
    TCompartmentForm* form = program_.Compartment().FormIfMade();
    if (!form || !form->isVisible())
        throw ScriptFailure{line, "the compartment's window is not open"};
    return *form;
}

// Show is handled before OpenForm because it is the one act that finds the window closed. The
// empty CompartmentShow branch below is there only because std::visit needs a handler for every
// alternative.
void CompartmentPlayer::Execute(const act::CompartmentAct& act, int line) {
    if (std::holds_alternative<act::CompartmentShow>(act)) {
        Show(line);
        return;
    }
    TCompartmentForm& form = OpenForm(line);
    // Every act except Show first activates the compartment window, so the keys and clicks below
    // reach it.
    hands_.activate(&form, line);
    std::visit(Overloaded{
                   [&](const act::CompartmentShow&) {},
                   [&](const act::CompartmentClose&) {
                       QTest::mouseClick(form.CloseButton, Qt::LeftButton);
                   },
                   [&](const act::CompartmentSet& set) { Set(form, set, line); },
                   [&](const act::CompartmentRisk& risk) {
                       const auto* found = compartment::FindRiskClass(risk.risk);
                       if (!found)
                           throw ScriptFailure{line, "unknown risk class " + Quoted(risk.risk)};
                       // The found entry's position within RiskClasses is the index passed to
                       // RiskButton.
                       ClickIndicator(form.RiskButton(
                           static_cast<std::size_t>(found - compartment::RiskClasses.data())));
                   },
                   [&](const act::CompartmentSource& source) {
                       const auto* found = compartment::FindLoadSource(source.source);
                       if (!found)
                           throw ScriptFailure{line, "unknown source " + Quoted(source.source)};
                       PickItem(form.LoadSource,
                                static_cast<int>(found - compartment::LoadSourceChoices.data()));
                   },
                   [&](const act::CompartmentControl& control) {
                       PickItem(form.FireControl, control.control);
                   },
                   [&](const act::CompartmentMeasure& measure) {
                       // Measures are numbered from kFirstOtherMeasure, so that number maps to
                       // index 0 in Measures(). at() checks the index against the list's size.
                       ClickIndicator(form.Measures().at(static_cast<std::size_t>(
                           measure.measure - compartment::kFirstOtherMeasure)));
                   },
                   [&](const act::CompartmentCell& cell) { Cell(form, cell, line); },
                   [&](const act::CompartmentDelete& erase) { Delete(form, erase.row, line); },
                   [&](const act::CompartmentDump&) { Dump(form); },
               },
               act);
}

// Ctrl+G where the main window has the focus, as a person opens it.
void CompartmentPlayer::Show(int line) {
    // The main window is activated first, so the shortcut is pressed where it takes effect.
    // Afterwards, a window that was not made or is not visible is a failure of the script line.
    hands_.activate(&program_.Form1(), line);
    hands_.press(KeyChord{"G", true, false, false});
    const TCompartmentForm* form = program_.Compartment().FormIfMade();
    if (!form || !form->isVisible()) throw ScriptFailure{line, "Ctrl+G did not open the window"};
}

// The field is picked by the position of its name in kCompartmentFields. The static_assert keeps
// the four edits and that list the same length.
void CompartmentPlayer::Set(TCompartmentForm& form, const act::CompartmentSet& set, int line) {
    RequireTypable(set.text, line);
    TEdit* const fields[] = {form.CompartmentName, form.GrossArea, form.DesignerValue,
                             form.DesignerReason};
    static_assert(std::size(fields) == kCompartmentFields.size());
    TEdit* edit = fields[IndexOf(kCompartmentFields, set.field)];
    hands_.focus(edit);
    // Ctrl+A selects the field's whole text, so the typing replaces it. When the text is empty,
    // Delete clears the selection instead, since typing nothing would change nothing.
    hands_.press(KeyChord{"A", true, false, false});
    if (set.text.empty()) {
        hands_.press(KeyChord{"Delete"});
    } else {
        hands_.type(set.text);
    }
}

void CompartmentPlayer::Cell(TCompartmentForm& form, const act::CompartmentCell& cell, int line) {
    const InventoryModel& model = form.Model();
    // Script rows count from 1, the model's from 0. A row equal to BlankRow, the blank last row,
    // is allowed, since typing there adds a row; only rows past it are refused.
    const int row = cell.row - 1;
    const int column = IndexOf(kCompartmentColumns, cell.column);
    if (row > model.BlankRow())
        throw ScriptFailure{line, "unknown row " + std::to_string(cell.row) +
                                      ": the inventory has " + RowCount(model) +
                                      " and a blank one"};
    if (column == InventoryModel::Unit && model.UnitIsFixed(row))
        throw ScriptFailure{line, "row " + std::to_string(cell.row) +
                                      " names a catalogue material, whose unit is fixed"};
    RequireTypable(cell.text, line);
    const auto* delegate = static_cast<const InventoryDelegate*>(form.Inventory->itemDelegate());
    // A column with choices is edited through a list. Its text must match one choice exactly
    // before anything is clicked, so a bad script line changes nothing.
    const QStringList choices = delegate->Choices(column);
    const QString text = FromUtf8(cell.text);
    if (!choices.isEmpty() && !choices.contains(text))
        throw ScriptFailure{line, "unknown choice " + Quoted(cell.text) + " for " + cell.column};
    ClickCell(form, row, column);
    if (!choices.isEmpty()) {
        hands_.press(KeyChord{"F2"});
        auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
        if (!box) throw ScriptFailure{line, "the cell opened no list of choices"};
        // F2 opens the cell's editor, which takes the focus, so the focused widget is the list
        // box. The item to click is found by the same exact, case-sensitive text the check above
        // used.
        PickItem(box, box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    if (cell.text.empty()) {
        // The edit opened with its text selected, deleted, and committed.
        hands_.press(KeyChord{"F2"});
        hands_.press(KeyChord{"Delete"});
    } else {
        // The first key starts the edit with itself.
        hands_.type(cell.text);
    }
    // Enter commits the edit in both branches above. Without it, the cell's text would stay in the
    // open editor.
    hands_.press(KeyChord{"Enter"});
}

void CompartmentPlayer::Delete(TCompartmentForm& form, int row, int line) {
    const InventoryModel& model = form.Model();
    // Rows count from 1 here too. The blank row can only be typed into, and rows past it do not
    // exist.
    if (row - 1 == model.BlankRow())
        throw ScriptFailure{line, "the blank last row cannot be deleted"};
    if (row - 1 > model.BlankRow())
        throw ScriptFailure{line, "unknown row " + std::to_string(row) + ": the inventory has " +
                                      RowCount(model) + " and a blank one"};
    // A click on the row's Material cell makes it the current row before DeleteRow is clicked.
    ClickCell(form, row - 1, InventoryModel::Material);
    QTest::mouseClick(form.DeleteRow, Qt::LeftButton);
}

void CompartmentPlayer::ClickCell(TCompartmentForm& form, int row, int column) {
    InventoryView* view = form.Inventory;
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(index).center());
}

// The list dropped with F4, and the item clicked in it.
void CompartmentPlayer::PickItem(QComboBox* box, int item) {
    hands_.focus(box);
    // The F4 key event goes straight to the box, which drops its list, so the item's place in that
    // list can then be looked up.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_F4, QString(), Qt::NoModifier);
    QAbstractItemView* list = box->view();
    const QModelIndex index = list->model()->index(item, 0);
    list->scrollTo(index);
    // An item may be wider than a narrow list; its middle then lies outside.
    const QPoint middle(list->viewport()->width() / 2, list->visualRect(index).center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

// A click on the button's round or square, which a short caption ("I")
// may leave outside the button's middle.
void CompartmentPlayer::ClickIndicator(QWidget* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle::SubElement indicator = qobject_cast<QRadioButton*>(button)
                                             ? QStyle::SE_RadioButtonIndicator
                                             : QStyle::SE_CheckBoxIndicator;
    // The style gives where it draws the indicator in this button, and the click goes to its
    // centre.
    const QRect at = button->style()->subElementRect(indicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at.center());
}

// The lines a file would hold, read from what the window shows (its fields,
// the table's cells and the figure boxes), then the message line, which a
// file does not keep.
void CompartmentPlayer::Dump(TCompartmentForm& form) {
    // The snapshot starts from the window's input and empty figures. Its row energies are read
    // from the filled rows only, 0 up to but not including BlankRow, so the blank row adds no
    // line.
    document::CompartmentSnapshot shown{form.Input(), {}};
    const InventoryModel& model = form.Model();
    for (int row = 0; row < model.BlankRow(); ++row)
        shown.figures.rowEnergies.push_back(model.Text(row, InventoryModel::Energy));
    compartment::CompartmentFigures& figures = shown.figures.figures;
    const std::pair<std::string*, const TEdit*> boxes[] = {
        {&figures.totalEnergy, form.TotalEnergy},
        {&figures.fireLoad, form.FireLoad},
        {&figures.areaFactor, form.AreaFactor},
        {&figures.riskFactor, form.RiskFactor},
        {&figures.protectionFactor, form.ProtectionFactor},
        {&figures.designFireLoad, form.DesignFireLoad},
        {&figures.levelThreeClass, form.LevelThreeClass},
        {&figures.levelTwoClass, form.LevelTwoClass},
        {&figures.woodEquivalent, form.WoodEquivalent},
    };
    // Each figure is copied from the text its box shows, not computed again. The dump therefore
    // matches what a person sees.
    for (const auto& [figure, box] : boxes) *figure = box->Text();
    for (const std::string& line : document::CompartmentLines(shown)) hands_.print(line);
    // The message line is printed last, after the file's lines, because a file does not keep it.
    hands_.print("compartment message " + Quoted(form.Message->text().toStdString()));
}

}  // namespace replay
