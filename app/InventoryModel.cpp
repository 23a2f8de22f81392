// SPDX-License-Identifier: MIT
#include "app/InventoryModel.h"

#include "compartment/CatalogueRow.h"
#include "compartment/InventoryChoices.h"
#include "fireload/MaterialCatalogue.h"
#include "widgets/Utf8.h"

namespace {

// One column's heading as headerData serves it: shown for the display role, spoken for the
// accessible text role (which the delegate uses to name a cell's editor), and help as the
// heading's tooltip.
struct ColumnHeading {
    const char* shown;
    const char* spoken;  // what a screen reader says of the column
    const char* help;
};

// Indexed by Column, so the headings must stay in the enum's order, from Material to Energy.
constexpr ColumnHeading kHeadings[InventoryModel::kColumns] = {
    {"Materiale", "Materiale", "Un materiale del catalogo o del progettista"},
    {"Quantità", "Quantità", "La quantità g, nell'unità della riga"},
    {"Unità", "Unità", "L'unità della quantità: kg, cad, mq, ml, mc"},
    {"H (MJ/unità)", "Potere calorifico H, MJ per unità",
     "Il potere calorifico inferiore H, in MJ per unità"},
    {"m", "Fattore m", "Il fattore di partecipazione alla combustione m"},
    {"ψ", "Fattore ψ", "Il fattore di limitazione della partecipazione alla combustione ψ"},
    {"Energia (MJ)", "Energia, MJ", "g · H · m · ψ"},
};

// What a choice's cell explains: when the choice applies.
template <typename Choices>
QVariant ChoiceHelp(const std::string& text, const Choices& choices,
                    fireload::NumberSeparators separators) {
    // The cell's text is matched against the choices with the window's separators; a text that
    // matches none gives an empty QVariant, so that cell has no tooltip.
    const compartment::FactorChoice* choice = compartment::ChoiceShown(text, choices, separators);
    if (!choice) return {};
    return FromUtf8(choice->description);
}

// The text of a cell of a row's texts (not the energy, which is computed).
template <typename Texts>
auto& CellText(Texts& row, InventoryModel::Column column) {
    // Returns a reference so that SetCell can assign through it. Limitation and Energy both fall
    // through to row.limitation, so callers must turn Energy away first, as Text and SetCell do.
    switch (column) {
        case InventoryModel::Material:
            return row.material;
        case InventoryModel::Quantity:
            return row.quantity;
        case InventoryModel::Unit:
            return row.unit;
        case InventoryModel::Heat:
            return row.heat;
        case InventoryModel::Combustion:
            return row.combustion;
        case InventoryModel::Limitation:
        case InventoryModel::Energy:
            break;
    }
    return row.limitation;
}

}  // namespace

InventoryModel::InventoryModel(fireload::NumberSeparators separators, QObject* parent)
    : QAbstractTableModel(parent), separators_(separators) {}

int InventoryModel::rowCount(const QModelIndex& parent) const {
    // One more than the rows, because the blank row is always counted: an empty inventory still
    // shows one row to type in.
    return parent.isValid() ? 0 : BlankRow() + 1;
}

int InventoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

std::string InventoryModel::Text(int row, Column column) const {
    // A row outside the table and the blank row both give an empty text.
    if (row < 0 || row >= BlankRow()) return {};
    // The energy is the kept evaluation's text, not one of the row's texts, so it is whatever the
    // last EvaluateRow of that row gave.
    if (column == Energy) return evaluations_[static_cast<std::size_t>(row)].energyText;
    return CellText(rows_[static_cast<std::size_t>(row)], column);
}

bool InventoryModel::UnitIsFixed(int row) const {
    // The unit is fixed only when FindMaterial finds the material's text in the catalogue; the
    // blank row and rows outside the table are never fixed.
    return row >= 0 && row < BlankRow() &&
           fireload::FindMaterial(rows_[static_cast<std::size_t>(row)].material) != nullptr;
}

QVariant InventoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    const auto column = static_cast<Column>(index.column());
    // Display and edit give the same text; tooltips are answered after the switch, and every other
    // role is empty.
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return FromUtf8(Text(row, column));
        case Qt::TextAlignmentRole:
            // Material is aligned left, the figures right, and the unit and the choices centred.
            if (column == Material) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
            if (column == Quantity || column == Heat || column == Energy)
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant(Qt::AlignHCenter | Qt::AlignVCenter);
        case Qt::ToolTipRole:
            break;
        default:
            return {};
    }
    // The blank row has no tooltips.
    if (row >= BlankRow()) return {};
    const compartment::InventoryRowTexts& texts = rows_[static_cast<std::size_t>(row)];
    const bool catalogue = UnitIsFixed(row);
    switch (column) {
        case Material:
            if (texts.material.empty()) return {};
            return catalogue ? QStringLiteral("Materiale del catalogo")
                             : QStringLiteral("Materiale del progettista");
        case Unit:
            return catalogue ? QStringLiteral("Unità del materiale del catalogo") : QVariant();
        case Heat:
            if (texts.heat.empty()) return {};
            // The label depends on the material and the H text together, as HeatIsCatalogues
            // judges them with the separators.
            return compartment::HeatIsCatalogues(texts.material, texts.heat, separators_)
                       ? QStringLiteral("Potere calorifico del catalogo")
                       : QStringLiteral("Potere calorifico del progettista");
        case Combustion:
            return ChoiceHelp(texts.combustion, compartment::CombustionChoices, separators_);
        case Limitation:
            return ChoiceHelp(texts.limitation, compartment::LimitationChoices, separators_);
        case Quantity:
        case Energy:
            break;
    }
    return {};
}

