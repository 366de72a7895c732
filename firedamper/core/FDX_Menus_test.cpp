// The main window's menus driven through the window: deleting the inputs,
// the sound data listing, the documents, the dialogs, help and the web
// links.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "firedamper/core/EINSTELL.h"
#include "firedamper/core/fdx_testutil.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallSound.h"
#include "firedamper/model/Vocabulary.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmLGND.h"
#include "foundation/frmLegal.h"
#include "foundation/frmSort.h"
#include "platform/forms_input.h"
#include "platform/help.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

namespace fs = std::filesystem;

// Drives the main window by simulated clicks and key presses and checks what reaches the user:
// message boxes, dialogs, opened documents and addresses, help calls. The fixture puts recorders
// in place of the shell opener and the help viewer, so a test reads what would have been opened
// from two lists. Boxes and modal dialogs are announced to the test front end before the action
// that raises them. Many tests also set up type data, result rows or labels by hand, because the
// menu handlers read their input from there.
constexpr int kKeyF7 = ui::vbKeyF1 + 6;
// Function key codes follow one another from F1, so F9 is F1 plus 8.
constexpr int kKeyF9 = ui::vbKeyF1 + 8;

// Both recorders hold a pointer to the fixture, so they are installed after the base set-up and
// taken out before the base tear-down.
class FdxMenus : public FdxTest {
 protected:
  void SetUp() override {
    FdxTest::SetUp();
    // The answer is read from shellAnswer when the call happens, so a test can change it between
    // two clicks.
    os::SetShellOpenForTesting([this](const std::string& target) {
      opened.push_back(target);
      return shellAnswer;
    });
    // Each call becomes one line of kind, file and command number parted by blanks, which lets a
    // test compare whole calls as text.
    ui::SetHelpHookForTesting([this](const std::string& kind, const std::string& file, int command) {
      helpCalls.push_back(kind + " " + file + " " + std::to_string(command));
      return true;
    });
  }
  void TearDown() override {
    // Empty functions replace the recorders, which must not outlive the fixture they point to.
    os::SetShellOpenForTesting({});
    ui::SetHelpHookForTesting({});
    FdxTest::TearDown();
  }
  // Changes a text of the running program's language file on disk and
  // has the program read the file again.
  void SetText(const std::string& key, const std::string& text) {
    std::ifstream in(dir / "FDXDIM.LNG", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string bytes = ss.str();
    // The leading line break ties the match to the start of a line, so a longer key that ends in
    // the same letters is not hit. A key on the very first line of the file would not be found.
    const size_t at = bytes.find("\r\n" + key + "=");
    // A failed assertion here leaves only SetText; the test that called it goes on.
    ASSERT_NE(at, std::string::npos) << key;
    const size_t end = bytes.find("\r\n", at + 2);
    // Replaces the line's content and keeps both line breaks. For "\r\nurlhttp=abc\r\n" at offset
    // 0, the content starts at 2, the next break is at 13, and 13 - 0 - 2 = 11 characters are
    // exchanged. On a last line without a break the length is cut at the end of the text.
    bytes.replace(at + 2, end - at - 2, key + "=" + text);
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // it is read again.
    std::ofstream(dir / "FDXDIM.LNG", std::ios::binary | std::ios::trunc) << bytes;
    IniReload(os::AppPath() + "\\FDXDIM.LNG");
  }
  static std::string LastBox() {
    const auto& shown = ui::TestFrontEnd().Shown();
    return shown.empty() ? std::string() : shown.back().prompt;
  }
  // Resolving to the canonical path needs an existing file, so call this only after the document
  // has been written.
  std::string Real(const std::string& rel) const { return fs::canonical(fs::path(dir / rel)).string(); }
  // Sets type 24 up for a size of its series, as a selected result row
  // leaves it. The second set-up sees the type's own constants, as every
  // later one does.
  static bool SelectSizeOf24() {
    // Tries the second index from 4 to 11 and keeps the first one that sets up without an error.
    // The caller must assert the result, since false means that no size could be set up.
    for (int wi = 4; wi < 12; ++wi) {
      try {
        SetupType(24, wi, 2);
        SetupType(24, wi, 2);
        return true;
      } catch (const vb::Error&) {
      }
    }
    return false;
  }

  std::vector<std::string> opened;
  int shellAnswer = os::kShellOk;
  std::vector<std::string> helpCalls;
};

// ---- Deleting the inputs ------------------------------------------------------

TEST_F(FdxMenus, F9OnTheFirstTwoPagesResetsTheTypePageOnTheThirdOnlyTheInputs) {
  FDX_DIM& w = Start();
  for (int page : {0, 1}) {
    // Ticked again on each pass, because F9 in the pass before has cleared it.
    w.chkKoGeh.SetValue(ui::vbChecked);
    w.Text1[0].SetText("500");
    w.SSTab1.SetTab(page);
    ui::user::PressKey(w, kKeyF9);
    EXPECT_EQ(w.SSTab1.Tab(), 0) << page;
    EXPECT_EQ(w.chkKoGeh.Value(), ui::vbUnchecked) << page;
    EXPECT_EQ(w.Text1[0].Text(), "500") << page;
  }
  // On the third page the effect is reversed: the input text goes, while the tick on the type page
  // and the current page stay.
  w.chkKoGeh.SetValue(ui::vbChecked);
  w.SSTab1.SetTab(2);
  ui::user::PressKey(w, kKeyF9);
  EXPECT_EQ(w.SSTab1.Tab(), 2);
  EXPECT_EQ(w.Text1[0].Text(), "");
  EXPECT_EQ(w.chkKoGeh.Value(), ui::vbChecked);
}

TEST_F(FdxMenus, F9OffersBothShapesAgainAndForgetsTheLoadedPosition) {
  FDX_DIM& w = Start();
  // An automation request allowed round types only.
  DamperSelection.AllowRect = 0;
  // Refills the group list under the restriction, so the count taken next is the shorter one that
  // F9 must extend by exactly one entry.
  w.cmdRstPg1_Click();
  const int restricted = w.cmbGruppe.ListCount();
  // The same pair of values that a double click on a stored position sets; -1 is true in these
  // flags and 0 is false.
  PositionLoaded = -1;
  CurrentSection = "POS01.001";
  ui::user::PressKey(w, kKeyF9);
  EXPECT_EQ(DamperSelection.AllowRect, -1);
  EXPECT_EQ(DamperSelection.AllowRound, -1);
  EXPECT_EQ(w.cmbGruppe.ListCount(), restricted + 1);
  EXPECT_EQ(PositionLoaded, 0);
  EXPECT_EQ(CurrentSection, "");
}

// ---- Sound data listing --------------------------------------------------------

TEST_F(FdxMenus, SoundListingBandsBelow20ShowAsBelowAndTheFrequencyTextLosesItsFirstCharacter) {
  Start();
  // The shipped texts are the frequencies with one blank too many.
  OctaveSpectrum levels = {19.6, 20, 19.99, 20.4, 105.5, 0, -3, 64.4};
  const char* hz[8] = {"  63", " 125", " 250", " 500", "1000", "2000", "4000", "8000"};
  // The limit is tested before rounding: 19.99 shows as <20, while 20.4 is shown as 20 and 105.5
  // as 106. Zero and negative levels fall under the limit too. A number gets two blanks in front
  // whatever its count of digits, so 106 makes a longer text than 20.
  const char* shown[8] = {"<20", "  20", "<20", "  20", "  106", "<20", "<20", "  64"};
  std::string expected;
  for (int i = 0; i < 8; ++i) expected += std::string("\t") + hz[i] + " [Hz] : " + shown[i] + " [dB]\r\n";
  EXPECT_EQ(FDX_DIM::SoundListingLines(levels), expected);
}

TEST_F(FdxMenus, F7ListsTheOctaveLevelsAtTheVelocityAndPowerOfTheSelectedResult) {
  FDX_DIM& w = Start();
  // The rest relies on the start state: type 24 is selected and the listing entry is enabled.
  ASSERT_EQ(DamperTypeData.TypeIndex, 24);
  ASSERT_TRUE(w.mnuRelPg.Enabled());
  // A third row gives the grid a result row; without one the entry only reports that there is no
  // line.
  w.FGErgebnis.SetRows(3);
  // The labels show numbers with a point.
  w.lblErg[3].SetCaption("4.25");
  // The trailing blank is deliberate: the expected heading is built from the plain number 38.5, so
  // the handler has to cope with the blank.
  w.lblErg[4].SetCaption("38.5 ");
  ASSERT_TRUE(SelectSizeOf24());
  OctaveSpectrum levels{};
  std::string description;
  // The expected levels come from the same model call at the velocity shown in the label, so the
  // test checks what the menu passes on and not the sound data itself.
  InstallVariantSound(4.25, levels, description);
  // Three question marks are the description of a type without sound data, which would leave
  // nothing to compare.
  ASSERT_NE(description, "???");
  ui::TestFrontEnd().ExpectMsgBox("");
  ui::user::PressKey(w, kKeyF7);
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
  // The language file writes a line break as a backslash and an n; these become real line breaks
  // before the placeholders are filled.
  std::string head = vb::Replace(LngText("lblRelPgl"), "\\n", "\r\n");
  head = vb::Replace(vb::Replace(head, "%d", vb::CStr(38.5)), "%s", description);
  ASSERT_NE(head.find(description), std::string::npos) << "the shipped text names the data set";
  EXPECT_EQ(box.prompt, head + FDX_DIM::SoundListingLines(levels));
  EXPECT_NE(box.prompt.find("\t  63 [Hz] : "), std::string::npos) << box.prompt;
  EXPECT_EQ(box.style, ui::vbOKOnly);
  EXPECT_EQ(box.title, gAppTitle);
}

TEST_F(FdxMenus, SoundListingWithoutResultRowsSaysSoAndWithoutDataNothing) {
  FDX_DIM& w = Start();
  // As many rows as fixed rows means that the grid holds headings only.
  ASSERT_EQ(w.FGErgebnis.Rows(), w.FGErgebnis.FixedRows());
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNoLine"));
  w.mnuRelPg_Click();
  EXPECT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  // A type without sound data.
  w.FGErgebnis.SetRows(3);
  w.lblErg[3].SetCaption("4.25");
  // Searches for a type that can be set up but has no sound data, instead of naming one. Types
  // that raise an error on set-up are skipped.
  for (int type = 0; type < 32; ++type) {
    DamperTypeData.TypeIndex = type;
    DamperTypeData.WidthIndex = 0;
    DamperTypeData.HeightIndex = 0;
    OctaveSpectrum levels{};
    std::string description;
    try {
      SetupType(type, 0, 0);
    } catch (const vb::Error&) {
      continue;
    }
    InstallVariantSound(4.25, levels, description);
    if (description != "???") continue;
    w.mnuRelPg_Click();
    // Still the single box from the first part: this case stays silent.
    EXPECT_EQ(ui::TestFrontEnd().Shown().size(), 1u) << type;
    return;
  }
  // Reached only when the search finds no such type, so the test fails instead of passing without
  // having checked anything.
  ADD_FAILURE() << "every type has sound data";
}

// ---- Documents -------------------------------------------------------------------

TEST_F(FdxMenus, AnApprovalEntryWithoutDocumentShowsNoApprovalOtherwiseOpensIt) {
  FDX_DIM& w = Start();
  // Type 20 has no approval number, type 24's document is not there yet.
  for (const char* tag : {"20", "24"}) {
    // The tag of an approval entry is a type number, from which the handler finds the document.
    w.mnuZul[0].SetTag(tag);
    ui::TestFrontEnd().ExpectMsgBox(LngText("ErrNoBZ"));
    w.mnuZul_Click(0);
  }
  EXPECT_TRUE(opened.empty());
  // Written only now, so that the same entry is first seen without and then with its document. The
  // tag is still 24 from the last pass of the loop.
  dir.Write("KATALOG/XX_00_1_024.pdf", "%PDF");
  w.mnuZul_Click(0);
  EXPECT_EQ(opened, std::vector<std::string>{Real("KATALOG/XX_00_1_024.pdf")});
}

// Four menus share one rule: the tag names a file, and it opens only if its resolved place lies
// inside the catalogue folder.
TEST_F(FdxMenus, DocumentEntriesOpenTheirTagAndRefuseDocumentsOutsideTheCatalogue) {
  testsupport::TempDir outside{"fdxoutside"};
  const std::string secret = outside.Write("secret.pdf");
  dir.Write("KATALOG/DOC.pdf", "%PDF");
  // This file really exists next to the catalogue folder, so its refusal is due to where it lies
  // and not to a missing file.
  dir.Write("OUTSIDE.pdf", "%PDF");
  // The link itself lies in the catalogue but leads out of it, so judging by the name alone would
  // let it through.
  fs::create_symlink(secret, dir / "KATALOG/LINK.pdf");
  FDX_DIM& w = Start();
  struct Entry {
    // A reference to the window's own control array; the table is valid only while the window is
    // loaded.
    ui::ControlArray<ui::Menu>& items;
    void (FDX_DIM::*click)(int);
  };
  const Entry entries[] = {{w.mnuEGZ, &FDX_DIM::mnuEGZ_Click},
                           {w.mnuCPRList, &FDX_DIM::mnuCPRList_Click},
                           {w.mnuBetr, &FDX_DIM::mnuBetr_Click},
                           {w.mnuHyList, &FDX_DIM::mnuHyList_Click}};
  for (const Entry& e : entries) {
    // The list grows across the four menus, so it is emptied to let the count at the end of the
    // pass stand for one menu.
    opened.clear();
    e.items[0].SetTag("DOC.pdf");
    (w.*e.click)(0);
    EXPECT_EQ(opened, std::vector<std::string>{Real("KATALOG/DOC.pdf")}) << e.items.Name();
    // Five ways out of the folder: a link, one level up with either kind of slash, an absolute
    // path, and two levels up into the neighbouring folder. The last one assumes that both
    // temporary folders have the same parent.
    for (const std::string& tag : {std::string("LINK.pdf"), std::string("..\\OUTSIDE.pdf"), std::string("../OUTSIDE.pdf"),
                                   secret, std::string("..\\..\\") + fs::path(outside.path()).filename().string() + "\\secret.pdf"}) {
      e.items[0].SetTag(tag);
      ui::TestFrontEnd().ExpectMsgBox("Die Datei ");
      (w.*e.click)(0);
    }
    // One document opened and five refused leave exactly one entry.
    EXPECT_EQ(opened.size(), 1u) << e.items.Name();
  }
}

TEST_F(FdxMenus, AHandbookEntryOpensTheHandbookOfItsType) {
  // The file name is built from the type, since the tag holds the type number here and not a file
  // name as in the document menus.
  const std::string name = TypeDocumentName(24) + "_HB.pdf";
  dir.Write("KATALOG/" + name, "%PDF");
  FDX_DIM& w = Start();
  w.mnuKat[0].SetTag("24");
  w.mnuKat_Click(0);
  EXPECT_EQ(opened, std::vector<std::string>{Real("KATALOG/" + name)});
}

// ---- Web links --------------------------------------------------------------------

TEST_F(FdxMenus, WebEntriesOpenTheShippedAddressesAndRefuseOthers) {
  FDX_DIM& w = Start();
  ui::user::Click(w.mnuwww);
  ui::user::Click(w.mnuOnlDocs);
  ASSERT_EQ(opened.size(), 2u);
  for (const std::string& a : opened) {
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(a.rfind("https://", 0), 0u) << a;
    EXPECT_NE(a.find(".example/"), std::string::npos) << a;
  }
  // A file address, two local paths, a script address and a bare word: none of them is a web
  // address, so none may reach the shell.
  for (const char* address : {"file:///etc/passwd", "/bin/sh", "C:\\Windows\\notepad.exe", "javascript:alert(1)",
                              "urlhttp"}) {
    // The address is looked up on each click, so changing the language file is enough; the window
    // need not be started again.
    SetText("urlhttp", address);
    // The refused address is named, as a document nothing opens is.
    ui::TestFrontEnd().ExpectMsgBox(vb::Replace(LngText("lblnoHTML"), "%s", address));
    ui::user::Click(w.mnuwww);
    EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, LngText("lblInfo")) << address;
  }
  EXPECT_EQ(opened.size(), 2u);
  // No program for web addresses: told; another failure: silent.
  SetText("urlhttp", "https://www.veltram.example/");
  shellAnswer = os::kShellNoAssociation;
  ui::TestFrontEnd().ExpectMsgBox("F\u00fcr die Adresse https://www.veltram.example/ ist kein Programm zum \u00d6ffnen eingerichtet.");
  ui::user::Click(w.mnuwww);
  shellAnswer = os::kShellFileNotFound;
  // Counted after the box about the missing program, so that the last click can be shown to add
  // none.
  const size_t boxes = ui::TestFrontEnd().Shown().size();
  ui::user::Click(w.mnuwww);
  EXPECT_EQ(ui::TestFrontEnd().Shown().size(), boxes);
}

