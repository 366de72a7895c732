// The requirement, result-level and options dialogs, driven as the user
// drives them: typed levels, the fan estimate, the fan list, OK and Cancel.
#include <cmath>

#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/clipboard.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "testsupport/typing.h"
#include "platform/timers.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/DampingTables.h"
#include "foundation/SharedHelpers.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/window/SnxDialogs.h"
#include "silencer/window/snx_testutil.h"

namespace {

using snx::frmAnforderung;
using snx::frmErgebnis;
using snx::frmOptions;

// Fixture with the steps the dialog tests share. Begin has to run before OpenRequirement, which
// clicks a button of the main window that Begin returns. The dialogs are default instances that
// stay loaded while hidden, so a reference obtained once still serves after Hide and a second
// opening.
class Dialogs : public SnxTest {
 protected:
  // The program with a settings folder that it can write.
  snx::SNX_DIM& Begin() {
    snx::SNX_DIM& w = Start();
    // Several tests write fan entries or settings to this file, so its folder must exist. A folder
    // that is already there is no error, which lets Begin run repeatedly inside a loop.
    std::filesystem::create_directories(std::filesystem::path(gProgramIni).parent_path());
    return w;
  }
  frmAnforderung& OpenRequirement(snx::SNX_DIM& w) {
    ui::user::Click(w.cmdToAnf);
    return ui::Default<frmAnforderung>();
  }
  // Fills every band with the same unweighted level, as typed.
  static void TypeAll(frmAnforderung& q, const std::string& level) {
    // Only the eight octave bands are typed; index 8 of the row is the total, which the dialog
    // works out itself.
    for (int i = 0; i < 8; ++i) testsupport::TypeOver(q.Text2[i], level);
  }
};

TEST_F(Dialogs, TypedLevelGivesItsAWeightedLevelAndTotals) {
  snx::SNX_DIM& w = Begin();
  frmAnforderung& q = OpenRequirement(w);
  ui::user::Focus(q.Text2[0]);
  ui::user::Type(q.Text2[0], "85");
  // Band 0 is 63 Hz, where the A-weighting is -26.2 dB: 85 - 26.2 = 58.8. The other seven bands
  // are empty and add nothing, so both totals equal the single band.
  EXPECT_EQ(q.Text1[0].Text(), "58,8");
  EXPECT_EQ(q.Text2[8].Text(), "85,0");
  EXPECT_EQ(q.Text1[8].Text(), "58,8");
}

TEST_F(Dialogs, TypingIntoALevelRowForgetsTheFan) {
  snx::SNX_DIM& w = Begin();
  frmAnforderung& q = OpenRequirement(w);
  testsupport::TypeOver(q.txtVol, "3600");
  testsupport::TypeOver(q.txtdP, "1000");
  testsupport::TypeOver(q.txtUPM, "1450");
  // The button fills the level rows itself. That change must not be taken for typing, or the fan
  // would be forgotten at the moment it is copied.
  ui::user::Click(q.cmdCOPYFAN);
  EXPECT_EQ(q.txtVol.Text(), "3600") << "copying keeps the fan";
  EXPECT_EQ(q.CopiedVolumeFlow, 3600);
  ui::user::Focus(q.Text2[3]);
  // One digit typed by hand means the row no longer belongs to the fan: the flow field is emptied
  // and the fan list goes back to entry 0.
  ui::user::Type(q.Text2[3], "1");
  EXPECT_EQ(q.txtVol.Text(), "");
  EXPECT_EQ(q.Combo1.ListIndex(), 0);
}

TEST_F(Dialogs, FanEstimateFollowsTypeFlowPressureAndSpeed) {
  snx::SNX_DIM& w = Begin();
  frmAnforderung& q = OpenRequirement(w);
  q.Combo2.SetListIndex(0);
  testsupport::TypeOver(q.txtVol, "3600");
  testsupport::TypeOver(q.txtdP, "1000");
  // The total level needs only type, flow and pressure; it is already shown here, before a speed
  // has been entered.
  EXPECT_EQ(q.Label8.Caption(), "94,0");
  testsupport::TypeOver(q.txtUPM, "1450");
  const char* rel[] = {"-3,9", "-5,3", "-7,6", "-10,8", "-15,0", "-20,0", "-25,9", "-32,8"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(q.lblRel[i].Caption(), rel[i]) << i;
  // Absolute band level = total + relative level: 94.0 - 3.9 = 90.1.
  EXPECT_EQ(q.lblFAN[0].Caption(), "90,1");
  // A speed of 4001 or 600 gives no spectrum, so the relative and the absolute captions go blank
  // instead of keeping the values for 1450.
  for (const char* speed : {"4001", "600"}) {
    testsupport::TypeOver(q.txtUPM, speed);
    EXPECT_EQ(q.lblRel[0].Caption(), "") << speed;
    EXPECT_EQ(q.lblFAN[7].Caption(), "") << speed;
  }
  // A usable speed is restored first, so that the blanks checked below can come only from the
  // pressure of 99.
  testsupport::TypeOver(q.txtUPM, "1450");
  testsupport::TypeOver(q.txtdP, "99");
  EXPECT_EQ(q.Label8.Caption(), "");
  EXPECT_EQ(q.lblFAN[0].Caption(), "");
}

TEST_F(Dialogs, OkNeedsPermittedLevelAndEveryAWeightedBand) {
  snx::SNX_DIM& w = Begin();
  frmAnforderung& q = OpenRequirement(w);
  TypeAll(q, "80");
  // The bands are filled, but the permitted level is still missing, and that alone keeps OK
  // disabled.
  EXPECT_FALSE(q.cmdOK.Enabled());
  testsupport::TypeOver(q.txtLW, "20");
  EXPECT_FALSE(q.cmdOK.Enabled()) << "a permitted level must be above 20";
  testsupport::TypeOver(q.txtLW, "21");
  EXPECT_TRUE(q.cmdOK.Enabled());
  // 63 Hz: 35 unweighted is 8.8 A-weighted, below 10.
  ui::user::Focus(q.Text2[0]);
  testsupport::TypeOver(q.Text2[0], "35");
  EXPECT_FALSE(q.cmdOK.Enabled());
  // 37 - 26.2 = 10.8, which is above the lower bound of 10, so this one band makes OK available
  // again.
  testsupport::TypeOver(q.Text2[0], "37");
  EXPECT_TRUE(q.cmdOK.Enabled());
  // From 250 Hz upwards the bands would pass, as 20 - 8.6 = 11.4 shows. One band that is too low
  // is enough to refuse the whole row.
  TypeAll(q, "20");  // A-weighted bands from -6.2 upwards: refused
  EXPECT_FALSE(q.cmdOK.Enabled());
}

TEST_F(Dialogs, OkPutsTheRequirementInForceAndSetsTheFlowNoiseLimit) {
  struct Case {
    std::string field12, expected;
  };
  // With 45 permitted the flow-noise limit becomes 35. An empty field takes it, a looser 50 is
  // lowered to it, and a stricter 30 is kept.
  for (const Case& c : {Case{"", "35"}, Case{"50", "35"}, Case{"30", "30"}}) {
    snx::SNX_DIM& w = Begin();
    w.Text1[12].SetText(c.field12);
    frmAnforderung& q = OpenRequirement(w);
    TypeAll(q, "80");
    testsupport::TypeOver(q.txtLW, "45");
    ui::user::Click(q.cmdOK);
    EXPECT_EQ(w.Text1[12].Text(), c.expected) << c.field12;
    // The flag is inverted: 0 means that a requirement is in force, -1 that there is none.
    EXPECT_EQ(snx::RequirementOff, 0);
    EXPECT_FALSE(q.Visible());
    EXPECT_EQ(w.cmdToAnf.BackColor(), 0x00FF00);
    EXPECT_FALSE(w.Text1[0].Enabled()) << "the octave requirement fields give way";
    // Rows 2 to 9 are the eight octave captions and must be disabled; rows 0, 1, 10 and 11 stay
    // enabled.
    for (int row = 0; row < 12; ++row)  // the type and thickness rows and what follows the octaves stay
      EXPECT_EQ(w.lbltext1[row].Enabled(), row < 2 || row > 9) << "caption row " << row;
    // The flag is a global that outlives both windows. Without unloading them and setting it back
    // to -1, the next case would start with the requirement of this one.
    ui::Unload(q);
    ui::Unload(w);
    snx::RequirementOff = -1;
  }
}

// The box that covers the octave fields while a requirement is in force
// says what stands in their place; the sketch of a result that the
// requirement emptied gives way to the outline shown before any result.
TEST_F(Dialogs, TheCoverOfTheOctaveFieldsNamesTheRequirementAndNoStaleSketchStays) {
  snx::SNX_DIM& w = Begin();
  ui::user::Focus(w.cmdCALC);
  w.RefreshSketch();
  // This vector is the test's own copy of the drawing, so later redraws of the picture cannot
  // change what they are compared with.
  const std::vector<gfx::DrawOp> outline = w.Picture1.Surface().Ops();
  ASSERT_FALSE(outline.empty());
  EnterExampleRequest(w);
  ui::user::Click(w.cmdCALC);
  // Result rows start at row 2, so a grid of two rows holds no result. More than two are needed
  // here to have something that the requirement can empty.
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  // Compares the kind and the two points of each drawing step, in order. The sizes are compared
  // first, which keeps the index into b in range.
  auto same = [](const std::vector<gfx::DrawOp>& a, const std::vector<gfx::DrawOp>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].kind != b[i].kind || a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 ||
          a[i].y2 != b[i].y2)
        return false;
    return true;
  };
  // If the result were drawn just like the outline, the comparison at the end of the test would
  // hold without proving anything.
  ASSERT_FALSE(same(w.Picture1.Surface().Ops(), outline)) << "the chosen size of 1200 mm is drawn";

