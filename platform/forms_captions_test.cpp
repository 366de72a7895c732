/*
 * Tests the three layout checks on small forms built for them: one with captions that do or do not
 * fit, one with controls laid over each other or only seeming to be, one with competing mnemonics.
 * Each test looks at the form as built, then changes captions, sizes, places or tabs and looks
 * again, so a later expectation in a test rests on the changes before it. Results are sorted
 * before they are compared, which keeps the expectations free of the order in which the form lists
 * its controls.
 */
#include "platform/forms_captions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/fonts.h"
#include "platform/menu.h"

namespace {

using ui::CutCaptions;

const gfx::Font kFont;  // the forms' standard face
// (measured only when a test runs: the drawing module opens on the first
// measured text)
double W(const std::string& text) { return gfx::TextWidthTwips(kFont, text); }
// The height of one line, so that a label can be made exactly as many lines high as a case needs.
double Line() { return gfx::TextHeightTwips(kFont); }

// Controls sized against their own caption: each kind's room beside the
// caption is what decides.
class frmLayout : public ui::Form {
 public:
  frmLayout() : Form("frmLayout", {.width = 9000, .height = 6000}) {}
  // The usual margin in this form is 30 twips, two pixels, so a caption fits or fails by the rule
  // under test and not by rounding.
  ui::Label lblFits{this, "lblFits", {.width = W("Raumlänge [m]") + 30, .height = 255, .caption = "Raumlänge [m]"}};
  // The width is that of the caption without its last word "[m/s]", and the height holds one line,
  // so the wrapped word has nowhere to go.
  ui::Label lblLong{this, "lblLong", {.top = 300, .width = W("Restgeschw. zwischen Durchl.") + 30, .height = 255,
                                      .caption = "Restgeschw. zwischen Durchl. [m/s]"}};
  // Same caption and width as lblLong, but two lines high: "[m/s]" wraps onto the second line and
  // the caption fits.
  ui::Label lblTwoLines{this, "lblTwoLines", {.top = 600, .width = W("Restgeschw. zwischen Durchl.") + 30,
                                              .height = 2 * Line() + 15, .caption = "Restgeschw. zwischen Durchl. [m/s]"}};
  // Fits only if the "&" is taken out before measuring, as the width is that of "Anzahl" alone.
  ui::Label lblMnemonic{this, "lblMnemonic", {.top = 1200, .width = W("Anzahl") + 30, .height = 255, .caption = "&Anzahl"}};
  // The text alone would fit, but 30 twips are left for an indicator that needs 300.
  ui::OptionButton optCut{this, "optCut", {.top = 1500, .width = W("geschlossen") + 30, .height = 255, .caption = "geschlossen"}};
  ui::OptionButton optFits{this, "optFits", {.top = 1800, .width = W("offen") + ui::kIndicatorRoomTwips + 30, .height = 255, .caption = "offen"}};
  // 100 twips beside the text is still 200 short of the indicator's room.
  ui::CheckBox chkCut{this, "chkCut", {.top = 2100, .width = W("Raster") + 100, .height = 255, .caption = "Raster"}};
  ui::CommandButton cmdFits{this, "cmdFits", {.top = 2400, .width = W("Drucken") + ui::kButtonRoomTwips + 30, .height = 375, .caption = "&Drucken"}};
  // Leaves 150 twips beside its longer entry where 375 are needed. The entries are added in the
  // tests, since a combo box without entries cannot fail.
  ui::ComboBox cboCut{this, "cboCut", {.top = 2900, .width = W("ohne Raster") + 150, .height = 315}};
  // Far too narrow for its caption, but not visible, so it must not be reported.
  ui::Label lblHidden{this, "lblHidden", {.top = 3300, .width = 150, .height = 255, .caption = "Unsichtbar", .visible = false}};
  // Just as narrow, and passed over because of its symbol face.
  ui::Label lblSign{this, "lblSign", {.top = 3600, .width = 150, .height = 255, .caption = "Buchstaben",
                                      .font = gfx::Font{.name = "Marlett", .size = 10}}};
};

TEST(CutCaptionsTest, NamesEveryControlWhoseCaptionHasNotTheRoomItsKindNeeds) {
  frmLayout f;
  f.cboCut.AddItem("600 mm");
  f.cboCut.AddItem("ohne Raster");
  std::vector<std::string> names;
  for (const ui::Control* c : CutCaptions(f)) names.push_back(c->Name());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"cboCut", "chkCut", "lblLong", "optCut"}));
}

