#include "foundation/modIniIO.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>

#include "platform/codec.h"
#include "platform/faultyfs.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "platform/vberror.h"
#include "testsupport/fresh_process.h"
#include "testsupport/testutil.h"

namespace {

namespace stdfs = std::filesystem;
using fsys::Step;

// Each test works on copies of the fixtures in a fresh folder, with an
// engine of its own (a new program, as far as the cache is concerned).
// A value put into a key of a section, and whether the put changes the
// file (false where the key holds that value already).
struct PutCase {
  const char* section;
  const char* key;
  const char* value;
  bool put;
};

class Ini : public ::testing::Test {
 protected:
  Ini() {
    std::string tmpl = (stdfs::temp_directory_path() / "modIniIO_test_XXXXXX").string();
    dir_ = ::mkdtemp(tmpl.data());
    eng.SetLockWait(std::chrono::milliseconds(50));
  }
  ~Ini() override {
    ui::SetDoEventsHandler(nullptr);
    stdfs::remove_all(dir_);
  }

  // Copies a fixture into the test's folder and returns the copy's path.
  std::string Fixture(const std::string& name) {
    stdfs::copy_file(std::string(TESTDATA_DIR) + "/ini/" + name, Path(name));
    return Path(name);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string Bytes(const std::string& path) { return fsys::Posix().ReadAll(path); }
  void Write(const std::string& path, const std::string& bytes) { fsys::ReplaceFile(path, bytes); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& e : stdfs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  const IniCacheSlot& SlotOf(const std::string& path) { return eng.IniCache[eng.IniSlot(path)]; }

  IniEngine eng;
  std::string dir_;
};

// A text with NULs in it, as an entry's bodies hold them.
template <size_t N>
std::string Raw(const char (&text)[N]) {
  return std::string(text, N - 1);
}

using testsupport::ErrorOf;

// The fixture project.vyd as bytes, for the expected results below.
const std::string kProjectGlobal =
    "[GLOBAL]\r\nTITEL=B\xFCrogeb\xE4ude S\xFC" "d\r\nLastpos=3\r\na=b=c\r\nPosition=12^N\r\n"
    "Pos=7\r\nkey = spaced\r\nEMPTY=\r\n";
const std::string kProjectRest =
    "[Header only]\r\n[Stra\xDF" "e]\r\nGr\xF6\xDF" "e=gro\xDF\r\n\r\n\r\n";

// ---- Reading -----------------------------------------------------------------

// A file larger than the pieces it is read in, with every kind of line end
// where a piece ends: read piece by piece it gives the entry that the
// whole file read at once gives (a file system that has only its whole-file
// read), byte for byte. Each byte of a stretch of line ends and headers
// falls once on the last byte of the first piece; a file of CR alone has
// no LF to cut at.
TEST_F(Ini, AFileReadInPiecesGivesWhatItGivesReadWhole) {
  constexpr size_t kPiece = 64 * 1024;
  // Lines up to near the first piece's end, then `tail` starting `shift`
  // bytes before it, then more lines.
  auto filled = [](std::string head, const std::string& tail, const char* eol, size_t shift) {
    for (int i = 0; head.size() + 80 < kPiece; ++i) head += "K" + std::to_string(i) + "=W\xE4rme " + std::to_string(i) + eol;
    head += std::string(kPiece - shift - head.size() - std::strlen(eol), 'p') + eol;
    head += tail;
    for (int i = 0; i < 3000; ++i) head += "  L" + std::to_string(i) + "=" + std::string(i % 50, '\xDF') + eol;
    return head;
  };
  struct Case {
    std::string name;
    std::string bytes;
  };
  std::vector<Case> cases;
  const struct {
    const char* name;
    const char* head;
    const char* tail;
    const char* eol;
  } kinds[] = {
      {"CR LF", "[A]\r\n", "x=1\r\n[B]\r\ny=2\r\n", "\r\n"},
      {"LF alone", "[A]\n", "x=1\n[B]\ny=2\n", "\n"},
      {"CR alone", "[A]\r", "x=1\r[B]\ry=2\r", "\r"},
      {"CR, then one CR LF", "[A]\r", "x=1\r\n[B]\ry=2\r", "\r"},
      {"mixed", "[A]\r\n", "x=1\r\r\n\n[B]\ry=2\n", "\r\n"},
  };
  for (const auto& k : kinds)
    for (size_t shift = 1; shift <= std::strlen(k.tail); ++shift)
      cases.push_back({std::string(k.name) + ", shift " + std::to_string(shift), filled(k.head, k.tail, k.eol, shift)});
  cases.push_back({"no line end at the end", filled("[A]\r\n", "x=1\r\n", "\r\n", 3) + "[C]\r\nlast=open"});
  const std::string longLine = "LONG=" + std::string(150 * 1024, 'q') + "\r\n";
  cases.push_back({"a line longer than a piece", "[A]\r\n" + longLine + "[B]\r\n" + longLine});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = Path("big.vyd");
    Write(file, c.bytes);
    IniEngine pieces;
    pieces.IniSlot(file);
    IniEngine whole;
    {
      fsys::FaultyFs wholeReads;  // only ReadAll of its own: the file in one piece
      fsys::ScopedFileSystem use(wholeReads);
      whole.IniSlot(file);
      EXPECT_EQ(wholeReads.Calls(Step::ReadAll), 1);
    }
    const IniCacheSlot& a = pieces.IniCache[pieces.IniSlot(file)];
    const IniCacheSlot& b = whole.IniCache[whole.IniSlot(file)];
    EXPECT_EQ(a.SectionNames, b.SectionNames);
    EXPECT_TRUE(a.SectionBodies == b.SectionBodies);
    EXPECT_EQ(a.OpenLastLine, b.OpenLastLine);
    EXPECT_EQ(a.AppendFrom, b.AppendFrom);
    EXPECT_GE(a.SectionNames.size(), 3u);
    // And what is written back is the file as the engine writes it.
    pieces.IniPutValue("A", "x", "9", file);
    whole.IniPutValue("A", "x", "9", file);
    ASSERT_TRUE(pieces.gIniFlush(file));
    const std::string fromPieces = Bytes(file);
    ASSERT_TRUE(whole.gIniFlush(file));
    EXPECT_TRUE(fromPieces == Bytes(file));
  }
}

// A position of few lines that begins in one piece and ends in the next:
// every key of it is found, through a lookup and through a view of the
// section, wherever the piece ends (in a key, in a value, in a line end).
TEST_F(Ini, APositionAcrossTwoPiecesFindsEachOfItsKeys) {
  constexpr size_t kPiece = 64 * 1024;
  const std::string position = "[POS1]\r\nVersion=V1.1\r\nAnzahl=3\r\nBEST=XT1-80\r\nRaumName=B\xFC" "ro\r\nPreis=1.00\r\n";
  const char* keys[][2] = {
      {"Version", "V1.1"}, {"Anzahl", "3"}, {"BEST", "XT1-80"}, {"RaumName", "B\u00fcro"}, {"Preis", "1.00"}};
  for (size_t shift = 1; shift < position.size(); ++shift) {
    SCOPED_TRACE("shift " + std::to_string(shift));
    std::string bytes = "[POS0]\r\n";
    for (int i = 0; bytes.size() + 80 < kPiece; ++i) bytes += "K" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    bytes += "F=" + std::string(kPiece - shift - bytes.size() - 4, 'p') + "\r\n";
    bytes += position + "[POS2]\r\nAnzahl=7\r\n";
    const std::string file = Path("across.vyd");
    Write(file, bytes);
    IniEngine engine;
    IniSectionView view;
    ASSERT_TRUE(engine.IniReadSection("POS1", file, view));
    for (const auto& [key, value] : keys) {
      EXPECT_EQ(engine.IniGetValue("POS1", key, "<none>", 0, file), value) << key;
      EXPECT_EQ(view.Get(key, "<none>"), value) << key;
    }
    EXPECT_EQ(engine.IniGetValue("POS2", "Anzahl", "<none>", 0, file), "7");
  }
}

// The kilobytes of memory in large pages of the mapping that holds `p`
// (/proc/self/smaps), -1 when no mapping holds it.
long LargePageKilobytesAt(const void* p) {
  std::ifstream smaps("/proc/self/smaps");
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    unsigned long from = 0, to = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2) {
      inside = from <= at && at < to;
      continue;
    }
    long kb = 0;
    if (inside && std::sscanf(line.c_str(), "AnonHugePages: %ld kB", &kb) == 1) return kb;
  }
  return -1;
}

// Whether the system gives large pages to memory that asks for them.
bool LargePagesOnRequest() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string mode;
  std::getline(setting, mode);
  return mode.find("[always]") != std::string::npos || mode.find("[madvise]") != std::string::npos;
}

// Whether a large page is free now: a fresh range that asks for large
// pages is given one when touched (the system may have none left, however
// it is set).
bool LargePageFree() {
  constexpr size_t kLargePage = size_t{2} << 20;
  void* m = ::mmap(nullptr, 2 * kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return false;
  const auto at = (reinterpret_cast<std::uintptr_t>(m) + kLargePage - 1) & ~(kLargePage - 1);
  auto* page = reinterpret_cast<char*>(at);
  ::madvise(page, kLargePage, MADV_HUGEPAGE);
  page[0] = 1;
  const bool free = LargePageKilobytesAt(page) > 0;
  ::munmap(m, 2 * kLargePage);
  return free;
}

// A large file's entry is built in the large pages made ready for it: the
// lists of its sections lie in memory the system holds as a large page.
// The range made ready lies above all the heap used before (a range that
// held a used page is only ever filled with small pages), and the heap's
// bookkeeping of the free rest below it stays below its boundary.
TEST_F(Ini, ALargeFileIsReadIntoLargePagesWhereTheSystemHasThem) {
  if (!LargePagesOnRequest()) GTEST_SKIP() << "the system gives no large pages on request";
  // The heap is made ready once per process: run whole, an earlier test
  // has read a large file already.
  if (!testsupport::InFreshProcess()) return;
  if (!LargePageFree()) GTEST_SKIP() << "the system has no large page free now";
  std::string bytes;
  for (int i = 0; bytes.size() < 400 * 1024; ++i)
    bytes += "[POS" + std::to_string(i) + "]\r\nTyp=" + std::to_string(i % 17) + "\r\nText=" + std::string(300, 'x') + "\r\n";
  const std::string file = Path("large.vyd");
  Write(file, bytes);
  IniEngine reader;
  const IniCacheSlot& slot = reader.IniCache[reader.IniSlot(file)];
  ASSERT_GT(slot.SectionBodies.size(), 1000u);
  EXPECT_GT(LargePageKilobytesAt(slot.SectionBodies.data()), 0);
  EXPECT_GT(LargePageKilobytesAt(slot.SectionNames.data()), 0);
}

TEST_F(Ini, ValueLookups) {
  const std::string file = Fixture("project.vyd");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"GLOBAL", "TITEL", "Bürogebäude Süd"},   // Windows-1252 on disk, UTF-8 here
      {"global", "lastPOS", "3"},                // case of section and key ignored
      {"GLOBAL", "a", "b=c"},                    // value behind the first "="
      {"GLOBAL", "Pos", "7"},                    // a key that begins another key
      {"GLOBAL", "Position", "12^N"},
      {"GLOBAL", "key", "<default>"},            // blanks before "=" belong to the key
      {"GLOBAL", "key ", " spaced"},             // values are not trimmed
      {"GLOBAL", "EMPTY", ""},                   // empty value, not the default
      {"GLOBAL", "", "<default>"},
      {"  ABOUT ", "LastPos", "5"},              // section name trimmed
      {"ABOUT", "Indented", "yes   "},           // leading blanks of lines dropped
      {"ABOUT", ";Comment", "1"},                // no comment syntax
      {"STRASSE", "Größe", "<default>"},         // "ß" has no upper case
      {"STRAßE", "GRÖßE", "groß"},               // umlauts compared without case
      {"Header only", "x", "<default>"},
      {"MISSING", "TITEL", "<default>"},
      {"", "TITEL", "<default>"},                // the unnamed part is never found
  };
  for (const auto& c : cases)
    EXPECT_EQ(eng.IniGetValue(c.section, c.key, "<default>", 0, file), c.expected)
        << c.section << "/" << c.key;
  EXPECT_EQ(eng.IniGetValue("GLOBAL", "TITEL", "d", 0, ""), "d");
}

// Section names are upper-cased a word at a time while they are ASCII:
// names of every length around eight and sixteen bytes, with letters above
// ASCII before, across and behind the first eight, are found in any case.
TEST_F(Ini, SectionNamesOfAnyLengthAreFoundInAnyCase) {
  const std::string file = Path("names.ini");
  const std::vector<std::string> names = {"a", "Lüft", "Raum1234", "Position", "Positionen", "Lüftungsanlage",
                                          "Anlage Nord Süd", "Positionsnummer1", "Positionsnummer12",
                                          "Zuluft Büro 123 weiß"};
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) text += "[" + names[i] + "]\r\nV=" + std::to_string(i) + "\r\n";
  Write(file, codec::Utf8ToCp1252(text));
  auto recase = [](const std::string& name, bool upper) {
    // ASCII letters and the umlauts the names hold, in UTF-8.
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(name[i]);
      if (c == 0xC3 && i + 1 < name.size()) {
        // U+00C0 to U+00DE and U+00E0 to U+00FE, but for the signs, pair up.
        unsigned char d = static_cast<unsigned char>(name[++i]);
        if (upper && d >= 0xA0 && d != 0xB7 && d != 0xBF) d -= 0x20;
        if (!upper && d >= 0x80 && d < 0x9F && d != 0x97) d += 0x20;
        out += static_cast<char>(c);
        out += static_cast<char>(d);
      } else {
        out += static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
      }
    }
    return out;
  };
  // Every name in one spelling before the next spelling: the name last
  // found is not asked for again.
  for (int spelling = 0; spelling < 3; ++spelling) {
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string asked = spelling == 0 ? names[i] : recase(names[i], spelling == 1);
      EXPECT_EQ(eng.IniGetValue(asked, "V", "<none>", 0, file), std::to_string(i)) << asked;
      EXPECT_EQ(eng.IniGetValue(asked + "x", "V", "<none>", 0, file), "<none>") << asked;
    }
  }
}

