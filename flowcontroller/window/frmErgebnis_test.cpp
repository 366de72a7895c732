// The octave-band window: the levels it is handed, the upstream inputs
// with their key rules and sums, the silencer rows, its layout with the
// shipped texts, and how the main window opens, fills and hides it.
#include "flowcontroller/window/frmErgebnis.h"

#include <gtest/gtest.h>

#include "flowcontroller/model/ControllerSound.h"
#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VcxProgram.h"
#include "foundation/SPRACHEN.h"
#include "foundation/program_testutil.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

using vcx::frmErgebnis;
using vcx::OctaveLevels;
using vcx::VCX_DIM;

OctaveLevels All(double v) {
  OctaveLevels p{};
  p.fill(v);
  return p;
}

std::string NameOf(const ui::Control* c) {
  return c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
}

class OctaveWindowTest : public ProgramFolderTest {
 protected:
  OctaveWindowTest() : ProgramFolderTest("VCXDIM", "vcxokt") {}
  void SetUp() override {
    SetUpProgramFolder({SUITE_DATA_DIR "/VCXDIM.LNG", TESTDATA_DIR "/../../model/testdata/REPRICE.DAT",
                        TESTDATA_DIR "/PROJEKT.VYD"});
    vcx::ResetControllerState();
    vcx::InstallFlowControllerProgram();
    SetLanguage("de", dir / "VCXDIM.LNG");
  }
  void TearDown() override {
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
    ui::TestFrontEnd().Reset();
    if (frmErgebnis* f = ui::LoadedDefault<frmErgebnis>()) ui::Unload(*f);
    if (VCX_DIM* w = ui::LoadedDefault<VCX_DIM>()) ui::Unload(*w);
    vcx::SetMainWindowOpener({});
    vcx::SetMainWindowProvider({});
    vcx::ResetControllerState();
    SetLanguage("", "");
    TearDownProgramFolder();
  }
  VCX_DIM& Start() {
    if (vcx::Main("-vy " + project) != 0) throw std::runtime_error("start failed");
    VCX_DIM* w = ui::LoadedDefault<VCX_DIM>();
    if (!w) throw std::runtime_error("no main window");
    return *w;
  }
  // The window shown on its own, with or without its silencer rows.
  static frmErgebnis& Shown(bool silencer) {
    frmErgebnis& f = ui::Default<frmErgebnis>();
    f.SilencerVisible(silencer);
    f.Show();
    return f;
  }
  static void ChooseType(VCX_DIM& w, std::int32_t type) {
    ui::user::ClickTab(w.SSTab1, 0);
    for (int g = 0; g < w.cmbGruppe.ListCount(); ++g) {
      if (w.cmbGruppe.ListIndex() != g) w.cmbGruppe.SetListIndex(g);
      for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
        if (w.TypeListMap[static_cast<size_t>(i)] == type) {
          if (w.cmbTypen.ListIndex() != i) ui::user::SelectItem(w.cmbTypen, i);
          return;
        }
    }
    FAIL() << "type " << type << " not listed";
  }
  // The type chosen (when not yet), the request typed, Calculate.
  static void Calculate(VCX_DIM& w, std::int32_t type, const std::array<std::string, 7>& request) {
    if (vcx::ControllerSizeData.Type != type) ChooseType(w, type);
    ui::user::ClickTab(w.SSTab1, 1);
    for (int i = 0; i < 7; ++i) {
      if (!w.Text1[i].Enabled()) continue;
      TypeInto(w.Text1[i], request[static_cast<size_t>(i)]);
    }
    ui::user::Click(w.cmdCALC);
  }
  static int ResultRow(const VCX_DIM& w, int width, int height) {
    const ui::FlexGrid& g = w.FGErgebnis;
    for (int r = 2; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 2) == std::to_string(width) && g.TextMatrix(r, 3) == std::to_string(height)) return r;
    ADD_FAILURE() << "no result row " << width << " x " << height;
    return 0;
  }
  static void TypeInto(ui::TextBox& box, const std::string& text) {
    ui::user::Focus(box);
    box.SetText("");
    ui::user::Type(box, text);
  }
};

