// The wall designer as the user works it: its lists, the admissible
// build-ups, the layer fields, the notice before it, its layout and the
// hand-back of the chosen variant to the window that opened it.
#include "firedamper/installation/frmWand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "firedamper/installation/HelpContext.h"
#include "firedamper/installation/ZEICHNEN.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmLegal.h"
#include "foundation/modIniIO.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "platform/vbruntime.h"
#include "testsupport/testutil.h"

namespace {

namespace fs = std::filesystem;

// The opener: a window with an installation variant list of its own.
class FakeHost : public WallDesignerHost {
 public:
  ui::Form& HostForm() override { return form; }
  std::string SplitterMouseIcon() override { return "split.cur"; }
  bool SelectInstallVariant(std::int32_t variant) override {
    handed.push_back({variant, DamperSelection.Einbau, DamperSelection.EBvar});
    return true;
  }
  struct HandBack {
    std::int32_t variant, einbauThen, ebvarThen;
  };
  ui::Form form{"FakeMain"};
  std::vector<HandBack> handed;
};

class WallDesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DamperTypeData = {};
    DamperSelection = {};
    // No font read yet, as at the program's start: the designer reads the
    // shipped one itself.
    fdx::ZEICHNEN::StrokeFont = {};
    SetLanguage("de", SUITE_DATA_DIR "/FDXDIM.LNG");
    gProgramIni = dir.path() + "/FDXDIM.INI";
    // The main window's type 20, whose lengths the designer lists.
    DamperTypeData.TypeIndex = 20;
    DamperTypeData.LengthIndex = -1;
    DamperSelection.Einbau = 5;
    DamperSelection.EBvar = 21;
  }
  void TearDown() override {
    IniReload(gProgramIni);
    gProgramIni.clear();
    gHelpFile.clear();
    SetLanguage("", "");
  }

  // The notice switched off, as most tests want it.
  void NoNotice() {
    IniPutValue(GetUser(), "ShowLWand", "FALSE", gProgramIni);
  }

  frmWand& Open() {
    NoNotice();
    w.Host = &host;
    w.Show();
    return w;
  }

  static int FrameIndex(frmWand& f, const std::string& text) {
    for (int i = 0; i < f.cmbMetFrame.ListCount(); ++i)
      if (f.cmbMetFrame.List(i) == text) return i;
    ADD_FAILURE() << "no frame " << text;
    return 0;
  }
  static int VariantIndex(frmWand& f, std::int32_t variant) {
    for (int i = 0; i < f.cmbEBvar.ListCount(); ++i)
      if (f.Wall.VariantByListIndex[static_cast<size_t>(i)] == variant) return i;
    return -1;
  }
  static std::vector<std::string> Rows(frmWand& f) {
    std::vector<std::string> rows;
    for (int r = f.FGResult.FixedRows(); r < f.FGResult.Rows(); ++r)
      rows.push_back(f.FGResult.TextMatrix(r, 0) + "/" + f.FGResult.TextMatrix(r, 1) + "/" +
                     f.FGResult.TextMatrix(r, 2));
    return rows;
  }
  // Replaces a field's text by typing it, character by character.
  static void Retype(ui::ComboBox& field, const std::string& text) {
    field.SetText("");
    ui::user::Type(field, text);
  }

  testsupport::TempDir dir{"wand"};
  FakeHost host;
  frmWand w;
};