// Thousands of names that differ in one byte anywhere, or in length alone,
// read from a file and added one by one: each finds its own section (the
// later one of a name given twice), and no name near one finds it.
TEST_F(Ini, ManyNamesAlikeFindEachItsOwnSection) {
  std::vector<std::string> names;
  for (size_t len = 1; len <= 20; ++len) {
    const std::string base = std::string("POSITIONSNUMMER12345").substr(0, len);
    names.push_back(base);
    for (size_t at = 0; at < len; ++at)
      for (char c : {'0', 'Q', '_'}) {
        std::string name = base;
        if (name[at] == c) continue;
        name[at] = c;
        names.push_back(name);
      }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  ASSERT_GT(names.size(), 500u);
  const std::string file = Path("many.ini");
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) text += "[" + names[i] + "]\r\nV=" + std::to_string(i) + "\r\n";
  // Every tenth name again behind all others, the later sections answering.
  for (size_t i = 0; i < names.size(); i += 10) text += "[" + names[i] + "]\r\nV=again\r\n";
  Write(file, text);
  const std::string added = Path("added.ini");
  for (size_t i = 0; i < names.size(); ++i) eng.IniPutValue(names[i], "V", std::to_string(i), added);
  for (const std::string& f : {file, added}) {
    const bool read = f == file;
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string want = read && i % 10 == 0 ? "again" : std::to_string(i);
      EXPECT_EQ(eng.IniGetValue(names[i], "V", "<none>", 0, f), want) << names[i];
      // One byte more, or one less, is another name (or none).
      for (const std::string& near : {names[i] + "1", names[i].substr(0, names[i].size() - 1)}) {
        const auto it = std::lower_bound(names.begin(), names.end(), near);
        if (near.empty() || (it != names.end() && *it == near)) continue;
        EXPECT_EQ(eng.IniGetValue(near, "V", "<none>", 0, f), "<none>") << near;
      }
    }
  }
}

TEST_F(Ini, MissingFileIsEmptyWithoutABox) {
  const std::string file = Path("none.ini");
  EXPECT_EQ(eng.IniGetValue("A", "B", "def", 0, file), "def");
  EXPECT_EQ(eng.IniGetSectionNames(file), "");
  const IniCacheSlot& s = SlotOf(file);
  EXPECT_EQ(s.AppendFrom, 1);
  EXPECT_FALSE(s.Dirty);
  EXPECT_EQ(s.SectionNames.size(), 1u);
}

TEST_F(Ini, LineEndsAreCrLfCrOrLf) {
  const std::string file = Fixture("mixed_eol.ini");  // "[A]\rx=1\r\ny=2\nz\r[B]\r\nw=3"
  EXPECT_EQ(eng.IniGetValue("A", "x", "", 0, file), "1");
  EXPECT_EQ(eng.IniGetValue("A", "y", "", 0, file), "2");
  EXPECT_EQ(eng.IniGetValue("A", "z", "?", 0, file), "?");
  EXPECT_EQ(eng.IniGetValue("B", "w", "", 0, file), "3");
  eng.IniPutValue("B", "w", "4", file);
  eng.gIniFlush(file);
  EXPECT_EQ(Bytes(file), "[A]\r\nx=1\r\ny=2\r\nz\r\n[B]\r\nw=4\r\n");
}

// A project checked out or edited on Linux has LF line ends: it is read
// line by line, and the next store keeps everything in it.
TEST_F(Ini, FileWithLfLineEndsKeepsItsContentsOnTheNextStore) {
  const std::string file = Path("lf.vyd");
  Write(file, "[ABOUT]\nLastPos=01.002\nINCPOS=0.001\n\n[ARX000]\nBEST=XA\nPreis=1.00\n");
  EXPECT_EQ(eng.IniGetValue("ABOUT", "INCPOS", "", 0, file), "0.001");
  EXPECT_EQ(eng.IniGetSectionNames(file), "ABOUT\r\nARX000\r\n");
  eng.IniPutValue("ABOUT", "LastPos", "01.003", file);
  eng.IniPutSection("ARX001", "BEST=XB", file);
  ASSERT_TRUE(eng.gIniFlush(file));
  EXPECT_EQ(Bytes(file),
            "[ABOUT]\r\nLastPos=01.003\r\nINCPOS=0.001\r\n\r\n[ARX000]\r\nBEST=XA\r\nPreis=1.00\r\n"
            "[ARX001]\r\nBEST=XB\r\n");
}

// Sections appended to a file whose last line has no line end start on a
// line of their own, and the last line stays as it was.
TEST_F(Ini, AppendToAFileWithoutAFinalLineEndStartsANewLine) {
  const std::vector<std::string> lastLines = {"w=3", "", "\r", "\n"};
  for (size_t i = 0; i < lastLines.size(); ++i) {
    const std::string file = Path("open" + std::to_string(i) + ".ini");
    const std::string old = "[A]\r\nx=1\r\n" + lastLines[i];
    const bool open = lastLines[i] == "w=3";
    Write(file, old);
    IniEngine e;
    e.IniPutValue("NEW", "k", "v", file);
    ASSERT_TRUE(e.gIniFlush(file));
    EXPECT_EQ(Bytes(file), old + (open ? "\r\n" : "") + "[NEW]\r\nk=v\r\n") << i;
    IniEngine again;
    EXPECT_EQ(again.IniGetValue("NEW", "k", "", 0, file), "v") << i;
    if (open) {
      EXPECT_EQ(again.IniGetValue("A", "w", "", 0, file), "3");
    }
    // A second append follows the line end the first one wrote.
    e.IniPutValue("NEW2", "k", "w", file);
    ASSERT_TRUE(e.gIniFlush(file));
    EXPECT_EQ(Bytes(file), old + (open ? "\r\n" : "") + "[NEW]\r\nk=v\r\n[NEW2]\r\nk=w\r\n") << i;
  }
}

