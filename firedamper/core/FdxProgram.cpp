#include "firedamper/core/FdxProgram.h"

#include <algorithm>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/EINSTELL.h"
#include "firedamper/core/FDX_Zubeh.h"
#include "firedamper/installation/frmZUBEH.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/core/SETTINGS.h"
#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/model/modFDXPreis.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "foundation/DIVERS.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmLGND.h"
#include "foundation/frmLegal.h"
#include "foundation/modIniIO.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbstring.h"

std::string CurrentSection;
std::string CurrentEingaben;
std::string CurrentEinga2;
std::int16_t PositionLoaded = 0;
std::int16_t EditingStoredPosition = 0;

std::int16_t LimitGroupOfType() { return fdx::TypeGroup(); }

gfx::Picture LoadTypePictureOrEmpty(const std::string& path) {
  try {
    if (!os::FileExists(path)) return {};
    return gfx::LoadPicture(os::MapPath(path));
  } catch (const vb::Error&) {
    return {};
  }
}

void ShowNotice(const std::string& captionKey, const std::string& textKey, const std::string& switchKey) {
  // The notice window translates the keys it is given when it shows and
  // keeps the user's tick under the switch.
  frmLegal& notice = ui::Default<frmLegal>();
  notice.SetCaption(captionKey);
  notice.Text1.SetText(textKey);
  notice.SettingsKey = switchKey;
  if (IniGetValue(GetUser(), notice.SettingsKey, "TRUE", 0, gProgramIni) != "FALSE")
    notice.Show(ui::vbModal, ui::LoadedDefault<FDX_DIM>());
  if (frmLegal* still = ui::LoadedDefault<frmLegal>()) ui::Unload(*still);
}

void ShowStoreWindow() { ui::Default<fdx::TOPOSLIS>().Show(ui::vbModal); }

void ShowLimitSettings() {
  // The limits the calculation of the chosen type uses are the ones shown.
  fdx::EINSTELL& dialog = ui::Default<fdx::EINSTELL>();
  dialog.ShowGroup(DamperSelection.LimitGroup);
  dialog.Show(ui::vbModal);
}

void SaveUserLimits() { fdx::EinstellungenSpeichern(); }

void LoadUserLimits() { fdx::EinstellungenLaden(); }

void UnloadOtherWindows() {
  if (fdx::TOPOSLIS* f = ui::LoadedDefault<fdx::TOPOSLIS>()) ui::Unload(*f);
  if (fdx::EINSTELL* f = ui::LoadedDefault<fdx::EINSTELL>()) ui::Unload(*f);
  if (frmLGND* f = ui::LoadedDefault<frmLGND>()) ui::Unload(*f);
}

namespace {

class FdxWindows : public ProgramWindows {
 public:
  ui::Form& MainWindow() override { return ui::Default<FDX_DIM>(); }
  ui::FlexGrid& PositionGrid() override { return ui::Default<FDX_DIM>().FGPoslist; }
  ui::TextBox& PositionField() override { return ui::Default<FDX_DIM>().Text1[11]; }
  void PositionGridSelChange() override { ui::Default<FDX_DIM>().FGPoslist_SelChange(); }
  void LeereGrid(ui::FlexGrid& grid) override { ui::Default<FDX_DIM>().LeereGrid(grid); }
  double TextWidth(std::string_view text) override { return ui::Default<FDX_DIM>().TextWidth(text); }
  const gfx::Picture& ProgramIcon() override { return ui::Default<FDX_DIM>().Icon(); }
  ui::Form& StoreWindow() override { return ui::Default<fdx::TOPOSLIS>(); }
  // The number TakePosNr takes: the store window's while that window is
  // shown, else the accessories dialog's.
  ui::TextBox& StorePositionBox() override {
    fdx::TOPOSLIS* store = ui::LoadedDefault<fdx::TOPOSLIS>();
    if (!(store && store->Visible()))
      if (fdx::frmZUBEH* z = ui::LoadedDefault<fdx::frmZUBEH>()) return z->txtPos;
    return ui::Default<fdx::TOPOSLIS>().txtPos;
  }
  ui::TextBox& StoreQuantityBox() override { return ui::Default<fdx::TOPOSLIS>().txtANZ; }
  std::string PriceUnit() override { return fdx::PriceUnit(); }
};

}  // namespace

void InstallFireDamperProgram() {
  static FdxWindows windows;
  // The windows start with no stored position loaded.
  CurrentSection.clear();
  CurrentEingaben.clear();
  CurrentEinga2.clear();
  PositionLoaded = 0;
  EditingStoredPosition = 0;
  PositionListLayout layout =
      OwnPositionListLayout("FDXD", {"Typ", "Bm", "Hm", "Lm", "dP", "LW", "v0", "va", "Vol", "AD", "kg"},
                            /*firstValueColumn=*/3, /*unitPriceColumn=*/14, /*positionFieldIndex=*/11);
  layout.orderCodeColumn = 3;
  layout.valuesInUserFormat = true;
  SetProgramLayout(layout);
  SetCurrentProgram(SuiteProgram::FireDamper);
  SetProgramWindows(&windows);
  InstallAccessoryHost();
  SetMainWindowOpener([] { ui::Default<FDX_DIM>().SetFocus(); });
}