TEST_F(WallDesignerTest, LoadListsFramesDoublingsAndTheRequestsVariant) {
  frmWand& f = Open();
  EXPECT_EQ(f.cmbMetFrame.ListCount(), 17);
  EXPECT_EQ(f.cmbMetFrame.ListIndex(), 1);
  EXPECT_EQ(f.Wall.FrameDepth(), 500);
  EXPECT_EQ(f.lstAufdopp.ListCount(), 5);
  EXPECT_EQ(f.lstAufdopp.SelCount(), 5);
  EXPECT_EQ(f.lstAufdopp.ItemData(1), 125);
  EXPECT_EQ(f.chkSymm.Value(), ui::vbChecked);
  EXPECT_TRUE(f.Wall.Symmetric);
  ASSERT_GE(VariantIndex(f, 21), 0);
  EXPECT_EQ(f.cmbEBvar.ListIndex(), VariantIndex(f, 21));
  // The wall situation's variants the designer draws; partial grouting
  // and the frame ER4 it has no picture for are not listed.
  std::vector<std::int32_t> listed;
  for (int i = 0; i < f.cmbEBvar.ListCount(); ++i) listed.push_back(f.Wall.VariantByListIndex[static_cast<size_t>(i)]);
  EXPECT_EQ(listed, (std::vector<std::int32_t>{20, 21, 23}));
  EXPECT_EQ(DamperSelection.Einbau, 2);
  EXPECT_EQ(DamperSelection.EBvar, 21);
  EXPECT_EQ(f.Wall.FlangeGap(), 100);
  EXPECT_EQ(f.FGResult.TextMatrix(0, 0), LngText("txtWaDi"));
  EXPECT_EQ(f.Caption(), LngText("frmWand"));
  EXPECT_EQ(f.cmdSplit.MouseIcon(), "split.cur");
  EXPECT_EQ(f.Wall.DrawTarget, &f.picWand.Surface());
}

// Opened without the program's start, as the designer on its own is, the
// designer reads the program's stroke font itself: its picture writes the
// figures of the dimension and its labels.
TEST_F(WallDesignerTest, WithoutTheProgramsStartTheDesignerReadsTheFontForItsFigures) {
  fs::copy_file(SUITE_DATA_DIR "/STD.VGF", fs::path(dir.path()) / "STD.VGF");
  os::SetAppForTesting(dir.path(), "FDXDIM");
  fdx::ZEICHNEN::StrokeFont = {};
  frmWand& f = Open();
  os::SetAppForTesting("", "");
  EXPECT_GT(fdx::ZEICHNEN::StrokeFont.GlyphPointCount, 500);
  const size_t withFont = f.picWand.Surface().Ops().size();
  // The same picture without the font: only the texts' strokes are gone.
  fdx::ZEICHNEN::StrokeFont = {};
  f.RenderInstallationSheet();
  const size_t withoutFont = f.picWand.Surface().Ops().size();
  EXPECT_GT(withFont, withoutFont + 50);
}

TEST_F(WallDesignerTest, AVariantTheListDoesNotOfferGivesTheFirstListedOne) {
  DamperSelection.EBvar = 28;
  frmWand& f = Open();
  EXPECT_EQ(f.cmbEBvar.ListIndex(), 0);
  EXPECT_EQ(DamperSelection.EBvar, 20);
  // Mortar grouting: its build-ups are listed and the first is drawn.
  EXPECT_GT(f.FGResult.Rows(), f.FGResult.FixedRows());
  EXPECT_GT(f.picWand.Surface().Ops().size(), 50u);
  ui::Unload(f);
  EXPECT_EQ(DamperSelection.Einbau, 5);
  EXPECT_EQ(DamperSelection.EBvar, 28);
}

TEST_F(WallDesignerTest, OneSidedWallOfVariant21ListsItsDoublingsInOrder) {
  frmWand& f = Open();
  f.cmbMetFrame.SetListIndex(FrameIndex(f, "100 mm"));
  ui::user::Click(f.chkSymm);  // the N side on its own
  ASSERT_EQ(f.cmbN1[0].List(0), "0");
  f.cmbN1[0].SetText("0");
  f.cmbA1[0].SetText("25");
  f.cmbA1[1].SetText("25");
  EXPECT_EQ(f.Wall.BoardsA(), 500);
  EXPECT_EQ(Rows(f), (std::vector<std::string>{"50/0/0", "50/10/0", "50/12,5/0", "50/15/0", "50/20/0", "50/25/0"}));
  // The first row is selected and its doublings taken.
  EXPECT_EQ(f.FGResult.Row(), 1);
  EXPECT_EQ(f.Wall.DoublingA(), 0);
  ui::user::ClickCell(f.FGResult, 3, 0);
  EXPECT_EQ(f.Wall.DoublingA(), 125);
  EXPECT_EQ(f.Wall.DoublingN(), 0);
  // Without the 15 mm doubling its row goes.
  ui::user::SelectItem(f.lstAufdopp, 2);
  EXPECT_EQ(Rows(f), (std::vector<std::string>{"50/0/0", "50/10/0", "50/12,5/0", "50/20/0", "50/25/0"}));
}

