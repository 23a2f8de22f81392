// SPDX-License-Identifier: MIT
#include "document/TickedList.h"

#include "document/Utf8Text.h"

namespace document {

using classification::FactorTicks;
using classification::kFactorCount;

// Factors are walked in ascending order and each is visited once, so the list comes out ascending
// and without repeats. A comma goes only between items.
std::string TickedList(const FactorTicks& ticked) {
    std::string list;
    for (int factor = 0; factor < kFactorCount; ++factor) {
        if (!ticked[factor]) continue;
        if (!list.empty()) list += ',';
        list += std::to_string(factor);
    }
    return list;
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as TickedList writes it: one digit, or more without a leading zero.
bool IsFactorNumber(std::string_view item) {
    // A lone "0" is accepted, while "00" and "07" are refused. An empty item, from ",," or a
    // trailing comma, is refused here too.
    if (item.empty() || (item.size() > 1 && item[0] == '0')) return false;
    for (const char c : item)
        if (!IsDigit(c)) return false;
    return true;
}

}  // namespace

std::variant<FactorTicks, TickedListFault> ReadTickedList(std::string_view list) {
    FactorTicks ticked;
    // Only a wholly empty list means nothing ticked: "," yields an empty first item and is
    // refused.
    if (list.empty()) return ticked;
    int previous = -1;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        if (!IsFactorNumber(item))
            return TickedListFault{"«" + Abbreviated(item, 20) +
                                   "» non è un numero di fattore (da 0 a 39, senza zeri iniziali "
                                   "né spazi)"};
        // An item of three or more digits is set to kFactorCount without being converted, so it
        // fails the range check and std::stoi never meets a number too long for int: "123" gives
        // "il fattore 123 non esiste".
        const int factor = item.size() > 2 ? kFactorCount : std::stoi(std::string(item));
        if (factor >= kFactorCount)
            return TickedListFault{"il fattore " + Abbreviated(item, 20) +
                                   " non esiste (i fattori vanno da 0 a 39)"};
        // `previous` starts at -1, so factor 0 passes as the first item. An equal number is
        // refused as well, so "7,7" fails.
        if (factor <= previous)
            return TickedListFault{
                "i fattori vanno elencati una volta sola e in ordine crescente, "
                "ma " +
                std::string(item) + " viene dopo " + std::to_string(previous)};
        ticked[factor] = true;
        previous = factor;
        // With no comma left, the item just read was the whole remainder.
        if (comma == std::string_view::npos) return ticked;
        list.remove_prefix(comma + 1);
    }
}

}  // namespace document
