// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <string>
#include <vector>

#include "compartment/InventoryRow.h"
#include "fireload/NumberSeparators.h"

// The inventory of the design fire load's window as its table shows it: the
// texts of each row, and the core's evaluation of each (compartment::EvaluateRow),
// kept so that a cell edited is followed by that row's evaluation alone. The
// model holds texts and asks the core for every figure; it computes nothing.
//
// The table shows one blank row after the rows: a cell committed there with
// a text makes it a row (unit kg, m 1,00, ψ 1), and a new blank row follows.
// A material committed with a text that is exactly a catalogue name fills the
// row's unit and H (compartment::CatalogueRow) and fixes the unit, which is
// then not editable; any other name leaves both as they are, the designer's.
class InventoryModel : public QAbstractTableModel {
public:
    enum Column : int { Material, Quantity, Unit, Heat, Combustion, Limitation, Energy };
    static constexpr int kColumns = Energy + 1;

    explicit InventoryModel(fireload::NumberSeparators separators, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The edit role's text committed to the cell, as SetCell.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The rows, without the blank last one, and their evaluations.
    const std::vector<compartment::InventoryRowTexts>& Rows() const { return rows_; }
    const std::vector<compartment::RowEvaluation>& Evaluations() const { return evaluations_; }
    // The number of the blank last row, counted from 0: the number of rows.
    int BlankRow() const { return static_cast<int>(rows_.size()); }
    // The cell's text as shown ("" for the blank row; the energy for Energy).
    std::string Text(int row, Column column) const;
    // Whether the row names a catalogue material, whose unit is the catalogue's.
    bool UnitIsFixed(int row) const;

    // Commits `text` to a cell, as the user's edit does; true when the table
    // changed. Nothing changes for the energy, a fixed unit, a row out of the
    // table, or an empty text in the blank row; a text equal to the cell's
    // changes nothing either (a catalogue name committed again leaves the H
    // retyped since as it is).
    //   SetCell(0, Material, "Abiti") on a new row -> "Abiti" "" "kg" "21,00" "1,00" "1"
    bool SetCell(int row, Column column, const std::string& text);
    // Deletes a row of the table (not the blank last one); true when deleted.
    bool DeleteRow(int row);
    // Puts the rows of an opened calculation in place, each evaluated.
    void PutRows(std::vector<compartment::InventoryRowTexts> rows);

    // Told once after each change of the rows' texts.
    void SetChangeObserver(std::function<void()> observer) { observer_ = std::move(observer); }

private:
    void Evaluate(int row);

    const fireload::NumberSeparators separators_;
    std::vector<compartment::InventoryRowTexts> rows_;
    std::vector<compartment::RowEvaluation> evaluations_;
    std::function<void()> observer_;
};
