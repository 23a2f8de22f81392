// SPDX-License-Identifier: MIT
// The item lists of the main window as the program builds it at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/TorvelaMainUnit.h"

namespace {

// Copies the item texts in index order, converted to UTF-8 by toStdString, so they compare
// directly with the accented literals below.
std::vector<std::string> ItemsOf(const QComboBox& box) {
    std::vector<std::string> items;
    for (int item = 0; item < box.count(); ++item)
        items.push_back(box.itemText(item).toStdString());
    return items;
}

// Counterpart for the check list, reading each row's text through item().
std::vector<std::string> ItemsOf(const TCheckListBox& list) {
    std::vector<std::string> items;
    for (int item = 0; item < list.count(); ++item)
        items.push_back(list.item(item)->text().toStdString());
    return items;
}

// A fresh program is built for each test. The error presenter is installed before CreateForms, so
// any text passed to it while the forms are made is collected in errors_.
class MainWindowListsTest : public testing::Test {
protected:
    void SetUp() override {
        program_.Application().SetErrorPresenter(
            [this](const std::string& text) { errors_.push_back(text); });
        program_.CreateForms();
    }

    // Dereferences qApp, so the test binary must have created a QApplication before any fixture of
    // this class is built.
    Program program_{*qApp, "calcolo"};
    std::vector<std::string> errors_;
};

TEST_F(MainWindowListsTest, ListsHoldTheCataloguesInListOrder) {
    // Asserted first, so an error raised at start-up stops the test before the list checks.
    ASSERT_EQ(errors_, std::vector<std::string>{});
    TForm1& form = program_.Form1();

    const std::vector<std::string> roomUses = ItemsOf(*form.ComboBox1);
    // ASSERT rather than EXPECT, because the indexed reads below, up to index 214, rely on the
    // size holding.
    ASSERT_EQ(roomUses.size(), 338u);
    EXPECT_EQ(roomUses.front(), "Abiti, manifattura per");
    EXPECT_EQ(roomUses.back(), "Vulcanizzazione, laboratorio senza deposito");
    // The catalogue's order, which is not sorted within a letter.
    EXPECT_EQ(roomUses[1], "Abiti, magazzini di vendita");
    EXPECT_EQ(roomUses[3], "Accumulatori, fabbrica di");
    EXPECT_EQ(roomUses[9], "Alberghi della gioventù");
    // Listed although the catalogue gives them no fire load.
    EXPECT_EQ(roomUses[89], "Colori e vernici, vendita di");
    EXPECT_EQ(roomUses[214], "Officina meccanica, tornitura");

    const std::vector<std::string> materials = ItemsOf(*form.ComboBox3);
    // The material reads below go up to index 165, so the size is asserted before them.
    ASSERT_EQ(materials.size(), 237u);
    EXPECT_EQ(materials.front(), "Abiti");
    EXPECT_EQ(materials.back(), "Zucchero di canna");
    EXPECT_EQ(materials[1], "Abiti su stampelle, per metro lineare");
    // Not sorted either: "con" before "abiti".
    EXPECT_EQ(materials[18], "Armadio con classificatore e contenuto");
    EXPECT_EQ(materials[19], "Armadio abiti 2 ante con contenuto");
    EXPECT_EQ(materials[114], "Legno standard");
    EXPECT_EQ(materials[165], "Pianoforte");

    const std::vector<std::string> factors = ItemsOf(*form.CheckListBox1);
    // The factor reads below go up to index 34 of the 40 entries.
    ASSERT_EQ(factors.size(), 40u);
    EXPECT_EQ(factors.front(), " Altezza di gronda fino a 7 metri");
    EXPECT_EQ(factors.back(),
              " Difficoltà di accesso interno indipendente dall'altezza dell'edificio");
    // Every factor text has exactly one leading space: the first character is a space and the
    // second is not.
    for (const std::string& factor : factors) {
        EXPECT_EQ(factor.substr(0, 1), " ") << factor;
        EXPECT_NE(factor.substr(1, 1), " ") << factor;
    }
    // The position is the item number that scores: items 23, 24 and 25
    // lessen what the guard and hydrant items after them are worth.
    EXPECT_EQ(factors[23], " Squadra interna di Soccorso e impianto interno a idranti");
    EXPECT_EQ(factors[24], " Squadra interna di Soccorso e impianto interno a estintori");
    EXPECT_EQ(factors[25], " Presenza di impianto sprinkler");
    EXPECT_EQ(factors[27], " Guardiania con tel. ad avviso automatico e impianto int. a idranti");
    EXPECT_EQ(factors[34], " Presenza di estintori senza guardiania");

    // The three choices are compared whole, order included.
    EXPECT_EQ(ItemsOf(*form.ComboBox2),
              (std::vector<std::string>{
                  "Resistenza meccanica", "Resistenza meccanica e Tenuta a gas e fiamme",
                  "Resistenza meccanica, Tenuta a gas e fiamme, Isolamento termico"}));
}

// At start every list shows no text, no item selected, nothing ticked.
TEST_F(MainWindowListsTest, ListsStartWithNothingChosen) {
    TForm1& form = program_.Form1();
    // Each box's object name is streamed into its failure message so the failing box can be told
    // apart.
    for (TComboBox* box : {form.ComboBox1, form.ComboBox2, form.ComboBox3}) {
        EXPECT_EQ(box->Text(), "") << box->objectName().toStdString();
        EXPECT_EQ(box->ItemIndex(), -1) << box->objectName().toStdString();
    }
    // Here -1 is the check list's "no row selected". Its ticks are checked one row at a time
    // below.
    EXPECT_EQ(form.CheckListBox1->ItemIndex(), -1);
    for (int factor = 0; factor < form.CheckListBox1->count(); ++factor)
        EXPECT_FALSE(form.CheckListBox1->Checked(factor)) << "factor " << factor;
}

}  // namespace