  frmAnforderung& q = OpenRequirement(w);
  TypeAll(q, "80");
  testsupport::TypeOver(q.txtLW, "45");
  ui::user::Click(q.cmdOK);
  // Eight bands of 80 dB: 80 + 10 lg 8 = 89.0 dB in front.
  EXPECT_EQ(w.txtBrdr[0].Text(), LngText("txtGvor") + "\r\n89,0 dB\r\n\r\nmax. 45 dB(A)");
  EXPECT_TRUE(w.txtBrdr[0].MultiLine());
  EXPECT_EQ(w.FGErgebnis.Rows(), 2);
  EXPECT_TRUE(same(w.Picture1.Surface().Ops(), outline)) << "no result, no sketch of one";

  // The requirement dialog was only hidden, so this shows the same instance again and q still
  // refers to it. Cancel then clears the text of the cover.
  ui::user::Click(w.cmdToAnf);
  ui::user::Click(q.cmdCancel);
  EXPECT_EQ(w.txtBrdr[0].Text(), "");
}

TEST_F(Dialogs, CancelWithdrawsTheRequirementAndEmptiesTheLevels) {
  snx::SNX_DIM& w = Begin();
  frmAnforderung& q = OpenRequirement(w);
  TypeAll(q, "80");
  testsupport::TypeOver(q.txtLW, "45");
  ui::user::Click(q.cmdOK);
  frmErgebnis& e = ui::Default<frmErgebnis>();
  // The result dialog has to be shown while the requirement is in force; otherwise it would hold
  // no levels for Cancel to empty.
  e.Show();  // takes over the requirement's levels
  EXPECT_EQ(e.Text2[4].Text(), "80");
  EXPECT_FALSE(e.Text2[4].Enabled()) << "opened first while the requirement is in force";
  e.Hide();
  ui::user::Click(w.cmdToAnf);
  // Cancel acts in three places: it empties the requirement dialog, empties the level taken over
  // by the result dialog, and gives the octave fields of the main window back.
  ui::user::Click(q.cmdCancel);
  EXPECT_EQ(snx::RequirementOff, -1);
  EXPECT_EQ(q.Text2[4].Text(), "");
  EXPECT_EQ(q.txtLW.Text(), "");
  EXPECT_EQ(e.Text2[4].Text(), "");
  EXPECT_TRUE(w.Text1[0].Enabled());
  for (int row = 0; row < 12; ++row) EXPECT_TRUE(w.lbltext1[row].Enabled()) << "caption row " << row;
}

