// SPDX-License-Identifier: MIT
#include "app/CompartmentUnit.h"

#include <QButtonGroup>
#include <algorithm>

#include "app/InventoryDelegate.h"
#include "app/InventoryModel.h"
#include "compartment/CodeTables.h"
#include "compartment/ExactText.h"
#include "compartment/LoadSource.h"
#include "widgets/MessageBox.h"
#include "widgets/Utf8.h"

namespace {

// Every handler the layout names, under that name.
constexpr TForm::NamedHandler<TCompartmentForm> kHandlers[] = {
    {"FieldChange", &TCompartmentForm::FieldChange},
    {"DeleteRowClick", &TCompartmentForm::DeleteRowClick},
    {"CloseButtonClick", &TCompartmentForm::CloseButtonClick},
};

// "δn7 (0,90) Gestione della sicurezza ...", the digits after δn the
// measure's Alt key where it has one.
QString MeasureText(const compartment::ProtectionMeasure& measure,
                    fireload::NumberSeparators separators, bool withAltKey) {
    // With the Alt key, the last digit gets the "&". For example, 7 gives "&7", so the text reads
    // δn&7 and Alt+7 toggles it, while 10 gives "1&0".
    const std::string number = std::to_string(measure.number);
    const std::string shown =
        withAltKey ? number.substr(0, number.size() - 1) + "&" + number.back() : number;
    return FromUtf8("δn" + shown + " (" +
                    compartment::ScaledText(measure.factorHundredths, 2, separators) + ") " +
                    std::string(measure.label));
}

}  // namespace

// The order matters: the widgets exist only after setupUi, and the choices are connected only
// after the lists are filled, because filling an empty combo box changes its current index. A
// single Recompute at the end shows the first figures.
TCompartmentForm::TCompartmentForm(TApplication& application, fireload::NumberSeparators separators,
                                   QWidget* parent)
    : TForm(application, parent),
      separators_(separators),
      model_(new InventoryModel(separators, this)),
      risks_(new QButtonGroup(this)) {
    setupUi(this);
    // The maximize button is left out, matching the fixed size set below.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The order of measures_ is the order of fields.measures, and the order of the table entries
    // from kFirstOtherMeasure onwards.
    measures_ = {Measure7, Measure8, Measure9, Measure10};
    FillFromTheTables();
    Inventory->setModel(model_);
    Inventory->setItemDelegate(new InventoryDelegate(separators, Inventory));
    ApplyLayout(this, kHandlers);
    // Fixed at the size the layout's scaling gave it, as the main window.
    setFixedSize(size());
    ConnectChoices();
    Recompute();
}

TCompartmentForm::~TCompartmentForm() = default;