// ---- Levels --------------------------------------------------------------------------

TEST_F(OctaveWindowTest, LevelsBelow20ShowAsLessThan20AndTheSumsFollowTheUpstreamInput) {
  frmErgebnis& f = Shown(false);
  OctaveLevels controller = All(40);
  controller[0] = 19.9;
  controller[1] = 20;
  f.ShowLevels(controller, {}, {});
  EXPECT_EQ(f.lblLw[9].Caption(), "<20");
  EXPECT_EQ(f.lblLw[10].Caption(), "20,0");
  EXPECT_EQ(f.lblLw[11].Caption(), "40,0");

  // 40 dB in every band and 40 dB upstream at 63 Hz: 43.0 there, 40.0
  // elsewhere (40 dB and 0 dB), 49.5 dB and 47.0 dB(A) in all.
  f.ShowLevels(All(40), {}, {});
  TypeInto(f.Text2[0], "40");
  EXPECT_EQ(f.Label4[18].Caption(), "43,0");
  EXPECT_EQ(f.Label4[19].Caption(), "40,0");
  EXPECT_EQ(f.Label4[26].Caption(), "49,5");
  EXPECT_EQ(f.Label4[27].Caption(), "47,0");
  EXPECT_EQ(f.lblLw[17].Caption(), "47,0");
  // Without the silencer frame its rows stay empty.
  EXPECT_EQ(f.Label3[18].Caption(), "");
  EXPECT_EQ(f.Label4[9].Caption(), "");

  // Emptied, the levels keep the spectra: a later input shows sums again.
  f.ClearLevels();
  for (ui::ControlArray<ui::Label>* row : {&f.lblLw, &f.Label3, &f.Label4})
    for (const ui::Label* l : row->Elements()) EXPECT_EQ(l->Caption(), "") << NameOf(l);
  TypeInto(f.Text2[1], "10");
  EXPECT_EQ(f.Label4[18].Caption(), "43,0");
}

TEST_F(OctaveWindowTest, TheSilencerRowsTakeTheLossOffAndAddItsFlowNoise) {
  frmErgebnis& f = Shown(true);
  TypeInto(f.Text2[0], "40");
  f.ShowLevels(All(40), All(10), All(30));
  EXPECT_EQ(f.Label3[0].Caption(), "10,0");
  EXPECT_EQ(f.lblLw[0].Caption(), "30,0");
  EXPECT_EQ(f.lblLw[8].Caption(), "37,0");
  EXPECT_EQ(f.Label3[18].Caption(), "33,0");
  EXPECT_EQ(f.Label3[26].Caption(), "39,5");
  EXPECT_EQ(f.Label3[17].Caption(), "37,0");
  EXPECT_EQ(f.Label4[9].Caption(), "34,8");
  EXPECT_EQ(f.Label4[10].Caption(), "33,0");
  EXPECT_EQ(f.Label4[17].Caption(), "42,3");
  EXPECT_EQ(f.Label4[8].Caption(), "40,0");

  // Small values: the insertion loss and the final bands as numbers, the
  // other levels as "<20".
  TypeInto(f.Text2[0], "");
  f.ShowLevels(All(12), All(3), All(12));
  EXPECT_EQ(f.Label3[0].Caption(), "3,0");
  EXPECT_EQ(f.Label3[18].Caption(), "<20");
  // 12 dB and 0 dB upstream less 3 dB (9.4 dB), plus 12 dB of flow noise.
  EXPECT_EQ(f.Label4[9].Caption(), "13,9");
  EXPECT_EQ(f.lblLw[0].Caption(), "<20");
}

TEST_F(OctaveWindowTest, BeforeTheFirstSpectraTheSumRowsShowNothing) {
  frmErgebnis& f = Shown(true);
  TypeInto(f.Text2[0], "50");
  EXPECT_EQ(f.Text1[0].Text(), "23,8");
  EXPECT_FALSE(f.HasSpectra());
  for (ui::ControlArray<ui::Label>* row : {&f.Label3, &f.Label4})
    for (const ui::Label* l : row->Elements()) EXPECT_EQ(l->Caption(), "") << NameOf(l);
}