// A file that a power loss left padded with NUL bytes (its size reached
// the disk before its data), or whose last byte ends no line: the next
// append starts on a line of its own, every program reads the appended
// section, a second append follows it, and the next rewrite drops the
// NULs. Expected bytes by hand.
TEST_F(Ini, AppendAfterNulPaddingOrAnOpenLastLineReadsBackAndARewriteDropsTheNuls) {
  struct Case {
    std::string tail;       // behind "[A]\r\nx=1\r\n"
    std::string separator;  // what the append writes before its header
    std::string rewritten;  // section A after a rewrite
  };
  const std::vector<Case> cases = {
      {Raw("\0\0\0\0"), "\r\n", "[A]\r\nx=2\r\n"},
      {Raw("\0"), "\r\n", "[A]\r\nx=2\r\n"},
      {Raw("w=3\0\0"), "\r\n", "[A]\r\nx=2\r\nw=3\r\n"},
      {Raw("w\0=3"), "\r\n", "[A]\r\nx=2\r\nw=3\r\n"},
      {"w=3\r", "", "[A]\r\nx=2\r\nw=3\r\n"},
      {"w=3", "\r\n", "[A]\r\nx=2\r\nw=3\r\n"},
      {Raw("\0\0\r\n\0\0"), "\r\n", "[A]\r\nx=2\r\n"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string file = Path("padded" + std::to_string(i) + ".vyd");
    const std::string old = "[A]\r\nx=1\r\n" + c.tail;
    Write(file, old);
    IniEngine e;
    e.IniPutValue("NEW", "k", "v", file);
    ASSERT_TRUE(e.gIniFlush(file));
    EXPECT_EQ(Bytes(file), old + c.separator + "[NEW]\r\nk=v\r\n") << i;
    {
      IniEngine other;
      EXPECT_EQ(other.IniGetSectionNames(file), "A\r\nNEW\r\n") << i;
      EXPECT_EQ(other.IniGetValue("NEW", "k", "", 0, file), "v") << i;
      EXPECT_EQ(other.IniGetValue("A", "x", "", 0, file), "1") << i;
    }
    e.IniPutValue("NEW2", "k", "w", file);
    ASSERT_TRUE(e.gIniFlush(file));
    EXPECT_EQ(Bytes(file), old + c.separator + "[NEW]\r\nk=v\r\n[NEW2]\r\nk=w\r\n") << i;
    IniEngine rewriter;
    rewriter.IniPutValue("A", "x", "2", file);
    ASSERT_TRUE(rewriter.gIniFlush(file));
    EXPECT_EQ(Bytes(file), c.rewritten + "[NEW]\r\nk=v\r\n[NEW2]\r\nk=w\r\n") << i;
  }

  // A file of nothing but NULs (a new project after a power loss).
  const std::string file = Path("zeros.vyd");
  Write(file, std::string(512, '\0'));
  IniEngine e;
  e.IniPutValue("ABOUT", "LastPos", "01.001", file);
  ASSERT_TRUE(e.gIniFlush(file));
  EXPECT_EQ(Bytes(file), std::string(512, '\0') + "\r\n[ABOUT]\r\nLastPos=01.001\r\n");
  EXPECT_EQ(IniEngine().IniGetSectionNames(file), "ABOUT\r\n");
  e.IniPutValue("ABOUT", "LastPos", "01.002", file);
  ASSERT_TRUE(e.gIniFlush(file));
  EXPECT_EQ(Bytes(file), "[ABOUT]\r\nLastPos=01.002\r\n");
}

// A section that an earlier version glued onto NUL padding is read again
// as the section it was written as: NULs are no text, so its header
// begins its line.
TEST_F(Ini, ASectionGluedOntoNulPaddingIsReadAsASection) {
  const std::string file = Path("glued.vyd");
  Write(file, Raw("[A]\r\nx=1\r\n\0\0\0[ARX001]\r\nBEST=XA\r\n[B\0C]\r\ny=2\r\n"));
  EXPECT_EQ(eng.IniGetSectionNames(file), "A\r\nARX001\r\nBC\r\n");
  EXPECT_EQ(eng.IniGetSection("A", file), "x=1");
  EXPECT_EQ(eng.IniGetValue("ARX001", "BEST", "", 0, file), "XA");
  EXPECT_EQ(eng.IniGetValue("BC", "y", "", 0, file), "2");
}

// A line with blanks before "[" is a line of its section (the blanks are
// dropped as it is read), and so is a line put there that begins with
// "[": a rewrite writes it with a blank in front, so that it does not
// become a header that takes the lines behind it into a section of its
// own.
TEST_F(Ini, ALineThatBeginsWithABracketStaysInItsSectionThroughARewrite) {
  const std::string file = Path("bracket.ini");
  Write(file, "[A]\r\n  [B]\r\nk=1\r\n[C]\r\nz=0\r\n");
  EXPECT_EQ(eng.IniGetSection("A", file), "[B]\r\nk=1");
  eng.IniPutValue("A", "k", "2", file);
  eng.IniPutSection("C", "[D]\r\nz=1", file);
  ASSERT_TRUE(eng.gIniFlush(file));
  EXPECT_EQ(Bytes(file), "[A]\r\n [B]\r\nk=2\r\n[C]\r\n [D]\r\nz=1\r\n");
  IniEngine other;
  EXPECT_EQ(other.IniGetSectionNames(file), "A\r\nC\r\n");
  EXPECT_EQ(other.IniGetValue("A", "k", "", 0, file), "2");
  EXPECT_EQ(other.IniGetValue("C", "z", "", 0, file), "1");
  EXPECT_EQ(other.IniGetSection("C", file), "[D]\r\nz=1");
}

// What the engine writes, it reads back the same: generated files of
// sections, keys and values (every character a file line can hold) are
// written through puts, section replacements and flushes, rewritten and
// appended, and a fresh engine reads every value back.
TEST_F(Ini, WhatIsWrittenReadsBackTheSame) {
  std::mt19937 rng(20261215);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // Whole characters: plain ones, "=" and brackets inside a value, a tab,
  // and letters of two and three bytes in UTF-8.
  const std::vector<std::string> valueChars = {"a", "Z", "0", "9", " ", "=", "[", "]", ";", "~", ".",
                                               ",", "-", "^", "*", "\t", "\xC3\xA4", "\xC3\x9F", "\xE2\x82\xAC"};
  auto key = [&](int maxLen) {
    std::string t;
    for (int i = 0, n = 1 + pick(maxLen); i < n; ++i) t += "abcdefXYZ0123_"[pick(14)];
    return t;
  };
  auto value = [&](int maxLen) {
    std::string t;
    for (int i = 0, n = pick(maxLen + 1); i < n; ++i) t += valueChars[static_cast<size_t>(pick(19))];
    return t;
  };
  auto upper = [](std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
  };
  using Contents = std::map<std::string, std::map<std::string, std::string>>;
  auto readsBack = [&](const Contents& expected, const std::string& file, const std::string& what) {
    IniEngine reader;
    for (const auto& [section, keys] : expected)
      for (const auto& [k, v] : keys)
        EXPECT_EQ(reader.IniGetValue(section, k, "<missing>", 0, file), v) << what << " [" << section << "] " << k;
  };
  for (int round = 0; round < 30; ++round) {
    const std::string file = Path("rt" + std::to_string(round) + ".ini");
    // Start from a file on disk with one of the three line ends, or none.
    const char* eol = round % 3 == 0 ? "\r\n" : round % 3 == 1 ? "\n" : "\r";
    Contents expected;
    if (round % 2) {
      Write(file, std::string("[Start]") + eol + "s=1" + eol + "t=2");
      expected["START"]["S"] = "1";
      expected["START"]["T"] = "2";
    }
    IniEngine writer;
    for (int step = 0; step < 30; ++step) {
      const std::string section = "S" + key(4);
      const std::string k = key(6);
      const std::string v = value(12);
      if (pick(6) == 0) {
        writer.IniPutSection(section, k + "=" + v, file);
        expected[upper(section)].clear();
      } else {
        writer.IniPutValue(section, k, v, file);
      }
      expected[upper(section)][upper(k)] = v;
      if (pick(5) == 0) {
        ASSERT_TRUE(writer.gIniFlush(file));
      }
    }
    ASSERT_TRUE(writer.gIniFlush(file));
    readsBack(expected, file, "round " + std::to_string(round));
    // Rewritten by another engine, it still reads the same.
    IniEngine rewriter;
    rewriter.IniPutValue("Start", "s", "1", file);
    expected["START"]["S"] = "1";
    ASSERT_TRUE(rewriter.gIniFlush(file));
    readsBack(expected, file, "rewritten, round " + std::to_string(round));
  }
}

// A rewrite that was killed left its temporary file behind; the next
// writer under the lock removes it (and only temporaries of this file).
TEST_F(Ini, TemporariesOfAKilledRewriteAreRemovedByTheNextWriter) {
  const std::string file = Fixture("project.vyd");
  {
    fsys::FaultyFs faulty;
    fsys::ScopedFileSystem use(faulty);
    eng.IniPutValue("GLOBAL", "Lastpos", "4", file);
    faulty.CrashAt(Step::Write, 1);
    ui::TestFrontEnd().ExpectMsgBox("57:");
    eng.gIniFlush(file);
  }
  // Two writers killed before, one of another file.
  Write(Path(".project.vyd.999999.tmp"), std::string(1000, 'x'));
  Write(Path(".other.vyd.999999.tmp"), "y");
  int temporaries = 0;
  for (const std::string& n : Names()) temporaries += fsys::IsTemporaryOf(n, "project.vyd");
  EXPECT_EQ(temporaries, 2);
  IniEngine next;
  next.IniPutValue("ABOUT", "LastPos", "6", file);
  ASSERT_TRUE(next.gIniFlush(file));
  // The lock file went with the flush that took it.
  EXPECT_EQ(Names(), (std::vector<std::string>{".other.vyd.999999.tmp", "project.vyd"}));
}

TEST_F(Ini, BodiesHoldLinesWithNulsAndAnEndMark) {
  const std::string file = Fixture("project.vyd");
  const IniCacheSlot& s = SlotOf(file);
  ASSERT_EQ(s.SectionNames,
            (std::vector<std::string>{"", "GLOBAL", "ABOUT", "Header only", "Straße"}));
  EXPECT_EQ(s.SectionBodies[0], std::string(1, '\0'));
  EXPECT_EQ(s.SectionBodies[2], Raw("LastPos=5\0Indented=yes   \0;Comment=1\0\0\0"));
  EXPECT_EQ(s.SectionBodies[3], std::string(1, '\0'));
  EXPECT_EQ(s.AppendFrom, 5);
}

// A byte above ASCII grows to two or three bytes as the file is read.
// Sections of every share of such bytes, up to nothing else, in values
// shorter and longer than the stretches the reader takes at once, read as
// the codec decodes them, and a rewrite gives their bytes back unchanged.
TEST_F(Ini, SectionsOfAnyShareOfBytesAboveAsciiReadDecodedAndAreWrittenBackAsTheyWere) {
  const std::string file = Path("high.vyd");
  std::string bytes;
  struct Entry {
    std::string section, key, value;
  };
  std::vector<Entry> expected;
  int next = 0x80;  // every byte above ASCII in turn
  for (int share : {0, 5, 12, 13, 20, 50, 100})  // per cent of a value's bytes
    for (size_t len : {1u, 7u, 15u, 16u, 17u, 40u, 200u, 1000u}) {
      const std::string section = "S" + std::to_string(share) + "-" + std::to_string(len);
      bytes += "[" + section + "]\r\n";
      for (int line = 0; line < 3; ++line) {
        std::string value;
        for (size_t i = 0; i < len; ++i) {
          if (static_cast<int>((i * 37 + static_cast<size_t>(line) * 11) % 100) < share) {
            value += static_cast<char>(next);
            next = next == 0xFF ? 0x80 : next + 1;
          } else {
            value += "ab=c xyz"[i % 8];
          }
        }
        const std::string key = "K" + std::to_string(line);
        bytes += key + "=" + value + "\r\n";
        expected.push_back({section, key, codec::Cp1252ToUtf8(value)});
      }
    }
  Write(file, bytes);
  IniEngine reader;
  for (const Entry& e : expected)
    EXPECT_EQ(reader.IniGetValue(e.section, e.key, "<missing>", 0, file), e.value) << "[" << e.section << "] " << e.key;
  reader.IniPutValue("Extra", "x", "1", file);
  ASSERT_TRUE(reader.gIniFlush(file));
  EXPECT_TRUE(Bytes(file) == bytes + "[Extra]\r\nx=1\r\n");
  // A put into the first section rewrites them all: the same bytes again.
  reader.IniPutValue(expected[0].section, expected[0].key, expected[0].value, file);
  ASSERT_EQ(reader.IniCache[reader.IniSlot(file)].AppendFrom, 0);
  ASSERT_TRUE(reader.gIniFlush(file));
  EXPECT_TRUE(Bytes(file) == bytes + "[Extra]\r\nx=1\r\n");
}

TEST_F(Ini, GetSection) {
  const std::string file = Fixture("project.vyd");
  EXPECT_EQ(eng.IniGetSection("about", file), "LastPos=5\r\nIndented=yes   \r\n;Comment=1\r\n");
  EXPECT_EQ(eng.IniGetSection("Header only", file), "\r\n");
  EXPECT_EQ(eng.IniGetSection("MISSING", file), "");
  eng.IniDeleteSection("ABOUT", file);
  EXPECT_EQ(eng.IniGetSection("ABOUT", file), "");
}

TEST_F(Ini, DuplicateSectionsAreFoundAtTheLaterOne) {
  const std::string file = Fixture("dupes.ini");
  EXPECT_EQ(eng.IniGetValue("POS", "Wert", "", 0, file), "zweite");
  EXPECT_EQ(eng.IniGetSectionNames(file), "POS\r\nOther\r\npos\r\n");
}

// Sections read one after the other in the order of the file, as a
// re-pricing run reads its positions, are those the search by name finds:
// a name written twice (case ignored) is the later section, a name with a
// blank in front is the section without it, and a put on the way changes
// none of that.
TEST_F(Ini, SectionsReadInTheOrderOfTheFileAreThoseTheSearchFinds) {
  const std::string file = Path("walk.ini");
  Write(file,
        "[A]\r\nk=a\r\n[dup]\r\nk=first\r\n[B]\r\nk=b\r\n[DUP]\r\nk=second\r\n[ C]\r\nk=blank\r\n"
        "[C]\r\nk=plain\r\n[D]\r\nk=d\r\n");
  struct Read {
    const char* section;
    const char* k;  // nullptr: no such section
  };
  const Read walk[] = {{"A", "a"},     {"dup", "second"}, {"B", "b"}, {"DUP", "second"},
                       {" C", "plain"}, {"C", "plain"},     {"D", "d"}, {"E", nullptr}};
  for (int pass = 0; pass < 2; ++pass) {
    for (const Read& r : walk) {
      SCOPED_TRACE(std::string(r.section) + ", pass " + std::to_string(pass));
      IniSectionView view;
      ASSERT_EQ(eng.IniReadSection(r.section, file, view), r.k != nullptr);
      if (!r.k) continue;
      EXPECT_EQ(view.Get("k"), r.k);
      // The second time through, each section gets a key on the way.
      if (pass == 1) {
        EXPECT_TRUE(view.PutChanged("seen", r.section));
      }
    }
  }
  // Each put went to the section the search finds, the later one of a name
  // (a new key stands in front of the lines).
  EXPECT_EQ(eng.IniGetSection("dup", file), "seen=DUP\r\nk=second");
  EXPECT_EQ(eng.IniGetSection("C", file), "seen=C\r\nk=plain");
  // And where every name is another: the sections in turn, read twice.
  const std::string distinct = Path("distinct.ini");
  Write(distinct, "[P1]\r\nk=1\r\n[p2]\r\nk=2\r\n[P3]\r\nk=3\r\n");
  for (const char* name : {"P1", "p2", "P3", "P1", "P2", "p3"}) {
    IniSectionView view;
    ASSERT_TRUE(eng.IniReadSection(name, distinct, view)) << name;
    EXPECT_EQ(view.Get("k"), std::string(1, name[1])) << name;
  }
}

// A value read through a view put into another key of its section (longer
// than the room behind the body, longer within it, and shorter) is put
// whole: making room and moving the lines behind it do not write over it.
TEST_F(Ini, AValueOfItsOwnSectionPutThroughAViewIsPutWhole) {
  const std::string longValue(300, 'x');
  const struct {
    std::string a, z;
  } cases[] = {{"1", longValue}, {"1", "abcdefgh"}, {std::string(40, 'y'), "xy"}, {"1234", "abcd"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " <- " + c.z);
    const std::string file = Path("own.ini");
    Write(file, "[S]\r\nA=" + c.a + "\r\nM=m\r\nZ=" + c.z + "\r\n[T]\r\nt=1\r\n");
    eng.IniReload(file);
    IniSectionView view;
    ASSERT_TRUE(eng.IniReadSection("S", file, view));
    EXPECT_TRUE(view.PutChanged("A", view.Get("Z")));
    EXPECT_EQ(view.Get("A"), c.z);
    EXPECT_EQ(view.Get("M"), "m");
    EXPECT_EQ(view.Get("Z"), c.z);
    ASSERT_TRUE(eng.gIniFlush(file));
    EXPECT_EQ(Bytes(file), "[S]\r\nA=" + c.z + "\r\nM=m\r\nZ=" + c.z + "\r\n[T]\r\nt=1\r\n");
  }
}

TEST_F(Ini, SectionNamesOfHeaders) {
  const std::string file = Path("h.ini");
  Write(file, "[A]x\r\n[B\r\n[ C ]\r\n [D]\r\n[]\r\nk=1\r\n");
  EXPECT_EQ(eng.IniGetSectionNames(file), "A\r\nB\r\n C \r\n\r\n");
  EXPECT_EQ(eng.IniGetValue(" C ", "[D]", "-", 0, file), "-") << "no key, and \" C \" is not C";
  EXPECT_EQ(eng.IniGetSection("B", file), "\r\n");
  EXPECT_EQ(eng.IniGetSection(" C", file), "");
}

// A header without a name ("[" alone, or "[]") opens a section that no
// lookup reaches, before and after a rewrite, which keeps its lines.
TEST_F(Ini, ASectionWithoutANameIsReachedByNoLookupAndKeptByTheRewrite) {
  for (const std::string text : {"[\na=1\n", "[\r\na=1\r\n[B]\r\nb=2\r\n", "[]\r\na=1\r\n", "[A]\r\nx=1\r\n[\r\na=1\r\n"}) {
    const std::string file = Path("e.ini");
    Write(file, text);
    eng.IniReload(file);
    EXPECT_EQ(eng.IniGetValue("", "a", "-", 0, file), "-") << text;
    EXPECT_EQ(eng.IniGetValue(" ", "a", "-", 0, file), "-") << text;
    EXPECT_EQ(eng.IniGetSection("", file), "") << text;
    eng.IniPutValue("B", "c", "3", file);
    ASSERT_TRUE(eng.gIniFlush(file));
    IniEngine reader;
    EXPECT_EQ(reader.IniGetValue("", "a", "-", 0, file), "-") << text;
    EXPECT_EQ(reader.IniGetValue("B", "c", "-", 0, file), "3") << text;
    const std::string bytes = fsys::ReadFile(file);
    EXPECT_NE(bytes.find("a=1"), std::string::npos) << bytes;
  }
}

TEST_F(Ini, SectionMemoAndSearch) {
  const std::string file = Fixture("project.vyd");
  const std::int32_t slot = eng.IniSlot(file);
  const IniCacheSlot& s = eng.IniCache[slot];
  EXPECT_EQ(eng.IniFindSection(" about ", slot), 2);
  EXPECT_EQ(s.LastSection, "ABOUT");
  EXPECT_EQ(s.LastSectionIndex, 2);
  EXPECT_EQ(eng.IniFindSection("straße", slot), 4);
  EXPECT_EQ(s.LastSection, "STRAßE");
  EXPECT_LE(eng.IniFindSection("nowhere", slot), 0);
  EXPECT_EQ(s.LastSection, "");
  EXPECT_EQ(s.LastSectionIndex, 0);
}

TEST_F(Ini, GetLines) {
  const std::string file = Fixture("lines.ini");
  EXPECT_EQ(eng.IniGetLines("KUNDE", "KUNDE", file), "Firma\r\n\r\nHauptstraße 1")
      << "\"~\" is an empty line, the missing KUNDE3 ends the text";
  EXPECT_EQ(eng.IniGetLines("KUNDE", "NONE", file), "");
}

TEST_F(Ini, NextFreeNumber) {
  const std::string file = Fixture("positions.vyd");
  EXPECT_EQ(eng.IniNextFreeNumber("LVX", file), 4);
  EXPECT_EQ(eng.IniNextFreeNumber("lvx", file), 0) << "case counts";
  EXPECT_EQ(eng.IniNextFreeNumber("X", file), 4) << "found anywhere in the names: LVX000...";
  EXPECT_EQ(eng.IniNextFreeNumber("AB", file), 0);

  // A deleted section blocks its number until the file is read again.
  eng.IniDeleteSection("LVX002", file);
  EXPECT_EQ(eng.IniNextFreeNumber("LVX", file), 4);
  eng.gIniFlush(file);
  EXPECT_EQ(eng.IniNextFreeNumber("LVX", file), 4);
  eng.IniReload(file);
  EXPECT_EQ(eng.IniNextFreeNumber("LVX", file), 2);
}

TEST_F(Ini, NextFreeNumberIs1000WhenAllAreTaken) {
  const std::string file = Path("full.vyd");
  std::string bytes;
  for (int i = 0; i < 1000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "[P%03d]\r\n", i);
    bytes += name;
  }
  Write(file, bytes);
  EXPECT_EQ(eng.IniNextFreeNumber("P", file), 1000);
}

