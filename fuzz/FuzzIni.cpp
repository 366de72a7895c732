// The INI engine on any file: it loads the bytes, answers lookups, takes
// values and whole sections, deletes, flushes and reloads as the input
// says. Every value put and flushed must read back the same in a fresh
// engine (a second program reading the file). Keys are also deleted.
#include <cctype>
#include <map>
#include <memory>
#include <string>

#include "foundation/modIniIO.h"
#include "fuzz/fuzz_common.h"
#include "fuzz/fuzz_targets.h"

namespace {

// Takes an input apart byte by byte; past its end everything is 0.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::string Bytes(std::size_t n) {
    std::string s;
    while (n-- > 0 && pos_ < size_) s.push_back(static_cast<char>(data_[pos_++]));
    return s;
  }
  // A text of up to `max` characters from `alphabet` (UTF-8 pieces).
  std::string Text(std::size_t max, const std::vector<std::string>& alphabet, bool nonEmpty) {
    std::size_t n = Byte() % (max + 1);
    if (nonEmpty && n == 0) n = 1;
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += alphabet[Byte() % alphabet.size()];
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Names and keys as programs write them; values with everything a line
// of the file can hold (no line end), the letters of Windows-1252 above
// ASCII among them.
const std::vector<std::string> kNameChars = {"A", "B", "C", "X", "0", "1", "9", "_", "-"};
const std::vector<std::string> kKeyChars = {"a", "b", "K", "E", "Y", "0", "7", "_", ".", " "};
const std::vector<std::string> kValueChars = {"a", "Z", "0", "=", "[", "]", " ", "\t", ";", "~", "^", "*",
                                              ",", ".", "\xC3\xA4", "\xC3\x9F", "\xE2\x82\xAC", "\xC2\xB0"};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

using Contents = std::map<std::string, std::map<std::string, std::string>>;
// A value that is not checked (what a deletion leaves is the file's).
const std::string kUnknown = "\x01";

}  // namespace

int FuzzIniEngine(const std::uint8_t* data, std::size_t size) {
  fuzzing::QuietScope quiet;
  Reader in(data, size);
  const std::size_t fileLength = in.Byte() | (static_cast<std::size_t>(in.Byte()) << 8);
  const std::string path = fuzzing::ScratchFolder() + "/fuzz.ini";
  fuzzing::WriteBytes(path, in.Bytes(fileLength));

  auto engine = std::make_unique<IniEngine>();
  engine->SetLockWait(std::chrono::milliseconds(0));
  Contents expected, flushed;
  while (!in.Done()) {
    const int op = in.Byte() % 9;
    const std::string section = in.Text(6, kNameChars, true);
    // A key never starts with a blank: the engine drops leading blanks of
    // the lines it reads.
    std::string key = in.Text(8, kKeyChars, true);
    if (key[0] == ' ') key[0] = 'k';
    const std::string value = in.Text(16, kValueChars, false);
    switch (op) {
      case 0:
      case 1:
        engine->IniGetValue(section, key, "", 0, path);
        engine->IniGetSection(section, path);
        break;
      case 2:
      case 3:
        engine->IniPutValue(section, key, value, path);
        expected[Upper(section)][Upper(key)] = value;
        break;
      case 4:
        engine->IniPutSection(section, key + "=" + value, path);
        expected[Upper(section)] = {{Upper(key), value}};
        break;
      case 5:
        engine->IniDeleteSection(section, path);
        expected.erase(Upper(section));
        break;
      case 6:
        if (engine->gIniFlush(path)) flushed = expected;
        break;
      case 7:
        engine->IniReload(path);
        expected = flushed;
        break;
      case 8:
        // The first line of the key goes; a later one of the file may show.
        engine->IniDeleteKey(section, key, path);
        expected[Upper(section)][Upper(key)] = kUnknown;
        break;
    }
    if (engine->IniGetValue("", key, "x", 0, path) != "x") fuzzing::Broken("the unnamed part answered a lookup");
  }
  if (!engine->gIniFlush(path)) fuzzing::Broken("the flush failed");

  // A second program reads what was written. A section whose name the
  // file holds twice is left out: lookups find the later one, section
  // replacements the first of the exact spelling, as the engine has it.
  IniEngine reader;
  std::map<std::string, int> names;
  std::string list = reader.IniGetSectionNames(path);
  while (!list.empty()) ++names[Upper(SplitFirst(list, "\r\n"))];
  for (const auto& [s, keys] : expected) {
    if (names[s] != 1) continue;
    for (const auto& [k, v] : keys) {
      if (v == kUnknown) continue;
      const std::string got = reader.IniGetValue(s, k, "<missing>", 0, path);
      if (got != v) fuzzing::Broken("[" + s + "] " + k + " reads \"" + got + "\", written \"" + v + "\"");
    }
  }
  return 0;
}
