#pragma once
// What the re-pricing tests on price lists cut short share: the copies of a
// list broken off in every one of its lines (as a download or a copy that
// stopped: no line break at the end), the sections of a project, and the
// check that a re-pricing run on such a copy used no price the cut could
// have spoilt.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <tuple>

#include <stdlib.h>

#include "foundation/modIniIO.h"
#include "platform/clipboard.h"
#include "platform/faultyfs.h"
#include "platform/os.h"
#include "platform/vbstring.h"

namespace price_list_cuts {

// A copy of the program folder in memory (/dev/shm, where there is one),
// made the running program's folder for the life of the object: each run
// writes the list and the project anew, and on a busy disk those writes,
// not the runs, would take the time. Without /dev/shm the folder stays.
class ProgramFolderInMemory {
 public:
  ProgramFolderInMemory(const std::string& folder, const std::string& program) : folder_(folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory("/dev/shm", ec)) return;
    std::string templ = "/dev/shm/" + program + "cuts.XXXXXX";
    if (!::mkdtemp(templ.data())) return;
    folder_ = templ;
    owned_ = true;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.is_regular_file()) fs::copy_file(e.path(), fs::path(folder_) / e.path().filename());
    os::SetAppForTesting(folder_, program);
  }
  ~ProgramFolderInMemory() {
    std::error_code ec;
    if (owned_) std::filesystem::remove_all(folder_, ec);
  }
  ProgramFolderInMemory(const ProgramFolderInMemory&) = delete;
  ProgramFolderInMemory& operator=(const ProgramFolderInMemory&) = delete;
  const std::string& path() const { return folder_; }
  std::string operator/(const std::string& name) const { return folder_ + "/" + name; }

 private:
  std::string folder_;
  bool owned_ = false;
};

// The real file system without waiting for the disk: thousands of runs each
// write their project, and whether it would outlive a power cut is not what
// these tests look at.
class NoSyncFs : public fsys::FaultyFs {
 public:
  void Sync(int) override {}
  void SyncDir(const std::string&) override {}
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Where a copy of the list ends: `end` bytes of it are kept.
struct Cut {
  size_t line = 0;   // counted from 1
  size_t end = 0;
  std::string kept;  // what stands of the broken line, for messages
};

// For every line that holds something, two copies: broken off inside its
// first number (half of its digits kept; before it when it has one digit;
// a line without a digit after its first character) and in its middle.
// A copy that ends where another does is made once. An empty line has no
// inside to break off in: a list ending before it ends with a line break
// and is whole as far as anyone can see.
inline std::vector<Cut> CutsOf(const std::string& list) {
  std::vector<Cut> cuts;
  size_t start = 0;
  for (size_t line = 1; start < list.size(); ++line) {
    size_t stop = list.find_first_of("\r\n", start);
    if (stop == std::string::npos) stop = list.size();
    const std::string text = list.substr(start, stop - start);
    if (text.find_first_not_of(" \t") != std::string::npos) {
      const size_t eq = text.find('=');
      const size_t digit = text.find_first_of("0123456789", eq == std::string::npos ? 0 : eq + 1);
      size_t inNumber = 1;
      if (digit != std::string::npos) {
        size_t digits = 0;
        while (digit + digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digit + digits])))
          ++digits;
        inNumber = digit + digits / 2;
        // A cut before the first byte of the line would end the list with
        // a line break.
        if (inNumber == 0) inNumber = 1;
      }
      const size_t middle = text.size() / 2 == 0 ? 1 : text.size() / 2;
      for (const size_t at : {inNumber, middle}) {
        if (!cuts.empty() && cuts.back().end == start + at) continue;
        cuts.push_back({line, start + at, text.substr(0, at)});
      }
    }
    start = stop;
    if (start < list.size() && list[start] == '\r') ++start;
    if (start < list.size() && list[start] == '\n') ++start;
  }
  return cuts;
}

// The sections of a project in their order, each with the bytes from its
// head up to the next head.
inline std::vector<std::pair<std::string, std::string>> Sections(const std::string& project) {
  std::vector<std::pair<std::string, std::string>> sections;
  size_t start = 0;
  while (start < project.size()) {
    size_t next = project.find("\n[", start);
    next = next == std::string::npos ? project.size() : next + 1;
    const std::string body = project.substr(start, next - start);
    std::string name;
    if (body.size() > 1 && body[0] == '[') name = body.substr(1, body.find(']') - 1);
    sections.emplace_back(name, body);
    start = next;
  }
  return sections;
}

// The project with the prices of every position whose section begins with
// `prefix` those of an older list (1,11 each, 4,44 in all), so that a
// position the run did not price stands out from one it priced.
inline std::string WithOldPrices(const std::string& project, const std::string& prefix) {
  std::string out;
  for (auto& [name, body] : Sections(project)) {
    if (name.rfind(prefix, 0) == 0) {
      for (const auto& [key, value] : {std::pair<std::string, std::string>{"\nPrei1=", "1.11"}, {"\nPreis=", "4.44"}}) {
        const size_t at = body.find(key);
        if (at == std::string::npos) continue;
        const size_t from = at + key.size(), to = body.find_first_of("\r\n", from);
        body.replace(from, to - from, value);
      }
    }
    out += body;
  }
  return out;
}