QVariant InventoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headings count from 1, and the blank row gets a number too.
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole) return section + 1;
        return {};
    }
    if (section < 0 || section >= kColumns) return {};
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromUtf8(kHeadings[section].shown);
        case Qt::AccessibleTextRole:
            return QString::fromUtf8(kHeadings[section].spoken);
        case Qt::ToolTipRole:
            return QString::fromUtf8(kHeadings[section].help);
        default:
            return {};
    }
}

Qt::ItemFlags InventoryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const auto column = static_cast<Column>(index.column());
    // Energy is never editable, and neither is a catalogue material's unit; SetCell refuses the
    // same cells.
    if (column == Energy || (column == Unit && UnitIsFixed(index.row()))) return shown;
    return shown | Qt::ItemIsEditable;
}

bool InventoryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the edit role is accepted, and the value's text goes on to SetCell as UTF-8.
    if (!index.isValid() || role != Qt::EditRole) return false;
    return SetCell(index.row(), static_cast<Column>(index.column()),
                   value.toString().toStdString());
}

bool InventoryModel::SetCell(int row, Column column, const std::string& text) {
    // A row equal to BlankRow is the blank row and is allowed; a row past it is refused, as are
    // Energy and any column outside the enum.
    if (row < 0 || row > BlankRow() || column < Material || column >= Energy) return false;
    if (column == Unit && UnitIsFixed(row)) return false;
    // An empty text would turn the blank row into an empty row, so it is refused.
    if (row == BlankRow()) {
        if (text.empty()) return false;
        // The blank row becomes a row, and a new blank one follows it.
        beginInsertRows(QModelIndex(), BlankRow() + 1, BlankRow() + 1);
        // The new row's defaults are an empty material, quantity and H, the first unit, and the
        // first choices of m and ψ written with the separators.
        rows_.push_back(
            {"", "", std::string(compartment::Units.front().name), "",
             compartment::ChoiceText(compartment::CombustionChoices.front(), separators_),
             compartment::ChoiceText(compartment::LimitationChoices.front(), separators_)});
        // Grows with rows_ so both vectors keep the same length; the new row is evaluated below,
        // once its cell is written.
        evaluations_.emplace_back();
        endInsertRows();
    } else if (Text(row, column) == text) {
        return false;
    }
    compartment::InventoryRowTexts& texts = rows_[static_cast<std::size_t>(row)];
    // The cell is written before the catalogue fill, so a catalogue name then sets the unit and H
    // over what was there.
    CellText(texts, column) = text;
    if (column == Material) {
        if (const auto fill = compartment::CatalogueRow(text, separators_)) {
            texts.unit = fill->unit->name;
            texts.heat = fill->heat;
        }
    }
    // Only this row is evaluated again; the other rows' evaluations stay as they are.
    Evaluate(row);
    // The whole row is reported, since a material can change its unit, H and energy at once.
    emit dataChanged(index(row, 0), index(row, kColumns - 1));
    if (observer_) observer_();
    return true;
}

bool InventoryModel::DeleteRow(int row) {
    // The blank row cannot be deleted, so the table always keeps one.
    if (row < 0 || row >= BlankRow()) return false;
    beginRemoveRows(QModelIndex(), row, row);
    // Both vectors are erased at the same index, so each evaluation stays beside its row.
    rows_.erase(rows_.begin() + row);
    evaluations_.erase(evaluations_.begin() + row);
    endRemoveRows();
    if (observer_) observer_();
    return true;
}

void InventoryModel::PutRows(std::vector<compartment::InventoryRowTexts> rows) {
    // A reset, since every row may change; each row is evaluated afresh, and the observer is told
    // even when the rows are the same as before.
    beginResetModel();
    rows_ = std::move(rows);
    evaluations_.clear();
    evaluations_.reserve(rows_.size());
    for (const compartment::InventoryRowTexts& texts : rows_)
        evaluations_.push_back(compartment::EvaluateRow(texts, separators_));
    endResetModel();
    if (observer_) observer_();
}

void InventoryModel::Evaluate(int row) {
    // The row must lie inside rows_; SetCell calls it only for the row it has just written.
    evaluations_[static_cast<std::size_t>(row)] =
        compartment::EvaluateRow(rows_[static_cast<std::size_t>(row)], separators_);
}
