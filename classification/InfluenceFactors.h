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

// The points factor `factor` scores when ticked together with the others
// ticked: the index is the sum of these over the ticked factors. Items 25 to
// 34 score less where items 23, 24 or 25 are ticked.
//   FactorPoints({27}, 27)     -> -12     FactorPoints({25, 27}, 27) -> -3
//   FactorPoints({}, 0)        -> 0       FactorPoints({}, 5)        -> 20
int FactorPoints(const FactorTicks& ticked, int factor);

// Factors that describe one property of the room, of which one only applies
// (one eaves height, one distance, ...). The list lets several be ticked,
// and the index then counts them all.
struct FactorTheme {
    std::string_view name;  // "altezza di gronda"
    int first;              // the theme's first factor
    int last;               // and its last, inclusive
};
extern const std::array<FactorTheme, 5> ExclusiveFactorThemes;

}  // namespace classification
