#pragma once
// Text for the terminal a program was started from (its standard output
// and standard error), through C stdio. Programs of the suite print only a
// line now and then; the C++ standard streams would build the classic
// locale with all its facets at every start of every program, needed or
// not.
#include <initializer_list>
#include <string_view>

namespace con {

// Written as it stands; standard error is unbuffered.
void Err(std::string_view text);
// The pieces one behind the other, as Err of the text they make together
// (one write when nothing is held), without that text made first.
void Err(std::initializer_list<std::string_view> pieces);
// Buffered like std::cout; Flush or the end of the program writes it.
void Out(std::string_view text);
// Standard output and standard error written out.
void Flush();

// While one lives, what goes to standard error is kept and written in one
// piece when the outermost ends (or at Flush). A batch run that names
// hundreds of positions would otherwise pay one system call per line,
// which costs more than the run's own work.
class HeldErrors {
 public:
  HeldErrors();
  ~HeldErrors();
  HeldErrors(const HeldErrors&) = delete;
  HeldErrors& operator=(const HeldErrors&) = delete;
};

}  // namespace con