TEST_F(Ini, FindSectionByValue) {
  const std::string file = Fixture("positions.vyd");
  struct Case {
    std::int16_t n;
    const char* key;
    const char* value;
    const char* expected;
  } cases[] = {
      {1, "TYP", "WG", "LVX000"},   {2, "TYP", "WG", "LVX001"},  // " WG " trimmed
      {3, "TYP", "WG", ""},         {1, "typ", " KL ", "LVX002"},
      {0, "TYP", "WG", ""},         {1, "TYP", "", "ABOUT"},     // lacks the key
      {2, "TYP", "", "LVX003"},     {3, "TYP", "", "LVX000T1"},
      {4, "TYP", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(eng.IniFindSectionByValue(c.n, c.key, c.value, file), c.expected)
        << c.n << " " << c.key << "=" << c.value;
}

TEST(SplitFirst, CutsAtTheFirstSeparator) {
  struct Case {
    const char* text;
    const char* sep;
    const char* first;
    const char* rest;
  } cases[] = {
      {"a,b,c", ",", "a", "b,c"}, {"abc", ",", "abc", ""},   {"a\r\nb\r\n", "\r\n", "a", "b\r\n"},
      {",x", ",", "", "x"},       {"", ",", "", ""},         {"ä;ö", ";", "ä", "ö"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(SplitFirst(text, c.sep), c.first) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

// ---- Writing -------------------------------------------------------------------

// Names and values of every length up to a few words, plain or with a
// letter above ASCII (or a character Windows-1252 lacks) at each place,
// each line followed by one that begins with "[": the rewrite encodes the
// stretches sixteen, eight, four and one byte at a time, and each way must
// give the same bytes.
TEST_F(Ini, RewriteEncodesEveryLengthAndPlaceOfAByteAboveAscii) {
  const std::string file = Path("encode.ini");
  Write(file, "[A]\r\nk=v\r\n");
  std::string expected = "[A]\r\nk=v\r\n";
  struct Letter {
    const char* utf8;
    const char* disk;
  } letters[] = {{"", ""}, {"\xC3\xBC", "\xFC"}, {"\xE2\x82\xAC", "\x80"}, {"\xE2\x86\x92", "?"}};
  int n = 0;
  for (size_t length = 1; length <= 40; ++length) {
    for (const Letter& l : letters) {
      for (size_t at = 0; at < length; at += (*l.utf8 ? 1 : length)) {
        std::string name, diskName, value, disk;
        for (size_t i = 0; i < length; ++i) {
          const char c = static_cast<char>('a' + (i + n) % 26);
          const bool letter = *l.utf8 && i == at;
          value += letter ? std::string(l.utf8) : std::string(1, c);
          disk += letter ? std::string(l.disk) : std::string(1, c);
        }
        name = "S" + std::to_string(n) + value;
        diskName = "S" + std::to_string(n++) + disk;
        eng.IniPutSection(name, "v=" + value + "\r\n[not a header", file);
        expected += "[" + diskName + "]\r\nv=" + disk + "\r\n [not a header\r\n";
      }
    }
  }
  eng.IniPutValue("A", "k", "w", file);  // a change of the first section: a rewrite
  ASSERT_TRUE(eng.gIniFlush(file));
  std::string want = expected;
  want.replace(want.find("k=v"), 3, "k=w");
  EXPECT_EQ(Bytes(file), want);
}

TEST_F(Ini, PutKeepsTheFilesSpellingOfTheKeyAndRewrites) {
  const std::string file = Fixture("project.vyd");
  eng.IniPutValue("GLOBAL", "LastPos", "4", file);
  EXPECT_EQ(eng.IniGetValue("GLOBAL", "lastpos", "", 0, file), "4");
  EXPECT_EQ(SlotOf(file).AppendFrom, 0);
  eng.gIniFlush(file);
  std::string expected = kProjectGlobal;
  expected.replace(expected.find("Lastpos=3"), 9, "Lastpos=4");
  EXPECT_EQ(Bytes(file), expected + "[ABOUT]\r\nLastPos=5\r\nIndented=yes   \r\n;Comment=1\r\n\r\n" +
                             kProjectRest);
}

TEST_F(Ini, NewKeyStandsFirstAndValuesAreWrittenInWindows1252) {
  const std::string file = Fixture("project.vyd");
  eng.IniPutValue("ABOUT", "Kunde", "Müller € Ω", file);
  eng.IniPutValue("about", "Zahl", "1", file);
  eng.IniPutValue("ABOUT", "Indented", "", file);
  eng.IniPutValue("GLOBAL", "pos", "8", file);  // not the line Position=
  eng.gIniFlush(file);
  std::string global = kProjectGlobal;
  global.replace(global.find("Pos=7"), 5, "Pos=8");
  EXPECT_EQ(Bytes(file), global +
                             "[ABOUT]\r\nZahl=1\r\nKunde=M\xFCller \x80 ?\r\nLastPos=5\r\n"
                             "Indented=\r\n;Comment=1\r\n\r\n" +
                             kProjectRest);
}

TEST_F(Ini, ValueWithEqualsSignIsReplacedBehindTheKey) {
  const std::string file = Fixture("project.vyd");
  eng.IniPutValue("GLOBAL", "A", "x=y", file);
  EXPECT_EQ(eng.IniGetValue("GLOBAL", "a", "", 0, file), "x=y");
  EXPECT_NE(Bytes(file).find("a=b=c"), std::string::npos) << "nothing written before a flush";
}

TEST_F(Ini, NewSectionsAreAppendedLeavingTheRestOfTheFile) {
  const std::string file = Fixture("preheader.ini");
  const std::string old = Bytes(file);
  eng.IniPutValue("NEW", "K", "v", file);
  eng.IniPutSection("Teil", "", file);
  EXPECT_EQ(SlotOf(file).AppendFrom, 0) << "a section replacement rewrites";
  eng.IniReload(file);
  eng.IniPutValue("NEW", "K", "v", file);
  eng.IniPutValue("NEW2", "K", "w", file);
  EXPECT_EQ(SlotOf(file).AppendFrom, 2) << "a new section leaves AppendFrom as it is";
  eng.gIniFlush(file);
  EXPECT_EQ(Bytes(file), old + "[NEW]\r\nK=v\r\n[NEW2]\r\nK=w\r\n") << "lines before the header stay";
  EXPECT_EQ(SlotOf(file).AppendFrom, 4);
  EXPECT_FALSE(SlotOf(file).Dirty);

  // A second flush without changes writes nothing.
  eng.gIniFlush(file);
  EXPECT_EQ(Bytes(file), old + "[NEW]\r\nK=v\r\n[NEW2]\r\nK=w\r\n");

  // A second key into a section that is in the cache already counts as a
  // change of an existing section: the next flush rewrites, and the lines
  // before the first header stay as they were.
  eng.IniPutValue("NEW3", "A", "1", file);
  eng.IniPutValue("NEW3", "B", "2", file);
  EXPECT_EQ(SlotOf(file).AppendFrom, 0);
  eng.gIniFlush(file);
  EXPECT_EQ(Bytes(file), "written by hand\r\nLost=1\r\n[FIRST]\r\nA=1\r\n[NEW]\r\nK=v\r\n[NEW2]\r\nK=w\r\n"
                         "[NEW3]\r\nB=2\r\nA=1\r\n");
}

// The lines before the first header are lines of the file like any other:
// a rewrite (a changed value, a deleted key, a replaced section, a
// replay on another program's contents) keeps them byte for byte, blank
// ones and ones without a line end included, and they are never taken
// for keys of a section.
TEST_F(Ini, LinesBeforeTheFirstHeaderSurviveEveryRewrite) {
  struct Case {
    const char* name;
    std::string before;  // the file
    std::string after;   // after x=3 in [A] and a flush
  } cases[] = {
      {"one line", "free line before any section\r\n[A]\r\nx=1\r\n",
       "free line before any section\r\n[A]\r\nx=3\r\n"},
      {"LF ends and a blank line", "note\n\nx=9\n[A]\nx=1\n", "note\r\n\r\nx=9\r\n[A]\r\nx=3\r\n"},
      {"blank line alone", "\r\n[A]\r\nx=1\r\n", "\r\n[A]\r\nx=3\r\n"},
      {"umlauts", "Gr\xFC\xDF" "e\r\n[A]\r\nx=1\r\n", "Gr\xFC\xDF" "e\r\n[A]\r\nx=3\r\n"},
      {"no header at all", "just text\r\nx=1", "just text\r\nx=1\r\n[A]\r\nx=3\r\n"},
      {"header first", "[A]\r\nx=1\r\n", "[A]\r\nx=3\r\n"},
  };
  for (const Case& c : cases) {
    const std::string file = Path("pre.ini");
    Write(file, c.before);
    IniEngine e;
    EXPECT_EQ(e.IniGetValue("A", "x", "", 0, file), std::string(c.name) == "no header at all" ? "" : "1")
        << c.name;
    e.IniPutValue("A", "x", "2", file);
    e.IniPutValue("A", "x", "3", file);  // a change of a section in the cache: a rewrite
    ASSERT_TRUE(e.gIniFlush(file)) << c.name;
    EXPECT_EQ(Bytes(file), c.after) << c.name;
  }

  // A deleted key and a replaced section rewrite too; so does the replay of
  // this entry's edits on a file another program changed meanwhile.
  const std::string file = Path("replay.ini");
  Write(file, "by hand\r\n[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=1\r\n");
  IniEngine mine;
  mine.IniDeleteKey("A", "y", file);
  mine.IniPutSection("B", "z=5", file);
  Write(file, "by hand, then more\r\n[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=1\r\n[C]\r\nw=1\r\n");
  ASSERT_TRUE(mine.gIniFlush(file));
  EXPECT_EQ(Bytes(file), "by hand, then more\r\n[A]\r\nx=1\r\n[B]\r\nz=5\r\n[C]\r\nw=1\r\n");
}

TEST_F(Ini, FirstFlushCreatesAMissingFile) {
  const std::string file = Path("new.ini");
  eng.IniPutValue("S", "k", "1", file);
  eng.IniPutValue("T", "k", "2", file);
  eng.gIniFlush(file);
  EXPECT_EQ(Bytes(file), "[S]\r\nk=1\r\n[T]\r\nk=2\r\n");
}

TEST_F(Ini, PutSectionDeleteSectionAndSectionsWithoutLines) {
  const std::string file = Fixture("project.vyd");
  eng.IniPutSection("Header only", "x=1\r\n|Text mit Ü\r\n", file);
  eng.IniPutSection("Leer", "", file);
  eng.IniDeleteSection("straße", file);
  eng.IniAddSection("Ghost", eng.IniSlot(file));  // created, never given a line
  EXPECT_EQ(eng.IniGetSection("Header only", file), "x=1\r\n|Text mit Ü\r\n");
  EXPECT_EQ(eng.IniGetSectionNames(file), "GLOBAL\r\nABOUT\r\nHeader only\r\nStraße\r\nLeer\r\nGhost\r\n")
      << "a deleted section keeps its name until the file is read again";
  eng.gIniFlush(file);
  EXPECT_EQ(Bytes(file), kProjectGlobal +
                             "[ABOUT]\r\nLastPos=5\r\nIndented=yes   \r\n;Comment=1\r\n\r\n"
                             "[Header only]\r\nx=1\r\n|Text mit \xDC\r\n\r\n[Leer]\r\n\r\n");
}

TEST_F(Ini, PutSectionWithOtherCaseAddsASecondSection) {
  const std::string file = Fixture("project.vyd");
  EXPECT_EQ(eng.IniGetValue("ABOUT", "LastPos", "", 0, file), "5");
  eng.IniPutSection("about", "LastPos=9", file);
  EXPECT_EQ(eng.IniGetValue("ABOUT", "LastPos", "", 0, file), "5") << "answered from the memo";
  EXPECT_EQ(eng.IniGetValue("GLOBAL", "Pos", "", 0, file), "7");
  EXPECT_EQ(eng.IniGetValue("ABOUT", "LastPos", "", 0, file), "9") << "a search finds the later";
  eng.gIniFlush(file);
  EXPECT_EQ(Bytes(file), kProjectGlobal +
                             "[ABOUT]\r\nLastPos=5\r\nIndented=yes   \r\n;Comment=1\r\n\r\n" +
                             kProjectRest + "[about]\r\nLastPos=9\r\n");
}

TEST_F(Ini, AddSectionNames) {
  const std::string file = Fixture("dupes.ini");
  const std::int32_t slot = eng.IniSlot(file);
  EXPECT_EQ(eng.IniAddSection("pos", slot), 3);
  EXPECT_EQ(eng.IniAddSection(" Other ", slot), 2);
  EXPECT_EQ(eng.IniAddSection("[Other]junk", slot), 2);
  EXPECT_EQ(eng.IniAddSection("[[Neu", slot), 4);
  EXPECT_EQ(eng.IniCache[slot].SectionNames.back(), "Neu");
  EXPECT_EQ(eng.IniAddSection("OTHER", slot), 5);
}

TEST_F(Ini, BracketedNameOfAnExistingSectionIsWrittenBack) {
  // "[ABOUT]" is not found as a section, but adding it leads to the section
  // ABOUT that is on disk already: the change must not be left out of the
  // file by appending only what lies behind it.
  const std::string file = Fixture("project.vyd");
  eng.IniPutValue("[ABOUT]", "LastPos", "6", file);
  eng.gIniFlush(file);
  IniEngine other;
  EXPECT_EQ(other.IniGetValue("ABOUT", "LastPos", "", 0, file), "6");
}

TEST_F(Ini, StateOfAnEntry) {
  const std::string file = Fixture("positions.vyd");
  const IniCacheSlot& s = SlotOf(file);
  EXPECT_EQ(s.AppendFrom, 7);
  eng.IniPutValue("NEU", "a", "1", file);
  EXPECT_TRUE(s.Dirty);
  EXPECT_EQ(s.AppendFrom, 7);
  eng.IniPutValue("LVX001", "a", "1", file);
  EXPECT_EQ(s.AppendFrom, 0);
  eng.gIniFlush(file);
  EXPECT_FALSE(s.Dirty);
  EXPECT_EQ(s.AppendFrom, 8);
  eng.IniPutValue("ABOUT", "LastPos", "5", file);
  eng.IniReload(file);
  EXPECT_FALSE(s.Dirty);
  EXPECT_EQ(eng.IniGetValue("ABOUT", "LastPos", "", 0, file), "4") << "reload drops changes";
  EXPECT_TRUE(s.Edits.empty());
}

// A put that is told to keep a key holding its value already leaves the
// entry unchanged (a flush then writes nothing); a key that is missing, or
// holds another value, is put as IniPutValue puts it. "Holding" is what
// IniGetValue reads: case of the key ignored, an empty value is not a
// missing key, and a key with "=" in it is read by the lookup's own rules.
TEST_F(Ini, PutChangedValueKeepsAKeyThatHoldsTheValue) {
  const PutCase cases[] = {
      {"GLOBAL", "Pos", "7", false},       {"GLOBAL", "POS", "7", false},
      {"global", "Pos", "7", false},       {"GLOBAL", "EMPTY", "", false},
      {"GLOBAL", "a", "b=c", false},       {"GLOBAL", "a=b", "b=c", false},
      {"GLOBAL", "Pos", "8", true},        {"GLOBAL", "Pos", "7 ", true},
      {"GLOBAL", "Pos", "", true},         {"GLOBAL", "EMPTY", "0", true},
      {"GLOBAL", "Missing", "", true},
      {"Header only", "k", "", true},      {"NOSECTION", "k", "v", true},
  };
  const std::string file = Fixture("project.vyd");
  const std::string before = Bytes(file);
  for (const PutCase& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key + "=" + c.value);
    IniEngine e;
    IniEngine plain;
    const IniCacheSlot& s = e.IniCache[e.IniSlot(file)];
    EXPECT_EQ(e.IniPutChangedValue(c.section, c.key, c.value, file), c.put);
    EXPECT_EQ(s.Dirty, c.put);
    EXPECT_EQ(e.IniGetValue(c.section, c.key, "\n", 0, file), c.value);
    if (c.put) {
      // What it put is what the plain put gives.
      plain.IniPutValue(c.section, c.key, c.value, file);
      for (const char* key : {"TITEL", "Lastpos", "a", "Pos", "EMPTY", "Missing", "k", c.key})
        EXPECT_EQ(e.IniGetValue(c.section, key, "-", 0, file), plain.IniGetValue(c.section, key, "-", 0, file))
            << key;
      EXPECT_EQ(e.IniGetSectionNames(file), plain.IniGetSectionNames(file));
    } else {
      EXPECT_TRUE(e.gIniFlush(file));
      EXPECT_EQ(Bytes(file), before);
    }
  }
}

// ---- The table of eight entries ---------------------------------------------------

TEST_F(Ini, NinthFileEvictsTheFirstAfterFlushingIt) {
  std::vector<std::string> files;
  for (int i = 1; i <= 9; ++i) files.push_back(Path("f" + std::to_string(i) + ".ini"));
  eng.IniPutValue("S", "k", "1", files[0]);
  EXPECT_EQ(eng.IniSlot(files[0]), 1) << "the first file goes to entry 1";
  for (int i = 1; i < 8; ++i) eng.IniPutValue("S", "k", std::to_string(i + 1), files[i]);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(eng.IniSlot(files[i]), (i + 1) % 8) << files[i];
    EXPECT_EQ(eng.IniGetValue("S", "k", "", 0, files[i]), std::to_string(i + 1))
        << "found again without reading the file";
  }
  EXPECT_FALSE(stdfs::exists(files[0]));
  EXPECT_EQ(eng.IniSlot(files[8]), 1);
  EXPECT_EQ(Bytes(files[0]), "[S]\r\nk=1\r\n") << "flushed before its entry was taken";
  EXPECT_FALSE(stdfs::exists(files[1])) << "only the taken entry is flushed";
  EXPECT_EQ(eng.IniLastSlot, 1);
  // The first file comes back into the next entry in turn, read from disk.
  EXPECT_EQ(eng.IniGetValue("S", "k", "", 0, files[0]), "1");
  EXPECT_EQ(eng.IniSlot(files[0]), 2);
  EXPECT_EQ(Bytes(files[1]), "[S]\r\nk=2\r\n");
}

TEST_F(Ini, PathsAreComparedExactly) {
  const std::string file = Fixture("project.vyd");
  const std::int32_t a = eng.IniSlot(file);
  const std::int32_t b = eng.IniSlot(dir_ + "//project.vyd");
  EXPECT_NE(a, b);
  EXPECT_EQ(eng.IniGetValue("ABOUT", "LastPos", "", 0, dir_ + "//project.vyd"), "5");
}

// ---- Failures while reading --------------------------------------------------------

TEST_F(Ini, FileLockedThroughAllTenAttemptsShowsOneBoxAndIsEmpty) {
  const std::string file = Fixture("project.vyd");
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  int events = 0;
  ui::SetDoEventsHandler([&] { ++events; });
  faulty.LockedFor(10);
  ui::TestFrontEnd().ExpectMsgBox("70:Permission denied");
  EXPECT_EQ(eng.IniGetValue("ABOUT", "LastPos", "def", 0, file), "def");
  EXPECT_EQ(faulty.Calls(Step::ReadAll), 10);
  EXPECT_EQ(events, 9) << "window events between the attempts";
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  const ui::ShownBox& box = ui::TestFrontEnd().Shown()[0];
  EXPECT_EQ(box.title, "Fehler (IniRead):");
  EXPECT_EQ(box.prompt, "70:Permission denied\r\n" + file);
  EXPECT_EQ(box.style, ui::vbOKOnly | ui::vbInformation);
  EXPECT_EQ(eng.IniGetSectionNames(file), "");
  EXPECT_EQ(SlotOf(file).AppendFrom, 1);
}

TEST_F(Ini, FileLockedForNineAttemptsIsReadAtTheTenth) {
  const std::string file = Fixture("project.vyd");
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  faulty.LockedFor(9);
  EXPECT_EQ(eng.IniGetValue("ABOUT", "LastPos", "def", 0, file), "5");
  EXPECT_EQ(faulty.Calls(Step::ReadAll), 10);
}

TEST_F(Ini, OtherReadErrorsShowTheBoxAtOnce) {
  stdfs::create_directory(Path("folder.ini"));
  struct Case {
    std::string path;
    const char* prompt;
  } cases[] = {
      {Path("folder.ini"), "75:Path/File access error\r\n"},
      {Path("nofolder/x.ini"), "76:Path not found\r\n"},
  };
  for (const auto& c : cases) {
    ui::TestFrontEnd().ExpectMsgBox(c.prompt + c.path);
    EXPECT_EQ(eng.IniGetValue("A", "b", "def", 0, c.path), "def");
    EXPECT_EQ(eng.IniGetSectionNames(c.path), "");
  }
}

TEST_F(Ini, PutsIntoAnUnreadableFileAreMergedWhenItCanBeRead) {
  // The read failed, so the entry does not know the file: the flush reads it
  // then and keeps its contents instead of appending a second [ABOUT].
  const std::string file = Fixture("project.vyd");
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  faulty.LockedFor(10);
  ui::TestFrontEnd().ExpectMsgBox("70:");
  eng.IniPutValue("ABOUT", "LastPos", "9", file);
  eng.gIniFlush(file);
  EXPECT_EQ(Bytes(file), kProjectGlobal +
                             "[ABOUT]\r\nLastPos=9\r\nIndented=yes   \r\n;Comment=1\r\n\r\n" +
                             kProjectRest);
}

// ---- Failures while writing ---------------------------------------------------------

TEST_F(Ini, FailedRewriteLeavesTheOldFileReportsAndKeepsTheChanges) {
  const std::string file = Fixture("project.vyd");
  const std::string old = Bytes(file);
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  eng.IniPutValue("GLOBAL", "Lastpos", "4", file);
  faulty.FailAt(Step::Write, 1, 61);
  ui::TestFrontEnd().ExpectMsgBox("61:Disk full\r\n" + file);
  eng.gIniFlush(file);
  EXPECT_EQ(ui::TestFrontEnd().Shown().at(0).title, "Fehler (gIniFlush):");
  EXPECT_EQ(Bytes(file), old);
  EXPECT_EQ(Names(), (std::vector<std::string>{"project.vyd"}));
  EXPECT_TRUE(SlotOf(file).Dirty);
  EXPECT_EQ(SlotOf(file).AppendFrom, 0);
  eng.gIniFlush(file);
  IniEngine other;
  EXPECT_EQ(other.IniGetValue("GLOBAL", "LastPos", "", 0, file), "4");
}

TEST_F(Ini, CrashHalfWayThroughARewriteLeavesTheOldFile) {
  const std::string file = Fixture("project.vyd");
  const std::string old = Bytes(file);
  {
    fsys::FaultyFs faulty;
    fsys::ScopedFileSystem use(faulty);
    eng.IniPutValue("GLOBAL", "Lastpos", "4", file);
    faulty.CrashAt(Step::Write, 1);
    ui::TestFrontEnd().ExpectMsgBox("57:");
    eng.gIniFlush(file);
  }
  EXPECT_EQ(Bytes(file), old);
  IniEngine restarted;
  EXPECT_EQ(restarted.IniGetValue("ABOUT", "LastPos", "", 0, file), "5");
}

TEST_F(Ini, FailedAppendIsReportedAndWrittenOnceLater) {
  const std::string file = Fixture("preheader.ini");
  const std::string old = Bytes(file);
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  eng.IniPutValue("NEW", "K", "v", file);
  faulty.FailAt(Step::Sync, 1, 57);  // the bytes are in the file, the sync failed
  ui::TestFrontEnd().ExpectMsgBox("57:Device I/O error\r\n" + file);
  eng.gIniFlush(file);
  EXPECT_TRUE(SlotOf(file).Dirty);
  eng.gIniFlush(file);
  EXPECT_FALSE(SlotOf(file).Dirty);
  EXPECT_EQ(Bytes(file), "written by hand\r\nLost=1\r\n[FIRST]\r\nA=1\r\n[NEW]\r\nK=v\r\n")
      << "the section once, not twice, and the lines before the first header kept";
}

TEST_F(Ini, EntryWhoseChangesCannotBeWrittenIsNotTaken) {
  std::vector<std::string> files;
  for (int i = 1; i <= 9; ++i) files.push_back(Path("f" + std::to_string(i) + ".ini"));
  for (int i = 0; i < 8; ++i) eng.IniGetValue("S", "k", "", 0, files[i]);
  eng.IniPutValue("S", "k", "kept", files[0]);  // entry 1, next in turn
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  faulty.FailAt(Step::Lock, 1, 75);
  ui::TestFrontEnd().ExpectMsgBox("75:Path/File access error\r\n" + files[0]);
  EXPECT_EQ(eng.IniSlot(files[8]), 2) << "the next entry in turn is taken instead";
  EXPECT_EQ(eng.IniCache[1].FilePath, files[0]);
  EXPECT_EQ(eng.IniGetValue("S", "k", "", 0, files[0]), "kept");
  eng.gIniFlush(files[0]);
  EXPECT_EQ(Bytes(files[0]), "[S]\r\nk=kept\r\n");
}

// ---- Several programs on one file -------------------------------------------------------

TEST_F(Ini, TwoProgramsPuttingIntoOneFileKeepBothSetsOfChanges) {
  const std::string file = Fixture("positions.vyd");
  IniEngine a, b;
  EXPECT_EQ(a.IniGetValue("ABOUT", "LastPos", "", 0, file), "4");
  EXPECT_EQ(b.IniGetValue("ABOUT", "LastPos", "", 0, file), "4");
  a.IniPutValue("LVX001", "Anzahl", "2", file);
  a.IniPutValue("LVX004", "Position", "5^N", file);
  b.IniPutValue("LVX003", "Preis", "10.5", file);
  b.IniPutValue("LVX005", "Position", "6^N", file);
  b.IniPutValue("ABOUT", "LastPos", "6", file);
  a.gIniFlush(file);
  b.gIniFlush(file);
  EXPECT_EQ(Bytes(file),
            "[ABOUT]\r\nLastPos=6\r\n"
            "[LVX000]\r\nPosition=1^N\r\nTYP=WG\r\n"
            "[LVX001]\r\nAnzahl=2\r\nPosition=2^N\r\nTYP= WG \r\n"
            "[LVX003]\r\nPreis=10.5\r\nPosition=3^N\r\n"
            "[LVX000T1]\r\n|Text\r\n"
            "[LVX002]\r\nPosition=4^N\r\nTYP=KL\r\n"
            "[LVX004]\r\nPosition=5^N\r\n"
            "[LVX005]\r\nPosition=6^N\r\n");
  EXPECT_EQ(b.IniGetValue("LVX004", "Position", "", 0, file), "5^N") << "b sees a's section";
  // a's next flush finds b's write on disk and keeps it.
  a.IniPutValue("LVX004", "Anzahl", "1", file);
  a.gIniFlush(file);
  EXPECT_EQ(IniEngine().IniGetValue("LVX005", "Position", "", 0, file), "6^N");
}

TEST_F(Ini, AppendAfterAnotherProgramsRewriteAppendsToTheNewFile) {
  const std::string file = Fixture("positions.vyd");
  IniEngine a, b;
  a.IniGetValue("ABOUT", "LastPos", "", 0, file);
  b.IniPutValue("LVX009", "Position", "9^N", file);  // b only appends
  a.IniPutValue("ABOUT", "LastPos", "9", file);
  a.gIniFlush(file);
  const std::string afterA = Bytes(file);
  b.gIniFlush(file);
  EXPECT_EQ(Bytes(file), afterA + "[LVX009]\r\nPosition=9^N\r\n");
}

TEST_F(Ini, DeletionsAndSectionReplacementsAreReplayed) {
  const std::string file = Fixture("positions.vyd");
  IniEngine a, b;
  a.IniDeleteSection("LVX003", file);
  a.IniPutSection("LVX000T1", "|Neuer Text", file);
  b.IniPutValue("LVX002", "Anzahl", "3", file);
  b.gIniFlush(file);
  a.gIniFlush(file);
  EXPECT_EQ(Bytes(file),
            "[ABOUT]\r\nLastPos=4\r\n"
            "[LVX000]\r\nPosition=1^N\r\nTYP=WG\r\n"
            "[LVX001]\r\nPosition=2^N\r\nTYP= WG \r\n"
            "[LVX000T1]\r\n|Neuer Text\r\n"
            "[LVX002]\r\nAnzahl=3\r\nPosition=4^N\r\nTYP=KL\r\n");
}

TEST_F(Ini, DeleteKeyRemovesTheWholeKeyLineOnlyAndRewritesAtTheFlush) {
  const std::string file = Path("fans.ini");
  Write(file, "[FANS]\r\nFan 1=3;4\r\n=x\r\nnote\r\nFan 12=7\r\n[NEXT]\r\nFan 1=9\r\n");
  struct Case {
    const char* section;
    const char* key;
  } unchanged[] = {{"FANS", "Fan"},   // only the start of a key name
                   {"FANS", "3;4"},   // text inside a value
                   {"FANS", ""},      // no key at all
                   {"MISSING", "Fan 1"}};
  for (const Case& c : unchanged) {
    eng.IniDeleteKey(c.section, c.key, file);
    EXPECT_FALSE(SlotOf(file).Dirty) << c.section << " / " << c.key;
    EXPECT_TRUE(SlotOf(file).Edits.empty());
  }
  eng.IniDeleteKey("fans", "FAN 1", file);
  EXPECT_TRUE(SlotOf(file).Dirty);
  EXPECT_EQ(SlotOf(file).AppendFrom, 0);
  EXPECT_EQ(Bytes(file), "[FANS]\r\nFan 1=3;4\r\n=x\r\nnote\r\nFan 12=7\r\n[NEXT]\r\nFan 1=9\r\n")
      << "nothing reaches the disk before the flush";
  EXPECT_EQ(eng.IniGetValue("FANS", "Fan 1", "none", 0, file), "none");
  EXPECT_EQ(eng.IniGetValue("NEXT", "Fan 1", "", 0, file), "9") << "other sections keep the key";
  eng.gIniFlush(file);
  EXPECT_EQ(Bytes(file), "[FANS]\r\n=x\r\nnote\r\nFan 12=7\r\n[NEXT]\r\nFan 1=9\r\n");
  // The last line of a section can go too; the section stays as an empty one.
  eng.IniDeleteKey("NEXT", "fan 1", file);
  eng.gIniFlush(file);
  EXPECT_EQ(Bytes(file), "[FANS]\r\n=x\r\nnote\r\nFan 12=7\r\n[NEXT]\r\n");
  EXPECT_EQ(IniEngine().IniGetSection("NEXT", file), eng.IniGetSection("NEXT", file))
      << "the emptied section reads as one read from disk";
}

// What a lookup must find, worked out line by line from the body as the
// engine holds it: the first line that begins with the key, case ignored
// (ASCII and the umlauts used below), directly followed by "=".
std::string ScanBody(const std::string& body, const std::string& key, const std::string& def) {
  auto upper = [](std::string t) {
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
      if (t.compare(i, 2, "\xC3\xA4") == 0) {
        out += "\xC3\x84";  // ä
        ++i;
      } else if (t.compare(i, 2, "\xC3\xBC") == 0) {
        out += "\xC3\x9C";  // ü
        ++i;
      } else {
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(t[i])));
      }
    }
    return out;
  };
  const std::string wanted = upper(key) + "=";
  size_t pos = 0;
  while (pos < body.size()) {
    const size_t nul = std::min(body.find('\0', pos), body.size());
    const std::string line = body.substr(pos, nul - pos);
    if (upper(line.substr(0, wanted.size())) == wanted) {
      const size_t eq = line.find('=');
      return line.substr(eq + 1);
    }
    pos = nul + 1;
  }
  return def;
}

