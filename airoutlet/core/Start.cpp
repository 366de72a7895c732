#include "airoutlet/core/Start.h"

#include <cmath>
#include <exception>
#include <iostream>

#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/core/UpdatePrices.h"
#include "airoutlet/model/PriceList.h"
#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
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

std::string gAppTitle = "ARX_DIM";

namespace {

std::function<void()> g_openMainWindow;

std::string ProgramFile(const std::string& name) { return os::AppPath() + "\\" + name; }

}  // namespace

void SetMainWindowOpener(std::function<void()> open) { g_openMainWindow = std::move(open); }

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

  PrepareHelpFile("ARXDIM", language);
  ui::SetWhatsThisHandler(HelpTopic);
  EinstellungenLaden();
  SetPriceFile();
  SetLanguage(language, ProgramFile("ARX_DIM.LNG"));
  LoadRalTable();
  if (g_openMainWindow) g_openMainWindow();
}
