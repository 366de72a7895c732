#include "firedamper/core/FdxStart.h"

#include <exception>

#include "firedamper/core/FDX_Reprice.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/installation/ZEICHNEN.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/LvxShared.h"
#include "foundation/REGISTRY.h"
#include "foundation/Repricing.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmSort.h"
#include "foundation/modIniIO.h"
#include "platform/clipboard.h"
#include "platform/frontend.h"
#include "platform/help.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

std::function<void()> g_openMainWindow;

std::string ProgramFile(const std::string& name) { return os::AppPath() + "\\" + name; }

// The last price list the folder listing yields, else the default name.
std::string DefaultPriceListName() {
  std::string name = "PL201100.DAT";
  for (const std::string& f : os::Dir(os::MapPath(os::AppPath()), "PL*.DAT")) name = f;
  return name;
}

}  // namespace

void SetMainWindowOpener(std::function<void()> open) { g_openMainWindow = std::move(open); }

int Main(const std::string& arguments, bool startedAsServer) {
  return lvx::Main(arguments, startedAsServer,
                   {.StartProgram = [] { return StartProgram() ? 0 : 1; },
                    .SetPriceFile = [](const std::string& path) { fdx::SetPriceFile(path); },
                    .UpdatePrices =
                        [] {
                          SetLanguage("de", ProgramFile(os::ExeName() + ".LNG"));
                          return UpdatePrices();
                        },
                    .Name = "FDXDIM"});
}

bool StartProgram() {
  try {
    for (int i = 0; i < 3; ++i) {
      SortSettings.SortKey[static_cast<size_t>(i)] = 13;
      SortSettings.SortDir[static_cast<size_t>(i)] = 1;
    }
    const std::string language = SettingsFolderAndLanguage();

    PrepareHelpFile("FDXDIM", language);
    fdx::SetPriceFile(repricing::WindowWholePriceFile(DamperPriceSection, DefaultPriceListName()));
    // The program's own texts, also when another program (a main job)
    // runs it in its process.
    SetLanguage(language, ProgramFile("FDXDIM.LNG"));
    // The wall designer and its sheet write every text with the program's
    // stroke font; a re-pricing run draws nothing and never gets here.
    fdx::ZEICHNEN::LoadStrokeFont();
    InitSortSettings(kSortTokens, 13, SortCaptionKey::SorThenToken);
    LoadUserLimits();
    if (g_openMainWindow) g_openMainWindow();
    return true;
  } catch (const vb::Error& e) {
    // A start that fails says why instead of ending without a word.
    ui::MsgBox(std::to_string(e.Number()) + ": " + e.Description(), ui::vbCritical, "FDXDIM");
  } catch (const std::exception& e) {
    ui::MsgBox(e.what(), ui::vbCritical, "FDXDIM");
  }
  return false;
}
