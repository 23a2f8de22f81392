// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "fireload/NumberSeparators.h"

// The user's locale name for numbers: LC_ALL, else LC_NUMERIC, else LANG,
// the first of them that is set and not empty ("" when none is).
std::string_view NumericLocaleName();

// The decimal and thousands separators of a locale name such as
// "it_IT.UTF-8" (',' and '.') or "en_US.UTF-8" and "C" ('.' and ','); a name
// that yields nothing gives '.' and ','. The separators come from Qt's own
// locale data, so they do not depend on which locales the system generated.
fireload::NumberSeparators SeparatorsOfLocale(std::string_view localeName);