TEST_F(Ini, KeyLookupsAgreeWithALineByLineSearchThroughEveryChange) {
  const std::string file = Path("keys.ini");
  // Keys that differ in case, that begin other keys, that hold "=" or a
  // blank, umlauts in either case, duplicates, and a line without "=".
  Write(file, "[S]\r\nPos=1\r\nposition=2\r\nPOS=dup\r\n\xE4" "b=3\r\nk e=4\r\na=b=c\r\nnote\r\n=empty\r\n"
              "[T]\r\nPos=t\r\n");
  const std::vector<std::string> keys = {"Pos", "pos", "Position", "POSITION", "\xC3\xA4" "b", "\xC3\x84" "B",
                                         "k e", "k", "a", "a=b", "A=B", "note", "x", "\xC3\xBC", "P", "Posi"};
  const std::vector<std::string> values = {"", "v", "12345678901234567890", "=", "\xC3\xBC" "ber", "~"};
  std::mt19937 random(20);
  auto pick = [&](const auto& list) { return list[random() % list.size()]; };
  for (int step = 0; step < 3000; ++step) {
    const std::string section = random() % 4 ? "S" : "T";
    const std::string key = pick(keys);
    switch (random() % 8) {
      case 0:
      case 1: eng.IniPutValue(section, key, pick(values), file); break;
      case 2: eng.IniDeleteKey(section, key, file); break;
      case 3:
        if (random() % 20 == 0) eng.IniPutSection(section, "Pos=s\r\npos=t\r\nnew=1", file);
        break;
      default: break;
    }
    const IniCacheSlot& slot = SlotOf(file);
    const std::int32_t k = eng.IniFindSection(section, eng.IniSlot(file));
    ASSERT_GT(k, 0);
    for (const std::string& asked : keys)
      ASSERT_EQ(eng.IniGetValue(section, asked, "(none)", 0, file),
                ScanBody(slot.SectionBodies[k], asked, "(none)"))
          << "step " << step << ", key " << asked;
  }
  // What the changes left reads the same from disk in a new program.
  eng.gIniFlush(file);
  IniEngine fresh;
  for (const char* section : {"S", "T"})
    for (const std::string& asked : keys)
      EXPECT_EQ(fresh.IniGetValue(section, asked, "(none)", 0, file),
                eng.IniGetValue(section, asked, "(none)", 0, file))
          << section << " / " << asked;
}

