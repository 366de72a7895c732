// The menu commands of the main window: the edit entries as their
// buttons, the octave-band level display, the dialogs, the legend, the
// web links (only web addresses opened) and help.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "flowcontroller/window/TOPOSLIS_testutil.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmLGND.h"
#include "foundation/modIniIO.h"
#include "platform/codec.h"
#include "platform/forms_input.h"
#include "platform/help.h"
#include "platform/os.h"

namespace {

using vcx::VCX_DIM;
using vcxtest::ResultSize;

class VcxMenus : public vcxtest::VcxStoreTest {
 protected:
  void SetUp() override {
    VcxStoreTest::SetUp();
    os::SetShellOpenForTesting([this](const std::string& target) {
      opened.push_back(target);
      return shellAnswer;
    });
    ui::SetHelpHookForTesting([this](const std::string& kind, const std::string& file, int command) {
      helpCalls.push_back(kind + " " + file + " " + std::to_string(command));
      return true;
    });
  }
  void TearDown() override {
    os::SetShellOpenForTesting({});
    ui::SetHelpHookForTesting({});
    VcxStoreTest::TearDown();
  }
  // One band line as the display writes it, worked out by hand: two
  // blanks and the rounded level with at least two digits, or "<20".
  static std::string BandLine(const std::string& hz, double level) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(std::nearbyint(level)));
    return "\t" + hz + " [Hz] : " + (level >= 20 ? std::string("  ") + digits : std::string("<20")) + " [dB]\r\n";
  }
  // Changes a text of the running program's language file on disk.
  static void SetText(const std::string& key, const std::string& text) {
    const std::string path = os::MapPath(os::AppPath() + "\\VCXDIM.LNG");
    std::string bytes = codec::Utf8ToCp1252(vcxtest::ReadFile(path));
    const size_t at = bytes.find("\r\n" + key + "=");
    ASSERT_NE(at, std::string::npos) << key;
    const size_t end = bytes.find("\r\n", at + 2);
    bytes.replace(at + 2, end - at - 2, key + "=" + text);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    IniReload(os::AppPath() + "\\VCXDIM.LNG");
  }
  std::vector<std::string> opened;
  std::vector<std::string> helpCalls;
  int shellAnswer = 33;
};

TEST_F(VcxMenus, WithoutAChosenRowTheLevelDisplayShowsNothing) {
  WriteProject();
  VCX_DIM& w = Start();
  EXPECT_EQ(w.OctaveLevelMessage(), "");
  const size_t boxes = ui::TestFrontEnd().Shown().size();
  ui::user::Click(w.mnuRelPg);
  EXPECT_EQ(ui::TestFrontEnd().Shown().size(), boxes);
}

TEST_F(VcxMenus, TheLevelDisplayListsTheBandsOfBothSoundsOfTheChosenRow) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});  // an XTE1, 1000 m³/h, 6.0 m/s, 80 Pa
  w.lblErg[3].SetCaption("38");
  w.lblErg[4].SetCaption("30");
  // The bands worked out by hand for the 200 mm XTE1 (area pi / 4 * 0.2²
  // = 0.031416 m²) at 6.0 m/s and 80 Pa. In the duct each band is the
  // series' regression 10 lg A + (a0 + a1 lg A) + (b0 + b1 lg A) lg zeta +
  // (c0 + c1 lg A) lg va with zeta = 2 * 80 / (1.204 * 6²) = 3.691: 57.03,
  // 56.91, 51.10, 46.79, 43.29, 40.35, 36.45, 35.15 dB. Radiated: the
  // casing's shape lg va * e + f, shifted to 0 dB(A), raised by Lx =
  // (22.22222222 - 0.18518519 * 6) lg(80 / (0.6 * 6²)) + c(200) lg 6 + 10
  // lg A - 10.5 = 33.61 dB(A), c(200) = (0.000111 * 200 - 0.075663) * 200
  // + 71.259791: 30.67, 25.74, 20.52, 21.25, 25.72, 30.38, 24.46, 17.01 dB.
  const double duct[8] = {57.03, 56.91, 51.10, 46.79, 43.29, 40.35, 36.45, 35.15};
  const double radiated[8] = {30.67, 25.74, 20.52, 21.25, 25.72, 30.38, 24.46, 17.01};
  // The captions: the line's text, the radiated one with "without shell".
  const std::string ductCaption = LngText("txtLWAin");
  const std::string radiatedCaption = LngText("txtLWAex") + LngText("txtDS0");
  const char* hz[8] = {"  63", " 125", " 250", " 500", "1000", "2000", "4000", "8000"};
  std::string want = "Schallleistung im Kanal (" + ductCaption + "): 38 dB(A)\r\n\r\nOktavpegel:\r\n";
  for (int k = 0; k < 8; ++k) want += BandLine(hz[k], duct[k]);
  want += "\r\n\r\nSchallleistung abgestrahlt (" + radiatedCaption + "): 30 dB(A)\r\n\r\nOktavpegel:\r\n";
  for (int k = 0; k < 8; ++k) want += BandLine(hz[k], radiated[k]);
  EXPECT_EQ(w.OctaveLevelMessage(), want);
  ui::TestFrontEnd().ExpectMsgBox("Schallleistung im Kanal");
  ui::user::Click(w.mnuRelPg);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(VcxMenus, ALevelBelowTwentyShowsTheNoteInsteadOfTheBands) {
  WriteProject();
  VCX_DIM& w = Start();
  Result(w, ResultSize{});
  w.lblErg[3].SetCaption("18");
  w.lblErg[4].SetCaption("<20");
  const std::string m = w.OctaveLevelMessage();
  EXPECT_EQ(m.find("[Hz]"), std::string::npos) << m;
  EXPECT_EQ(m.rfind("Schallleistung im Kanal", 0), 0u) << m;
  const std::string note = LngText("txtAtLeast20");
  ASSERT_FALSE(note.empty());
  const size_t first = m.find(note);
  ASSERT_NE(first, std::string::npos) << m;
  EXPECT_NE(m.find(note, first + 1), std::string::npos) << m;
}

