// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fireload/NumberSeparators.h"
#include "tools/soak/WindowDump.h"

// What the main window must show after every action, whatever came before,
// computed from the calculations themselves (fireload, classification) and
// the texts the window shows:
//   - Edit1 and Edit2 are empty together; Edit2 is the wood equivalent of
//     Edit1 as displayed;
//   - Edit1 follows its route: at most one of ComboBox1 and ComboBox3 holds
//     text; beside a room use it shows that use's fire load or nothing (a
//     quantity or an area typed later empties it), beside a material the
//     load of the quantity and area shown or nothing (they are missing or
//     cannot be computed, or ComboBox1 was emptied again); with neither,
//     nothing;
//   - Edit3 is the index of the ticked factors, empty when none is ticked;
//   - Edit4 the coefficient of Edit3, empty when Edit3 is;
//   - Edit5 the class from Edit2 and Edit4, empty when either is;
//   - Edit6 the designation of Edit5 and ComboBox2, empty when either is
//     empty or ComboBox2 is no characteristic;
//   - besides, the program's own figure check (document/FigureCheck.h) finds
//     nothing in the window, as it must in any window the program filled in.
// The error boxes an action raised must be the material route's, after an
// action on it, and a conversion's must quote the quantity or the area as
// typed, when it is no number (or a number's digits beyond every range).
namespace soak {

// The first broken invariant, as a sentence naming the texts; nothing when
// all hold. `control` is the control the step acted on.
std::optional<std::string> BrokenInvariant(const StepOutput& step, std::string_view control,
                                           fireload::NumberSeparators separators);

}  // namespace soak
