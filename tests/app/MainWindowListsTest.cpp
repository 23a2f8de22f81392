// SPDX-License-Identifier: MIT
// The item lists of the main window as the program builds it at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/TorvelaMainUnit.h"
#include "classification/Classification.h"
#include "fireload/Fireload.h"

namespace {

std::vector<std::string> ItemsOf(const QComboBox& box) {
    std::vector<std::string> items;
    for (int item = 0; item < box.count(); ++item)
        items.push_back(box.itemText(item).toStdString());
    return items;
}

std::vector<std::string> ItemsOf(const TCheckListBox& list) {
    std::vector<std::string> items;
    for (int item = 0; item < list.count(); ++item)
        items.push_back(list.item(item)->text().toStdString());
    return items;
}

template <typename Table, typename Name>
std::vector<std::string> NamesOf(const Table& table, Name name) {
    std::vector<std::string> names;
    for (const auto& entry : table) names.emplace_back(name(entry));
    return names;
}

class MainWindowListsTest : public testing::Test {
protected:
    void SetUp() override {
        program_.Application().SetErrorPresenter(
            [this](const std::string& text) { errors_.push_back(text); });
        program_.CreateForms();
    }

    Program program_{*qApp, "calcolo"};
    std::vector<std::string> errors_;
};

TEST_F(MainWindowListsTest, ListsHoldTheCataloguesInListOrder) {
    ASSERT_EQ(errors_, std::vector<std::string>{});
    TForm1& form = program_.Form1();

    const std::vector<std::string> roomUses = ItemsOf(*form.ComboBox1);
    ASSERT_EQ(roomUses.size(), 338u);
    EXPECT_EQ(roomUses.front(), "Abiti, manifattura per");
    EXPECT_EQ(roomUses.back(), "Vulcanizzazione, laboratorio senza deposito");
    EXPECT_EQ(roomUses,
              NamesOf(fireload::RoomUseCatalogue, [](const auto& use) { return use.name; }));

    const std::vector<std::string> materials = ItemsOf(*form.ComboBox3);
    ASSERT_EQ(materials.size(), 237u);
    EXPECT_EQ(materials.front(), "Abiti");
    EXPECT_EQ(materials.back(), "Zucchero di canna");
    EXPECT_EQ(materials, NamesOf(fireload::MaterialCatalogue,
                                 [](const auto& material) { return material.name; }));

    const std::vector<std::string> factors = ItemsOf(*form.CheckListBox1);
    ASSERT_EQ(factors.size(), 40u);
    EXPECT_EQ(factors.front(), " Altezza di gronda fino a 7 metri");
    EXPECT_EQ(factors.back(),
              " Difficoltà di accesso interno indipendente dall'altezza dell'edificio");
    for (const std::string& factor : factors) {
        EXPECT_EQ(factor.substr(0, 1), " ") << factor;
        EXPECT_NE(factor.substr(1, 1), " ") << factor;
    }
    EXPECT_EQ(factors,
              NamesOf(classification::InfluenceFactorTexts, [](auto text) { return text; }));

    EXPECT_EQ(ItemsOf(*form.ComboBox2),
              (std::vector<std::string>{
                  "Resistenza meccanica", "Resistenza meccanica e Tenuta a gas e fiamme",
                  "Resistenza meccanica, Tenuta a gas e fiamme, Isolamento termico"}));
}

// At start every list shows no text, no item selected, nothing ticked.
TEST_F(MainWindowListsTest, ListsStartWithNothingChosen) {
    TForm1& form = program_.Form1();
    for (TComboBox* box : {form.ComboBox1, form.ComboBox2, form.ComboBox3}) {
        EXPECT_EQ(box->Text(), "") << box->objectName().toStdString();
        EXPECT_EQ(box->ItemIndex(), -1) << box->objectName().toStdString();
    }
    EXPECT_EQ(form.CheckListBox1->ItemIndex(), -1);
    for (int factor = 0; factor < form.CheckListBox1->count(); ++factor)
        EXPECT_FALSE(form.CheckListBox1->Checked(factor)) << "factor " << factor;
}

}  // namespace