TEST(CutCaptionsTest, AWiderControlOrAShorterTextFits) {
  frmLayout f;
  // Short enough to stand on the label's single line, whose width was taken from a longer text.
  f.lblLong.SetCaption("Restgeschw. zw. Durchl.");
  f.optCut.SetWidth(W("geschlossen") + ui::kIndicatorRoomTwips + 30);
  // An empty caption fits although the box itself is unchanged.
  f.chkCut.SetCaption("");
  f.cboCut.AddItem("ohne Raster");
  f.cboCut.SetWidth(W("ohne Raster") + ui::kComboRoomTwips + 30);
  EXPECT_TRUE(CutCaptions(f).empty());
}

// A label laid over a button, a frame over a text box; beside them controls
// that only seem to meet: on another tab page, in another container, parked
// out of sight, merely touching, or pages laid over a tab strip.
class frmCrowded : public ui::Form {
 public:
  // The members are built before this body runs, so the tab control and the frame exist when other
  // controls are put into them.
  frmCrowded() : Form("frmCrowded", {.width = 6000, .height = 4000}) {
    tab.SetTabs(2);
    lblOnPage0.SetContainer(&tab, 0);
    cmdOnPage1.SetContainer(&tab, 1);
    lblInFrame.SetContainer(&fraBox);
  }
  ui::CommandButton cmdTake{this, "cmdTake", {.left = 3000, .top = 120, .width = 1500, .height = 375, .caption = "OK"}};
  // Covers x 2400 to 3100 while cmdTake starts at 3000, so they share 100 twips across and 255
  // down.
  ui::Label lblOver{this, "lblOver", {.left = 2400, .top = 180, .width = 700, .height = 255}};
  ui::TextBox txtHeld{this, "txtHeld", {.left = 120, .top = 720, .width = 900, .height = 285}};
  // Starts at x 900 while txtHeld reaches to 1020: 120 twips shared across, 285 down.
  ui::Frame fraBox{this, "fraBox", {.left = 900, .top = 600, .width = 1800, .height = 900}};
  ui::Label lblInFrame{this, "lblInFrame", {.left = 0, .top = 0, .width = 900, .height = 255}};
  // Its top is the bottom edge of txtHeld (720 + 285 = 1005) and its right edge the left edge of
  // fraBox (120 + 780 = 900). Both shared lengths are 0, so neither pair counts.
  ui::Label lblTouch{this, "lblTouch", {.left = 120, .top = 1005, .width = 780, .height = 255}};
  ui::SSTab tab{this, "tab", {.left = 120, .top = 1800, .width = 3000, .height = 1500}};
  // Measured from the form's corner this rectangle would meet txtHeld and fraBox; the differing
  // containers keep them apart. cmdOnPage1 has the same place but is on the other page.
  ui::Label lblOnPage0{this, "lblOnPage0", {.left = 120, .top = 480, .width = 1500, .height = 255}};
  ui::CommandButton cmdOnPage1{this, "cmdOnPage1", {.left = 120, .top = 480, .width = 1500, .height = 375}};
  // Top 9000 lies below a form 4000 high. The two parked labels cover each other exactly and must
  // still not be reported.
  ui::Label lblParked{this, "lblParked", {.left = 3000, .top = 9000, .width = 700, .height = 255}};
  ui::Label lblParked2{this, "lblParked2", {.left = 3000, .top = 9000, .width = 700, .height = 255}};
  ui::Label lblHiddenOver{this, "lblHiddenOver", {.left = 3000, .top = 120, .width = 700, .height = 255, .visible = false}};
  ui::TabStrip strip{this, "strip", {.left = 3300, .top = 1800, .width = 2400, .height = 1500}};
  ui::PictureBox picPage{this, "picPage", {.left = 3400, .top = 2200, .width = 2200, .height = 1000}};
};

TEST(OverlappingControlsTest, NamesThePairsAPersonSeesOneOverTheOther) {
  frmCrowded f;
  std::vector<std::string> pairs;
  // Within a pair the control the form lists first stands in front, so sorting the pairs does not
  // alter the names inside them.
  for (const auto& [a, b] : ui::OverlappingControls(f)) pairs.push_back(a->Name() + "/" + b->Name());
  std::sort(pairs.begin(), pairs.end());
  EXPECT_EQ(pairs, (std::vector<std::string>{"cmdTake/lblOver", "txtHeld/fraBox"}));
  f.lblOver.SetLeft(1500);
  // 1020 is exactly the right edge of txtHeld, so the frame now touches it without covering it.
  f.fraBox.SetLeft(1020);
  EXPECT_TRUE(ui::OverlappingControls(f).empty());
}

