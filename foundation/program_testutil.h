#pragma once
// What the window tests of every dimensioning program share: the
// program's folder in a fresh temporary folder (the files it reads copied
// in, the master settings file pointing at a settings folder of its own),
// a fixed user and computer, TEMP and the system drive inside it; and on
// tear-down the program context left as a test found it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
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
