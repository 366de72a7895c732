#pragma once
// What the window tests of every dimensioning program share: the
// program's folder in a fresh temporary folder (the files it reads copied
// in, the master settings file pointing at a settings folder of its own),
// a fixed user and computer, TEMP and the system drive inside it; and on
// tear-down the program context left as a test found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "testsupport/testutil.h"

// Where a copy of a price list broken off in each of its lines ends (the
// length of the piece that is left, no line break at its end): behind the
// first digit of the first number of the line's value (of the line, for
// one without "="), and in the middle of the line. Ascending, each once;
// an empty line gives none.
inline std::vector<std::size_t> PriceListLineCuts(const std::string& list) {
  std::vector<std::size_t> cuts;
  for (std::size_t from = 0; from < list.size();) {
    std::size_t end = list.find_first_of("\r\n", from);
    if (end == std::string::npos) end = list.size();
    const std::size_t length = end - from;
    const std::size_t eq = list.find('=', from);
    const std::size_t digit = list.find_first_of("0123456789", eq < end ? eq : from);
    if (digit != std::string::npos && digit < end) cuts.push_back(digit + 1);
    if (length > 1) cuts.push_back(from + length / 2);
    from = list.find_first_not_of("\r\n", end);
    if (from == std::string::npos) break;
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

// Where a piece of a price list (PriceListLineCuts) ends, as a re-pricing
// run names it: "[section] key", the last section head before the end and
// the key of the broken line when it has "="; "[section]" for a head cut.
inline std::string PriceListPieceEnd(const std::string& piece) {
  const std::size_t lastBreak = piece.find_last_of("\r\n");
  const std::size_t lineStart = lastBreak == std::string::npos ? 0 : lastBreak + 1;
  const std::string last = piece.substr(lineStart);
  if (!last.empty() && last[0] == '[') {
    const std::size_t close = last.find(']');
    return "[" + last.substr(1, close == std::string::npos ? std::string::npos : close - 1) + "]";
  }
  std::size_t head = piece.rfind("\n[", lineStart);
  head = head == std::string::npos ? 0 : head + 1;  // at its "["
  const std::string section = piece.substr(head + 1, piece.find(']', head) - head - 1);
  const std::size_t eq = last.find('=');
  return "[" + section + "]" + (eq == std::string::npos ? "" : " " + last.substr(0, eq));
}

// Re-prices `project` (a copy of golden prices, which names the list
// `listName` of the program folder `folder`) by `run` (the program's
// "-pu" start: its exit code) with the list cut at each of
// PriceListLineCuts(whole): no run may change the project (no price
// changed, none emptied: each is the whole list's or kept), each must end
// with 1 (nothing changed) or 2, and each position kept for the cut must be
// named with where the list breaks off. The count of those named.
template <class Run>
int WalkPriceListCuts(const std::string& folder, const std::string& listName, const std::string& whole,
                      const std::string& project, Run run) {
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const auto write = [](const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  };
  const std::string before = read(project);
  int failures = 0, kept = 0;
  for (const std::size_t end : PriceListLineCuts(whole)) {
    const std::string piece = whole.substr(0, end);
    write(folder + "/" + listName, piece);
    IniReload(folder + "\\" + listName);
    testing::internal::CaptureStderr();
    const int code = run();
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string after = read(project);
    bool ok = after == before && (code == 1 || code == 2);
    const std::string named = "the price list is cut short (it ends in the middle of " + PriceListPieceEnd(piece) + ")";
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("cut short") == std::string::npos) continue;
      ++kept;
      ok = ok && line.find(named) != std::string::npos;
    }
    if (ok) continue;
    ADD_FAILURE() << "cut behind \"" << piece.substr(piece.size() > 40 ? piece.size() - 40 : 0) << "\": exit " << code
                  << (after == before ? "" : ", prices changed") << "\n"
                  << err.substr(0, 2000);
    if (after != before) {
      write(project, before);
      IniReload(project);
    }
    if (++failures == 5) break;
  }
  return kept;
}