TEST_F(Dialogs, CopiedListFanGivesItsFlowOnOk) {
  snx::SNX_DIM& w = Begin();
  // A fan is stored with its name and, in brackets, flow, pressure and speed as the key; the value
  // is the eight band levels separated by blanks.
  IniPutValue(snx::kFanListSection, "Fan1(5000 m³/h, 800 Pa, 1450 1/min)", "80 82 84 86 85 83 80 75", gProgramIni);
  gIniFlush(gProgramIni);
  frmAnforderung& q = OpenRequirement(w);
  // Entry 0 does not stand for a stored fan, so one stored fan makes two entries and is found at
  // index 1. The test stops here if it is missing, since the next line selects it.
  ASSERT_EQ(q.Combo1.ListCount(), 2);
  q.Combo1.SetListIndex(1);
  EXPECT_EQ(q.lblAbs[3].Caption(), "86");
  q.SSTab1.SetTab(1);
  ui::user::Click(q.cmdCOPYOTHER);
  // The flow comes from the bracketed part of the key. It is held until OK, which writes it into
  // field 8 of the main window.
  EXPECT_EQ(q.CopiedVolumeFlow, 5000);
  testsupport::TypeOver(q.txtLW, "45");
  ui::user::Click(q.cmdOK);
  EXPECT_EQ(w.Text1[8].Text(), "5000");
}

