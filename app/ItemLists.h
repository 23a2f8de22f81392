// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

// The item lists of the main window's lists, in list order, taken from the
// catalogues so that each list and its catalogue cannot disagree.
std::vector<std::string_view> RoomUseItems();
std::vector<std::string_view> MaterialItems();
std::vector<std::string_view> InfluenceFactorItems();
std::vector<std::string_view> CharacteristicItems();
