/*
 * Maps the classic error numbers to their texts and builds the exception that Raise throws, so
 * callers can trap an error by number.
 */
#include "platform/vberror.h"

namespace vb {

std::string ErrorText(int number) {
  switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 380: return "Invalid property value";
    case 481: return "Invalid picture";
    case 482: return "Printer error";
    case 32755: return "Cancel was selected.";
    // A number without an entry, such as 1000, still gets a text, so ErrorText itself never fails
    // on an unknown number.
    default: return "Application-defined or object-defined error";
  }
}

// The base class is initialised first, so it reads description before the last initialiser moves
// the string away. Error 6 makes what() return "6: Overflow", while Description() gives the text
// alone.
Error::Error(int number, std::string description)
    : std::runtime_error(std::to_string(number) + ": " + description),
      number_(number),
      description_(std::move(description)) {}

Error::Error(int number) : Error(number, ErrorText(number)) {}

void Raise(int number) { throw Error(number); }
void Raise(int number, const std::string& description) { throw Error(number, description); }

}  // namespace vb