// The outcome of one run: its exit code, what it wrote to standard error
// and the project afterwards.
struct Run {
  int code = -1;
  std::string err;
  std::string project;
};

// A run on a cut copy is sound when every section either stays as it was
// or becomes what the whole list made of it; a section the whole list
// changes but that stayed is named on standard error ("ARX000: ...") and
// the run ends with 2; a run that ends with 1 changed nothing. Never 0
// while a price differs from the whole list's.
inline void ExpectSound(const std::string& before, const std::string& whole, const Run& run) {
  const auto was = Sections(before), priced = Sections(whole), now = Sections(run.project);
  if (run.code == 1) {
    EXPECT_EQ(run.project, before) << "a failed run changed the project";
    EXPECT_FALSE(run.err.empty()) << "a failed run said nothing";
    return;
  }
  EXPECT_TRUE(run.code == 0 || run.code == 2) << "exit " << run.code << "\n" << run.err;
  ASSERT_EQ(now.size(), was.size()) << run.project;
  ASSERT_EQ(priced.size(), was.size());
  for (size_t i = 0; i < was.size(); ++i) {
    const std::string& name = was[i].first;
    ASSERT_EQ(now[i].first, name);
    if (now[i].second == priced[i].second) continue;
    if (now[i].second != was[i].second) {
      ADD_FAILURE() << name << " has neither its own prices nor the whole list's:\n"
                    << now[i].second << "\nthe whole list gives:\n"
                    << priced[i].second << "\nstderr: " << run.err;
      continue;
    }
    EXPECT_EQ(run.code, 2) << name << " kept its prices, but the run ended with " << run.code << "\n" << run.err;
    EXPECT_NE(run.err.find(name + ": "), std::string::npos) << name << " kept its prices unnamed:\n" << run.err;
  }
}

// The fixture of such a test over a program's own fixture `Base` (which
// gives the test's folder `dir`): the program folder in memory with the
// demo in it, the shipped list, and one re-pricing run through the
// program's entry as its main calls it.
template <class Base>
class Fixture : public Base {
 protected:
  // The program's folder name and the prefix of its position sections.
  Fixture(std::string program, std::string prefix) : program_(std::move(program)), prefix_(std::move(prefix)) {}
  // The program's -pu entry with its arguments; its exit code.
  virtual int Entry(const std::string& arguments) = 0;

  void SetUp() override {
    Base::SetUp();
    folder.emplace(this->dir.path(), program_);
    demo = *folder / "DEMO.VYD";
  }
  // One re-pricing run of `project` (its positions at older prices) on the
  // list `list`, written to the program folder as PLKURZ.DAT.
  Run Reprice(const std::string& list, const std::string& project) {
    std::ofstream(*folder / "PLKURZ.DAT", std::ios::binary | std::ios::trunc) << list;
    std::ofstream(demo, std::ios::binary | std::ios::trunc) << project;
    IniReload(os::AppPath() + "\\PLKURZ.DAT");
    IniReload(demo);  // as a new process reads them
    ui::Clipboard().SetText("*");
    testing::internal::CaptureStderr();
    Run run;
    run.code = Entry("-pu " + demo);
    run.err = testing::internal::GetCapturedStderr();
    run.project = ReadBytes(demo);
    EXPECT_EQ(ui::Clipboard().GetText(), "");
    return run;
  }
  // The shipped project, or a fixture, on the cut list's name with older
  // prices.
  std::string OnTheCutList(const std::string& path) const {
    return vb::Replace(WithOldPrices(ReadBytes(path), prefix_), "PRFILE=PLSAMPLE.DAT", "PRFILE=PLKURZ.DAT");
  }
  // Every cut of the sample list sound on `before`, after the whole list
  // priced it (`wholeCode`: how that run ends; 2 when it has positions no
  // list prices) to the prices worked out by hand: section, unit, total.
  void EveryCutIsSound(const std::string& before, int wholeCode = 0,
                       std::initializer_list<std::tuple<const char*, const char*, const char*>> prices = {}) {
    const Run whole = Reprice(sample, before);
    ASSERT_EQ(whole.code, wholeCode) << whole.err;
    IniReload(demo);
    for (const auto& [section, each, all] : prices) {
      EXPECT_EQ(IniGetValue(section, "Prei1", "", 0, demo), each) << section;
      EXPECT_EQ(IniGetValue(section, "Preis", "", 0, demo), all) << section;
    }
    for (const Cut& cut : CutsOf(sample)) {
      SCOPED_TRACE("line " + std::to_string(cut.line) + ": \"" + cut.kept + "\"");
      ExpectSound(before, whole.project, Reprice(sample.substr(0, cut.end), before));
      if (::testing::Test::HasFailure()) break;  // one broken line is enough to read
    }
  }

  NoSyncFs noSync;
  fsys::ScopedFileSystem useNoSync{noSync};
  const std::string sample = ReadBytes(SUITE_DATA_DIR "/PLSAMPLE.DAT");
  std::optional<ProgramFolderInMemory> folder;
  std::string demo;

 private:
  std::string program_, prefix_;
};

}  // namespace price_list_cuts