// ---- Upstream inputs -----------------------------------------------------------------

TEST_F(OctaveWindowTest, TypingInOneRowFillsTheOtherWithinItsLimits) {
  frmErgebnis& f = Shown(false);
  TypeInto(f.Text1[0], "45");
  EXPECT_EQ(f.Text2[0].Text(), "71,2") << "45 less -26.2";
  TypeInto(f.Text1[3], "120");
  EXPECT_EQ(f.Text1[3].Text(), "99,9");
  EXPECT_EQ(f.Text2[3].Text(), "103,1");
  TypeInto(f.Text2[5], "50");
  EXPECT_EQ(f.Text1[5].Text(), "51,2");
  // The fourth digit behind a three-figure number comes behind the mark.
  TypeInto(f.Text2[3], "1200");
  EXPECT_EQ(f.Text2[3].Text(), "120,0");
  // A longer number pasted is capped.
  ui::user::Focus(f.Text2[4]);
  f.Text2[4].SetText("1234.5");
  EXPECT_EQ(f.Text2[4].Text(), "999,9");
  // A comma or a point goes in as the decimal comma; a second one and
  // letters are dropped.
  TypeInto(f.Text2[6], "4,5.x6");
  EXPECT_EQ(f.Text2[6].Text(), "4,56");
}

TEST_F(OctaveWindowTest, EmptiedBandsCountAsZeroDecibels) {
  frmErgebnis& f = Shown(false);
  f.ShowLevels(All(40), {}, {});
  TypeInto(f.Text1[0], "5");
  ui::user::PressKey(f.Text1[0], ui::vbKeyBack);
  EXPECT_EQ(f.Text1[0].Text(), "");
  EXPECT_EQ(f.Text2[0].Text(), "");
  // Eight bands of 0 dB: 10 lg 8.
  EXPECT_EQ(f.Text1[8].Text(), "9,0");
  EXPECT_EQ(f.Text2[8].Text(), "9,0");
  EXPECT_EQ(f.Label4[18].Caption(), "40,0");
}

TEST_F(OctaveWindowTest, TabAndTheArrowKeysRunAlongTheInputRow) {
  frmErgebnis& f = Shown(false);
  ui::user::Focus(f.Text1[0]);
  std::string walk;
  for (int i = 0; i < 17; ++i) {
    walk += NameOf(f.ActiveControl()) + " ";
    ui::user::PressKey(*f.ActiveControl(), ui::vbKeyTab);
  }
  EXPECT_EQ(walk,
            "Text1(0) Text1(1) Text1(2) Text1(3) Text1(4) Text1(5) Text1(6) Text1(7) Text2(0) Text2(1) Text2(2) "
            "Text2(3) Text2(4) Text2(5) Text2(6) Text2(7) cmdCancel ");
  ui::user::Focus(f.Text1[2]);
  ui::user::PressKey(f.Text1[2], ui::vbKeyDown);
  ui::DoEvents();
  EXPECT_EQ(f.ActiveControl(), &f.Text1[3]);
  ui::user::PressKey(f.Text1[3], ui::vbKeyUp);
  ui::user::PressKey(f.Text1[2], ui::vbKeyUp);
  ui::DoEvents();
  EXPECT_EQ(f.ActiveControl(), &f.Text1[1]);
  // A box that gets the focus has its whole text selected.
  f.Text1[4].SetText("12.5");
  ui::user::Focus(f.Text1[4]);
  EXPECT_EQ(f.Text1[4].SelLength(), 4);
}

// ---- Layout --------------------------------------------------------------------------

TEST_F(OctaveWindowTest, NoSilencerHidesItsRowsShortensTheWindowAndColoursTheTotal) {
  frmErgebnis& f = Shown(true);
  const double tall = f.Height();
  EXPECT_TRUE(f.FrameSNX.Visible());
  EXPECT_EQ(f.cmdCancel.Top(), f.FrameSNX.Top() + f.FrameSNX.Height());
  EXPECT_EQ(f.lblLw[17].BackColor(), 0xFFFFFF);
  f.SilencerVisible(false);
  EXPECT_FALSE(f.FrameSNX.Visible());
  EXPECT_EQ(f.cmdCancel.Top(), f.FrameSNX.Top());
  EXPECT_DOUBLE_EQ(f.Height(), tall - f.FrameSNX.Height());
  EXPECT_DOUBLE_EQ(f.Height(), f.cmdCancel.Top() + f.cmdCancel.Height() + (f.Height() - f.ScaleHeight()) + 90);
  EXPECT_EQ(f.lblLw[17].BackColor(), 0xE0E0FF);
}