class ProgramFolderTest : public ::testing::Test {
 protected:
  ProgramFolderTest(std::string program, const std::string& folderPrefix)
      : dir(folderPrefix), program_(std::move(program)) {}

  // Copies each file (a full path) into the program folder, then makes
  // it the folder of the running program; `project` is the copy of
  // `projectName`.
  void SetUpProgramFolder(std::initializer_list<std::string> files, const std::string& projectName = "PROJEKT.VYD") {
    namespace fs = std::filesystem;
    for (const std::string& f : files) fs::copy_file(f, dir / fs::path(f).filename().string());
    settings = dir.Mkdir("settings");
    temp = dir.Mkdir("temp");
    dir.Write("VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + settings + "\\\r\n");
    project = dir / projectName;
    os::SetAppForTesting(dir.path(), program_);
    os::SetIdentityForTesting("Muster", "PC1");
    ResetUserNameCacheForTesting();
    ::setenv("TEMP", temp.c_str(), 1);
    ::setenv("SYSTEMDRIVE", "/", 1);
  }

  // After the program's own windows and hooks are gone.
  void TearDownProgramFolder() {
    SetProgramWindows(nullptr);
    SetCurrentProgram(SuiteProgram::Louvre);
    gProjectFile.clear();
    gProgramIni.clear();
    gHelpFile.clear();
    gHelpTempCopy.clear();
    gPriceFile.clear();
    // The language file lay in the removed folder: a later test that reads
    // a text before it sets its own language must not look there.
    CurrentLanguage.clear();
    gLanguageFilePath.clear();
    LastPosNr.clear();
    NextPosNr.clear();
    os::SetAppForTesting("", "");
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
    ::unsetenv("TEMP");
    ::unsetenv("SYSTEMDRIVE");
  }

  // The project's price list ([ABOUT] PRFILE) becomes `list`.
  void UsePriceList(const std::string& list) {
    IniPutValue("ABOUT", "PRFILE", list, project);
    gIniFlush(project);
  }
  // The names of lists of the program folder that are there but would
  // price every position wrongly: copies of the list `good` (with FAKTOR
  // 100 and DECIMALS 2) whose factor is 0, no number, negative or missing,
  // whose decimals are beyond a price's (50, 99999) or whose head is gone,
  // and the program's language file, which is no price list. A window start
  // on each names it in a box (ExpectDamagedListBox).
  std::vector<std::string> DamagedPriceLists(const std::string& languageFile, const std::string& good = "PLSAMPLE.DAT") {
    std::ifstream in(dir / good, std::ios::binary);
    const std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::pair<const char*, const char*> damages[] = {{"FAKTOR=100\r\n", "FAKTOR=0\r\n"},
                                                           {"FAKTOR=100\r\n", "FAKTOR=hundert\r\n"},
                                                           {"FAKTOR=100\r\n", "FAKTOR=-100\r\n"},
                                                           {"DECIMALS=2\r\n", "DECIMALS=50\r\n"},
                                                           {"DECIMALS=2\r\n", "DECIMALS=99999\r\n"},
                                                           {"FAKTOR=100\r\n", ""},
                                                           {"[GLOBAL]\r\n", "[GLOBUS]\r\n"}};
    std::vector<std::string> names;
    for (const auto& [from, to] : damages) {
      const std::size_t at = sample.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at == std::string::npos) continue;
      names.push_back("PLKAPUTT" + std::to_string(names.size()) + ".DAT");
      dir.Write(names.back(), std::string(sample).replace(at, std::string(from).size(), to));
    }
    names.push_back(languageFile);
    return names;
  }

  // The box a window start shows for a damaged list of DamagedPriceLists.
  static void ExpectDamagedListBox(const std::string& list) {
    ui::TestFrontEnd().ExpectMsgBox("Die Preisliste \"" + list + "\" ");
  }

  testsupport::TempDir dir;
  std::string settings, temp, project;

 private:
  std::string program_;
};
