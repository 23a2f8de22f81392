// SPDX-License-Identifier: MIT
#include "fireload/Errors.h"

namespace fireload {

// The text is put between single quotes exactly as given, with nothing escaped.
EConvertError::EConvertError(const std::string& convertedText)
    : Exception("'" + convertedText + "' is not a valid floating point value") {}

}  // namespace fireload