TEST_F(OctaveWindowTest, TheShippedTextsFitWithAndWithoutTheSilencerRows) {
  frmErgebnis& f = Shown(true);
  EXPECT_EQ(f.Caption(), "Schallleistungspegel in Oktavbändern");
  EXPECT_EQ(f.lblCap[1].Caption(), "  63");
  for (bool silencer : {true, false}) {
    f.SilencerVisible(silencer);
    std::string s;
    for (const ui::Control* c : ui::CutCaptions(f)) s += "cut " + NameOf(c) + "; ";
    for (const auto& [a, b] : ui::OverlappingControls(f)) s += NameOf(a) + " over " + NameOf(b) + "; ";
    EXPECT_EQ(s, "") << (silencer ? "with" : "without") << " silencer";
    // Everything lies inside the window.
    for (const ui::Control* c : f.Controls()) {
      if (c->Visible() && !c->Container()) {
        EXPECT_LE(c->Top() + c->Height(), f.ScaleHeight()) << NameOf(c);
      }
    }
  }
}

// ---- With the main window ------------------------------------------------------------

TEST_F(OctaveWindowTest, TheLevelButtonOpensItOverTheMainWindowWithTheSizesSpectrum) {
  VCX_DIM& w = Start();
  Calculate(w, vcx::kXN2, {"2000", "100", "", "", "", "", ""});
  ui::user::ClickCell(w.FGErgebnis, ResultRow(w, 500, 200), 2);
  ASSERT_TRUE(w.cmdTOerg.Enabled());
  ui::user::Click(w.cmdTOerg);
  frmErgebnis* f = ui::LoadedDefault<frmErgebnis>();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Visible());
  EXPECT_FALSE(f->IsModal());
  EXPECT_EQ(f->PlacementOwner(), &w);
  EXPECT_EQ(f->StartUpPosition(), ui::vbStartUpOwner);
  // The 1000 Hz band of the controller, worked out by hand for 2000 m³/h
  // through 0.1 m² (5.56 m/s) at 100 Pa: the XN2 shape (p1 lg va + p2) lg
  // dP + p3 lg va + p4 shifted to 0 dB(A), raised by Lw = (68.872264 +
  // 4.61084976 s) lg va + (30.7201418 + 6.133314983 s) lg(dP / (0.6 va²))
  // - 4.621303 s - 16.380522 with s = lg 0.1: Lw = 54.11 dB(A), band 46.27.
  EXPECT_EQ(f->lblLw[13].Caption(), "46,3");
  EXPECT_TRUE(f->HasSpectra());

  // Another result row refreshes the open window: 0.12 m², 4.63 m/s, the
  // same way Lw = 53.22 dB(A) and 46.10 dB at 1000 Hz.
  ui::user::ClickCell(w.FGErgebnis, ResultRow(w, 600, 200), 2);
  EXPECT_EQ(f->lblLw[13].Caption(), "46,1");

  // A size that does not fit (200 x 100 is far too small for 2000 m³/h)
  // empties the levels.
  ui::user::ClickCell(w.FGSizes, w.FGSizes.FixedRows(), w.FGSizes.FixedCols());
  ASSERT_EQ(w.FGSizes.Text(), "***");
  EXPECT_NE(w.lblStatus.Caption(), "");
  EXPECT_EQ(f->lblLw[13].Caption(), "");
  EXPECT_EQ(f->lblLw[17].Caption(), "");
  // The button on such a size opens the window without levels.
  f->Hide();
  ui::user::Click(w.cmdTOerg);
  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(f->lblLw[13].Caption(), "");
}