TEST_F(WallDesignerTest, SolidBoardWallGetsEqualDoublings) {
  frmWand& f = Open();
  f.cmbMetFrame.SetListIndex(FrameIndex(f, "0 mm"));
  EXPECT_FALSE(f.cmbN1[0].Visible());
  EXPECT_EQ(f.fraBepl.Caption(), LngText("txtWaDi"));
  EXPECT_EQ(f.cmbA1[0].Items(), (std::vector<std::string>{"40", "60"}));
  EXPECT_EQ(f.cmbA1[0].Text(), "40");
  EXPECT_EQ(f.cmbN1[0].Text(), "0");
  EXPECT_EQ(Rows(f), (std::vector<std::string>{"40/30/30"}));
  f.cmbA1[0].SetListIndex(1);
  EXPECT_EQ(Rows(f), (std::vector<std::string>{"60/20/20"}));
}

TEST_F(WallDesignerTest, BoardsOnBothSidesNeedNoDoublingsInVariant21) {
  frmWand& f = Open();
  f.cmbMetFrame.SetListIndex(FrameIndex(f, "100 mm"));
  f.cmbA1[0].SetText("12.5");
  EXPECT_EQ(f.cmbN1[0].Text(), "12.5");  // symmetric
  EXPECT_EQ(f.Wall.BoardsN(), 125);
  EXPECT_TRUE(Rows(f).empty());
}

TEST_F(WallDesignerTest, TypedLayersAreCleanedAndSummed) {
  frmWand& f = Open();
  Retype(f.cmbA1[0], "125");
  EXPECT_EQ(f.cmbA1[0].Text(), "12");
  Retype(f.cmbA1[0], "1a2");
  EXPECT_EQ(f.cmbA1[0].Text(), "12");
  Retype(f.cmbA1[0], "12.5");
  f.cmbA1[1].SetText("10");
  EXPECT_EQ(f.Wall.BoardsA(), 225);
  EXPECT_TRUE(f.cmbA1[1].Enabled());
  // 0 in a layer closes the next one.
  f.cmbA1[1].SetText("0");
  EXPECT_EQ(f.cmbA1[2].Text(), "0");
  EXPECT_FALSE(f.cmbA1[2].Enabled());
  EXPECT_EQ(f.Wall.BoardsA(), 125);
  f.cmbA1[0].SetText("0");
  EXPECT_EQ(f.cmbA1[1].Text(), "0");
  EXPECT_FALSE(f.cmbA1[1].Enabled());
}

TEST_F(WallDesignerTest, ASheetNeedsVariant20AndASingleFrame) {
  DamperSelection.EBvar = 20;
  frmWand& f = Open();
  ASSERT_EQ(DamperSelection.EBvar, 20);
  // The standard length of 500 mm needs doublings: the first row of the
  // grid (15 and 25 mm) is taken, and the flange gap is half of what the
  // boards, the frame and those doublings leave of 120 mm.
  EXPECT_EQ(f.Wall.BoardsA() + f.Wall.FrameDepth() + f.Wall.BoardsN(), 700);
  ASSERT_GT(f.FGResult.Rows(), f.FGResult.FixedRows());
  EXPECT_EQ(Rows(f)[0], "70/15/25");
  EXPECT_EQ(f.Wall.DoublingA(), 150);
  EXPECT_EQ(f.Wall.DoublingN(), 250);
  EXPECT_EQ(f.Wall.FlangeGap(), 50);
  EXPECT_EQ(f.cmbA1[0].ListCount(), 10);
  Retype(f.cmbA1[0], "12.5;5");
  EXPECT_EQ(f.cmbA1[0].Text(), "12.5;1");
  f.cmbMetFrame.SetListIndex(FrameIndex(f, "50 mm: 50 mm"));
  EXPECT_EQ(f.cmbA1[0].ListCount(), 5);
  // Pasted whole: the first ";" ends the text on a double frame.
  f.cmbA1[0].SetText("12.5;0.5");
  EXPECT_EQ(f.cmbA1[0].Text(), "12.5");
}

