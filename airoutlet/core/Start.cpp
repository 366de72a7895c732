#include "airoutlet/core/Start.h"

#include <cmath>
#include <exception>
#include <iostream>

#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/core/UpdatePrices.h"
#include "airoutlet/model/PriceList.h"
#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modRAL_Farben.h"
#include "platform/clipboard.h"
#include "platform/help.h"
#include "platform/os.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

std::string gHelpTempCopy;
std::string gAppTitle = "ARX_DIM";

namespace {

std::function<void()> g_openMainWindow;

std::string ProgramFile(const std::string& name) { return os::AppPath() + "\\" + name; }

std::string SettingsFolder() {
  std::string folder;
  if (os::FileExists(os::CurrentDir() + "/VTMDIM_CD.INI")) {
    folder = os::AppPath();
  } else {
    const std::string common = RegGetString(
        HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
        "Common AppData");
    folder = IniGetValue("GLOBAL", "INIPATH", common + "\\Veltram\\", 0, ProgramFile("VTM_DIM.INI"));
  }
  if (vb::Right(folder, 1) == "\\") folder = vb::Left(folder, vb::Len(folder) - 1);
  // The installation makes the settings folder; here the program makes it
  // for a user who has none yet, so the first settings written are kept.
  // A folder that cannot be made shows when the settings are written.
  try {
    os::MakeDirs(folder);
  } catch (const vb::Error&) {
  }
  // One file-system path from here on: the registry's folder has "/", the
  // default's tail "\".
  return os::MapPath(folder);
}

void PrepareHelpFile(const std::string& language) {
  std::string systemDrive = vb::UCase(os::GetEnv("SYSTEMDRIVE"));
  if (systemDrive.empty()) systemDrive = "C:";
  std::string help = ProgramFile("ARXDIM" + language + ".CHM");
  // The desktop has no viewer for compiled help: the program's own HTML
  // help of the language stands in when no compiled help is installed.
  const std::string html = ProgramFile("ARXDIM" + language + ".htm");
  if (!os::FileExists(help) && os::FileExists(html)) help = html;
  const std::string name = vb::Mid(help, vb::InStrRev(help, "\\") + 1);
  gHelpFile = help;
  gHelpTempCopy.clear();
  if (vb::Left(help, 1) != vb::Left(systemDrive, 1) && os::FileExists(help)) {
    const long seconds = static_cast<long>(std::floor(vb::Timer()));
    const std::string copy = os::GetEnv("TEMP") + "\\" + std::to_string(seconds) + name;
    // A copy that fails leaves the installed help file in use.
    try {
      os::CopyFile(help, copy);
      gHelpFile = copy;
      gHelpTempCopy = copy;
    } catch (const vb::Error&) {
    }
  }
}

}  // namespace

void SetMainWindowOpener(std::function<void()> open) { g_openMainWindow = std::move(open); }

std::string CommandLineOf(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return vb::LTrim(line);
}

bool IsRepricingRun(const std::string& arguments) { return vb::Left(arguments, 4) == "-pu "; }

int Main(const std::string& arguments, bool startedAsServer) {
  if (startedAsServer) return 0;
  gProjectFile.clear();
  int exitCode = 0;
  if (!arguments.empty()) {
    const std::string head = vb::Left(arguments, 4);
    const std::string path = vb::Mid(arguments, 5);
    if (head == "-vy ") {
      if (os::FileExists(path)) gProjectFile = path;
    } else if (head == "-pu ") {
      // The launcher waits for the marker to go: whatever the run meets,
      // it must end with the marker cleared below.
      try {
        if (os::FileExists(path)) {
          gProjectFile = path;
          SetLanguage("de", ProgramFile(os::ExeName() + ".LNG"));
          SetPriceFile();
          exitCode = RunRepricing();
        } else {
          std::cerr << "ARX_DIM -pu: " << path << ": project file not found\n";
          exitCode = kRepricingFailed;
        }
      } catch (const std::exception& e) {
        std::cerr << "ARX_DIM -pu: " << path << ": " << e.what() << "\n";
        exitCode = kRepricingFailed;
      }
      gProjectFile.clear();
    }
  }
  if (gProjectFile.empty()) {
    if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
    return exitCode;
  }
  StartProgram();
  return 0;
}

void StartProgram() {
  const std::string folder = SettingsFolder();
  gProgramIni = folder + "/" + os::ExeName() + ".INI";

  const std::string suiteIni = folder + "/VTM_DIM.INI";
  const std::string suiteLanguage = IniGetValue("GLOBAL", "LANGUAGE", "de", 0, suiteIni);
  const std::string language = IniGetValue(GetUser(), "LANGUAGE", suiteLanguage, 0, suiteIni);

  PrepareHelpFile(language);
  ui::SetWhatsThisHandler(HelpTopic);
  EinstellungenLaden();
  SetPriceFile();
  SetLanguage(language, ProgramFile("ARX_DIM.LNG"));
  LoadRalTable();
  if (g_openMainWindow) g_openMainWindow();
}
