// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bitset>
#include <string_view>

namespace classification {

inline constexpr int kFactorCount = 40;
using FactorTicks = std::bitset<kFactorCount>;

// The 40 influence factors in list order; every text begins with one blank,
// as the check list shows it.
extern const std::array<std::string_view, kFactorCount> InfluenceFactorTexts;

// The evaluation index: the sum of the points of the ticked factors, a whole
// number from -77 to 108. Items 25 to 34 score according to the current
// state of items 23, 24 and 25, whatever the order of ticking.
//   {27}          -> -12      {25, 27}          -> -18
//   {23,25,26,27} -> -30      {23, 32}          -> -29
//   all 40        -> 47       none              -> 0
int EvaluationIndex(const FactorTicks& ticked);

}  // namespace classification