TEST_F(WallDesignerTest, Variant20CentresTheWallOnTheFlange) {
  DamperSelection.EBvar = 20;
  frmWand& f = Open();
  ui::user::Click(f.chkSymm);
  f.cmbA1[0].SetText("12.5;0.5");
  f.cmbA1[1].SetText("20");
  f.cmbN1[0].SetText("12.5;0.5");
  f.cmbN1[1].SetText("20;0.5");
  // 500 frame + 330 + 335 boards: 116.5 mm without doublings.
  ASSERT_EQ(f.Wall.BoardsA() + f.Wall.FrameDepth() + f.Wall.BoardsN(), 1165);
  ASSERT_FALSE(Rows(f).empty());
  EXPECT_EQ(Rows(f)[0], "116,5/0/0");
  EXPECT_EQ(f.Wall.FlangeGap(), 18);  // 17.5 to even
}

TEST_F(WallDesignerTest, AFirstLayerBeingTypedLeavesTheListEmpty) {
  frmWand& f = Open();
  f.cmbMetFrame.SetListIndex(FrameIndex(f, "100 mm"));
  ui::user::Click(f.chkSymm);
  f.cmbN1[0].SetText("0");
  f.cmbA1[0].SetText("25");
  f.cmbA1[1].SetText("25");
  ASSERT_FALSE(Rows(f).empty());
  f.cmbA1[0].SetText("5");
  EXPECT_TRUE(Rows(f).empty());
}

