#pragma once
// What the fuzz targets share: a scratch folder for the run, a front end
// that answers every box with its default button silently, and a reader
// that takes an input apart.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend.h"

namespace fuzzing {

// A folder of its own for the process, removed at exit.
const std::string& ScratchFolder();

// Answers every box with its default button, without a word.
class QuietFrontEnd : public ui::FrontEnd {
 public:
  int MsgBox(const std::string&, int style, const std::string&) override { return ui::DefaultAnswer(style); }
  ui::InputBoxAnswer InputBox(const std::string&, const std::string&, const std::string& text) override {
    return {true, text};
  }
};

// Installs the quiet front end for the life of the object and puts the
// one that was in use back afterwards.
class QuietScope {
 public:
  QuietScope();
  ~QuietScope();
  QuietScope(const QuietScope&) = delete;
  QuietScope& operator=(const QuietScope&) = delete;

 private:
  ui::FrontEnd* saved_;
};

// The input cut at LF into lines (a CR before it stays in the line).
std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size);

// Fails the run with a message on standard error.
[[noreturn]] void Broken(const std::string& what);

// A file of the project's bytes, written as a program would find it.
void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

// A program folder `name` in the scratch folder holding the shipped sample
// price list PLSAMPLE.DAT, made once.
std::string SamplePriceListFolder(const std::string& name);

// A project with the sample price list and one position `section` whose
// keys `keys` take the input's lines in turn (a CR is dropped: it would
// start another line of the file), then the prices 22.22 and 11.11.
std::string PositionProject(const std::string& section, const char* const* keys, std::size_t count,
                            const std::uint8_t* data, std::size_t size);
// What a re-pricing run must leave of the position PositionProject made:
// reported as kept, both prices as they were; otherwise both prices or
// neither, and none negative.
void CheckRepricedPosition(const std::string& path, const std::string& section,
                           const std::vector<std::string>& problems);

// Besides: a position the run priced without a word has a unit price above
// 0 and was stored with a number for its width and height (Bm, Hm empty or
// digits) and an inputs string whose first field is a number.
void PricedSoundly(const std::string& path, const std::string& section, const std::vector<std::string>& problems);

}  // namespace fuzzing
