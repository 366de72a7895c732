// The project data dialog: filling it from the project, the price list
// field, the input rules of its fields, and what OK and Cancel store.
#include "launcher/frmPrDat.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "launcher/programs_testutil.h"
#include "platform/vbstring.h"

namespace {

TEST(WrapProjectLines, LongLinesAreCutAtTheirLastBlankElseEveryWidthCharacters) {
  const std::string a45 = std::string(44, 'a') + " ";
  const struct {
    std::string text;
    int w;
    std::string stored;
  } cases[] = {
      {a45 + std::string(15, 'b'), 50, a45 + "\r\n" + std::string(15, 'b')},
      {std::string(140, 'x'), 70, std::string(70, 'x') + "\r\n" + std::string(70, 'x')},
      {std::string(49, 'k'), 50, std::string(49, 'k')},
      {std::string(50, 'k'), 50, std::string(50, 'k')},
      {"Stadtwerke\r\nHauptstraße 1", 50, "Stadtwerke\r\nHauptstraße 1"},
      {"", 50, ""},
      {"ab cd " + std::string(50, 'z'), 50, "ab cd \r\n" + std::string(50, 'z')},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapProjectLines(c.text, c.w), c.stored) << c.text;
}

class ProjectDataTest : public ProgramsTest {
 protected:
  void SetUp() override {
    ProgramsTest::SetUp();
    PriceList("PLSAMPLE.DAT", "2025.01", "Musterpreise");
    PriceList("PLALT.DAT", "2000.1", "Alte Preise");
    ProgramList({});
    Start();
  }
  // Opens the dialog from the project's window; `act` plays the person.
  void Dialog(VYQTD& w, std::function<void(frmPrDat&)> act) {
    ui::TestFrontEnd().ExpectModal("frmPrDat", [act](ui::Form& f) { act(static_cast<frmPrDat&>(f)); });
    ui::user::Click(w.Command1[0]);
  }
};

TEST_F(ProjectDataTest, TheDialogShowsTheProjectAndOkStoresWhatWasTypedOverWhatOthersWroteMeanwhile) {
  const std::string about =
      "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\nPRO-NR=P-7\r\nKUNDE0=Alte Zeile\r\n"
      "BEMERK0=Bitte prüfen\r\nINCPOS=1\r\nSortTyp=FREI";
  const std::string path = ProjectFile("a b/p.VYD", about);
  VYQTD& w = OpenWindow(path);
  const std::string customer = std::string(44, 'K') + " " + std::string(15, 'L');
  Dialog(w, [&](frmPrDat& d) {
    EXPECT_EQ(d.Caption(), "Projektdaten " + path);
    EXPECT_EQ(d.Combo1.Text(), "Musterpreise");
    EXPECT_EQ(d.Combo1.ListCount(), 1);  // the outdated list is not offered
    EXPECT_EQ(d.Text1.Text(), "P-7");
    EXPECT_EQ(d.Text6.Text(), "Alte Zeile");
    EXPECT_TRUE(d.OptFREI.Value());
    // Another program stores a position meanwhile.
    std::string bytes = ostest::ReadBytes(path);
    dir.Write("a b/p.VYD", bytes + "[ARX004]\r\nPosition=01.004^N\r\n");
    d.Text6.SetText(customer);
    d.Text8.SetText("");
    ui::user::Click(d.OptGAEB);
    ui::user::Focus(d.Text11);
    ui::user::Type(d.Text11, "3,5");
    EXPECT_EQ(d.Text11.Text(), "3.5");
    ui::user::Type(d.Text11, ",.x");
    EXPECT_EQ(d.Text11.Text(), "3.5");
    ui::user::Click(d.Command1);
  });
  EXPECT_EQ(Read("ARX004", "Position", path), "01.004^N");
  EXPECT_EQ(Read("ABOUT", "KUNDE0", path), std::string(44, 'K') + " ");
  EXPECT_EQ(Read("ABOUT", "KUNDE1", path), std::string(15, 'L'));
  EXPECT_EQ(Read("ABOUT", "KUNDE2", path), "<missing>");
  EXPECT_EQ(Read("ABOUT", "BEMERK0", path), "<missing>");  // empty: no lone line break
  EXPECT_EQ(Read("ABOUT", "INCPOS", path), "3.5");
  EXPECT_EQ(Read("ABOUT", "SortTyp", path), "GAEB");
  EXPECT_EQ(Read("ABOUT", "PRO-NR", path), "P-7");
  EXPECT_EQ(Read("ABOUT", "PRFILE", path), "PLSAMPLE.DAT");
}

TEST_F(ProjectDataTest, TheIncrementFieldSelectsItsTextAndTakesDigitsAndOnePoint) {
  VYQTD& w = OpenWindow(ProjectFile("p.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nINCPOS=10\r\nVersion=V1.1"));
  Dialog(w, [](frmPrDat& d) {
    ui::user::Focus(d.Text11);
    EXPECT_EQ(d.Text11.SelLength(), 2);
    ui::user::Type(d.Text11, "1a.0.");
    EXPECT_EQ(d.Text11.Text(), "1.0");
    ui::user::Click(d.Command2);
  });
}

TEST_F(ProjectDataTest, CustomerLinesStopAtFourAndAtTheirWidth) {
  VYQTD& w = OpenWindow(ProjectFile("p.VYD", "PREISLI=Musterpreise\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1"));
  const std::string path = w.WindowProject;
  Dialog(w, [](frmPrDat& d) {
    ui::user::Focus(d.Text6);
    ui::user::Type(d.Text6, std::string(47, 'a'));
    const int beeps = ui::TestFrontEnd().Beeps();
    ui::user::Type(d.Text6, "bc");  // the 48th character is the last one
    EXPECT_EQ(d.Text6.Text(), std::string(47, 'a') + "b");
    EXPECT_EQ(ui::TestFrontEnd().Beeps(), beeps + 1);
    // Enter reaches OK, which makes it a new line of the field.
    for (const char* line : {"\r\n2", "\r\n3", "\r\n4", "\r\n5"}) ui::user::Type(d.Text6, line);
    EXPECT_EQ(vb::Split(d.Text6.Text(), "\r\n").size(), 4u);
    EXPECT_EQ(vb::Right(d.Text6.Text(), 1), "5");  // the fifth Enter was refused
    EXPECT_TRUE(d.Visible());
    ui::Clipboard().SetText("*");
    ui::user::PressKey(d.Text6, ui::vbKeyEscape);
  });
  // Cancel stores nothing and clears a marker that was left.
  EXPECT_EQ(Read("ABOUT", "KUNDE0", path), "<missing>");
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

TEST_F(ProjectDataTest, PriceListsThatAreGoneOrOutdatedOrRenamed) {
  const struct {
    std::string about;
    std::string box;              // "" none
    int shown;                    // the entry shown, -1 none
    std::string title, file;      // stored after OK
  } cases[] = {
      // No valid list has the project's title or file: named, the first
      // list proposed and stored.
      {"PREISLI=Weg\r\nPRFILE=PLALT.DAT", "Preisliste \"Weg\"", 0, "Musterpreise", "PLSAMPLE.DAT"},
      // An outdated list named by its title: the launcher's list with its
      // title at once; OK without a choice keeps it.
      // The switch is reported with the list.
      {"PREISLI=Alte Preise\r\nPRFILE=PLALT.DAT", "\"Musterpreise\" (PLSAMPLE.DAT)", -1, "Musterpreise",
       "PLSAMPLE.DAT"},
      // The project's file got another title: the new one is stored.
      {"PREISLI=Muster 2024\r\nPRFILE=PLSAMPLE.DAT", "", 0, "Musterpreise", "PLSAMPLE.DAT"},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = ProjectFile("q" + std::to_string(n++) + ".VYD", c.about + "\r\nVersion=V1.1");
    if (c.about.find("PLALT") != std::string::npos) ui::TestFrontEnd().ExpectMsgBox("andere Preisliste");
    VYQTD& w = OpenWindow(path);
    if (!c.box.empty()) ui::TestFrontEnd().ExpectMsgBox(c.box);
    Dialog(w, [&](frmPrDat& d) {
      EXPECT_EQ(d.Combo1.ListIndex(), c.shown) << c.about;
      ui::user::Click(d.Command1);
    });
    EXPECT_EQ(Read("ABOUT", "PREISLI", path), c.title) << c.about;
    EXPECT_EQ(Read("ABOUT", "PRFILE", path), c.file) << c.about;
    ui::Unload(w);
  }
}


// A project whose list got another title is re-priced once when the dialog
// closes: with OK and another list, that list's re-pricing is the one; with
// Cancel, the old list's under its new title.
TEST_F(ProgramsTest, TheDialogRepricesTheProjectOnce) {
  PriceList("PLSAMPLE.DAT", "2025.01", "Musterpreise");
  PriceList("PLNEU.DAT", "2025.02", "Neue Preise");
  const std::string counter = Program("LVXDIM", "", 0,
                                      "echo \"$2\" >> \"$0.runs\"\n: > \"$XDG_RUNTIME_DIR/classic-clipboard.txt\"\n");
  ProgramList({".\\LVXDIM.EXE,z"});
  Start();
  const struct {
    bool ok;
    std::string file;  // stored after the dialog
  } cases[] = {{true, "PLNEU.DAT"}, {false, "PLSAMPLE.DAT"}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = ProjectFile("r" + std::to_string(n++) + ".VYD", "PREISLI=Muster 2024\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1");
    std::filesystem::remove(counter + ".runs");
    // The launcher's own list is the newer one: the window says so.
    ui::TestFrontEnd().ExpectMsgBox("andere Preisliste");
    VYQTD& w = OpenWindow(path);
    ui::TestFrontEnd().ExpectModal("frmPrDat", [&](ui::Form& f) {
      auto& d = static_cast<frmPrDat&>(f);
      if (!c.ok) {
        ui::user::Click(d.Command2);
        return;
      }
      for (int i = 0; i < d.Combo1.ListCount(); ++i)
        if (d.Combo1.List(i) == "Neue Preise") ui::user::SelectItem(d.Combo1, i);
      ui::user::Click(d.Command1);
    });
    ui::user::Click(w.Command1[0]);
    EXPECT_EQ(ostest::ReadBytes(counter + ".runs"), path + "\n") << c.file;
    EXPECT_EQ(Read("ABOUT", "PRFILE", path), c.file);
    ui::Unload(w);
  }
}

}  // namespace