TEST_F(VcxMenus, TheEditEntriesDoWhatTheirButtonsDo) {
  WriteProject();
  VCX_DIM& w = Start();
  // F5: the store window, as the store button opens it.
  Result(w, ResultSize{});
  vcx::gEingaben = "V1.0:2,E0,0,0,0*1000,80,,,,,,*";
  bool stored = false;
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [&](ui::Form& f) {
    stored = true;
    f.Hide();
  });
  ui::user::Click(w.mnuToPos);
  EXPECT_TRUE(stored);
  // F9: the request emptied as by the reset button.
  w.Text1[0].SetText("1200");
  ui::user::Click(w.mnuDelIn);
  EXPECT_EQ(w.Text1[0].Text(), "");
  const std::pair<ui::Menu*, const char*> shortcuts[] = {
      {&w.mnuQuit, "Ctrl+Q"},     {&w.mnuToPos, "F5"},         {&w.mnuRelPg, "F7"},       {&w.mnuDelIn, "F9"},
      {&w.mnuWallHelp, "Ctrl+W"}, {&w.mnuCSVExport, "Ctrl+E"}, {&w.mnuOptions, "Ctrl+O"}, {&w.mnuSort, "Ctrl+S"},
  };
  for (const auto& [menu, key] : shortcuts) EXPECT_EQ(menu->Shortcut(), key) << menu->Name();
}

