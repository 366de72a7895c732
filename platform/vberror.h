#pragma once
// The classic runtime's errors: one exception type that carries the classic
// error number and its text. Platform calls throw it where the classic
// runtime raised an error; callers that trap errors catch it at the same
// scope and look at Number().
#include <stdexcept>
#include <string>

namespace vb {

enum ErrorNumber : int {
  errInvalidCall = 5,
  errOverflow = 6,
  errOutOfMemory = 7,
  errSubscript = 9,
  errDivisionByZero = 11,
  errTypeMismatch = 13,
  errBadFileName = 52,
  errFileNotFound = 53,
  errFileAlreadyOpen = 55,
  errDeviceIO = 57,
  errDiskFull = 61,
  errPermissionDenied = 70,
  errPathFileAccess = 75,
  errPathNotFound = 76,
  errInvalidProperty = 380,
  errInvalidPicture = 481,
  errPrinter = 482,
  errCancel = 32755,  // a common dialog closed with Cancel
};

class Error : public std::runtime_error {
 public:
  Error(int number, std::string description);
  explicit Error(int number);
  int Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return description_; }

 private:
  int number_;
  std::string description_;
};

// The classic text of an error number ("Overflow", "File not found", ...).
std::string ErrorText(int number);

[[noreturn]] void Raise(int number);
[[noreturn]] void Raise(int number, const std::string& description);

}  // namespace vb
