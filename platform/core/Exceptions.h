// The platform's exception classes that the system raises and catches at its
// error boundaries: conversion errors, range errors and invalid operations.
#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Base of every error the platform raises; what() holds Windows-1252 text.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& bericht) : std::runtime_error(bericht) {}
};

// A text that is not a number of the asked kind.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Integer overflow or a value outside the range of its target type.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};

// An invalid floating-point operation (NaN, infinity, division by zero).
class EInvalidOp : public Exception {
 public:
  using Exception::Exception;
};

// An object of another class than a checked cast asks for.
class EInvalidCast : public Exception {
 public:
  using Exception::Exception;
};

// A printer error: the printer or the spooler refused the document.
class EPrinter : public Exception {
 public:
  explicit EPrinter(const std::string& bericht, int helpContext = 0)
      : Exception(bericht), HelpContext(helpContext) {}
  int HelpContext;
};

}  // namespace platform
