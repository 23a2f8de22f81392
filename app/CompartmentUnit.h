// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>
#include <string>

#include "compartment/DesignFireLoad.h"
#include "document/CompartmentSnapshot.h"
#include "fireload/NumberSeparators.h"
#include "ui_CompartmentUnit.h"
#include "widgets/TForm.h"

class InventoryModel;
class QButtonGroup;
class QCheckBox;

// The window "Carico d'incendio di progetto": the compartment's texts and
// choices, its inventory (InventoryModel, edited in InventoryView), and the
// figures the core computes from them (compartment::ComputeFigures over the
// rows' kept evaluations), with the first problem in one line under them.
// Every change recomputes at once; the window never shows a figure that its
// texts do not give. It is not modal, and closing it only hides it.
//
//   CompartmentName, GrossArea     the name (free text) and A, m²
//   RiskI, RiskII, RiskIII         the risk class; none at the start
//   FireControl                    none, or δn1 to δn6
//   Measure7 to Measure10          δn7 to δn10
//   LoadSource                     the inventory, an activity, or the designer's value
//   DesignerValue, DesignerReason  q_f stated by the designer, and why
//   Inventory                      the materials' table
//   TotalEnergy ... WoodEquivalent the figures (read-only), Message the problem
class TCompartmentForm : public TForm, public Ui::TCompartmentForm {
public:
    TCompartmentForm(TApplication& application, fireload::NumberSeparators separators,
                     QWidget* parent = nullptr);
    ~TCompartmentForm() override;

    // What the window shows: every field, and the rows but the blank last one.
    compartment::CompartmentFields Fields() const;
    compartment::CompartmentInput Input() const;
    // Whether the window shows exactly that input (compared in place).
    bool Shows(const compartment::CompartmentInput& input) const;
    // The input with the figures the window shows, which are those
    // document::Computed gives for it.
    document::CompartmentSnapshot Snapshot() const;
    // Puts a calculation's compartment in place, its figures computed once
    // it all is; the window's place, focus and visibility stay as they are.
    void PutInput(const compartment::CompartmentInput& input);

    InventoryModel& Model() const { return *model_; }
    // The measures' check boxes, δn7 first.
    const std::array<QCheckBox*, compartment::kOtherMeasures>& Measures() const {
        return measures_;
    }
    // The risk classes' buttons, in the order of compartment::RiskClasses.
    QAbstractButton* RiskButton(std::size_t riskClass) const;

    // Told once after every change of what the window shows.
    void SetChangeObserver(std::function<void()> observer) { observer_ = std::move(observer); }

    void FieldChange(QObject* Sender);
    void DeleteRowClick(QObject* Sender);
    void CloseButtonClick(QObject* Sender);

private:
    void FillFromTheTables();
    void ConnectChoices();
    std::string RiskClass() const;
    void Recompute();
    void ShowFigures();
    void ShowRiskDescription();

    const fireload::NumberSeparators separators_;
    InventoryModel* model_;
    QButtonGroup* risks_;
    std::array<QCheckBox*, compartment::kOtherMeasures> measures_;
    // A risk class that no button stands for (a file's "IV"), kept as the
    // window's text until a button is clicked.
    std::string unlistedRisk_;
    compartment::CompartmentFigures figures_;
    bool putting_ = false;
    std::function<void()> observer_;
};
