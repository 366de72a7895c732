#pragma once
// Text for the terminal a program was started from (its standard output
// and standard error), through C stdio. Programs of the suite print only a
// line now and then; the C++ standard streams would build the classic
// locale with all its facets at every start of every program, needed or
// not.
#include <string_view>

namespace con {

// Written as it stands; standard error is unbuffered.
void Err(std::string_view text);
// Buffered like std::cout; Flush or the end of the program writes it.
void Out(std::string_view text);
// Standard output and standard error written out.
void Flush();

}  // namespace con