TEST_F(OctaveWindowTest, WithASilencerTheButtonFillsItsRowsFromTheChosenSize) {
  VCX_DIM& w = Start();
  ChooseType(w, vcx::kXN2);
  for (int i = 0; i < w.cmbSNX.ListCount(); ++i)
    if (w.cmbSNX.ItemData(i) == vcx::kQLMV) ui::user::SelectItem(w.cmbSNX, i);
  Calculate(w, vcx::kXN2, {"2000", "100", "", "", "", "", ""});
  const int row = ResultRow(w, 500, 200);
  ui::user::ClickCell(w.FGErgebnis, row, 2);
  ui::user::Click(w.cmdTOerg);
  frmErgebnis& f = ui::Default<frmErgebnis>();
  ASSERT_TRUE(f.FrameSNX.Visible());
  // The controller at what the silencer leaves of the 100 Pa, worked out
  // by hand: 500 mm wide at the fourth width, so two splitters, gaps of
  // (500 - 200) / 2 = 150 mm and a free share of 3 / 5; zeta = 56.331 /
  // 150^1.203 + 1.1 / (1.5 + 1) = 0.5758 and the drop zeta / 1.7 * (5.556 /
  // 0.6)² = 29.04 Pa. The controller's 70.96 Pa give, as above, Lw =
  // 50.44 dB(A) and 42.27 dB at 1000 Hz.
  EXPECT_EQ(w.FGErgebnis.TextMatrix(row, 7), "71,0");
  EXPECT_EQ(w.FGErgebnis.TextMatrix(row, 8), "29,0");
  EXPECT_EQ(f.lblLw[13].Caption(), "42,3");
  for (int i = 0; i < 8; ++i) EXPECT_NE(f.Label3[i].Caption(), "") << "insertion loss, band " << i;
  EXPECT_NE(f.lblLw[8].Caption(), "") << "the silencer's flow noise";
}

TEST_F(OctaveWindowTest, WhileVisibleItTakesTheActivationBackAndTheMainWindowStillActs) {
  VCX_DIM& w = Start();
  frmErgebnis& f = ui::Default<frmErgebnis>();
  f.Show(ui::vbModeless, &w);
  ui::DoEvents();
  ASSERT_EQ(ui::ActiveForm(), &f);
  ui::user::ClickTab(w.SSTab2, 1);
  ui::DoEvents();
  EXPECT_EQ(w.SSTab2.Tab(), 1) << "the click reached the main window";
  EXPECT_EQ(ui::ActiveForm(), &f);
  ui::user::Activate(w);
  EXPECT_EQ(ui::ActiveForm(), &f);
  // Closed, it leaves the main window active.
  ui::user::Click(f.cmdCancel);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(ui::ActiveForm(), &w);
}

TEST_F(OctaveWindowTest, TheMainWindowsInputsHideItAndItsSilencerChoiceSwitchesTheRows) {
  VCX_DIM& w = Start();
  frmErgebnis& f = ui::Default<frmErgebnis>();
  // The silencer choice of the main window sets the rows.
  int with = -1, without = -1;
  for (int i = 0; i < w.cmbSNX.ListCount(); ++i) (w.cmbSNX.ItemData(i) != 0 ? with : without) = i;
  if (with >= 0) {
    ui::user::SelectItem(w.cmbSNX, with);
    EXPECT_TRUE(f.FrameSNX.Visible());
  }
  ASSERT_GE(without, 0);
  ui::user::SelectItem(w.cmbSNX, without);
  EXPECT_FALSE(f.FrameSNX.Visible());

  f.Show(ui::vbModeless, &w);
  w.Text1[0].SetText("500");
  EXPECT_FALSE(f.Visible()) << "an input change hides it";
  f.Show(ui::vbModeless, &w);
  w.LeereGrid(w.FGErgebnis);
  EXPECT_FALSE(f.Visible()) << "an emptied result grid hides it";
  // Upstream inputs survive the hiding.
  f.Show(ui::vbModeless, &w);
  TypeInto(f.Text1[0], "45");
  f.Hide();
  f.Show(ui::vbModeless, &w);
  EXPECT_EQ(f.Text2[0].Text(), "71,2");
}

}  // namespace
