#pragma once
// The parts of the weather louvre program that the other dimensioning
// programs link in the same form: the program entry, the field setter of
// the automation class, and two helpers of the price module.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {
class TextBox;
}

namespace lvx {

// A step of a program's start that may end the process with an exit code:
// a routine that returns an int gives its code, one that returns nothing
// gives 0.
class ExitStep {
 public:
  ExitStep() = default;
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, ExitStep>>>
  ExitStep(F f) {  // NOLINT(google-explicit-constructor): set from a lambda
    using R = std::invoke_result_t<F&>;
    static_assert(std::is_void_v<R> || std::is_same_v<R, int>,
                  "a start step gives an exit code (int) or nothing; say what a bool means");
    if constexpr (std::is_void_v<R>)
      run_ = [f]() mutable {
        f();
        return 0;
      };
    else
      run_ = std::move(f);
  }
  explicit operator bool() const { return static_cast<bool>(run_); }
  int operator()() const { return run_(); }

 private:
  std::function<int()> run_;
};

// What a program hands to Main: its start routine (opens the main window
// on gProjectFile), its price-file setter and its batch re-pricing run.
struct ProgramEntry {
  // The exit code when the start fails and no window opens.
  ExitStep StartProgram = {};
  std::function<void(const std::string& path)> SetPriceFile = nullptr;
  // The run's exit code (repricing::Exit).
  ExitStep UpdatePrices = {};
  // The program's name in messages on standard error; the executable's
  // name when empty.
  std::string Name = {};
};

// The program's entry. `arguments` is the command line behind the program
// name. A start as automation server returns at once. "-vy " and an
// existing project file opens the program on it; "-pu " and an existing
// project file re-prices the program's positions with the project's price
// list (a file of the program folder only), without a window. Without a
// project to open, the clipboard is cleared when it holds exactly "*" (the
// end of the launcher's re-pricing hand-shake) and the program ends. The
// result is the exit code: that of the re-pricing run (a missing project
// or an error of the run gives 1), of StartProgram, 0 otherwise.
int Main(const std::string& arguments, bool startedAsServer, const ProgramEntry& program);

// How SetField writes the number into the box, where the programs'
// automation classes differ.
struct FieldStyle {
  // The quotient is rounded to a whole number (halves to even); else it is
  // written with its fraction.
  bool wholeNumber = true;
  // Written as Str writes it (a blank in front of a number that is not
  // negative, no 0 before the point); else as CStr, with a point for the
  // decimal separator.
  bool strFormat = false;
};

// Writes a number into an input box: 0 empties the box; a negative value
// is a fixed dimension, shown with "=" behind the number. The magnitude is
// divided by `divisor` (0: runtime error 11), then held to `lower` and
// `upper` where these are above 0, and written as `style` says. Returns
// the number shown (0 for an emptied box).
double SetField(ui::TextBox& box, double value, double divisor, double lower, double upper, FieldStyle style);

// The same with whole numbers, rounded: `value` keeps the number shown.
void SetField(ui::TextBox& box, std::int32_t& value, std::int32_t divisor, std::int32_t lower,
              std::int32_t upper);

// The price-mode line of the price list in use (gPriceFile): the net or
// surcharge text of the suite language file VTM_DIM.LNG for the list's
// mode, with the surcharges and their dates filled in. A ten-character
// TZ_DATUM whose parts are no numbers raises error 13.
std::string PriceModeText();

// The number at the start of the n-th field (from 0) of a text whose
// fields are separated by blanks or tabs (runs count as one, a leading
// blank belongs to field 0); the last field for an n beyond it; 0 for an
// empty text. A number beyond 32 bits raises error 6.
std::int32_t NthNumber(std::int16_t n, std::string_view text);

// The blank-separated entries of a size or breakpoint list of a price
// list (tabs count as blanks, a run of them as one), each with the value
// Val reads of it.
struct ListEntries {
  std::vector<std::string> texts;
  std::vector<double> values;
};
// A re-pricing run looks up the same few lists for every position: each
// list text is split once. The cache is keyed by the text itself, so that
// a list that changes (another price list) is split anew. The reference
// holds until the next call.
const ListEntries& SplitListOnce(const std::string& list);
// The position of the first entry not below `value`, else of the last one
// (0 for an empty list).
std::size_t EntryAtLeast(const ListEntries& entries, double value);

}  // namespace lvx