// ---- Dialogs, legend and help ------------------------------------------------------

TEST_F(FdxMenus, DialogEntriesBlockTheWindowUntilTheDialogCloses) {
  FDX_DIM& w = Start();
  struct Case {
    ui::Menu& menu;
    std::string form;
  };
  const Case cases[] = {{w.mnuOptions, "EINSTELL"}, {w.mnuSort, "frmSort"}, {w.mnuCSVExport, "frmCSVEx"},
                        {w.mnuAbout, "frmAbout"}};
  for (const Case& c : cases) {
    bool seen = false;
    // The CSV export also asks for a file name, so an answer is queued for that dialog; the other
    // entries get none.
    if (c.form == "frmCSVEx") ui::TestFrontEnd().ExpectSaveDialog(dir / "EXPORT.CSV");
    // The callback runs while the dialog is open. Hiding the form ends the modal state and lets
    // the click that opened it return.
    ui::TestFrontEnd().ExpectModal(c.form, [&](ui::Form& f) {
      seen = true;
      EXPECT_TRUE(f.IsModal()) << c.form;
      if (c.form == "frmCSVEx") {
        // The export has to work on this window's own position list, so the pointer is compared
        // and not the content.
        EXPECT_EQ(static_cast<frmCSVEx&>(f).FGausgabe, &w.FGPoslist);
      }
      f.Hide();
    });
    ui::user::Click(c.menu);
    // Without this check the test would pass for an entry that opens nothing, as the checks in the
    // callback would never run.
    EXPECT_TRUE(seen) << c.form;
  }
}