// The lists' items, the measures' labels and the help come from the Code's
// tables, each defined once in the core.
void TCompartmentForm::FillFromTheTables() {
    const std::array<QAbstractButton*, 3> buttons = {RiskI, RiskII, RiskIII};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Each button's id is its index in RiskClasses, so checkedId reads back as that index, or
        // -1 when no button is checked.
        risks_->addButton(buttons[i], static_cast<int>(i));
        buttons[i]->setToolTip(FromUtf8(compartment::RiskClasses[i].description));
        buttons[i]->setAccessibleDescription(FromUtf8(compartment::RiskClasses[i].description));
    }
    const QString protection = FromUtf8(compartment::Citation(compartment::kProtectionFactorTable));
    // "Nessuno" sits at index 0, so index n shows table measure n; Fields stores the index itself
    // as fireControl.
    FireControl->addItem(QStringLiteral("Nessuno"));
    for (int n = 1; n <= compartment::kFireControlChoices; ++n)
        FireControl->addItem(
            MeasureText(compartment::ProtectionMeasures[n - 1], separators_, false));
    FireControl->setToolTip(protection);
    for (std::size_t i = 0; i < measures_.size(); ++i) {
        // The table is numbered from 1, hence the -1. Checkbox i shows measure kFirstOtherMeasure
        // + i.
        const compartment::ProtectionMeasure& measure =
            compartment::ProtectionMeasures[compartment::kFirstOtherMeasure - 1 + i];
        measures_[i]->setText(MeasureText(measure, separators_, true));
        measures_[i]->setToolTip(protection);
    }
    // The items follow LoadSourceChoices, so currentIndex indexes that table in both Fields and
    // PutInput.
    for (const compartment::LoadSourceChoice& choice : compartment::LoadSourceChoices)
        LoadSource->addItem(FromUtf8(choice.caption));
    LoadSource->setToolTip(FromUtf8(compartment::Citation(compartment::kActivityTable)));
    const std::pair<QWidget*, const compartment::CodeTable*> cited[] = {
        {AreaFactor, &compartment::kAreaFactorTable},
        {RiskFactor, &compartment::kRiskFactorTable},
        {ProtectionFactor, &compartment::kProtectionFactorTable},
        {LevelThreeClass, &compartment::kClassTable},
    };
    for (const auto& [field, table] : cited) field->setToolTip(FromUtf8(Citation(*table)));
    LevelTwoNote->setText(FromUtf8(compartment::kLevelTwoNote));
    NotCovered->setText(FromUtf8(compartment::kNotCovered));
}