TEST_F(Dialogs, RememberedFanBeyondTheListSelectsEntryZero) {
  snx::SNX_DIM& w = Begin();
  IniPutValue(snx::kFanListSection, "A(, , )", "80 80 80 80 80 80 80 80", gProgramIni);
  gIniFlush(gProgramIni);
  frmAnforderung& q = OpenRequirement(w);
  // The hidden dialog keeps index 1 as its choice. Deleting the only fan leaves just entry 0, so
  // on the next opening the remembered index points past the end of the list and has to fall back
  // to 0.
  q.Combo1.SetListIndex(1);
  q.Hide();
  IniDeleteKey(snx::kFanListSection, "A(, , )", gProgramIni);
  gIniFlush(gProgramIni);
  ui::user::Click(w.cmdToAnf);
  EXPECT_EQ(q.Combo1.ListIndex(), 0);
}

// ---- Result levels ----------------------------------------------------------

TEST_F(Dialogs, FlowNoiseLevelShowsBelow20AsText) {
  frmErgebnis& e = ui::Default<frmErgebnis>();
  e.SetLWA(15);
  EXPECT_EQ(e.lblLWA.Caption(), "<20");
  e.SetLWA(35);
  EXPECT_EQ(e.lblLWA.Caption(), "35,0");
  // An octave level is the A-weighted total plus the spectrum correction of that band; setting the
  // total works the octaves out again.
  EXPECT_DOUBLE_EQ(e.FlowNoiseOctaves[4], 35 + snx::OctaveSpectrumCorr(4));
}

TEST_F(Dialogs, LevelBehindTheSilencerIsLevelInFrontLessLoss) {
  Begin();
  frmErgebnis& e = ui::Default<frmErgebnis>();
  e.Show();
  e.SetLWA(40);
  for (int i = 0; i < 8; ++i) e.Label3[i].SetCaption("25");
  ui::user::Focus(e.Text2[4]);
  ui::user::Type(e.Text2[4], "80");
  // Unweighted levels behind the silencer start at Label3 index 18 and A-weighted ones at 9, so 22
  // and 13 are both band 4. That is 1000 Hz, where the A-weighting is 0, hence 80 - 25 = 55 in
  // both rows.
  EXPECT_EQ(e.Label3[22].Caption(), "55,0");
  EXPECT_EQ(e.Label3[13].Caption(), "55,0");
  const double flow = e.FlowNoiseOctaves[4];
  // Levels add by energy: 5.5 is the 55 dB behind the silencer divided by 10, and the flow noise
  // of the same band is added before the logarithm is taken.
  const double with = 10 * std::log10(std::pow(10, flow / 10) + std::pow(10, 5.5));
  EXPECT_EQ(e.Label4[13].Caption(), ShownDec1(with));
  // A band without a level in front shows the flow noise alone.
  EXPECT_EQ(e.Label4[9].Caption(), e.FlowNoiseOctaves[0] >= 20 ? ShownDec1(e.FlowNoiseOctaves[0]) : "<20");
}

TEST_F(Dialogs, RowsWithFlowNoiseBelow20TotalToNine) {
  frmErgebnis& e = ui::Default<frmErgebnis>();
  e.SetLWA(0);
  for (int i = 0; i < 8; ++i) e.Label3[i].SetCaption("10");
  // The bands below 20 enter the total as 0 dB each, not as nothing: 10 lg 8 = 9.03, shown as 9,0.
  // Index 17 is the unweighted total and index 8 the A-weighted one.
  EXPECT_EQ(e.Label4[17].Caption(), "9,0");
  EXPECT_EQ(e.Label4[8].Caption(), "9,0");
}