// Sections of few lines are looked up line by line, long ones through a
// hash table; a section that grows by new keys crosses from one to the
// other. Every lookup agrees with a plain search of the body.
TEST_F(Ini, KeyLookupsInShortAndLongSectionsAgreeWithALineByLineSearch) {
  const std::string file = Path("long.ini");
  for (const int filler : {0, 58, 300}) {
    std::string text = "[S]\r\nPos=1\r\n";
    for (int i = 0; i < filler; ++i) text += "F" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    text += "position=2\r\nPOS=dup\r\n\xE4" "b=3\r\na=b=c\r\nnote\r\n=empty\r\nf7=lower\r\n[T]\r\nF1=t\r\n";
    Write(file, text);
    eng.IniReload(file);
    std::vector<std::string> keys = {"Pos", "pos", "Position", "\xC3\x84" "B", "a", "a=b", "note", "x", "F1", "f7"};
    for (int i = 0; i < filler; i += 13) keys.push_back("f" + std::to_string(i));
    const std::vector<std::string> values = {"", "v", "12345678901234567890", "=", "\xC3\xBC" "ber"};
    std::mt19937 random(22 + filler);
    int fresh = 0;
    for (int step = 0; step < 600; ++step) {
      const std::string section = random() % 4 ? "S" : "T";
      const std::string key = keys[random() % keys.size()];
      switch (random() % 8) {
        case 0: eng.IniPutValue(section, key, values[random() % values.size()], file); break;
        case 1: eng.IniPutValue(section, "New" + std::to_string(fresh++), "n", file); break;
        case 2:
          if (random() % 4 == 0) eng.IniDeleteKey(section, key, file);
          break;
        default: break;
      }
      const IniCacheSlot& slot = SlotOf(file);
      const std::int32_t k = eng.IniFindSection(section, eng.IniSlot(file));
      ASSERT_GT(k, 0);
      for (const std::string& asked : keys)
        ASSERT_EQ(eng.IniGetValue(section, asked, "(none)", 0, file),
                  ScanBody(slot.SectionBodies[k], asked, "(none)"))
            << filler << " filler lines, step " << step << ", key " << asked;
      const std::string newest = "new" + std::to_string(fresh > 0 ? fresh - 1 : 0);
      ASSERT_EQ(eng.IniGetValue(section, newest, "(none)", 0, file),
                ScanBody(slot.SectionBodies[k], newest, "(none)"))
          << filler << " filler lines, step " << step;
    }
    eng.IniReload(file);
  }
}

// The keys of a body's lines as written (the text before each line's
// first "="), in line order.
std::vector<std::string> LineKeys(const std::string& body) {
  std::vector<std::string> keys;
  size_t pos = 0;
  while (pos < body.size()) {
    const size_t nul = std::min(body.find('\0', pos), body.size());
    const std::string line = body.substr(pos, nul - pos);
    if (line.find('=') != std::string::npos) keys.push_back(line.substr(0, line.find('=')));
    pos = nul + 1;
  }
  return keys;
}

