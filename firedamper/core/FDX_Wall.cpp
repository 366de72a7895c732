#include "firedamper/core/FDX_Wall.h"

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/installation/frmWand.h"
#include "firedamper/model/DamperOrderCode.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbstring.h"

namespace {

// The main window as the designer sees it.
class MainWindowWallHost : public WallDesignerHost {
 public:
  explicit MainWindowWallHost(FDX_DIM& w) : w_(w) {}
  ui::Form& HostForm() override { return w_; }
  std::string SplitterMouseIcon() override { return w_.cmdSplit.MouseIcon(); }
  bool SelectInstallVariant(std::int32_t variant) override {
    // The two lists are built for different situations: the same list
    // position may be another variant or none, so the variant is looked
    // up by its value.
    for (int i = 0; i < w_.cmbEBvar.ListCount(); ++i) {
      if (ListValue(w_.State.VariantByList, i) != variant) continue;
      if (w_.cmbEBvar.ListIndex() == i)
        w_.cmbEBvar_Click();
      else
        w_.cmbEBvar.SetListIndex(i);
      return true;
    }
    return false;
  }
  std::string SheetDamper() override {
    if (w_.FGErgebnis.Row() < w_.FGErgebnis.FixedRows()) return {};
    fdx::SetUpChosenSize();
    return BuildOrderKey();
  }
  std::string SheetPosition() override { return vb::Trim(w_.Text1[11].Text()); }
  void ShowPrinted(const std::string& pdf) override {
    if (!pdf.empty()) w_.lblStatus.SetCaption(vb::Replace(LngText("txtPDFOrt"), "%s", pdf));
  }

 private:
  FDX_DIM& w_;
};

}  // namespace

void RunWallCommand(FDX_DIM& w) {
  MainWindowWallHost host(w);
  RunWallDesigner(host);
}

void WireWallCommand(FDX_DIM& w) {
  // Both go through their handlers: the button greys itself while the
  // designer is open, so a second click cannot open it twice.
  w.mnuWallHelp.Click = [&w] { w.mnuWallHelp_Click(); };
  w.cmdAufdopp.Click = [&w] { w.cmdAufdopp_Click(); };
}
