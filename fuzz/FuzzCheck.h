// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "fireload/NumberSeparators.h"

// What the number fuzzers share: a failed property aborts with its name, so
// that libFuzzer keeps the input as a crash and the log says what broke.
namespace fuzzcheck {

inline void Require(bool condition, const char* property) {
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

// Both separator pairs the program meets: every input is tried with each.
inline constexpr fireload::NumberSeparators kSeparatorPairs[] = {fireload::kItalianSeparators,
                                                                 fireload::kPointSeparators};

inline char Ascii(char32_t c) {
    return static_cast<char>(c);
}

// Whether an error's what() is the message of a failed conversion of
// `text`. what() is a C string, so a text with a NUL byte (which no field
// of the window holds) shows up to that byte.
inline bool NamesText(const std::exception& error, std::string_view text) {
    const std::string message = "'" + std::string(text) + "' is not a valid floating point value";
    return error.what() == message.substr(0, message.find('\0'));
}

}  // namespace fuzzcheck
