// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "avi/CannotOpenAvi.h"

namespace avi {

// The enumerator's name, so that a failing test says which refusal it met:
//   AviErrorName(AviError::BadRle) -> "BadRle"
std::string_view AviErrorName(AviError reason);

}  // namespace avi
