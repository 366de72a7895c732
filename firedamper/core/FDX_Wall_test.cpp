// The wall command of the main window: the designer's chosen variant comes
// back into the request and the main list alike.
#include "firedamper/core/FDX_Wall.h"

#include <gtest/gtest.h>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/fdx_testutil.h"
#include "firedamper/installation/frmWand.h"
#include "firedamper/model/DamperState.h"
#include "foundation/modIniIO.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"

namespace {

std::int32_t MainVariant(FDX_DIM& w) {
  const int i = w.cmbEBvar.ListIndex();
  return i >= 0 ? w.State.VariantByList[static_cast<size_t>(i)] : -1;
}

bool MainOffers(FDX_DIM& w, std::int32_t variant) {
  for (int i = 0; i < w.cmbEBvar.ListCount(); ++i)
    if (w.State.VariantByList[static_cast<size_t>(i)] == variant) return true;
  return false;
}

// Opens the designer from the main window and picks `variant` there;
// returns false when the designer does not list it.
bool ChooseInDesigner(FDX_DIM& w, std::int32_t variant, bool closeBox = false) {
  bool listed = false;
  ui::TestFrontEnd().ExpectModal("frmWand", [&](ui::Form& form) {
    auto& d = static_cast<frmWand&>(form);
    for (int i = 0; i < d.cmbEBvar.ListCount(); ++i)
      if (d.Wall.VariantByListIndex[static_cast<size_t>(i)] == variant) {
        ui::user::SelectItem(d.cmbEBvar, i);
        listed = true;
      }
    if (closeBox)
      ui::user::Close(d);
    else
      ui::user::Click(d.cmdOK);
  });
  RunWallCommand(w);
  return listed;
}

class WallCommandTest : public FdxTest {
 protected:
  FDX_DIM& StartOnType24(std::int32_t situation = 2) {
    dir.Write("settings/FDXDIM.INI", "[Muster]\r\nShowLWand=FALSE\r\n");
    FDX_DIM& w = Start();
    IniReload(gProgramIni);
    // The wall situation, in which the main list offers the designer's
    // variants for type 24 (as for the modular type 20, which no group of
    // the sample price list offers).
    ChooseSituation(w, situation);
    ChooseType(w, 24);
    w.FillInstallVariantList();

    return w;
  }
};

TEST_F(WallCommandTest, TheChosenVariantIsTheRequestsAndTheListsAndTheSituationComesBack) {
  FDX_DIM& w = StartOnType24();
  ASSERT_TRUE(w.mnuWallHelp.Enabled());
  const std::int32_t situation = DamperSelection.Einbau;
  // A variant that stands at another position in the designer's list
  // than in the main list: handing back the position would choose another
  // variant.
  std::int32_t target = -1;
  const std::int32_t designerOrder[] = {19, 20, 21, 23};
  for (int designerPosition = 0; designerPosition < 4; ++designerPosition) {
    const std::int32_t v = designerOrder[designerPosition];
    if (!MainOffers(w, v) || v == MainVariant(w)) continue;
    int mainPosition = -1;
    for (int i = 0; i < w.cmbEBvar.ListCount(); ++i)
      if (w.State.VariantByList[static_cast<size_t>(i)] == v) mainPosition = i;
    if (mainPosition != designerPosition) {
      target = v;
      break;
    }
  }
  ASSERT_GE(target, 0);
  ASSERT_TRUE(ChooseInDesigner(w, target));
  EXPECT_EQ(MainVariant(w), target);
  EXPECT_EQ(DamperSelection.EBvar, target);
  EXPECT_EQ(DamperSelection.Einbau, situation);
}

TEST_F(WallCommandTest, AVariantTheMainListDoesNotOfferLeavesItAsItIs) {
  // The ceiling-near situation 0 offers type 20 fewer variants than the
  // wall situation the designer lists.
  FDX_DIM& w = StartOnType24(0);
  const std::int32_t before = MainVariant(w);
  const std::int32_t situation = DamperSelection.Einbau;
  std::int32_t foreign = -1;
  ui::TestFrontEnd().ExpectModal("frmWand", [&](ui::Form& form) {
    auto& d = static_cast<frmWand&>(form);
    for (int i = 0; i < d.cmbEBvar.ListCount(); ++i) {
      const std::int32_t v = d.Wall.VariantByListIndex[static_cast<size_t>(i)];
      if (!MainOffers(w, v) && foreign < 0) {
        foreign = v;
        ui::user::SelectItem(d.cmbEBvar, i);
      }
    }
    ui::user::Click(d.cmdOK);
  });
  RunWallCommand(w);
  ASSERT_GE(foreign, 0) << "every designer variant is in the main list";
  EXPECT_EQ(MainVariant(w), before);
  EXPECT_EQ(DamperSelection.EBvar, before);
  EXPECT_EQ(DamperSelection.Einbau, situation);
}

TEST_F(WallCommandTest, TheCloseBoxKeepsTheMainWindowsVariant) {
  FDX_DIM& w = StartOnType24();
  const std::int32_t before = MainVariant(w);
  for (int i = 0; i < w.cmbEBvar.ListCount(); ++i) {
    const std::int32_t v = w.State.VariantByList[static_cast<size_t>(i)];
    if (v != before) {
      ChooseInDesigner(w, v, /*closeBox=*/true);
      break;
    }
  }
  EXPECT_EQ(MainVariant(w), before);
  EXPECT_EQ(DamperSelection.EBvar, before);
}

TEST_F(WallCommandTest, TheWallButtonIsGreyWhileTheDesignerIsOpen) {
  FDX_DIM& w = StartOnType24();
  // The installation page shows the button for the wall variants; its
  // visibility is the cascade's, the click is the user's.
  w.cmdAufdopp.SetVisible(true);
  w.cmdAufdopp.SetEnabled(true);
  ui::user::ClickTab(w.SSTab1, 1);
  int opened = 0;
  bool greyInside = false;
  ui::TestFrontEnd().ExpectModal("frmWand", [&](ui::Form& form) {
    ++opened;
    greyInside = !w.cmdAufdopp.Enabled();
    ui::user::Click(static_cast<frmWand&>(form).cmdOK);
  });
  ui::user::Click(w.cmdAufdopp);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(greyInside);
  EXPECT_TRUE(w.cmdAufdopp.Enabled());
}

TEST_F(WallCommandTest, TheDesignerIsReachableFromTheMenuForTheTypesItServes) {
  FDX_DIM& w = StartOnType24();
  int opened = 0;
  ui::TestFrontEnd().ExpectModal("frmWand", [&](ui::Form& form) {
    ++opened;
    ui::user::Click(static_cast<frmWand&>(form).cmdOK);
  });
  // A click as a person makes it: refused for a hidden or greyed item.
  ui::user::Click(w.mnuWallHelp);
  EXPECT_EQ(opened, 1);
  ui::TestFrontEnd().ExpectModal("frmWand", [&](ui::Form& form) {
    ++opened;
    ui::user::Click(static_cast<frmWand&>(form).cmdOK);
  });
  ui::user::PressKey(w, 'W', ui::vbCtrlMask);
  EXPECT_EQ(opened, 2);
  // Another type: the item is there, greyed.
  ChooseType(w, 21);
  EXPECT_TRUE(w.mnuWallHelp.Visible());
  EXPECT_FALSE(w.mnuWallHelp.Enabled());
}

}  // namespace