TEST_F(Ini, ReadingTheKeysInTheOrderOfTheLinesAgreesWithALineByLineSearch) {
  const std::string file = Path("order.ini");
  // S and P have unique keys, two of them beginning alike (P only ASCII
  // ones, so that what is read in line order is found at the line tried
  // first, also a value holding "=" behind a short key); D and U have the same
  // key twice in different case (in U only in letters above ASCII), where
  // the line behind a found one is not the first line of its key.
  Write(file, "[S]\r\nPos=1\r\nPosition=2\r\na=b=c\r\n\xE4" "b=3\r\nk e=4\r\nnote\r\n=empty\r\nPreis=p\r\n"
              "PreisNetto=n\r\nLast=9\r\n"
              "[D]\r\nPos=1\r\nNext=2\r\npos=dup\r\nNext=again\r\nEnd=e\r\n"
              "[U]\r\n\xE4" "b=3\r\nX=1\r\n\xC4" "B=dup\r\nEnd=e\r\n"
              "[P]\r\nPos=1\r\nPosition=2\r\nNr=5\r\na=b=c\r\nk e=4\r\nnote\r\nPreis=p\r\nPreisNetto=n\r\nLast=9\r\n");
  std::mt19937 random(21);
  // The ways a caller may ask for the key of a line: as written, in other
  // case, a part of it, with more behind it, with "=" and a value.
  auto spelling = [&](const std::string& key) -> std::string {
    switch (random() % 7) {
      case 0: {
        std::string upper;
        for (char c : key) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
      }
      case 1: return key.empty() ? key : key.substr(0, key.size() - 1);
      case 2: return key + "x";
      case 3: return key + "=b";
      default: return key;
    }
  };
  const std::vector<std::string> values = {"", "v", "=", "\xC3\xBC" "ber", "longer value than before"};
  for (int step = 0; step < 800; ++step) {
    const std::string section = std::vector<std::string>{"S", "D", "U", "P"}[random() % 4];
    const IniCacheSlot& slot = SlotOf(file);
    const std::int32_t k = eng.IniFindSection(section, eng.IniSlot(file));
    ASSERT_GT(k, 0);
    const std::vector<std::string> keys = LineKeys(slot.SectionBodies[k]);
    for (size_t i = 0; i < keys.size(); ++i) {
      // Now and then a key out of turn, or a change between two reads.
      const std::string& key = random() % 8 ? keys[i] : keys[random() % keys.size()];
      const std::string asked = spelling(key);
      if (random() % 16 == 0) eng.IniPutValue(section, random() % 2 ? key : "New", values[random() % values.size()], file);
      if (random() % 64 == 0) eng.IniDeleteKey(section, key, file);
      if (asked.empty()) continue;
      ASSERT_EQ(eng.IniGetValue(section, asked, "(none)", 0, file),
                ScanBody(slot.SectionBodies[k], asked, "(none)"))
          << "step " << step << ", line " << i << ", key " << asked;
    }
    if (step % 50 == 49) {
      // A section of other lines: a duplicate now stands behind its first line.
      eng.IniPutSection(section, random() % 2 ? "Pos=s\r\nA=1\r\npos=t\r\nB=2" : "A=1\r\nB=2\r\nC=3", file);
    }
  }
}

// Sections of few lines get their index while the file is read, from where
// the parser writes each line: a start off by a byte (a line of blanks, a
// line end of CR or LF alone, a section split between two pieces of the
// read) would find another line's value or none.
// Sections of every shape the key index knows: blanks and lines without a
// key, few lines and more, keys beyond ASCII and keys alike in their first
// bytes, 400 sections of the three line ends, more than a piece of a read.
std::string IndexedSectionsBytes() {
  auto lines = [](const std::string& prefix, int n, const char* eol) {
    std::string text;
    for (int i = 0; i < n; ++i) text += prefix + std::to_string(i) + "=v" + std::to_string(i) + eol;
    return text;
  };
  std::string bytes = "top=1\r\n  indented=2\r\n";
  bytes += "[Blanks]\r\n   lead=1\r\n   \r\n\r\nplain=2\n=novalue\rnokey\r\n \t tab=3\r\nlast=4\r\n";
  bytes += "[Empty]\r\n";
  for (int n : {62, 63, 64, 65}) bytes += "[N" + std::to_string(n) + "]\r\n" + lines("K", n, "\r\n");
  bytes += "[Umlaut]\r\n\xE4ra=1\r\n\xC4RA=2\r\nPreis=3\r\nPREISNETTO=4\r\n";
  // Keys of eight to seventeen bytes, alike in their first eight or sixteen.
  bytes += "[Long]\r\nPosition=1\r\nPositionen=2\r\nPositionsnummer1=3\r\nPositionsnummer12=4\r\n"
           "RaumName\xE4x=5\r\nEINGABEN=6\r\nPosition9=b=c\r\nPositionsnummer2=7\r\n";
  const char* const eols[] = {"\r\n", "\n", "\r"};
  for (int f = 0; f < 400; ++f) {
    char name[16];
    std::snprintf(name, sizeof name, "[F%03d]", f);
    bytes += std::string(name) + "\r\n" + lines(f % 2 ? "Key" : "  k", 10 + f % 30, eols[f % 3]);
  }
  return bytes;
}

// The sections of IndexedSectionsBytes looked into.
std::vector<std::string> IndexedSectionNames() {
  std::vector<std::string> sections = {"Blanks", "Empty", "N62", "N63", "N64", "N65", "Umlaut", "Long"};
  for (int f = 0; f < 400; f += 7) {
    char name[16];
    std::snprintf(name, sizeof name, "F%03d", f);
    sections.push_back(name);
  }
  return sections;
}

// Keys to ask a section for: each of its keys in and out of line order,
// upper-cased, alike in all but the last byte or with one byte more, each
// with "=" and more behind it right after the line before it was found (so
// that the line tried first is the one it begins), and one that is missing.
std::vector<std::string> KeysToAsk(const std::vector<std::string>& keys) {
  std::vector<std::string> asked = keys;
  asked.insert(asked.end(), keys.rbegin(), keys.rend());
  for (const std::string& key : keys) {
    std::string upper;
    for (char c : key) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    asked.push_back(upper);
    if (key.size() > 1) asked.push_back(key.substr(0, key.size() - 1));
    asked.push_back(key + "x");
  }
  for (size_t i = 1; i < keys.size(); ++i) {
    asked.push_back(keys[i - 1]);
    asked.push_back(keys[i] + "=b");
  }
  asked.push_back("Missing");
  return asked;
}

TEST_F(Ini, KeysOfSectionsIndexedWhileReadingAreFoundAsALineByLineSearchFindsThem) {
  const std::string file = Path("indexed.vyd");
  const std::string bytes = IndexedSectionsBytes();
  ASSERT_GT(bytes.size(), 64 * 1024u) << "sections must straddle the pieces of the read";
  Write(file, bytes);
  const IniCacheSlot& slot = SlotOf(file);
  auto indexed = [&](const char* section) {
    const std::int32_t k = eng.IniFindSection(section, eng.IniSlot(file));
    return static_cast<size_t>(k) < slot.SectionKeys.size() && slot.SectionKeys[k].built;
  };
  EXPECT_TRUE(indexed("Blanks"));
  EXPECT_TRUE(indexed("N62"));
  EXPECT_TRUE(indexed("N63"));
  EXPECT_FALSE(indexed("N64")) << "a section of more lines gets its table at the first lookup";
  EXPECT_TRUE(indexed("F123"));
  auto check = [&](const std::string& section) {
    const std::int32_t k = eng.IniFindSection(section, eng.IniSlot(file));
    ASSERT_GT(k, 0) << section;
    std::vector<std::string> keys = LineKeys(slot.SectionBodies[k]);
    const std::vector<std::string> asked = KeysToAsk(keys);
    for (const std::string& key : asked) {
      if (key.empty()) continue;
      ASSERT_EQ(eng.IniGetValue(section, key, "(none)", 0, file), ScanBody(slot.SectionBodies[k], key, "(none)"))
          << "section " << section << ", key " << key;
    }
  };
  std::vector<std::string> sections = {"Blanks", "Empty", "N62", "N63", "N64", "N65", "Umlaut", "Long"};
  for (int f = 0; f < 400; f += 7) {
    char name[16];
    std::snprintf(name, sizeof name, "F%03d", f);
    sections.push_back(name);
  }
  for (const std::string& section : sections) check(section);
  // A key put in front of each section moves every line the index holds.
  for (const std::string& section : sections) eng.IniPutValue(section, "New", "n", file);
  for (const std::string& section : sections) check(section);
  // Keys put in front one at a time take a section past the size that
  // keeps a table of its prints, and past few lines.
  for (int i = 0; i < 30; ++i) {
    eng.IniPutValue("F028", "Front" + std::to_string(i), "f" + std::to_string(i), file);
    ASSERT_EQ(eng.IniGetValue("F028", "Missing", "(none)", 0, file), "(none)") << i;
    ASSERT_EQ(eng.IniGetValue("F028", "Front0", "(none)", 0, file), "f0") << i;
  }
  check("F028");
}

// A section of many keys of one print (the same first four letters), some
// of them twice in other case further down, each place of a line among the
// prints compared at once: every key is found at its first line, through a
// view and through IniGetValue alike, and a key of that print that is not
// there is missing.
TEST_F(Ini, KeysOfOnePrintAreFoundAtTheirFirstLineWherePrintsAreComparedTogether) {
  const std::string file = Path("prints.vyd");
  for (int lines : {3, 4, 7, 8, 9, 12, 16, 17, 23, 40, 63}) {
    std::string text = "[S]\r\n", keys;
    for (int i = 0; i < lines; ++i) {
      // Every third line again a key of a line before it, upper-cased.
      std::string key = "Prei" + std::to_string(i);
      if (i % 3 == 2) {
        key = "PREI" + std::to_string(i / 2);
      }
      text += key + "=v" + std::to_string(i) + "\r\n";
    }
    Write(file, text);
    eng.IniReload(file);
    const IniCacheSlot& slot = SlotOf(file);
    const std::int32_t k = eng.IniFindSection("S", eng.IniSlot(file));
    ASSERT_GT(k, 0);
    IniSectionView view;
    ASSERT_TRUE(eng.IniReadSection("S", file, view));
    for (int i = 0; i <= lines; ++i) {
      for (const std::string& key : {"Prei" + std::to_string(i), "pREI" + std::to_string(i)}) {
        const std::string want = ScanBody(slot.SectionBodies[k], key, "(none)");
        ASSERT_EQ(std::string(view.Get(key, "(none)")), want) << lines << " lines, key " << key;
        ASSERT_EQ(eng.IniGetValue("S", key, "(none)", 0, file), want) << lines << " lines, key " << key;
      }
    }
  }
}

// A view of a section answers every key as IniGetValue does: the same
// section (the last of its name, case ignored), the first line of the key,
// case folded beyond ASCII too, a key holding "=" read by the lookup's own
// rules; also after keys were put in front and values changed through it.
TEST_F(Ini, ASectionViewFindsWhatIniGetValueFinds) {
  const std::string file = Path("indexed.vyd");
  Write(file, IndexedSectionsBytes() + "[dupes]\r\nk=first\r\n[DUPES]\r\nk=second\r\nK=third\r\n");
  const IniCacheSlot& slot = SlotOf(file);
  std::vector<std::string> sections = IndexedSectionNames();
  sections.insert(sections.end(), {"dupes", " Dupes ", "umlaut", "Missing"});
  auto check = [&](const std::string& section) {
    IniEngine plain;  // the same file, looked up key by key
    IniSectionView view;
    const bool found = eng.IniReadSection(section, file, view);
    const std::int32_t k = eng.IniFindSection(section, eng.IniSlot(file));
    ASSERT_EQ(found, k > 0) << section;
    ASSERT_EQ(view.Exists(), found);
    std::vector<std::string> keys = k > 0 ? LineKeys(slot.SectionBodies[k]) : std::vector<std::string>{"k"};
    keys.insert(keys.end(), {"\xC3\xA4RA", "\xC3\x84ra", "preisnetto", "a=b"});
    for (const std::string& key : KeysToAsk(keys)) {
      if (key.empty()) continue;
      const std::string want = eng.IniGetValue(section, key, "(none)", 0, file);
      ASSERT_EQ(std::string(view.Get(key, "(none)")), want) << "section " << section << ", key " << key;
      ASSERT_EQ(view.Find(key).has_value(), want != "(none)") << section << "/" << key;
    }
  };
  for (const std::string& section : sections) check(section);
  EXPECT_EQ(IniSectionView().Get("k", "-"), "-") << "a view never filled shows nothing";
  for (const std::string& section : IndexedSectionNames()) {
    IniSectionView view;
    eng.IniReadSection(section, file, view);
    view.PutChanged("New", "n");
    view.PutChanged("New", "longer value");
  }
  for (const std::string& section : sections) check(section);
}

