// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

// The errors a calculation can raise. No handler catches them: they end the
// handler at the failing step and reach the error box with their message.
namespace fireload {

// Base of every error a handler may raise; what() is the message the box shows.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text the number conversion rejects. The message names the text that was
// handed to the conversion: "'1.234,56' is not a valid floating point value".
class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string& convertedText);
};

class EZeroDivide : public Exception {
public:
    EZeroDivide() : Exception("Floating point division by zero") {}
};

class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception("Invalid floating point operation") {}
};

class EOverflow : public Exception {
public:
    EOverflow() : Exception("Floating point overflow") {}
};

}  // namespace fireload
