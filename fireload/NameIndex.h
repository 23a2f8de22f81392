// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// The exact lookup of a catalogue entry by its name. The compiler sorts
// pointers to the entries by name once; a lookup, which runs on every
// keystroke in a combo box, bisects them without allocating.
namespace fireload {

template <typename Entry, std::size_t Size>
using NameIndex = std::array<const Entry*, Size>;

template <typename Entry, std::size_t Size>
constexpr NameIndex<Entry, Size> SortedByName(const std::array<Entry, Size>& table) {
    NameIndex<Entry, Size> byName{};
    std::ranges::transform(table, byName.begin(), [](const Entry& entry) { return &entry; });
    std::ranges::sort(byName, {}, &Entry::name);
    return byName;
}

// Whether no name occurs twice, so that a lookup can tell the entries apart.
template <typename Entry, std::size_t Size>
constexpr bool NamesAreUnique(const NameIndex<Entry, Size>& byName) {
    return std::ranges::adjacent_find(byName, {}, &Entry::name) == byName.end();
}

// The entry whose name equals the text exactly, or nullptr.
template <typename Entry, std::size_t Size>
const Entry* FindByName(const NameIndex<Entry, Size>& byName, std::string_view name) {
    const auto found = std::ranges::lower_bound(byName, name, {}, &Entry::name);
    return found != byName.end() && (*found)->name == name ? *found : nullptr;
}

}  // namespace fireload