TEST_F(WallDesignerTest, ALayerThinnerThanTheFirstEntryIsRefused) {
  frmWand& f = Open();
  f.cmbA1[0].SetText("5");
  bool cancel = false;
  f.cmbA1_Validate(0, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(f.cmbA1[0].Text(), "10");
  cancel = false;
  f.cmbA1_Validate(0, cancel);
  EXPECT_FALSE(cancel);
}

TEST_F(WallDesignerTest, TheLengthListShowsTheStandardLengthWithNothingSelected) {
  frmWand& f = Open();
  EXPECT_EQ(f.cmbLang.ListIndex(), -1);
  EXPECT_EQ(f.cmbLang.Text(), vb::CStr(LengthFromIndex(-1)));
  // The build-up takes the shown length, so the first picture has one.
  EXPECT_EQ(f.Wall.DamperLength, LengthFromIndex(-1));
  ASSERT_GT(f.cmbLang.ListCount(), 0);
  f.cmbLang.SetListIndex(0);
  EXPECT_EQ(f.Wall.DamperLength, vb::CLng(vb::Val(f.cmbLang.List(0))));
  // A variant change keeps the picked length when it is still listed.
  const std::string picked = f.cmbLang.Text();
  f.cmbEBvar.SetListIndex(VariantIndex(f, 21) == 0 ? 1 : 0);
  if (f.cmbLang.ListIndex() >= 0) EXPECT_EQ(f.cmbLang.Text(), picked);
  else EXPECT_EQ(f.cmbLang.Text(), vb::CStr(LengthFromIndex(-1)));
  EXPECT_EQ(f.Wall.DamperLength, vb::CLng(vb::Val(picked)));
}

TEST_F(WallDesignerTest, TheSecondTabHidesTheGridAndGivesThePictureTheRoom) {
  frmWand& f = Open();
  ui::user::ClickTab(f.SSTab1, 1);
  EXPECT_FALSE(f.FGResult.Visible());
  EXPECT_FALSE(f.cmdSplit.Visible());
  EXPECT_DOUBLE_EQ(f.picWand.Height(), f.cmdOK.Top() - 150 - f.picWand.Top());
  ui::user::Click(f.Option1[3]);
  EXPECT_EQ(f.Wall.DrawingOption, 3);
  ui::user::ClickTab(f.SSTab1, 0);
  EXPECT_TRUE(f.FGResult.Visible());
}

TEST_F(WallDesignerTest, ASmallWindowSnapsBackAndThePictureNeverGetsANegativeHeight) {
  frmWand& f = Open();
  f.SetWidth(2000);
  f.SetHeight(3000);
  EXPECT_EQ(f.Width(), 3000);
  EXPECT_EQ(f.Height(), 5700);
  // A tall window whose picture is taller than the grid, made small: the
  // grid keeps its height and moves up past the picture's top.
  f.SetHeight(14000);
  f.picWand.SetHeight(6500);
  f.cmdSplit.SetTop(6500);
  f.FGResult.SetTop(6620);
  f.FGResult.SetHeight(6000);
  f.SetHeight(5700);
  EXPECT_EQ(f.picWand.Height(), 0);
  EXPECT_EQ(f.cmdOK.Top(), f.ScaleHeight() - f.cmdOK.Height() - 75);
  EXPECT_EQ(f.cmdOK.Left(), f.ScaleWidth() - f.cmdOK.Width() - 150);
}

TEST_F(WallDesignerTest, TheSplitterStopsAboveTheButtonsAndBelowThePictureTop) {
  frmWand& f = Open();
  const double rh = f.FGResult.RowHeight(0);
  ui::user::MouseDown(f.cmdSplit, ui::vbLeftButton, 0, 100, 60);
  ui::user::MouseMove(f.cmdSplit, ui::vbLeftButton, 0, 100, -5000);
  EXPECT_EQ(f.cmdSplit.Top(), f.picWand.Top() + 450);
  EXPECT_EQ(f.picWand.Height(), 450);
  ui::user::MouseMove(f.cmdSplit, ui::vbLeftButton, 0, 100, 50000);
  EXPECT_EQ(f.cmdSplit.Top(), f.cmdOK.Top() - 150 - 3 * rh);
  EXPECT_EQ(f.FGResult.Top(), f.cmdSplit.Top() + f.cmdSplit.Height());
  // Ctrl+Down with a grid no taller than three rows only swallows the key.
  int key = ui::vbKeyDown;
  const double top = f.cmdSplit.Top();
  f.FGResult.SetHeight(3 * rh);
  f.cmdSplit_KeyDown(key, ui::vbCtrlMask);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(f.cmdSplit.Top(), top);
  key = ui::vbKeyUp;
  f.cmdSplit_KeyDown(key, ui::vbCtrlMask);
  EXPECT_EQ(f.cmdSplit.Top(), top - rh);
}

TEST_F(WallDesignerTest, TheNoticeShowsInGermanUntilTheUserTicksItAway) {
  w.Host = &host;
  ui::TestFrontEnd().ExpectModal("frmLegal", [](ui::Form& form) {
    auto& notice = static_cast<frmLegal&>(form);
    EXPECT_EQ(notice.Caption(), LngText("txtLWand"));
    EXPECT_EQ(notice.Text1.Text(), LngTextML("hlpLWand"));
    EXPECT_NE(notice.Text1.Text().find("\r\n"), std::string::npos);
    EXPECT_EQ(notice.SettingsKey, "ShowLWand");
    EXPECT_EQ(notice.chkNoMore.Value(), ui::vbUnchecked);
    ui::user::Click(notice.chkNoMore);
    ui::user::Click(notice.cmdOK);
  });
  ui::Load(w);
  EXPECT_EQ(ui::LoadedDefault<frmLegal>(), nullptr);
  // On disk at once.
  IniEngine disk;
  EXPECT_EQ(disk.IniGetValue(GetUser(), "ShowLWand", "", 0, gProgramIni), "FALSE");
  ui::Unload(w);
  frmWand again;
  again.Host = &host;
  ui::Load(again);  // no notice expected
  EXPECT_TRUE(again.IsLoaded());
}

TEST_F(WallDesignerTest, OtherLanguagesShowNoNotice) {
  SetLanguage("en", SUITE_DATA_DIR "/FDXDIM.LNG");
  w.Host = &host;
  ui::Load(w);  // no notice expected
  EXPECT_TRUE(w.IsLoaded());
}

TEST_F(WallDesignerTest, TheHelpButtonOpensTopic706) {
  frmWand& f = Open();
  gHelpFile = dir.path() + "/FDXDIM.HLP";
  ui::user::Click(f.cmdHelp);
  gHelpFile = dir.path() + "/FDXDIM.chm";
  ui::user::Click(f.cmdHelp);
  const auto& calls = ui::TestFrontEnd().HelpCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].viewer, "WinHelp");
  EXPECT_EQ(calls[0].command, 1);
  EXPECT_EQ(calls[0].topic, 706);
  EXPECT_EQ(calls[0].file, dir.path() + "/FDXDIM.HLP");
  EXPECT_EQ(calls[1].viewer, "HtmlHelp");
  EXPECT_EQ(calls[1].command, 15);
  EXPECT_EQ(calls[1].topic, 706);
}