TEST_F(Dialogs, SelectedRowGivesFlowNoiseAndCappedLosses) {
  snx::SNX_DIM& w = Begin();
  snx::VolumeFlowGiven = -1;
  (void)w;
  // The cells in column order. The insertion losses of the eight bands stand in columns 10 to 17,
  // from 5 for band 0 to 30 for band 7; band 5 has 52, more than the dialog shows.
  std::string row[21] = {"", "QLM", "200", "4", "200", "1600", "1000", "1750", "45", "32", "5", "9",
                         "16", "28", "35", "52", "45", "30", "5000", "310", "1.234,00"};
  ui::FlexGrid& g = w.FGErgebnis;
  // Row 2 is the first that can hold a result, so three rows make a grid with exactly one.
  g.SetRows(3);
  for (int c = 0; c < 21; ++c) g.SetTextMatrix(2, c, row[c]);
  g.SetRow(2);
  w.FGErgebnis_SelChange();
  frmErgebnis& e = ui::Default<frmErgebnis>();
  EXPECT_DOUBLE_EQ(e.LWA(), snx::CandidateSize.Lw);
  EXPECT_EQ(e.Label3[0].Caption(), "5");
  EXPECT_EQ(e.Label3[5].Caption(), "50") << "52 dB measured is given as 50";
  // Selecting a row fills the result dialog in the background; it must not open by itself.
  EXPECT_FALSE(e.Visible());
}

TEST_F(Dialogs, NewRequirementTakesTheLevelsBehind) {
  snx::SNX_DIM& w = Begin();
  frmAnforderung& q = OpenRequirement(w);
  // A flow is left in the hidden requirement dialog on purpose: the levels taken over later do not
  // belong to that fan, so the field has to be found empty at the end.
  testsupport::TypeOver(q.txtVol, "3600");
  q.Hide();
  frmErgebnis& e = ui::Default<frmErgebnis>();
  // With a flow-noise total of 0 the band typed below stays at 80 - 25 = 55.0, while the bands
  // with no level in front show <20.
  e.SetLWA(0);
  e.Show();
  ui::user::Focus(e.Text2[4]);
  ui::user::Type(e.Text2[4], "80");
  for (int i = 0; i < 8; ++i) e.Label3[i].SetCaption("25");
  ui::user::Click(e.Command1);
  EXPECT_FALSE(e.Visible());
  EXPECT_TRUE(q.Visible());
  EXPECT_EQ(q.txtVol.Text(), "");
  EXPECT_EQ(q.Text2[4].Text(), "55,0");
  EXPECT_EQ(q.Text2[0].Text(), "<20") << "a level below 20 is copied as it stands";
}

TEST_F(Dialogs, LevelFieldTypingRules) {
  snx::SNX_DIM& w = Begin();
  frmAnforderung& q = OpenRequirement(w);
  ui::user::Focus(q.Text2[2]);
  // The fourth digit finds 105 in the field, so the decimal mark is put in before it.
  ui::user::Type(q.Text2[2], "1055");
  EXPECT_EQ(q.Text2[2].Text(), "105,5");
  testsupport::TypeOver(q.Text2[2], "");
  // The first comma is accepted, the point is refused as a second mark and the x as no digit,
  // which leaves 7, 5 and 1 around one comma.
  ui::user::Type(q.Text2[2], "7,5.x1");
  EXPECT_EQ(q.Text2[2].Text(), "7,51");
  // Pasted, the level passes the key rules; above 999,9 the field holds
  // 999,9.
  ui::Clipboard().SetText("1000");
  // Ctrl+A selects the old text, so that the paste replaces it and is not added to it.
  ui::user::PressKey(q.Text2[2], 'A', ui::vbCtrlMask);
  ui::user::Paste(q.Text2[2]);
  EXPECT_EQ(q.Text2[2].Text(), "999,9");
  ui::Clipboard().SetText("998,4");
  ui::user::PressKey(q.Text2[2], 'A', ui::vbCtrlMask);
  ui::user::Paste(q.Text2[2]);
  EXPECT_EQ(q.Text2[2].Text(), "998,4");
}

// ---- Options ------------------------------------------------------------------