void TCompartmentForm::ConnectChoices() {
    connect(risks_, &QButtonGroup::idClicked, this, [this] {
        // A click picks a listed class, so any unlisted name kept from a file is dropped.
        unlistedRisk_.clear();
        Recompute();
    });
    connect(LoadSource, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
    connect(FireControl, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
    for (QCheckBox* measure : measures_)
        connect(measure, &QCheckBox::toggled, this, [this] { Recompute(); });
    // Edits to the inventory recompute the figures through the model's observer.
    model_->SetChangeObserver([this] { Recompute(); });
}

QAbstractButton* TCompartmentForm::RiskButton(std::size_t riskClass) const {
    return risks_->button(static_cast<int>(riskClass));
}

std::string TCompartmentForm::RiskClass() const {
    const int checked = risks_->checkedId();
    // With no button checked, the name kept from the last PutInput is returned, possibly empty, so
    // a class no button has survives a round trip.
    if (checked < 0) return unlistedRisk_;
    return std::string(compartment::RiskClasses[static_cast<std::size_t>(checked)].name);
}

compartment::CompartmentFields TCompartmentForm::Fields() const {
    compartment::CompartmentFields fields;
    fields.name = CompartmentName->Text();
    fields.area = GrossArea->Text();
    fields.riskClass = RiskClass();
    fields.source =
        compartment::LoadSourceChoices[static_cast<std::size_t>(LoadSource->currentIndex())].source;
    fields.designerValue = DesignerValue->Text();
    fields.designerReason = DesignerReason->Text();
    fields.fireControl = FireControl->currentIndex();
    for (std::size_t i = 0; i < measures_.size(); ++i)
        fields.measures[i] = measures_[i]->isChecked();
    return fields;
}

compartment::CompartmentInput TCompartmentForm::Input() const {
    return {Fields(), model_->Rows()};
}

bool TCompartmentForm::Shows(const compartment::CompartmentInput& input) const {
    // Holds uses this to compare fields and rows against the settled input for the modified mark.
    return Fields() == input.fields && model_->Rows() == input.rows;
}

document::CompartmentSnapshot TCompartmentForm::Snapshot() const {
    // The row energies are the evaluated rows' texts in row order. The figures are those of the
    // last Recompute.
    document::CompartmentSnapshot snapshot{Input(), {}};
    snapshot.figures.rowEnergies.reserve(model_->Evaluations().size());
    for (const compartment::RowEvaluation& row : model_->Evaluations())
        snapshot.figures.rowEnergies.push_back(row.energyText);
    snapshot.figures.figures = figures_;
    return snapshot;
}

void TCompartmentForm::PutInput(const compartment::CompartmentInput& input) {
    // While putting_ is set, the signals fired by each write below return early from Recompute.
    // The single Recompute at the end computes the figures and notifies the observer once.
    putting_ = true;
    const compartment::CompartmentFields& fields = input.fields;
    CompartmentName->PutText(fields.name);
    GrossArea->PutText(fields.area);
    DesignerValue->PutText(fields.designerValue);
    DesignerReason->PutText(fields.designerReason);
    // An exclusive group keeps one button checked; none is checked only
    // while it is not exclusive.
    risks_->setExclusive(false);
    for (std::size_t i = 0; i < compartment::RiskClasses.size(); ++i)
        RiskButton(i)->setChecked(compartment::RiskClasses[i].name == fields.riskClass);
    risks_->setExclusive(true);
    // When fields.riskClass is a name no button has, no button ends up checked, and the name is
    // kept for RiskClass.
    unlistedRisk_ = risks_->checkedId() < 0 ? fields.riskClass : std::string();
    // The index is the distance of ChoiceOf's entry from the start of LoadSourceChoices, so
    // ChoiceOf must return an element of that table.
    LoadSource->setCurrentIndex(static_cast<int>(&compartment::ChoiceOf(fields.source) -
                                                 compartment::LoadSourceChoices.data()));
    // The clamp keeps the index within the list: -1 becomes 0 ("Nessuno"), and anything above
    // kFireControlChoices becomes the last measure.
    FireControl->setCurrentIndex(
        std::clamp(fields.fireControl, 0, compartment::kFireControlChoices));
    for (std::size_t i = 0; i < measures_.size(); ++i) measures_[i]->setChecked(fields.measures[i]);
    model_->PutRows(input.rows);
    putting_ = false;
    Recompute();
}

void TCompartmentForm::FieldChange(QObject*) {
    Recompute();
}

void TCompartmentForm::DeleteRowClick(QObject*) {
    Inventory->DeleteCurrentRow();
}

void TCompartmentForm::CloseButtonClick(QObject*) {
    Close();
}

// Decision: the compartment's figures are always computed from its texts (docs/decisions.md)
void TCompartmentForm::Recompute() {
    // This runs on every change in the window. The figures always come from the current fields and
    // row evaluations, never from stored values.
    if (putting_) return;
    figures_ = compartment::ComputeFigures(Fields(), model_->Evaluations(), separators_);
    ShowFigures();
    ShowRiskDescription();
    // The observer is told last, after the labels show the new figures. Through
    // CalculationCompartment it reaches the owner's change mark.
    if (observer_) observer_();
}

void TCompartmentForm::ShowFigures() {
    TotalEnergy->SetText(figures_.totalEnergy);
    FireLoad->SetText(figures_.fireLoad);
    AreaFactor->SetText(figures_.areaFactor);
    RiskFactor->SetText(figures_.riskFactor);
    ProtectionFactor->SetText(figures_.protectionFactor);
    DesignFireLoad->SetText(figures_.designFireLoad);
    LevelThreeClass->SetText(figures_.levelThreeClass);
    LevelTwoClass->SetText(figures_.levelTwoClass);
    WoodEquivalent->SetText(figures_.woodEquivalent);
    Message->setText(FromUtf8(MessageLineText(figures_.message)));
}

void TCompartmentForm::ShowRiskDescription() {
    const int checked = risks_->checkedId();
    std::string description;
    // A checked button describes its own class; with none checked, including an unlisted name, the
    // summary of all three classes is shown.
    if (checked >= 0) {
        const compartment::RiskClass& risk =
            compartment::RiskClasses[static_cast<std::size_t>(checked)];
        description =
            "Classe " + std::string(risk.name) + ": " + std::string(risk.description) + ".";
    } else {
        description = "I: rischio di incendio basso; II: moderato; III: alto.";
    }
    RiskDescription->setText(FromUtf8(description));
}
