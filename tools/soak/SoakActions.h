// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fireload/NumberSeparators.h"

// Random but realistic use of the main window, as calcolo-replay script
// lines. A person picks and types room uses and materials (completing in
// either letter case), types quantities and areas (sound figures in the
// locale's separators, junk, zero, huge and minute numbers), deletes,
// pastes and clears, ticks and unticks factors, picks and types
// characteristics, and now and then opens and closes the About dialog.
namespace soak {

// One user action: the script lines it takes (an About episode takes
// several) and the control it acts on, so that an error box can be traced to
// the route that may raise one.
struct Step {
    std::vector<std::string> lines;
    std::string control;
};

class ActionGenerator {
public:
    ActionGenerator(std::uint64_t seed, std::uint64_t chunk, fireload::NumberSeparators separators);

    Step Next();

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool OneIn(int n) { return Below(n) == 0; }
    std::string Digits(int count);
    std::string Number();
    std::string NameTyped(std::string_view name);
    std::string Characteristic();
    Step Key();
    Step About();

    std::mt19937_64 random_;
    std::string decimal_;
    std::string thousands_;
};

// A script: each step's lines, each step followed by a dump.
std::string ScriptOf(const std::vector<Step>& steps);

}  // namespace soak
