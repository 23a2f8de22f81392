// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/soak/SoakActions.h"

namespace soak {

struct Failure {
    std::size_t step;  // the first step that failed (steps.size() when at exit)
    std::string message;
};

struct Minimised {
    std::vector<Step> steps;
    Failure failure;
};

// Removes steps while the script still fails, halving the pieces it tries
// to remove down to single steps (delta debugging on the complement), within
// a budget of runs. `fails` plays a script and says how it failed.
//   Minimise(1000 steps where step 3 and step 700 together fail) -> those 2 steps
Minimised Minimise(std::vector<Step> steps,
                   const std::function<std::optional<Failure>(const std::vector<Step>&)>& fails,
                   int budget = 200);

}  // namespace soak
