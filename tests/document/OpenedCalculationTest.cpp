// SPDX-License-Identifier: MIT
#include "document/OpenedCalculation.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/document/Snapshots.h"

namespace document {
namespace {

using fireload::kItalianSeparators;
using fireload::kPointSeparators;
using fireload::NumberSeparators;
using testing::AlberghiSnapshot;
using testing::Window;

// Each case opens a file under a current pair of separators and checks two things. One is the
// snapshot shown, with its figures rewritten to the current separators. The other is the list of
// disagreements, each made of a field, the file's figure as converted, and what computing gives.
TEST(OpenedUnder, ConvertsTheFiguresThenChecksThemUnderTheCurrentSeparators) {
    Snapshot edited = AlberghiSnapshot();
    edited.Edit5 = "16,00";
    // The Alberghi window under point separators. ComboBox2 is taken as it is, since its commas
    // are text and not figures.
    const Snapshot english = Window({{"ComboBox1", "Alberghi"},
                                     {"Edit1", "340.00"},
                                     {"Edit2", "18.40"},
                                     {"Edit3", "-12.00"},
                                     {"Edit4", "0.57"},
                                     {"Edit5", "10.49"},
                                     {"ComboBox2", AlberghiSnapshot().ComboBox2},
                                     {"Edit6", "REI 15"}},
                                    testing::Ticked({27}));
    Snapshot englishEdited = english;
    englishEdited.Edit5 = "16.00";
    // In the last case the file's Edit5 of 16,00 is kept in the snapshot, as 16.00, while
    // computing gives 10.49. Edit6 differs too: the file says REI 15 and computing says REI 30.
    const struct {
        const char* name;
        CalcoloFile file;
        NumberSeparators current;
        Snapshot snapshot;
        std::vector<Disagreement> disagreements;
    } cases[] = {
        {"same separators",
         {kItalianSeparators, AlberghiSnapshot()},
         kItalianSeparators,
         AlberghiSnapshot(),
         {}},
        {"Italian file, English locale",
         {kItalianSeparators, AlberghiSnapshot()},
         kPointSeparators,
         english,
         {}},
        {"English file, Italian locale",
         {kPointSeparators, english},
         kItalianSeparators,
         AlberghiSnapshot(),
         {}},
        {"a figure edited by hand",
         {kItalianSeparators, edited},
         kPointSeparators,
         englishEdited,
         {{"Edit5", "16.00", "10.49"}, {"Edit6", "REI 15", "REI 30"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedCalculation opened = OpenedUnder(c.file, c.current);
        EXPECT_EQ(opened.snapshot, c.snapshot);
        EXPECT_EQ(opened.disagreements, c.disagreements);
    }
}

// The compartment's window shows what its texts give: opening converts its
// numbers, tells the figures the file has otherwise, and keeps its own.
TEST(OpenedUnder, ChecksTheCompartmentAndShowsItsFiguresRecomputed) {
    // Row 1's 14.784, read under Italian separators, is 14784. Converted it shows as 14,784 and is
    // still reported against the recomputed 14,784.00, because the figures differ as text. qfd
    // 22,61 becomes 22.61 against 22.62. The compartment then ends equal to the point-separator
    // one, so its figures are replaced by the recomputed ones.
    Snapshot saved = AlberghiSnapshot();
    saved.compartment = testing::MagazzinoCompartment();
    saved.compartment.figures.figures.designFireLoad = "22,61";
    saved.compartment.figures.rowEnergies[0] = "14.784";
    const OpenedCalculation opened =
        OpenedUnder(CalcoloFile{kItalianSeparators, saved}, kPointSeparators);
    EXPECT_EQ(opened.disagreements,
              (std::vector<Disagreement>{{"compartment row 1", "14,784", "14,784.00"},
                                         {"compartment qfd", "22.61", "22.62"}}));
    EXPECT_EQ(opened.snapshot.compartment, testing::MagazzinoCompartment(kPointSeparators));
}

}  // namespace
}  // namespace document
