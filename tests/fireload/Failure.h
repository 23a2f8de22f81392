// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "fireload/Errors.h"

namespace fireload {

// The error a call raises, as "Type: message", or "no error": one string
// that a table compares whole, so a case names both the error's type and the
// message the error box would show.
//   Failure([] { Divide(10, 0); }) -> "EZeroDivide: Floating point division by zero"
template <typename Call>
std::string Failure(Call call) {
    try {
        call();
    } catch (const EConvertError& e) {
        return std::string("EConvertError: ") + e.what();
    } catch (const EZeroDivide& e) {
        return std::string("EZeroDivide: ") + e.what();
    } catch (const EInvalidOp& e) {
        return std::string("EInvalidOp: ") + e.what();
    } catch (const EOverflow& e) {
        return std::string("EOverflow: ") + e.what();
    } catch (const Exception& e) {
        return std::string("Exception: ") + e.what();
    }
    return "no error";
}

}  // namespace fireload
