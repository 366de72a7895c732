#pragma once
// Numbers of the settings files, which a person may have edited by hand.
#include <cstdint>
#include <string>

// A whole-number setting: the leading number of the text ("." as decimal
// mark, 0 when the text starts with none), rounded half to even. A value
// outside its setting's range is taken as it is (the program's own checks
// apply where it is used); one beyond the 32-bit range is held at the
// nearest bound of the type, never an overflow that stops the program.
std::int32_t WholeNumberSetting(const std::string& text);
