/*
 * Hands the process start to lvx::Main along with callbacks for opening the program, choosing the
 * price file and re-pricing. The two ways of running share the price file setting, but each loads
 * its own language texts. StartProgram works in a fixed order: it reads the language first,
 * because the help file and the texts both need it, and opens the window last, when settings,
 * prices and the RAL table are loaded.
 */
#include "airoutlet/core/Start.h"

#include <cmath>
#include <exception>

#include "airoutlet/core/Einstellungen.h"
#include "airoutlet/core/UpdatePrices.h"
#include "airoutlet/model/PriceList.h"
#include "foundation/Hilfe.h"
#include "foundation/LvxShared.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "foundation/modRAL_Farben.h"
#include "foundation/ProgramStart.h"
#include "platform/clipboard.h"
#include "platform/help.h"
#include "platform/os.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

std::function<void()> g_openMainWindow;

std::string ProgramFile(const std::string& name) { return os::AppPath() + "\\" + name; }

}  // namespace

void SetMainWindowOpener(std::function<void()> open) { g_openMainWindow = std::move(open); }

int Main(const std::string& arguments, bool startedAsServer) {
  return lvx::Main(arguments, startedAsServer,
                   {.StartProgram = [] { StartProgram(); },
                    .SetPriceFile = [](const std::string& path) { SetPriceFile(path); },
                    .UpdatePrices =
                        [] {
                          // This run loads German texts from a file named after the executable,
                          // whereas StartProgram uses the configured language and the fixed
                          // ARX_DIM.LNG.
                          SetLanguage("de", ProgramFile(os::ExeName() + ".LNG"));
                          return static_cast<int>(RunRepricing());
                        },
                    .Name = "ARX_DIM"});
}

void StartProgram() {
  const std::string language = SettingsFolderAndLanguage();

  PrepareHelpFile("ARXDIM", language);
  ui::SetWhatsThisHandler(HelpTopic);
  EinstellungenLaden();
  SetPriceFile(repricing::WindowPriceFile(AirOutletPriceSection));
  SetLanguage(language, ProgramFile("ARX_DIM.LNG"));
  LoadRalTable();
  // Calling an empty std::function would throw, so without a registered opener the preparation
  // simply ends with no window.
  if (g_openMainWindow) g_openMainWindow();
}