TEST_F(VcxMenus, DialogEntriesBlockTheWindowUntilTheDialogCloses) {
  WriteProject();
  VCX_DIM& w = Start();
  struct Case {
    ui::Menu& menu;
    std::string form;
  };
  const Case cases[] = {{w.mnuOptions, "EINSTELL"}, {w.mnuSort, "frmSort"}, {w.mnuCSVExport, "frmCSVEx"},
                        {w.mnuAbout, "frmAbout"}};
  for (const Case& c : cases) {
    bool seen = false;
    if (c.form == "frmCSVEx") ui::TestFrontEnd().ExpectSaveDialog(project + ".CSV");
    ui::TestFrontEnd().ExpectModal(c.form, [&](ui::Form& f) {
      seen = true;
      EXPECT_TRUE(f.IsModal()) << c.form;
      if (c.form == "frmCSVEx") {
        EXPECT_EQ(static_cast<frmCSVEx&>(f).FGausgabe, &w.FGPoslist);
      }
      f.Hide();
    });
    ui::user::Click(c.menu);
    EXPECT_TRUE(seen) << c.form;
  }
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// The two sound power columns share "LWA" on screen; the export's
// header and its column list name each with its side.
TEST_F(VcxMenus, TheCsvHeaderNamesEveryColumnOnce) {
  WriteProject();
  VCX_DIM& w = Start();
  const std::string csv = project + ".CSV";
  std::vector<std::string> listed;
  ui::TestFrontEnd().ExpectSaveDialog(csv);
  ui::TestFrontEnd().ExpectModal("frmCSVEx", [&listed](ui::Form& f) {
    frmCSVEx& d = static_cast<frmCSVEx&>(f);
    for (int i = 0; i < d.lstColumns.ListCount(); ++i) listed.push_back(d.lstColumns.List(i));
    ui::user::Click(d.cmdOK);
  });
  ui::user::Click(w.mnuCSVExport);
  std::ifstream in(csv, std::ios::binary);
  std::string head;
  std::getline(in, head);
  head = codec::Cp1252ToUtf8(head.substr(0, head.find('\r')));
  std::vector<std::string> fields;
  for (size_t at = 0;;) {
    const size_t end = head.find(';', at);
    fields.push_back(head.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  ASSERT_GT(fields.size(), 9u) << head;
  EXPECT_EQ(fields[8], "\"LWA Kanal\"");
  EXPECT_EQ(fields[9], "\"LWA Geh\xC3\xA4use\"");
  for (size_t i = 0; i < fields.size(); ++i)
    for (size_t k = i + 1; k < fields.size(); ++k) EXPECT_NE(fields[i], fields[k]) << i << " " << k;
  ASSERT_GT(listed.size(), 9u);
  EXPECT_EQ(listed[8], "LWA Kanal");
  EXPECT_EQ(listed[9], "LWA Geh\xC3\xA4use");
}

TEST_F(VcxMenus, TheLegendIsNotModalAndHelpEntriesCallTheViewer) {
  WriteProject();
  VCX_DIM& w = Start();
  ui::user::Click(w.mnuLGND);
  frmLGND* legend = ui::LoadedDefault<frmLGND>();
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->Visible());
  EXPECT_FALSE(legend->IsModal());
  helpCalls.clear();
  ASSERT_FALSE(gHelpFile.empty());
  vcxtest::WriteFile(os::MapPath(gHelpFile), "help");
  ui::user::Click(w.mnuInhalt);
  ui::user::Click(w.mnuIndex);
  ASSERT_EQ(helpCalls.size(), 2u);
  EXPECT_EQ(helpCalls[0].substr(helpCalls[0].size() - 2), " 1");
  EXPECT_EQ(helpCalls[1].substr(helpCalls[1].size() - 2), " 2");
  ui::user::Click(w.mnuVTMT);
  EXPECT_TRUE(w.InWhatsThisMode());
}

TEST_F(VcxMenus, TheWebEntriesOpenOnlyWebAddressesOfTheLanguageFile) {
  WriteProject();
  VCX_DIM& w = Start();
  ui::user::Click(w.mnuwww);
  ui::user::Click(w.mnuOnlDocs);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://www.veltram.example/",
                                              "https://www.veltram.example/dokumente/"}));
  // A language file is no trusted source: what is not a web or mail
  // address is never handed to the shell.
  for (const char* address : {"file:///etc/passwd", "/bin/sh", "C:\\Windows\\notepad.exe", "javascript:alert(1)"}) {
    SetText("urlhttp", address);
    // Said as for a document, naming the address.
    ui::TestFrontEnd().ExpectMsgBox(std::string("F\u00fcr die Adresse ") + address + " ist kein Programm zum \u00d6ffnen eingerichtet.");
    ui::user::Click(w.mnuwww);
  }
  EXPECT_EQ(opened.size(), 2u);
  SetText("urlhttp", "https://www.veltram.example/");
  // No program for web addresses: told; another failure: silent.
  shellAnswer = os::kShellNoAssociation;
  ui::TestFrontEnd().ExpectMsgBox("F\u00fcr die Adresse https://www.veltram.example/ ist kein Programm zum \u00d6ffnen eingerichtet.");
  ui::user::Click(w.mnuwww);
  shellAnswer = os::kShellFileNotFound;
  const size_t boxes = ui::TestFrontEnd().Shown().size();
  ui::user::Click(w.mnuwww);
  EXPECT_EQ(ui::TestFrontEnd().Shown().size(), boxes);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(VcxMenus, QuitUnloadsTheWindow) {
  WriteProject();
  VCX_DIM& w = Start();
  ui::user::Click(w.mnuQuit);
  EXPECT_EQ(ui::LoadedDefault<VCX_DIM>(), nullptr);
}

}  // namespace