TEST_F(Dialogs, OptionButtonsTakeTheirOwnValueAtLoad) {
  snx::SNX_DIM& w = Begin();
  struct Case {
    std::int32_t dP, expected;
    int button;
  };
  // The first two values belong to no button. Loading selects a button all the same and puts that
  // button's value into the settings, 125 for 150 and 50 for 60; 100 has its own button and stays.
  for (const Case& c : {Case{150, 125, 3}, Case{60, 50, 0}, Case{100, 100, 2}}) {
    snx::SilencerSettings.dP = c.dP;
    ui::user::Click(w.mnuOptions);
    frmOptions& o = ui::Default<frmOptions>();
    EXPECT_TRUE(o.Option1[c.button].Value()) << c.dP;
    // The setting has changed as soon as the dialog is loaded, before OK is pressed.
    EXPECT_EQ(snx::SilencerSettings.dP, c.expected);
    ui::user::Click(o.cmdOK);
    // OK unloads this dialog instead of hiding it, so o must not be used after this line, and the
    // next case runs Form_Load on a new instance.
    EXPECT_EQ(ui::LoadedDefault<frmOptions>(), nullptr);
    EXPECT_EQ(vb::Val(snx::LeseBenutzerWert(snx::SilencerSettings.UserSection, "dP", "")), c.expected);
  }
}

TEST_F(Dialogs, CancelReadsTheSettingsAgain) {
  snx::SNX_DIM& w = Begin();
  // Cancel reads the settings back from the file, so the values to return to have to be stored
  // first.
  snx::EinstellungenSpeichern();
  ui::user::Click(w.mnuOptions);
  frmOptions& o = ui::Default<frmOptions>();
  ui::user::Click(o.Option2[1]);
  // An option button writes into the settings at the click, without waiting for OK. Cancel
  // therefore has to restore the old value and not merely close the dialog.
  EXPECT_EQ(snx::SilencerSettings.dS, 5);
  ui::user::Click(o.cmdCancel);
  EXPECT_EQ(snx::SilencerSettings.dS, 1);
}

TEST_F(Dialogs, StoringAFanBuildsItsKeyAndRefusesBadNames) {
  snx::SNX_DIM& w = Begin();
  ui::user::Click(w.mnuOptions);
  frmOptions& o = ui::Default<frmOptions>();
  // Tabs count from 1 but the pages from 0, so tab 2 shows picOptions(1) and disables
  // picOptions(0).
  o.tbsOptions.SetSelectedIndex(2);
  EXPECT_DOUBLE_EQ(o.picOptions[1].Left(), 210);
  EXPECT_FALSE(o.picOptions[0].Enabled());
  // Pressure and speed are left empty, which is why the keys expected below end in two blank
  // entries. Flow and levels are usable, so a refusal in the loop can come only from the name.
  auto fill = [&](const std::string& name) {
    o.txtFAN.SetText(name);
    o.txtVol.SetText("5000");
    for (int i = 0; i < 8; ++i) o.Text1[i].SetText("80");
  };
  // A name becomes part of a key in an INI file, where an equals sign, an opening bracket or a
  // line break would change how the line is read. The empty name and the one in angle quotes are
  // refused as well.
  for (const std::string bad : {"", "a=b", "[x", "Fan «1»", "Fan\r\n2"}) {
    fill(bad);
    ui::TestFrontEnd().ExpectMsgBox(LngText("msgFanName").substr(0, 10));
    ui::user::Click(o.Command1);
  }
  fill("Fan1");
  // One empty band is enough to refuse the fan, with a message of its own. The section is still
  // empty afterwards, so none of the refused attempts left an entry.
  o.Text1[3].SetText("");
  ui::TestFrontEnd().ExpectMsgBox(LngText("msgAllRel"));
  ui::user::Click(o.Command1);
  EXPECT_EQ(IniGetKeyNames(snx::kFanListSection, gProgramIni), "");
  fill("Fan1");
  ui::user::Click(o.Command1);
  const std::string key = "Fan1(5000 m³/h, , )";
  EXPECT_EQ(IniGetValue(snx::kFanListSection, key, "", 0, gProgramIni), "80 80 80 80 80 80 80 80");
  EXPECT_EQ(o.Combo1.Text(), key);
  // Index 8 is the total of the eight bands: 80 + 10 lg 8 = 89.0.
  EXPECT_EQ(o.Label3[8].Caption(), "89,0");
  // A level typed with the decimal comma is kept with the point and shown
  // with the comma again.
  fill("Fan2");
  ui::user::Focus(o.Text1[0]);
  o.Text1[0].SetText("");
  ui::user::Type(o.Text1[0], "80.5");
  EXPECT_EQ(o.Text1[0].Text(), "80,5");
  ui::user::Click(o.Command1);
  EXPECT_EQ(IniGetValue(snx::kFanListSection, "Fan2(5000 m³/h, , )", "", 0, gProgramIni), "80.5 80 80 80 80 80 80 80");
  EXPECT_EQ(o.Combo1.Text(), "Fan2(5000 m³/h, , )");
  EXPECT_EQ(o.Label3[0].Caption(), "80,5");
  // The entry is looked up by its text, so the test does not depend on the order in which the list
  // holds the fans.
  for (int i = 0; i < o.Combo1.ListCount(); ++i)
    if (o.Combo1.List(i) == key) o.Combo1.SetListIndex(i);
  ui::user::Click(o.cmdRstFan);
  ui::user::Click(o.cmdCopy);
  // The copy takes the bare name without the brackets and spreads the figures over their own
  // fields; figures missing from the key leave their fields empty.
  EXPECT_EQ(o.txtFAN.Text(), vb::Replace(LngText("lblCopyOf"), "%s", "Fan1"));
  EXPECT_EQ(o.txtVol.Text(), "5000");
  EXPECT_EQ(o.txtdP.Text(), "");
  EXPECT_EQ(o.txtUPM.Text(), "");
  // The question is answered with Yes in advance, as the click on the delete button brings it up.
  ui::TestFrontEnd().ExpectMsgBox("Fan1", ui::vbYes);
  ui::user::Click(o.cmdDelFAN);
  EXPECT_EQ(IniGetValue(snx::kFanListSection, key, "", 0, gProgramIni), "");
  EXPECT_EQ(o.Combo1.ListCount(), 2);  // the own entry and Fan2
  ui::user::Click(o.cmdCancel);
}