TEST_F(WallDesignerTest, EveryKeyTheDesignerLooksUpHasAGermanText) {
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    // Numbers and units of the design are no keys.
    if (!found && key != "mm" && !key.empty() && vb::Val(key) == 0 && key != "0") missing.insert(key);
  });
  // Taken off however the test ends: it writes into `missing`, which ends
  // with the test.
  struct ObserverOff {
    ~ObserverOff() { SetLngLookupObserver(nullptr); }
  } off;
  ui::TestFrontEnd().ExpectModal("frmLegal", [](ui::Form& f) { ui::user::Click(static_cast<frmLegal&>(f).cmdOK); });
  w.Host = &host;
  w.Show();
  for (int v = 0; v < w.cmbEBvar.ListCount(); ++v) {
    w.cmbEBvar.SetListIndex(v);
    for (int i = 0; i < w.cmbMetFrame.ListCount(); ++i) w.cmbMetFrame.SetListIndex(i);
  }
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::ClickTab(w.SSTab1, 0);
  SetLngLookupObserver(nullptr);
  std::string list;
  for (const std::string& k : missing) list += k + " ";
  EXPECT_TRUE(missing.empty()) << list;
}

TEST(HelpContext, AnHlpFileInAnyCaseGoesToWinHelp) {
  for (const std::string name : {"a.hlp", "a.Hlp", "a.HLP"}) {
    ui::TestFrontEnd().Reset();
    gHelpFile = name;
    std::int32_t topic = 12;
    HelpContext(topic);
    ASSERT_EQ(ui::TestFrontEnd().HelpCalls().size(), 1u);
    EXPECT_EQ(ui::TestFrontEnd().HelpCalls()[0].viewer, "WinHelp") << name;
    EXPECT_EQ(ui::TestFrontEnd().HelpCalls()[0].topic, 12);
  }
  gHelpFile.clear();
}

TEST_F(WallDesignerTest, OKHandsTheChosenVariantBackAfterTheRequestIsRestored) {
  NoNotice();
  std::int32_t chosen = -1;
  ui::TestFrontEnd().ExpectModal("frmWand", [&](ui::Form& form) {
    auto& f = static_cast<frmWand&>(form);
    ASSERT_GE(f.cmbEBvar.ListCount(), 2);
    const int other = f.cmbEBvar.ListIndex() == 0 ? 1 : 0;
    ui::user::SelectItem(f.cmbEBvar, other);
    chosen = f.Wall.VariantByListIndex[static_cast<size_t>(other)];
    EXPECT_EQ(DamperSelection.EBvar, chosen);
    ui::user::Click(f.cmdOK);
  });
  RunWallDesigner(host);
  ASSERT_EQ(host.handed.size(), 1u);
  EXPECT_EQ(host.handed[0].variant, chosen);
  // The designer's unload had put situation and variant back before.
  EXPECT_EQ(host.handed[0].einbauThen, 5);
  EXPECT_EQ(host.handed[0].ebvarThen, 21);
}

TEST_F(WallDesignerTest, TheCloseBoxHandsNothingBack) {
  NoNotice();
  ui::TestFrontEnd().ExpectModal("frmWand", [&](ui::Form& form) {
    auto& f = static_cast<frmWand&>(form);
    ui::user::SelectItem(f.cmbEBvar, f.cmbEBvar.ListIndex() == 0 ? 1 : 0);
    ui::user::Close(f);
  });
  RunWallDesigner(host);
  EXPECT_TRUE(host.handed.empty());
  EXPECT_EQ(DamperSelection.Einbau, 5);
  EXPECT_EQ(DamperSelection.EBvar, 21);
}

}  // namespace