TEST_F(FdxMenus, TheSortDialogsOrderReachesTheGridAndTheSelectedRowsDisplay) {
  FDX_DIM& w = Start();
  w.FGErgebnis.SetRows(4);
  w.FGErgebnis.SetTextMatrix(2, 6, "30");
  w.FGErgebnis.SetTextMatrix(3, 6, "12");
  w.FGErgebnis.SetRow(2);
  // The same column serves as all three sort keys, so column 6 alone decides and 12 must move
  // above 30.
  SortSettings.SortKey = {6, 6, 6};
  SortSettings.SortDir = {1, 1, 1};
  ui::TestFrontEnd().ExpectModal("frmSort", [](ui::Form& f) { ui::user::Click(static_cast<frmSort&>(f).Command1); });
  ui::user::Click(w.mnuSort);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, 6), "12");
  // Compared through the current row, so the check holds whichever row is selected after sorting.
  EXPECT_EQ(w.lblErg[1].Caption(), w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), 6));
}

TEST_F(FdxMenus, TheLegendStaysUsableWhileItIsOpen) {
  FDX_DIM& w = Start();
  ui::user::Click(w.mnuLGND);
  frmLGND* legend = ui::LoadedDefault<frmLGND>();
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->Visible());
  // Unlike the dialogs above, the legend is not modal: the window and its menu entry stay usable
  // beside it.
  EXPECT_FALSE(legend->IsModal());
  EXPECT_TRUE(w.mnuLGND.Enabled());
  ui::user::Click(w.mnuLGND);
  // Fetched again, because the second click may have put another window in place of the first.
  legend = ui::LoadedDefault<frmLGND>();
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->Visible());
}

