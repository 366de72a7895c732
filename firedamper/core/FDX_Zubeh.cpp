#include "firedamper/core/FDX_Zubeh.h"

#include "firedamper/core/DamperInputs.h"
#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/installation/AccessoryHost.h"
#include "firedamper/installation/frmZUBEH.h"
#include "firedamper/model/DamperState.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"

namespace {

FDX_DIM& Main() { return ui::Default<FDX_DIM>(); }

class FdxAccessoryHost : public fdx::AccessoryHost {
 public:
  const gfx::Picture& Icon() override { return Main().Icon(); }
  std::string& CurrentSection() override { return ::CurrentSection; }
  std::string& CurrentEingaben() override { return ::CurrentEingaben; }
  std::string& CurrentEinga2() override { return ::CurrentEinga2; }
  std::int16_t& EditingStoredPosition() override { return ::EditingStoredPosition; }
  void EingabenSichern(const std::string& loaded) override {
    Main().EingabenSichern();
    StoredDamperInputs built, stored;
    if (loaded.empty() || !ParseDamperInputs(::CurrentEingaben, built) || !ParseDamperInputs(loaded, stored)) return;
    built.Fields = stored.Fields;
    ::CurrentEingaben = BuildDamperInputs(built);
  }
  void ZeileFett() override {
    ui::FlexGrid& g = Main().FGErgebnis;
    const int r = g.Row();
    if (r < g.FixedRows() || r >= g.Rows()) return;
    const int c = g.Col();
    const bool redraw = g.Redraw();
    g.SetRedraw(false);
    for (int col = 0; col < g.Cols(); ++col) {
      g.SetCol(col);
      g.SetCellFontBold(true);
    }
    g.SetCol(c);
    g.SetRedraw(redraw);
  }
  std::string InputText(int index) override {
    return Main().Text1.Exists(index) ? Main().Text1[index].Text() : std::string();
  }
  std::string ResultLengthText() override { return Main().lblErg.Exists(8) ? Main().lblErg[8].Caption() : ""; }
  int SizeGridColumn() override { return Main().FGSizes.Col() - Main().FGSizes.FixedCols(); }
  int SizeGridRow() override { return Main().FGSizes.Row() - Main().FGSizes.FixedRows(); }
  bool ActuatorSideListVisible() override { return Main().cmbMotLag.Visible(); }
  int ActuatorSideListIndex() override { return Main().cmbMotLag.ListIndex(); }
  void SetProjectTimerEnabled(bool enabled) override { Main().Timer1.SetEnabled(enabled); }
  void HideStoreWindow() override {
    // An accessory stored while the damper's store window stands open
    // takes the number from it: the store is done, so the window goes.
    if (fdx::TOPOSLIS* store = ui::LoadedDefault<fdx::TOPOSLIS>()) store->Hide();
  }
};

}  // namespace

void InstallAccessoryHost() {
  static FdxAccessoryHost host;
  fdx::SetAccessoryHost(&host);
}

void OpenAccessoriesDialog() {
  ui::Default<fdx::frmZUBEH>().Show(ui::vbModal);
  DamperSelection.LipSeal = vb::CBoolInt(Main().chkLippD.Value() != 0);
}

bool ShowStoredAccessoryPosition() {
  fdx::frmZUBEH& dialog = ui::Default<fdx::frmZUBEH>();
  dialog.RestorePosition();
  dialog.Show(ui::vbModal);
  return false;
}
