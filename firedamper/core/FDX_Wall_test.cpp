// The wall command of the main window: the designer's chosen variant comes
// back into the request and the main list alike.
#include "firedamper/core/FDX_Wall.h"

#include <gtest/gtest.h>

#include <cmath>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/fdx_testutil.h"
#include "firedamper/installation/WallSheet.h"
#include "firedamper/installation/frmWand.h"
#include "firedamper/model/DamperState.h"
#include "foundation/ListPrint.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"
#include "platform/vbruntime.h"
#include "platform/printer.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

#include <filesystem>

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
  const std::int32_t designerOrder[] = {20, 21, 23};
  for (int designerPosition = 0; designerPosition < 3; ++designerPosition) {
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

namespace {

// A stroke font in which every character k is one stroke k font units
// long, so that the figures of a drawing read back from its strokes.
std::string RulerFontFile() {
  std::string f = "[SIMP]\r\n";
  for (int k = 1; k <= 255; ++k) f += std::to_string(k) + "=0;128," + std::to_string(k) + ";128,\r\n";
  return f;
}

// True when `text` is drawn in the ruler font among `ops`: a run of lines,
// one per character (each followed by the point at its end), whose lengths
// go as the character codes.
bool HasRulerText(const std::vector<gfx::DrawOp>& ops, const std::string& text) {
  std::vector<double> lengths;
  for (const gfx::DrawOp& o : ops)
    if (o.kind == gfx::DrawOp::Kind::Line) lengths.push_back(std::hypot(o.dx2 - o.dx1, o.dy2 - o.dy1));
  for (size_t i = 0; i + text.size() <= lengths.size(); ++i) {
    if (lengths[i] <= 0) continue;
    const double unit = lengths[i] / static_cast<unsigned char>(text[0]);
    bool all = true;
    for (size_t j = 1; j < text.size() && all; ++j)
      all = std::fabs(lengths[i + j] - unit * static_cast<unsigned char>(text[j])) <= 0.02 * lengths[i + j] + 1;
    if (all) return true;
  }
  return false;
}

size_t Count(const std::vector<gfx::DrawOp>& ops, gfx::DrawOp::Kind kind) {
  size_t n = 0;
  for (const gfx::DrawOp& o : ops) n += o.kind == kind;
  return n;
}

bool HasTextContaining(const std::vector<gfx::DrawOp>& ops, const std::string& part) {
  for (const gfx::DrawOp& o : ops)
    if (o.kind == gfx::DrawOp::Kind::Text && o.text.find(part) != std::string::npos) return true;
  return false;
}

class WallDesignerRouteTest : public WallCommandTest {
 protected:
  void SetUp() override {
    WallCommandTest::SetUp();
    dir.Write("STD.VGF", RulerFontFile());
    dir.Write("settings/FDXDIM.INI", "[Muster]\r\nShowLWand=FALSE\r\n");
    SetWallSheetJobObserverForTesting([this](const std::vector<gfx::PrintedPage>& p) { jobs.push_back(p); });
  }
  void TearDown() override {
    SetWallSheetJobObserverForTesting({});
    WallCommandTest::TearDown();
  }
  // The picture, the figure of its wall thickness and the printed page
  // with the header, the drawing and the same figure, for the designer's
  // current variant.
  void ExpectDrawnAndPrinted(frmWand& d, const std::string& what) {
    const std::vector<gfx::DrawOp>& picture = d.picWand.Surface().Ops();
    EXPECT_GT(Count(picture, gfx::DrawOp::Kind::Box) + Count(picture, gfx::DrawOp::Kind::FilledBox), 5u) << what;
    EXPECT_GT(Count(picture, gfx::DrawOp::Kind::Circle), 0u) << what;  // fasteners
    const std::string figure = "W=" + vb::CStr((d.Wall.LayerPos[5] - d.Wall.LayerPos[2]) / 10.0);
    EXPECT_TRUE(HasRulerText(picture, figure)) << what << ": no " << figure << " on screen";
    jobs.clear();
    ui::user::Click(d.cmdPrint);
    ASSERT_EQ(jobs.size(), 1u) << what;
    ASSERT_EQ(jobs[0].size(), 1u) << what;
    const std::vector<gfx::DrawOp>& page = jobs[0][0].ops;
    EXPECT_TRUE(HasTextContaining(page, listprint::PrintDate())) << what << ": no date line";
    EXPECT_TRUE(HasTextContaining(page, LngTextPadded("txtEBVar", 15) + ": " + d.cmbEBvar.Text())) << what;
    EXPECT_TRUE(HasTextContaining(page, LngTextPadded("txtMetFrame", 15) + ": " + d.cmbMetFrame.Text())) << what;
    EXPECT_GT(Count(page, gfx::DrawOp::Kind::Box) + Count(page, gfx::DrawOp::Kind::FilledBox), 5u) << what;
    EXPECT_GT(Count(page, gfx::DrawOp::Kind::Circle), 0u) << what;
    EXPECT_TRUE(HasRulerText(page, figure)) << what << ": no " << figure << " on the sheet";
  }
  std::vector<std::vector<gfx::PrintedPage>> jobs;
};

// The designer as a person meets it: the type chosen on the first page,
// the wall command at once (the installation page never shown, so the main
// window has no installation variant yet) or after the installation page
// of the wall situation.
TEST_F(WallDesignerRouteTest, FromTheMainWindowEveryListedVariantIsDrawnListedAndPrinted) {
  struct Case {
    int type;
    int situation;  // -1: the program's first situation, installation page not shown
  };
  // (A stored type 23 is loaded as 24; no list offers 20 or 23.)
  const Case cases[] = {{24, -1}, {24, 2}};
  for (const Case& c : cases) {
    const std::string what = "type " + std::to_string(c.type) + ", situation " + std::to_string(c.situation);
    FDX_DIM& w = Start();
    IniReload(gProgramIni);
    if (c.situation >= 0) ChooseSituation(w, c.situation);
    bool offered = false;
    for (int i = 0; i < w.cmbTypen.ListCount() && !offered; ++i)
      if (w.cmbTypen.ItemData(i) == c.type) {
        ui::user::SelectItem(w.cmbTypen, i);
        offered = true;
      }
    ASSERT_TRUE(offered) << what;
    if (c.situation >= 0) ui::user::ClickTab(w.SSTab1, 1);
    ASSERT_TRUE(w.mnuWallHelp.Enabled()) << what;
    int opened = 0;
    ui::TestFrontEnd().ExpectModal("frmWand", [&](ui::Form& form) {
      ++opened;
      auto& d = static_cast<frmWand&>(form);
      std::vector<std::int32_t> listed;
      for (int i = 0; i < d.cmbEBvar.ListCount(); ++i) listed.push_back(d.Wall.VariantByListIndex[static_cast<size_t>(i)]);
      EXPECT_EQ(listed, (std::vector<std::int32_t>{20, 21, 23})) << what;
      // Opened on a variant it draws, with its build-ups listed.
      ASSERT_GE(d.cmbEBvar.ListIndex(), 0) << what;
      if (DamperSelection.EBvar == 20) {
        EXPECT_GT(d.FGResult.Rows(), d.FGResult.FixedRows()) << what;
      }
      ExpectDrawnAndPrinted(d, what + ", as opened");

      // Mortar grouting: a doubling offered less, then a build-up with
      // doublings on both sides chosen in the list.
      ui::user::SelectItem(d.cmbEBvar, 0);
      ui::user::SelectItem(d.lstAufdopp, 0);  // 10 mm no longer offered
      EXPECT_FALSE(d.lstAufdopp.Selected(0)) << what;
      ASSERT_GT(d.FGResult.Rows(), d.FGResult.FixedRows()) << what;
      int doubled = -1;
      for (int r = d.FGResult.FixedRows(); r < d.FGResult.Rows() && doubled < 0; ++r)
        if (vb::Val(d.FGResult.TextMatrix(r, 1)) > 0 && vb::Val(d.FGResult.TextMatrix(r, 2)) > 0) doubled = r;
      ASSERT_GE(doubled, 0) << what;
      for (int r = d.FGResult.FixedRows(); r < d.FGResult.Rows(); ++r)
        EXPECT_NE(d.FGResult.TextMatrix(r, 1), "10") << what << ": 10 mm is no longer offered";
      ui::user::ClickCell(d.FGResult, doubled, 1);
      EXPECT_EQ(d.Wall.DoublingA(), vb::CLng(vb::Val(d.FGResult.TextMatrix(doubled, 1)) * 10)) << what;
      EXPECT_GT(d.Wall.DoublingN(), 0) << what;
      ExpectDrawnAndPrinted(d, what + ", mortar grouting with doublings");
      EXPECT_TRUE(HasTextContaining(jobs[0][0].ops, LngTextPadded("txtAufDop", 15))) << what;

      // The installation frames; ER1 also as a solid board wall, whose
      // doublings the list gives.
      for (int i = 1; i < d.cmbEBvar.ListCount(); ++i) {
        ui::user::SelectItem(d.cmbEBvar, i);
        ExpectDrawnAndPrinted(d, what + ", " + d.cmbEBvar.Text());
      }
      ui::user::SelectItem(d.cmbEBvar, 1);
      ui::user::SelectItem(d.cmbMetFrame, 0);  // 0 mm: no stud frame
      ui::user::SelectItem(d.cmbA1[0], 0);     // a 40 mm board wall
      ASSERT_EQ(d.FGResult.Rows(), d.FGResult.FixedRows() + 1) << what;
      EXPECT_EQ(d.FGResult.TextMatrix(d.FGResult.FixedRows(), 1), "30") << what;
      EXPECT_EQ(d.Wall.DoublingA(), 300) << what;
      ui::user::Click(d.cmdOK);
    });
    ui::user::Click(w.mnuWallHelp);
    EXPECT_EQ(opened, 1) << what;
    ui::Unload(w);
  }
}

// The printed sheet names the damper it is for (the chosen row's order
// code) and its position number, and Drucken says where the PDF went, in
// a file named like the program's other prints. Before, the sheet named
// neither, the status line kept its text and the file was "FDXDIM-<date>".
TEST_F(WallDesignerRouteTest, ThePrintedSheetNamesItsDamperAndPositionAndTellsWhereItWent) {
  gfx::SetPdfFolder(dir / "pdf");
  FDX_DIM& w = StartOnType24();
  ui::user::ClickTab(w.SSTab1, 2);
  testsupport::TypeOver(w.Text1[0], "2000");
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::user::ClickCell(w.FGErgebnis, 2, 1);
  testsupport::TypeOver(w.Text1[11], "04.020");
  const std::string size = w.FGErgebnis.TextMatrix(2, 2) + "-" + w.FGErgebnis.TextMatrix(2, 3);
  ui::TestFrontEnd().ExpectModal("frmWand", [&](ui::Form& form) {
    auto& d = static_cast<frmWand&>(form);
    ui::user::Click(d.cmdPrint);
    ui::user::Click(d.cmdOK);
  });
  RunWallCommand(w);
  gfx::SetPdfFolder("");
  ASSERT_EQ(jobs.size(), 1u);
  const std::vector<gfx::DrawOp>& page = jobs[0][0].ops;
  EXPECT_TRUE(HasTextContaining(page, "Positionsnummer: 04.020"));
  std::string damper;
  for (const gfx::DrawOp& o : page)
    if (o.kind == gfx::DrawOp::Kind::Text && o.text.find("Klappe" + vb::Space(9) + ": ") != std::string::npos)
      damper = o.text;
  // The order code of the chosen row: its type and size.
  EXPECT_NE(damper.find(": QA9"), std::string::npos) << damper;
  EXPECT_NE(damper.find(size), std::string::npos) << damper << " " << size;
  const std::string status = w.lblStatus.Caption();
  EXPECT_EQ(status.rfind("Gedruckt als PDF: " + (dir / "pdf") + "/FDXDIM-Einbaublatt", 0), 0u) << status;
  EXPECT_TRUE(std::filesystem::exists(status.substr(std::string("Gedruckt als PDF: ").size()))) << status;
}

}  // namespace
