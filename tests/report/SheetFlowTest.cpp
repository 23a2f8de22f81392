// SPDX-License-Identifier: MIT
// The sheet on paper when its texts are long or its sections many: a text
// of any length runs over pages whole, inside the body and never over the
// footer, and pages break where a reader expects them to. Read back with
// the boxes of pdftotext's words.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "report/PdfExport.h"
#include "report/SheetSections.h"
#include "tests/report/PdfText.h"

namespace report {
namespace {

using testing::PdfWord;

// A4 in points, and its body inside margins of 20 mm.
constexpr double kPageWidth = 595, kPageHeight = 842, kMargin = 72 * 20 / 25.4;
constexpr double kBodyTop = kMargin, kBodyBottom = kPageHeight - kMargin;
constexpr double kHair = 0.5;

// Words numbered from 0, "t0 t1 t2 ...", which pdftotext gives back one by one.
std::string Numbered(int count) {
    std::string text;
    for (int word = 0; word < count; ++word) text += (word ? " t" : "t") + std::to_string(word);
    return text;
}

// The number of a word of Numbered: "t12" -> 12; -1 for any other word.
int NumberOf(const std::string& word) {
    if (word.size() < 2 || word[0] != 't' ||
        !std::all_of(word.begin() + 1, word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoi(word.substr(1));
}

// One word without a break: "0123456789" over and over.
std::string Digits(std::size_t length) {
    std::string digits;
    while (digits.size() < length) digits += "0123456789";
    return digits.substr(0, length);
}

bool IsDigits(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool InBody(const PdfWord& word) {
    return word.yMax <= kBodyBottom + kHair;
}

class SheetFlowTest : public ::testing::Test {
protected:
    // The sheet's words, written to a PDF and read back.
    std::vector<PdfWord> Words(const Sheet& sheet) {
        const std::string path = dir_.filePath("foglio.pdf").toStdString();
        EXPECT_EQ(WritePdf(sheet, path), std::nullopt);
        return testing::PdfWords(path);
    }

    QTemporaryDir dir_;
};

Sheet WithBlocks(std::vector<Block> blocks) {
    return {"Foglio di prova", {{"File", "prova.calcolo"}}, {{"1. Prova", std::move(blocks)}}, ""};
}

struct LongText {
    const char* name;
    Block block;
    std::string text;                // Numbered words, or Digits
    const char* repeated = nullptr;  // a table's heading, again on every page
};

const std::string kWords = Numbered(10000);
const std::string kCellWords = Numbered(4700);
const std::string kNoteWords = Numbered(12000);
const std::string kFormulaWords = Numbered(8500);
const std::string kLongDigits = Digits(47000);
const std::string kCellDigits = Digits(34000);

const LongText kLongTexts[] = {
    {"Paragraph", Paragraph{kWords}, kWords},
    {"TableCell",
     Table{{{"Voce", Column::Align::Left}, {"Descrizione", Column::Align::Left}},
           {{"Destinazione d'uso", kCellWords}, {"Superficie", "50"}}},
     kCellWords, "Descrizione"},
    {"Note", Note{kNoteWords}, kNoteWords},
    {"FormulaSubstitution", Formula{"q = g × H ÷ A", "q = " + kFormulaWords}, kFormulaWords},
    {"WordWithoutABreak", Paragraph{kLongDigits}, kLongDigits},
    {"FigureWithoutABreak",
     Table{{{"Materiale", Column::Align::Left}, {"Quantità", Column::Align::Right}},
           {{"Carta", kCellDigits}}},
     kCellDigits, "Quantità"},
};

void PrintTo(const LongText& c, std::ostream* out) {
    *out << c.name;
}

class SheetLongText : public SheetFlowTest, public ::testing::WithParamInterface<LongText> {};

// Each about ten pages long: every word once and in order, inside the body
// on every page, and every page but the last filled to its foot.
TEST_P(SheetLongText, RunsOverPagesWholeInsideTheBody) {
    const LongText& c = GetParam();
    const bool numbered = NumberOf(c.text.substr(0, c.text.find(' '))) == 0;
    std::vector<int> numbers;
    std::string digits;
    std::map<int, double> foot;  // page -> the lowest of the text's words on it
    std::map<int, int> repeated;
    for (const PdfWord& word : Words(WithBlocks({c.block}))) {
        if (c.repeated && word.text == c.repeated) ++repeated[word.page];
        const int number = NumberOf(word.text);
        if (numbered && number >= 0)
            numbers.push_back(number);
        else if (!numbered && IsDigits(word.text) && InBody(word))  // not the page's number
            digits += word.text;
        else
            continue;
        foot[word.page] = std::max(foot[word.page], word.yMax);
        EXPECT_TRUE(word.yMin >= kBodyTop - kHair && word.yMax <= kBodyBottom + kHair &&
                    word.xMin >= kMargin - kHair && word.xMax <= kPageWidth - kMargin + kHair)
            << word.text << " on page " << word.page + 1 << " at " << word.xMin << "," << word.yMin
            << " - " << word.xMax << "," << word.yMax;
    }
    if (numbered) {
        std::vector<int> expected(
            static_cast<std::size_t>(std::count(c.text.begin(), c.text.end(), ' ') + 1));
        for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
        EXPECT_EQ(numbers, expected);
    } else {
        EXPECT_EQ(digits, c.text);
    }
    ASSERT_FALSE(foot.empty());
    EXPECT_GE(foot.size(), 8u);
    EXPECT_LE(foot.size(), 13u);
    for (auto page = foot.begin(); std::next(page) != foot.end(); ++page)
        EXPECT_GT(page->second, kBodyBottom - 45) << "page " << page->first + 1;
    if (c.repeated) {
        for (const auto& [page, lowest] : foot) EXPECT_EQ(repeated[page], 1) << "page " << page + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetLongText, ::testing::ValuesIn(kLongTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The same word `count` times.
std::string Repeated(const std::string& word, int count) {
    std::string text = word;
    for (int i = 1; i < count; ++i) text += " " + word;
    return text;
}

// Seven sections of a tenth of a page to most of one, and one longer than a
// page, then the place to sign: as `lead` grows, the headings, the tables
// and the place to sign come at every height of a page.
Sheet ManySections(int lead) {
    Sheet sheet{"Foglio di prova", {{"File", "prova.calcolo"}}, {}, ""};
    for (int s = 0; s < 8; ++s) {
        Section section{"Parte " + std::to_string(s + 1), {}};
        section.blocks.push_back(Paragraph{Repeated("testo", 12 + (s * 53 + lead) % 260)});
        const int rows = s == 4 ? 50 : 2 + (s * 5 + lead) % 14;
        section.blocks.push_back(LabelValueTable(std::vector<std::vector<std::string>>(
            static_cast<std::size_t>(rows), {"voce", "valore"})));
        section.blocks.push_back(Formula{"x = a + b", "x = 1 + 2 = 3"});
        section.blocks.push_back(LabelValueTable({{"risultato", "3"}}, true));
        sheet.sections.push_back(std::move(section));
    }
    sheet.sections.push_back({"", {Signature{"Il tecnico", {}}}});
    return sheet;
}

class SheetPageBreaks : public SheetFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(SheetPageBreaks, KeepHeadingsAndTheSignatureWithTextAndLeaveNoPageHalfEmpty) {
    std::vector<PdfWord> body = Words(ManySections(GetParam()));
    std::erase_if(body, [](const PdfWord& word) { return !InBody(word); });
    ASSERT_FALSE(body.empty());
    const auto any = [&](auto&& holds) { return std::any_of(body.begin(), body.end(), holds); };
    for (const PdfWord& word : body) {
        if (word.text == "Parte") {
            EXPECT_TRUE(any([&](const PdfWord& v) {
                return v.page == word.page && v.yMin > word.yMax;
            })) << "a heading last on page "
                << word.page + 1;
        }
        if (word.text == "tecnico") {
            EXPECT_TRUE(any([&](const PdfWord& v) {
                return v.page == word.page && v.yMax < word.yMin && v.text != "Il";
            })) << "the place to sign alone on page "
                << word.page + 1;
        }
    }
    // No page is left more than half blank, the section that follows having
    // fitted on it or run on from it.
    std::map<int, double> foot;
    for (const PdfWord& word : body) foot[word.page] = std::max(foot[word.page], word.yMax);
    for (auto page = foot.begin(); std::next(page) != foot.end(); ++page)
        EXPECT_GT(page->second, (kBodyTop + kBodyBottom) / 2) << "page " << page->first + 1;
}

INSTANTIATE_TEST_SUITE_P(Leads, SheetPageBreaks, ::testing::Range(0, 120, 8));

}  // namespace
}  // namespace report
