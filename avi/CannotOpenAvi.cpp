// SPDX-License-Identifier: MIT
#include "avi/CannotOpenAvi.h"

namespace avi {

CannotOpenAvi::CannotOpenAvi(AviError reason)
    : std::runtime_error("Cannot open AVI"), reason_(reason) {}

}  // namespace avi