// A window whose tab and buttons take letters of its menu titles, and two
// pages that use the same letter each.
class frmLetters : public ui::Form {
 public:
  frmLetters() : Form("frmLetters", {.width = 9000, .height = 6000}) {
    tab.SetTabs(2);
    tab.SetTabCaption(0, "&Typ");
    tab.SetTabCaption(1, "&Dimensionierung");
    cmdCalc.SetContainer(&tab, 0);
    cmdPrint.SetContainer(&tab, 1);
    lblAmount.SetContainer(&tab, 1);
  }
  ui::Menu mnuFile{this, "mnuFile", {.caption = "&Datei"}};
  ui::Menu mnuQuit{this, "mnuQuit", {.container = &mnuFile, .caption = "&Beenden"}};
  ui::Menu mnuHelp{this, "mnuHelp", {.caption = "&Hilfe"}};
  ui::Menu mnuContents{this, "mnuContents", {.container = &mnuHelp, .caption = "&Inhalt"}};
  // The letter here is D, as in "&Datei", but an item of an open menu is not compared with the
  // menu titles.
  ui::Menu mnuIndex{this, "mnuIndex", {.container = &mnuHelp, .caption = "In&dex"}};
  ui::Menu mnuWeb{this, "mnuWeb", {.container = &mnuHelp, .caption = "&Internet", .visible = false}};
  ui::SSTab tab{this, "tab", {.left = 120, .top = 120, .width = 6000, .height = 4000}};
  ui::CommandButton cmdCalc{this, "cmdCalc", {.left = 120, .top = 480, .width = 1500, .height = 375, .caption = "&Rechnen"}};
  ui::CommandButton cmdPrint{this, "cmdPrint", {.left = 120, .top = 480, .width = 1500, .height = 375, .caption = "&Rahmen"}};
  ui::Label lblAmount{this, "lblAmount", {.left = 120, .top = 960, .width = 1500, .height = 255, .caption = "&Anzahl"}};
  ui::CheckBox chkAll{this, "chkAll", {.left = 6300, .top = 120, .width = 1500, .height = 255, .caption = "&alle"}};
  // A doubled "&" is a plain ampersand, so this caption has no letter to clash with.
  ui::Label lblPlain{this, "lblPlain", {.left = 6300, .top = 480, .width = 1500, .height = 255, .caption = "R && D"}};
};

std::vector<std::string> Clashes(const ui::Form& f) {
  std::vector<std::string> out;
  for (const auto& [a, b] : ui::ClashingMnemonics(f)) out.push_back(a + " / " + b);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(ClashingMnemonicsTest, AMenuTitlesLetterAnywhereAndOneLetterTwiceOnScreenClash) {
  frmLetters f;
  f.Show();
  // Page 0 shows "&Rechnen"; "&Rahmen" waits on page 1, so they do not meet.
  EXPECT_EQ(Clashes(f), (std::vector<std::string>{"&Datei / &Dimensionierung"}));
  // Page 1 brings "&Anzahl" on screen beside "&alle"; the letters match although one is a capital.
  // "&Rechnen" goes out of sight at the same moment as "&Rahmen" comes in.
  f.tab.SetTab(1);
  EXPECT_EQ(Clashes(f), (std::vector<std::string>{"&Anzahl / &alle", "&Datei / &Dimensionierung"}));
  // A caption on a hidden page still takes a menu's letter.
  f.cmdCalc.SetCaption("&Hilfsmaß");
  EXPECT_EQ(Clashes(f),
            (std::vector<std::string>{"&Anzahl / &alle", "&Datei / &Dimensionierung", "&Hilfe / &Hilfsmaß"}));
  // The tab's letter becomes I, which the item "&Inhalt" also has; a tab is not compared with the
  // items inside a menu.
  f.tab.SetTabCaption(1, "D&imensionierung");
  f.chkAll.SetCaption("a&lle");
  f.cmdCalc.SetCaption("&Rechnen");
  EXPECT_TRUE(Clashes(f).empty());
  // Two items of one menu: only while both are shown; items of different
  // menus ("&Beenden", "&Inhalt") never meet.
  f.mnuWeb.SetVisible(true);
  EXPECT_EQ(Clashes(f), (std::vector<std::string>{"&Inhalt / &Internet"}));
  // The letter is now T, as in the tab "&Typ", which again is no clash for a menu item.
  f.mnuWeb.SetCaption("In&ternet");
  f.mnuContents.SetCaption("&Beenden");
  EXPECT_TRUE(Clashes(f).empty());
}

}  // namespace
