// SPDX-License-Identifier: MIT
#include "tools/soak/Minimise.h"

#include <algorithm>

namespace soak {

Minimised Minimise(std::vector<Step> steps,
                   const std::function<std::optional<Failure>(const std::vector<Step>&)>& fails,
                   int budget) {
    // The whole script is played once first. If it no longer fails, there is nothing to cut, so it
    // comes back unchanged with a placeholder failure at step 0.
    std::optional<Failure> failure = fails(steps);
    if (!failure) return {std::move(steps), Failure{0, "the failure did not come back"}};
    std::size_t pieces = 2;
    while (budget > 0 && steps.size() > 1) {
        // Ceiling division, so the pieces cover every step. For example, 10 steps in 3 pieces
        // gives a size of 4, with pieces starting at 0, 4 and 8, the last one holding 2 steps.
        const std::size_t size = (steps.size() + pieces - 1) / pieces;
        bool removed = false;
        for (std::size_t start = 0; start < steps.size() && budget > 0; start += size) {
            std::vector<Step> candidate(steps.begin(),
                                        steps.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(steps.size(), start + size);
            candidate.insert(candidate.end(), steps.begin() + static_cast<std::ptrdiff_t>(end),
                             steps.end());
            // Every replay costs one run of the budget, even one that does not fail, so the loop
            // can stop partway through a pass.
            --budget;
            if (auto again = fails(candidate)) {
                // Keep only what leads up to the failure.
                candidate.resize(std::min(candidate.size(), again->step + 1));
                steps = std::move(candidate);
                failure = again;
                removed = true;
                break;
            }
        }
        // After a cut, a coarser split of the shorter script is tried. When even single steps
        // cannot go, the script is minimal. Otherwise the pieces double, capped at one step each.
        if (removed) {
            pieces = std::max<std::size_t>(2, pieces - 1);
        } else if (size == 1) {
            break;
        } else {
            pieces = std::min(steps.size(), pieces * 2);
        }
    }
    return {std::move(steps), *failure};
}

}  // namespace soak