// What a view found is gone with any change of its file's entry: asked
// after that, the view raises 5 instead of reading freed text. Its own
// puts keep it going; a change of another file leaves it alone.
TEST_F(Ini, ASectionViewEndsWithAChangeOfItsFile) {
  const std::string file = Fixture("positions.vyd");
  const std::string other = Fixture("project.vyd");
  const auto raises5 = [](const IniSectionView& v) {
    try {
      v.Find("Position");
    } catch (const vb::Error& e) {
      return e.Number() == 5;
    }
    return false;
  };
  IniSectionView view;
  ASSERT_TRUE(eng.IniReadSection("LVX002", file, view));
  EXPECT_EQ(view.Get("Position"), "4^N");
  EXPECT_TRUE(view.PutChanged("Anzahl", "5"));
  EXPECT_FALSE(view.PutChanged("ANZAHL", "5")) << "it holds that value";
  EXPECT_TRUE(view.Current());
  EXPECT_EQ(view.Get("Anzahl"), "5");
  eng.IniPutValue("ABOUT", "x", "1", other);
  EXPECT_TRUE(view.Current()) << "another file changed";
  const std::vector<std::function<void()>> changes = {
      [&] { eng.IniPutValue("LVX001", "x", "1", file); },
      [&] { eng.IniDeleteSection("LVX001", file); },
      [&] { eng.IniDeleteKey("LVX003", "Position", file); },
      [&] { eng.IniReload(file); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(eng.IniReadSection("LVX002", file, view));
    changes[i]();
    EXPECT_FALSE(view.Current());
    EXPECT_TRUE(raises5(view));
  }
  // Every other entry taken by another file: the view's entry is given to
  // one of them.
  ASSERT_TRUE(eng.IniReadSection("LVX002", file, view));
  for (int i = 0; i < IniEngine::kSlots; ++i) eng.IniSlot(Path("none" + std::to_string(i) + ".ini"));
  EXPECT_TRUE(raises5(view));
}

// A put through a view is IniPutChangedValue's: the same bytes on disk, no
// change mark when the key holds the value already (the flush then writes
// nothing), and another program's changes meanwhile survive the flush.
TEST_F(Ini, PutsThroughASectionViewAreThoseOfIniPutChangedValue) {
  const PutCase cases[] = {
      {"GLOBAL", "Pos", "7", false}, {"global", "POS", "7", false}, {"GLOBAL", "EMPTY", "", false},
      {"GLOBAL", "a", "b=c", false}, {"GLOBAL", "Pos", "8", true},  {"GLOBAL", "Pos", "", true},
      {"GLOBAL", "Pos", "a longer value than before", true},         {"GLOBAL", "Missing", "", true},
      {"Header only", "k", "v", true}, {"Stra\xC3\x9F" "e", "GR\xC3\x96\xC3\x9F" "E", "gro\xC3\x9F", false},
  };
  for (const PutCase& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key + "=" + c.value);
    const std::string viewed = Path("viewed.vyd"), plain = Path("plain.vyd");
    Write(viewed, Bytes(std::string(TESTDATA_DIR) + "/ini/project.vyd"));
    Write(plain, Bytes(viewed));
    const std::string before = Bytes(viewed);
    IniEngine e, p;
    IniSectionView view;
    ASSERT_TRUE(e.IniReadSection(c.section, viewed, view));
    EXPECT_EQ(view.PutChanged(c.key, c.value), c.put);
    EXPECT_EQ(e.IniCache[e.IniSlot(viewed)].Dirty, c.put);
    EXPECT_EQ(p.IniPutChangedValue(c.section, c.key, c.value, plain), c.put);
    EXPECT_TRUE(e.gIniFlush(viewed));
    EXPECT_TRUE(p.gIniFlush(plain));
    EXPECT_EQ(Bytes(viewed), Bytes(plain));
    if (!c.put) {
      EXPECT_EQ(Bytes(viewed), before);
    }
  }
  // Another program changes the file between the put and the flush: the
  // flush replays the put on its contents.
  const std::string file = Fixture("positions.vyd");
  IniEngine a, b;
  IniSectionView view;
  ASSERT_TRUE(a.IniReadSection("LVX002", file, view));
  view.PutChanged("Anzahl", "3");
  b.IniPutValue("LVX001", "Anzahl", "4", file);
  ASSERT_TRUE(b.gIniFlush(file));
  ASSERT_TRUE(a.gIniFlush(file));
  EXPECT_EQ(IniEngine().IniGetValue("LVX002", "Anzahl", "", 0, file), "3");
  EXPECT_EQ(IniEngine().IniGetValue("LVX001", "Anzahl", "", 0, file), "4");
}

TEST_F(Ini, DeletedKeysAreReplayedOnAnotherProgramsChanges) {
  const std::string file = Fixture("positions.vyd");
  IniEngine a, b;
  a.IniDeleteKey("LVX002", "TYP", file);
  b.IniPutValue("LVX002", "Anzahl", "3", file);
  b.gIniFlush(file);
  a.gIniFlush(file);
  EXPECT_EQ(IniEngine().IniGetValue("LVX002", "TYP", "gone", 0, file), "gone");
  EXPECT_EQ(IniEngine().IniGetValue("LVX002", "Anzahl", "", 0, file), "3");
  EXPECT_EQ(IniEngine().IniGetValue("LVX002", "Position", "", 0, file), "4^N");
}

TEST_F(Ini, AnotherProgramsLockIsWaitedForThenReported) {
  const std::string file = Fixture("positions.vyd");
  const std::string old = Bytes(file);
  eng.IniPutValue("LVX009", "Position", "9^N", file);  // an append takes the lock too
  {
    auto held = fsys::Posix().Lock(file, std::chrono::milliseconds(0));
    ui::TestFrontEnd().ExpectMsgBox("70:Permission denied: another program is using the file\r\n" + file);
    eng.gIniFlush(file);
    EXPECT_EQ(Bytes(file), old);
    EXPECT_TRUE(SlotOf(file).Dirty);
  }
  eng.gIniFlush(file);
  EXPECT_EQ(Bytes(file), old + "[LVX009]\r\nPosition=9^N\r\n");
}

// A store refused because another program keeps the lock says which
// program that is, so that the person knows what to close.
TEST_F(Ini, TheBoxOfALockNotHadNamesItsHolder) {
  const std::string file = Fixture("positions.vyd");
  auto held = fsys::Posix().Lock(file, std::chrono::milliseconds(0));
  const std::string holder = "\r\nThe file is held by " + os::ExeName() + " (process " + std::to_string(::getpid()) +
                             ", user " + os::UserName() + ", computer " + os::ComputerName() + ") since ";
  eng.IniPutValue("ABOUT", "LastPos", "9", file);
  ui::TestFrontEnd().ExpectMsgBox(file + holder);
  EXPECT_FALSE(eng.gIniFlush(file));
  ui::TestFrontEnd().ExpectMsgBox(file + holder);
  EXPECT_FALSE(eng.IniUnderLock(file, [] { return true; }));
  held.reset();
  EXPECT_TRUE(eng.gIniFlush(file));
}

// ---- One step under the lock -------------------------------------------------------------

// Whether another program could take the file's lock now.
bool LockIsFree(const std::string& file) {
  try {
    fsys::Posix().Lock(file, std::chrono::milliseconds(0));
    return true;
  } catch (const vb::Error&) {
    return false;
  }
}

TEST_F(Ini, StepUnderLockChoosesFromTheFileOnDiskAndWritesBeforeReleasing) {
  const std::string file = Fixture("positions.vyd");
  IniEngine other;
  ASSERT_EQ(eng.IniNextFreeNumber("LVX", file), 4);
  // Another program stores after this one read the file.
  other.IniPutValue("LVX004", "Position", "5^N", file);
  other.gIniFlush(file);
  bool ran = false;
  EXPECT_TRUE(eng.IniUnderLock(file, [&] {
    ran = true;
    EXPECT_FALSE(LockIsFree(file));
    const std::int16_t n = eng.IniNextFreeNumber("LVX", file);
    EXPECT_EQ(n, 5);
    eng.IniPutSection("LVX00" + std::to_string(n), "Position=6^N", file);
    eng.IniPutValue("ABOUT", "LastPos", "6", file);
    return true;
  }));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(LockIsFree(file));
  EXPECT_FALSE(SlotOf(file).Dirty);
  IniEngine disk;
  EXPECT_EQ(disk.IniGetValue("LVX004", "Position", "", 0, file), "5^N");
  EXPECT_EQ(disk.IniGetValue("LVX005", "Position", "", 0, file), "6^N");
  EXPECT_EQ(disk.IniGetValue("ABOUT", "LastPos", "", 0, file), "6");
}

TEST_F(Ini, StepUnderLockWritesTheSameBytesAsPutsAndAFlush) {
  const std::string a = Fixture("positions.vyd");
  const std::string b = Path("copy.vyd");
  stdfs::copy_file(a, b);
  IniEngine plain;
  auto edits = [](IniEngine& e, const std::string& file) {
    e.IniPutValue("ABOUT", "LastPos", "5", file);
    e.IniPutSection("LVX004", "Position=5^N\r\nTYP=WG", file);
    e.IniDeleteSection("LVX000T1", file);
  };
  edits(plain, a);
  plain.gIniFlush(a);
  EXPECT_TRUE(eng.IniUnderLock(b, [&] {
    edits(eng, b);
    return true;
  }));
  EXPECT_EQ(Bytes(b), Bytes(a));
}

TEST_F(Ini, DeclinedStepWritesNothingAndKeepsItsEdits) {
  const std::string file = Fixture("positions.vyd");
  const std::string old = Bytes(file);
  EXPECT_FALSE(eng.IniUnderLock(file, [&] {
    eng.IniPutValue("ABOUT", "LastPos", "9", file);
    return false;
  }));
  EXPECT_EQ(Bytes(file), old);
  EXPECT_TRUE(LockIsFree(file));
  EXPECT_TRUE(SlotOf(file).Dirty);
  eng.gIniFlush(file);
  EXPECT_EQ(IniEngine().IniGetValue("ABOUT", "LastPos", "", 0, file), "9");
}

TEST_F(Ini, StepMayFlushNestAndUseOtherFilesWithoutLosingItsEntry) {
  const std::string file = Fixture("positions.vyd");
  EXPECT_TRUE(eng.IniUnderLock(file, [&] {
    eng.IniPutValue("ABOUT", "LastPos", "5", file);
    eng.gIniFlush(file);  // must not wait for its own lock (no box)
    // More files than the cache has entries: the locked entry stays.
    for (int i = 0; i <= IniEngine::kSlots; ++i)
      eng.IniGetValue("A", "B", "", 0, Path(std::to_string(i) + ".ini"));
    EXPECT_TRUE(eng.IniUnderLock(file, [&] {
      eng.IniPutValue("LVX004", "Position", "5^N", file);
      return true;
    }));
    EXPECT_FALSE(LockIsFree(file)) << "the inner step does not release the outer lock";
    return true;
  }));
  IniEngine disk;
  EXPECT_EQ(disk.IniGetValue("ABOUT", "LastPos", "", 0, file), "5");
  EXPECT_EQ(disk.IniGetValue("LVX004", "Position", "", 0, file), "5^N");
  EXPECT_TRUE(LockIsFree(file));
}

TEST_F(Ini, LockHeldByAnotherProgramIsReportedAndTheStepDoesNotRun) {
  const std::string file = Fixture("positions.vyd");
  auto held = fsys::Posix().Lock(file, std::chrono::milliseconds(0));
  ui::TestFrontEnd().ExpectMsgBox("70:Permission denied: another program is using the file\r\n" + file);
  bool ran = false;
  EXPECT_FALSE(eng.IniUnderLock(file, [&] { return ran = true; }));
  EXPECT_FALSE(ran);
}

TEST_F(Ini, ErrorInAStepReleasesTheLock) {
  const std::string file = Fixture("positions.vyd");
  EXPECT_EQ(ErrorOf([&] { eng.IniUnderLock(file, []() -> bool { vb::Raise(vb::errBadFileName); }); }),
            vb::errBadFileName);
  EXPECT_TRUE(LockIsFree(file));
  EXPECT_FALSE(SlotOf(file).Locked);
}

// ---- Re-entrance ------------------------------------------------------------------------

TEST_F(Ini, ReadOrFlushOfABusyEntryFromWindowEventsFailsWith70) {
  const std::string file = Fixture("project.vyd");
  const std::string other = Fixture("positions.vyd");
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  faulty.LockedFor(1);
  int reload = 0, flush = 0;
  std::string inner, otherValue;
  ui::SetDoEventsHandler([&] {
    reload = ErrorOf([&] { eng.IniReload(file); });
    flush = ErrorOf([&] { eng.gIniFlush(file); });
    inner = eng.IniGetValue("ABOUT", "LastPos", "none yet", 0, file);
    otherValue = eng.IniGetValue("ABOUT", "LastPos", "", 0, other);
  });
  EXPECT_EQ(eng.IniGetValue("ABOUT", "LastPos", "", 0, file), "5");
  EXPECT_EQ(reload, 70);
  EXPECT_EQ(flush, 70);
  EXPECT_EQ(inner, "none yet") << "lookups do not wait for the busy entry";
  EXPECT_EQ(otherValue, "4") << "other files work in the middle of the read";
  EXPECT_FALSE(SlotOf(file).Busy);
}

TEST_F(Ini, AnEntryBeingReadIsNotTakenForAnotherFile) {
  const std::string file = Fixture("project.vyd");
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  faulty.LockedFor(1);
  std::vector<std::int32_t> slots;
  ui::SetDoEventsHandler([&] {
    for (int i = 1; i <= 8; ++i) slots.push_back(eng.IniSlot(Path("f" + std::to_string(i) + ".ini")));
  });
  EXPECT_EQ(eng.IniGetValue("ABOUT", "LastPos", "", 0, file), "5");
  EXPECT_EQ(slots, (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 0, 2}))
      << "entry 1 was passed over while its file was being read";
  EXPECT_EQ(eng.IniCache[1].FilePath, file);
}

// ---- The process-wide engine --------------------------------------------------------------

TEST_F(Ini, FreeFunctionsWorkOnTheEngineOfTheProcess) {
  const std::string file = Fixture("positions.vyd");
  IniPutValue("LVX001", "Anzahl", "7", file);
  EXPECT_EQ(IniGetValue("LVX001", "Anzahl", "", 0, file), "7");
  EXPECT_EQ(TheIniEngine().IniCache[IniSlot(file)].FilePath, file);
  gIniFlush(file);
  EXPECT_EQ(IniEngine().IniGetValue("LVX001", "Anzahl", "", 0, file), "7");
  EXPECT_EQ(IniNextFreeNumber("LVX", file), 4);
  IniDeleteSection("LVX001", file);
  IniReload(file);
  EXPECT_EQ(IniGetValue("LVX001", "Anzahl", "", 0, file), "7");
  // Leave no file of this test's folder in the process-wide table.
  for (auto& s : TheIniEngine().IniCache)
    if (s.FilePath == file) s = IniCacheSlot{};
}

}  // namespace