TEST_F(FdxMenus, HelpEntriesCallTheViewerAndWhatsThisWaitsForAControl) {
  FDX_DIM& w = Start();
  const std::string chm = dir.Write("hilfe/FDXDIMde.CHM", "help");
  gHelpFile = chm;
  ui::user::Click(w.mnuInhalt);
  ui::user::Click(w.mnuIndex);
  // The two entries differ only in the command number: contents sends 1 and index sends 2.
  EXPECT_EQ(helpCalls, (std::vector<std::string>{"HtmlHelp " + chm + " 1", "HtmlHelp " + chm + " 2"}));
  ui::user::Click(w.mnuVTMT);
  // This entry calls no viewer yet; it only puts the window into the mode that waits for a
  // control.
  EXPECT_TRUE(w.InWhatsThisMode());
}

TEST_F(FdxMenus, ShortcutsOfTheMenus) {
  FDX_DIM& w = Start();
  // F7 and F9 are also pressed by other tests here, so a change of those shortcuts has to be made
  // in the key constants as well.
  const std::pair<ui::Menu*, const char*> shortcuts[] = {
      {&w.mnuQuit, "Ctrl+Q"},     {&w.mnuToPos, "F5"},       {&w.mnuRelPg, "F7"},  {&w.mnuDelIn, "F9"},
      {&w.mnuWallHelp, "Ctrl+W"}, {&w.mnuCSVExport, "Ctrl+E"}, {&w.mnuOptions, "Ctrl+O"}, {&w.mnuSort, "Ctrl+S"},
  };
  for (const auto& [menu, key] : shortcuts) EXPECT_EQ(menu->Shortcut(), key) << menu->Name();
}

