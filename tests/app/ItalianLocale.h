// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>

// The locale a test's figures are written in, set before the program reads
// it (a fixture's first member): "340,00", "0,80".
struct ItalianLocale {
    ItalianLocale() { ::setenv("LC_ALL", "it_IT.UTF-8", 1); }
};