TEST_F(Dialogs, PresetColumnChoice) {
  snx::SNX_DIM& w = Begin();
  snx::SilencerSettings.FeldErg = snx::kAllResultColumns;
  ui::user::Click(w.mnuOptions);
  frmOptions& o = ui::Default<frmOptions>();
  const auto& sort = SortSettings;
  // The list has its own order, so a column number is first turned into its position there.
  // Columns with an empty caption are left out of the checks below.
  auto chosen = [&](int column) { return o.List1.Selected(sort.SortListIndex[static_cast<size_t>(column)]); };
  if (!sort.SortCaption[0].empty()) {
    EXPECT_FALSE(chosen(0)) << "X is not chosen by default";
  }
  EXPECT_TRUE(chosen(1));
  ui::user::Click(o.cmdLikeDos);
  // This preset is no subset of the one before: it takes column 1 and others away, but adds column
  // 0, which was not chosen at the start.
  for (int c : {1, 10, 15, 16, 17, 18, 19})
    if (!sort.SortCaption[static_cast<size_t>(c)].empty()) {
      EXPECT_FALSE(chosen(c)) << c;
    }
  for (int c : {0, 2, 3, 4, 9, 11, 12, 13, 14})
    if (!sort.SortCaption[static_cast<size_t>(c)].empty()) {
      EXPECT_TRUE(chosen(c)) << c;
    }
  ui::user::Click(o.cmdCancel);
}

// ---- What a person sees ------------------------------------------------------

std::string NameOf(const ui::Control* c) {
  // An element of a control array is written with its index, as in Text2(6); a negative index
  // marks a control that stands alone.
  return c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
}

// Captions cut by their control and controls laid over one another.
std::string LayoutFaults(const ui::Form& f) {
  // An empty result means that no fault was found. Otherwise the text names the controls, so that
  // a failed comparison says by itself what to look at.
  std::string s;
  for (const ui::Control* c : ui::CutCaptions(f)) s += "cut " + NameOf(c) + "; ";
  for (const auto& [a, b] : ui::OverlappingControls(f)) s += NameOf(a) + " over " + NameOf(b) + "; ";
  return s;
}

// The names the Tab key visits from the focused control until it comes
// back, as far as the form shows them.
std::string TabWalk(ui::Form& f, int steps) {
  std::string s;
  // The walk takes a fixed number of steps. A name is noted before the key is pressed, so the
  // starting control counts as the first step, and each name is followed by a blank that the
  // expected texts have to contain.
  for (int n = 0; n < steps; ++n) {
    ui::Control* c = f.ActiveControl();
    if (!c) return s + "(no focus)";
    s += NameOf(c) + " ";
    ui::user::PressKey(*c, ui::vbKeyTab);
    ui::ProcessEvents();  // the focus moves as the message loop runs
  }
  return s;
}