TEST_F(FdxMenus, QuitUnloadsTheWindow) {
  FDX_DIM& w = Start();
  ui::user::PressKey(w, 'Q', ui::vbCtrlMask);
  // No loaded instance is left, so the reference taken at the start must not be used after this
  // point.
  EXPECT_EQ(ui::LoadedDefault<FDX_DIM>(), nullptr);
}

// ---- Texts ------------------------------------------------------------------------------

TEST_F(FdxMenus, EveryTextTheMenusLookUpIsInTheShippedLanguageFile) {
  FDX_DIM& w = Start();
  std::set<std::string> missing;
  // Set after the start, so only lookups made by the menu actions below count. The observer writes
  // into a local set and therefore has to be removed before the test ends.
  SetLngLookupObserver([&](const std::string& key, bool found) {
    if (!found) missing.insert(key);
  });
  ui::TestFrontEnd().ExpectMsgBox("");
  w.mnuRelPg_Click();  // no result rows
  w.FGErgebnis.SetRows(3);
  w.lblErg[3].SetCaption("4.25");
  w.lblErg[4].SetCaption("38.5");
  ASSERT_TRUE(SelectSizeOf24());
  ui::TestFrontEnd().ExpectMsgBox("");
  w.mnuRelPg_Click();
  w.mnuZul[0].SetTag("20");
  ui::TestFrontEnd().ExpectMsgBox("");
  w.mnuZul_Click(0);
  // With the shell answering success, the two web entries raise no box.
  ui::user::Click(w.mnuwww);
  ui::user::Click(w.mnuOnlDocs);
  shellAnswer = os::kShellNoAssociation;
  ui::TestFrontEnd().ExpectMsgBox("");
  ui::user::Click(w.mnuwww);
  SetLngLookupObserver(nullptr);
  std::string list;
  for (const auto& k : missing) list += k + " ";
  EXPECT_TRUE(missing.empty()) << list;
  // One box each for the missing result row, the sound listing, the missing approval and the
  // missing program for web addresses.
  EXPECT_EQ(ui::TestFrontEnd().Shown().size(), 4u);
}

