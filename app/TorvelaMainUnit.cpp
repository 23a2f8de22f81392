// SPDX-License-Identifier: MIT
#include "app/TorvelaMainUnit.h"

#include <filesystem>

#include "app/ItemLists.h"
#include "app/QuendraAboutUnit.h"
#include "classification/Classification.h"
#include "fireload/Fireload.h"

using namespace fireload;
using namespace classification;

namespace {

// Every handler the layout names, under that name.
constexpr TForm::NamedHandler<TForm1> kHandlers[] = {
    {"ComboBox1Change", &TForm1::ComboBox1Change},
    {"CheckListBox1ClickCheck", &TForm1::CheckListBox1ClickCheck},
    {"Edit3Change", &TForm1::Edit3Change},
    {"Edit4Change", &TForm1::Edit4Change},
    {"ComboBox2Change", &TForm1::ComboBox2Change},
    {"Edit5Change", &TForm1::Edit5Change},
    {"Button2Click", &TForm1::Button2Click},
    {"Button1Click", &TForm1::Button1Click},
    {"ComboBox3Change", &TForm1::ComboBox3Change},
    {"FormCreate", &TForm1::FormCreate},
};

}  // namespace

TForm1::TForm1(TApplication& application, NumberSeparators separators)
    : TForm(application), separators_(separators) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ApplyLayout(this, kHandlers);
    // Filled after the layout's fonts are set, so that the lists are not
    // laid out again for the new fonts.
    ComboBox1->SetItems(RoomUseItems());
    ComboBox3->SetItems(MaterialItems());
    CheckListBox1->SetItems(InfluenceFactorItems());
    ComboBox2->SetItems(CharacteristicItems());
    RunCreateEvent();
}

void TForm1::ComboBox1Change(QObject*) {
    const std::string use = ComboBox1->Text();
    if (use.empty()) {
        WriteFireLoad("");
        return;
    }
    // ComboBox3 first: emptying Edit7 and Edit8 runs ComboBox3Change, which
    // would empty the use just chosen if a material were still named.
    ComboBox3->SetText("");
    Edit7->SetText("");
    Edit8->SetText("");
    Label11->SetCaption(std::string(kQuantityCaption));
    const RoomUse* entry = FindRoomUse(use);
    // Decision: a room use without a fire load empties the fire load (docs/decisions.md)
    WriteFireLoad(entry ? RoomUseFireLoadText(*entry, separators_) : "");
}

void TForm1::ComboBox3Change(QObject*) {
    const std::string name = ComboBox3->Text();
    if (name.empty()) {
        WriteFireLoad("");
        return;
    }
    // Emptied before anything is computed, so that no room use's load stays
    // beside a material whose load is missing or fails. (ComboBox1's write
    // and Edit1's run nothing; Edit2's runs Edit4Change, for an empty load.)
    ComboBox1->SetText("");
    Edit2->SetText("");
    Edit1->SetText("");
    const Material* material = FindMaterial(name);
    if (!material) return;
    Label11->SetCaption(std::string(material->unitCaption));
    WriteFireLoad(MaterialFireLoadText(*material, Edit7->Text(), Edit8->Text(), separators_));
}

// The wood equivalent comes from the fire load as Edit1 shows it, rounded.
void TForm1::WriteFireLoad(const std::string& fireLoad) {
    Edit1->SetText(fireLoad);
    Edit2->SetText(WoodLoadText(Edit1->Text(), separators_));
}

void TForm1::CheckListBox1ClickCheck(QObject*) {
    FactorTicks ticked;
    for (int factor = 0; factor < kFactorCount; ++factor)
        ticked[factor] = CheckListBox1->Checked(factor);
    // The sum first, even of no factor: with nothing ticked the chain runs
    // once for a zero index, then the index empties and clears it.
    Edit3->SetText(NumberToText(EvaluationIndex(ticked), separators_));
    Edit3->SetText(EvaluationIndexText(ticked, separators_));
}

void TForm1::Edit3Change(QObject*) {
    Edit4->SetText(ReductionCoefficientText(Edit3->Text(), separators_));
}

void TForm1::Edit4Change(QObject*) {
    Edit5->SetText(RoomClassText(Edit2->Text(), Edit4->Text(), separators_));
}

void TForm1::ComboBox2Change(QObject*) {
    WriteDesignation();
}

void TForm1::Edit5Change(QObject*) {
    WriteDesignation();
}

void TForm1::WriteDesignation() {
    Edit6->SetText(DesignationText(ComboBox2->Text(), Edit5->Text(), separators_));
}

void TForm1::Button2Click(QObject*) {
    Close();
}

TQuendraAboutForm& TForm1::AboutForm() {
    if (!QuendraAboutForm) {
        QuendraAboutForm = new TQuendraAboutForm(Application(), this);
        QuendraAboutForm->hide();
    }
    return *QuendraAboutForm;
}

void TForm1::Button1Click(QObject*) {
    AboutForm().ShowModal();
}

void TForm1::FormCreate(QObject*) {
    std::error_code error;
    const std::filesystem::path clip("Fuoco.avi");
    const bool clipExists =
        std::filesystem::exists(clip, error) && !std::filesystem::is_directory(clip, error);
    if (clipExists) {
        Animate1->setFileName("Fuoco.avi");
        Animate1->SetActive(true);
        Animate1->show();
        Image1->hide();
    } else {
        Animate1->hide();
        Image1->show();
    }
}