// With the shipped texts and the widest values they show, every caption of
// the three dialogs is whole and no control covers another, with and
// without the A-weighted rows and on every tab.
TEST_F(Dialogs, TheShippedCaptionsFitAndNoControlCoversAnother) {
  snx::SNX_DIM& w = Begin();
  IniPutValue(snx::kFanListSection, "Fan1(5000 m³/h, 800 Pa, 1450 1/min)", "80 82 84 86 85 83 80 75", gProgramIni);
  gIniFlush(gProgramIni);
  for (bool aLevels : {false, true}) {
    SCOPED_TRACE(aLevels ? "with A-weighted rows" : "without A-weighted rows");
    // The setting is changed before the dialogs are opened. In the second pass the requirement
    // dialog is already loaded, so it has to take the change over when it is merely shown again.
    snx::SilencerSettings.ShowALevels = aLevels;
    frmAnforderung& q = OpenRequirement(w);
    q.txtVol.SetText("99999");
    q.txtdP.SetText("5000");
    q.txtUPM.SetText("1450");
    q.Combo1.SetListIndex(1);
    TypeAll(q, "999.9");
    q.txtLW.SetText("100");
    for (int tab = 0; tab < 2; ++tab) {
      q.SSTab1.SetTab(tab);
      EXPECT_EQ(LayoutFaults(q), "") << "requirement, tab " << tab;
    }
    q.Hide();

    frmErgebnis& e = ui::Default<frmErgebnis>();
    e.SetLWA(99.9);
    for (int i = 0; i < 8; ++i) {
      e.Label3[i].SetCaption("99.9");
      ui::user::Focus(e.Text2[i]);
      e.Text2[i].SetText("999.9");
    }
    e.Show();
    EXPECT_EQ(LayoutFaults(e), "") << "result levels";
    e.Hide();

    ui::user::Click(w.mnuOptions);
    frmOptions& o = ui::Default<frmOptions>();
    o.tbsOptions.SetSelectedIndex(2);
    o.Combo1.SetListIndex(1);
    // Copying the stored fan fills the entry fields of the page, so the layout is checked with
    // texts in them and not with empty boxes.
    ui::user::Click(o.cmdCopy);
    for (int tab = 1; tab <= 2; ++tab) {
      o.tbsOptions.SetSelectedIndex(tab);
      EXPECT_EQ(LayoutFaults(o), "") << "options, tab " << tab;
    }
    ui::user::Click(o.cmdCancel);
  }
}

// The Tab key runs along a row before it goes down to the next one.
TEST_F(Dialogs, TheTabKeyRunsAlongEachLevelRowFirst) {
  snx::SNX_DIM& w = Begin();
  snx::SilencerSettings.ShowALevels = true;
  frmAnforderung& q = OpenRequirement(w);
  // The levels and the permitted level make OK available; a disabled button would be passed over
  // by the Tab key and be missing from the walk below.
  TypeAll(q, "80");
  q.txtLW.SetText("45");
  ui::ProcessEvents();  // the activation and first focus of the shown dialog
  ui::user::Focus(q.Text2[6]);
  // From the last band of the unweighted row the focus goes straight to the first A-weighted band,
  // so the total at index 8 is no stop.
  EXPECT_EQ(TabWalk(q, 6), "Text2(6) Text2(7) Text1(0) Text1(1) Text1(2) Text1(3) ");
  ui::user::Focus(q.Text1[7]);
  EXPECT_EQ(TabWalk(q, 4), "Text1(7) txtLW cmdOK cmdCancel ");
  q.Hide();
  frmErgebnis& e = ui::Default<frmErgebnis>();
  e.Show();
  ui::ProcessEvents();
  ui::user::Focus(e.Text2[7]);
  EXPECT_EQ(TabWalk(e, 3), "Text2(7) Text1(0) Text1(1) ");
  e.Hide();
  ui::user::Click(w.mnuOptions);
  frmOptions& o = ui::Default<frmOptions>();
  o.tbsOptions.SetSelectedIndex(2);
  ui::ProcessEvents();
  ui::user::Focus(o.txtUPM);
  EXPECT_EQ(TabWalk(o, 3), "txtUPM Text1(0) Text1(1) ");
  ui::user::Focus(o.Text1[7]);
  // Behind the last level come the two buttons of the fan page, and only then the dialog's own OK.
  EXPECT_EQ(TabWalk(o, 4), "Text1(7) Command1 cmdRstFan cmdOK ");
  ui::user::Click(o.cmdCancel);
}

}  // namespace
