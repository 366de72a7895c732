#include "firedamper/core/FDX_Wall.h"

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/installation/frmWand.h"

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