// ---- The main window's notice -------------------------------------------------------

TEST_F(FdxMenus, TheNoticeShowsInTheNoticeWindowUntilTheUserTicksItAway) {
  Start();
  // The callback stands in for the user and runs inside ShowNotice, which returns once the window
  // has been closed.
  ui::TestFrontEnd().ExpectModal("frmLegal", [](ui::Form& f) {
    auto& notice = static_cast<frmLegal&>(f);
    EXPECT_EQ(notice.Caption(), LngText("txtQDmet"));
    EXPECT_EQ(notice.Text1.Text(), LngTextML("hlpQDmet"));
    EXPECT_EQ(notice.SettingsKey, "ShowQDmet");
    notice.chkNoMore.SetValue(ui::vbChecked);
    ui::user::Click(notice.cmdOK);
  });
  ShowNotice("txtQDmet", "hlpQDmet", "ShowQDmet");
  EXPECT_EQ(ui::LoadedDefault<frmLegal>(), nullptr);
  // Read again from disk, so the check proves that the choice was written to the file and not
  // merely kept in memory.
  IniReload(gProgramIni);
  EXPECT_EQ(IniGetValue(GetUser(), "ShowQDmet", "", 0, gProgramIni), "FALSE");
  // Ticked away: the next call shows nothing (an unexpected window fails).
  ShowNotice("txtQDmet", "hlpQDmet", "ShowQDmet");
  EXPECT_EQ(ui::LoadedDefault<frmLegal>(), nullptr);
}

}  // namespace
