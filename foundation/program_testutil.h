#pragma once
// What the window tests of every dimensioning program share: the
// program's folder in a fresh temporary folder (the files it reads copied
// in, the master settings file pointing at a settings folder of its own),
// a fixed user and computer, TEMP and the system drive inside it; and on
// tear-down the program context left as a test found it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "platform/os.h"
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
    LastPosNr.clear();
    NextPosNr.clear();
    os::SetAppForTesting("", "");
    os::ResetIdentityForTesting();
    ResetUserNameCacheForTesting();
    ::unsetenv("TEMP");
    ::unsetenv("SYSTEMDRIVE");
  }

  testsupport::TempDir dir;
  std::string settings, temp, project;

 private:
  std::string program_;
};
