// Re-pricing a project: the hand-over with each program of the list
// through the clipboard, with the real air outlet program and with
// programs that end without an answer or give none.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include "launcher/frmPrDat.h"
#include "launcher/programs_testutil.h"
#include "platform/vbstring.h"

namespace {

class RepricingTest : public ProgramsTest {
 protected:
  void SetUp() override {
    ProgramsTest::SetUp();
    InstallArx();
    // The same list at twice the prices (its prices are divided by half
    // the factor), older than the sample, so the sample stays the
    // launcher's own.
    std::string twice = ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/PLSAMPLE.DAT");
    const size_t title = twice.find("TITEL=");
    twice.replace(title, twice.find("\r\n", title) - title, "TITEL=Doppelte Preise");
    const size_t factor = twice.find("FAKTOR=100");
    twice.replace(factor, 10, "FAKTOR=50");
    const size_t year = twice.find("JAHR=2024.01");
    twice.replace(year, 12, "JAHR=2023.05");
    dir.Write("prog/PLDOPPELT.DAT", twice);
  }
  // The demo project with a fire damper position of another program.
  std::string SampleProject(const std::string& rel) {
    std::string bytes = ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/DEMO.VYD");
    bytes += "[FDXD000]\r\nPosition=01.009^N\r\nPrei1=1.00\r\nPreis=1.00\r\nBEST=FD-1\r\n";
    return dir.Write(rel, bytes);
  }
  // Every price of the air outlet positions, in cents.
  static std::map<std::string, long> ArxPrices(const std::string& project) {
    std::map<std::string, long> prices;
    for (const std::string& section : vb::Split(IniGetSectionNamesOnDisk(project), "\r\n")) {
      if (vb::Left(section, 3) != "ARX") continue;
      for (const char* key : {"Prei1", "Preis"}) {
        std::string digits;
        for (char ch : IniGetValue(section, key, "", 0, project))
          if (ch >= '0' && ch <= '9') digits += ch;
        prices[section + "." + key] = std::atol(digits.c_str());
      }
    }
    return prices;
  }
  // The sample list without the sections of `drop`'s program, under
  // another title and file: a list the air outlet program refuses.
  std::string ListWithout(const std::string& name, const std::string& title, bool (*drop)(const std::string&),
                          const std::string& year = "2023.05") {
    const std::string bytes = ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/PLSAMPLE.DAT");
    std::string out;
    for (size_t from = 0; from < bytes.size();) {
      size_t next = bytes.find("\r\n[", from);
      next = next == std::string::npos ? bytes.size() : next + 2;
      std::string part = bytes.substr(from, next - from);
      from = next;
      const std::string section = part.substr(1, part.find(']') - 1);
      if (drop(section)) continue;
      if (section == "GLOBAL") {
        const size_t t = part.find("TITEL=");
        part.replace(t, part.find("\r\n", t) - t, "TITEL=" + codec::Utf8ToCp1252(title));
        // Older than the sample, which stays the launcher's own list,
        // unless the test gives another year.
        const size_t y = part.find("JAHR=2024.01");
        part.replace(y, 12, "JAHR=" + year);
      }
      out += part;
    }
    return dir.Write("prog/" + name, out);
  }
  // The air outlet and fire damper programs, the list "Ohne Verlängerungen"
  // (PLOHNEVER.DAT), which lacks the prices of the damper's extension, and
  // the launcher started: the demo project written, its path given.
  std::string DemoWithAListWithoutExtensions() {
    InstallFdx();
    ProgramList({".\\ARX_DIM.EXE,Luftdurchlässe", ".\\FDXDIM.EXE,Brandschutzklappen"});
    ListWithout("PLOHNEVER.DAT", "Ohne Verlängerungen", [](const std::string& s) { return s == "QA91VER"; });
    Start();
    return dir.Write("Meine Projekte/Projekt A.VYD", ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/DEMO.VYD"));
  }
  // Chooses the list of `title` in the project data dialog and presses OK.
  static void ChooseList(VYQTD& w, const std::string& title) {
    ui::TestFrontEnd().ExpectModal("frmPrDat", [title](ui::Form& f) {
      auto& d = static_cast<frmPrDat&>(f);
      int index = -1;
      for (int i = 0; i < d.Combo1.ListCount(); ++i)
        if (d.Combo1.List(i) == title) index = i;
      ASSERT_GE(index, 0) << title;
      ui::user::SelectItem(d.Combo1, index);
      ui::user::Click(d.Command1);
      // A refused list keeps the dialog open for another choice.
      if (d.Visible()) ui::user::Click(d.Command2);
    });
    ui::user::Click(w.Command1[0]);
  }
  static std::string IniGetSectionNamesOnDisk(const std::string& project) {
    IniReload(project);
    return IniGetSectionNames(project);
  }
  static std::string Section(const std::string& project, const std::string& name) {
    IniReload(project);
    return IniGetSection(name, project);
  }
};

TEST_F(RepricingTest, AnotherListInTheDialogRepricesThePositionsThroughTheAirOutletProgram) {
  ProgramList({".\\ARX_DIM.EXE,Luftdurchlässe", ".\\FDXDIM.EXE,Brandschutzklappen"});
  Start();
  const std::string project = SampleProject("Meine Projekte/Projekt A.VYD");
  const std::string damper = Section(project, "FDXD000");
  // The demo names the launcher's own list: opening keeps it, re-prices
  // nothing and says nothing.
  const std::map<std::string, long> stored = ArxPrices(project);
  VYQTD& w = OpenWindow(project);
  const std::map<std::string, long> sample = ArxPrices(project);
  ASSERT_FALSE(sample.empty());
  EXPECT_EQ(sample, stored);
  EXPECT_EQ(ui::Clipboard().GetText(), "");

  ui::TestFrontEnd().ExpectModal("frmPrDat", [](ui::Form& f) {
    auto& d = static_cast<frmPrDat&>(f);
    ASSERT_EQ(d.Combo1.ListCount(), 2);
    EXPECT_EQ(d.Combo1.List(0), "Doppelte Preise");
    EXPECT_EQ(d.Combo1.ListIndex(), 1);
    ui::user::SelectItem(d.Combo1, 0);
    ui::user::Click(d.Command1);
  });
  ui::user::Click(w.Command1[0]);
  EXPECT_EQ(Read("ABOUT", "PRFILE", project), "PLDOPPELT.DAT");
  EXPECT_EQ(Read("ABOUT", "PREISLI", project), "Doppelte Preise");
  const std::map<std::string, long> twice = ArxPrices(project);
  ASSERT_EQ(twice.size(), sample.size());
  for (const auto& [key, cents] : sample) EXPECT_EQ(twice.at(key), 2 * cents) << key;
  EXPECT_EQ(Section(project, "FDXD000"), damper);
  EXPECT_EQ(ui::Clipboard().GetText(), "");

  // The list the project names already: nothing is started.
  ui::Clipboard().SetText("vorher");
  ui::TestFrontEnd().ExpectModal("frmPrDat", [](ui::Form& f) {
    auto& d = static_cast<frmPrDat&>(f);
    EXPECT_EQ(d.Combo1.ListIndex(), 0);
    ui::user::Click(d.Command1);
  });
  ui::user::Click(w.Command1[0]);
  EXPECT_EQ(ui::Clipboard().GetText(), "vorher");
  EXPECT_EQ(ArxPrices(project), twice);
}

// A list every program would refuse is refused by the dialog itself,
// before anything runs or is written, with a box naming the list and what
// is wrong with it; before, the project named the refused list and the box
// said its positions had been re-priced with it.
TEST_F(RepricingTest, TheDialogRefusesADamagedListBeforeAnythingRuns) {
  ProgramList({".\\ARX_DIM.EXE,Luftdurchlässe"});
  std::string sample = ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/PLSAMPLE.DAT");
  const auto damaged = [&](const std::string& name, const std::string& from, const std::string& to) {
    std::string bytes = vb::Replace(sample, from, to);
    const size_t t = bytes.find("TITEL=");
    bytes.replace(t, bytes.find("\r\n", t) - t, "TITEL=" + name);
    dir.Write("prog/" + name + ".DAT", bytes);
  };
  const struct {
    const char* name;
    const char* from;
    const char* to;
    const char* why;
  } cases[] = {
      {"PLFAKTOR0", "FAKTOR=100", "FAKTOR=0", "FAKTOR \"0\" ist keine Zahl von 1 bis 100000"},
      {"PLFAKTORTEXT", "FAKTOR=100", "FAKTOR=hundert", "FAKTOR \"hundert\" ist keine Zahl"},
      {"PLFAKTORNEG", "FAKTOR=100", "FAKTOR=-100", "FAKTOR \"-100\" ist keine Zahl"},
      {"PLOHNEFAKTOR", "FAKTOR=100\r\n", "", "ihr fehlt der Preisfaktor FAKTOR"},
      {"PLDECIMALS50", "DECIMALS=2", "DECIMALS=50", "DECIMALS \"50\" sind keine ganze Zahl von 0 bis 4"},
  };
  for (const auto& c : cases) damaged(c.name, c.from, c.to);
  // Listed when the dialog opened, gone when OK is pressed.
  damaged("PLWEG", "x", "x");
  Start();
  const std::string project = SampleProject("Meine Projekte/Projekt A.VYD");
  VYQTD& w = OpenWindow(project);
  const std::string before = ostest::ReadBytes(project);
  for (const auto& c : cases) {
    ui::Clipboard().SetText("vorher");
    ui::TestFrontEnd().ExpectMsgBox(std::string("Die Preisliste \"") + c.name + ".DAT\" ");
    ChooseList(w, c.name);
    const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
    EXPECT_NE(prompt.find(c.why), std::string::npos) << prompt;
    EXPECT_NE(prompt.find("nicht neu bepreist"), std::string::npos) << prompt;
    EXPECT_EQ(prompt.find("wurden mit der Preisliste"), std::string::npos) << prompt;
    EXPECT_EQ(ostest::ReadBytes(project), before) << c.name;
    EXPECT_EQ(ui::Clipboard().GetText(), "vorher") << c.name << ": a program was started";
  }
  ui::TestFrontEnd().ExpectModal("frmPrDat", [&](ui::Form& f) {
    auto& d = static_cast<frmPrDat&>(f);
    for (int i = 0; i < d.Combo1.ListCount(); ++i)
      if (d.Combo1.List(i) == "PLWEG") ui::user::SelectItem(d.Combo1, i);
    std::filesystem::remove(prog + "/PLWEG.DAT");
    ui::TestFrontEnd().ExpectMsgBox("Die Preisliste \"PLWEG.DAT\" wurde nicht gefunden");
    ui::user::Click(d.Command1);
    EXPECT_TRUE(d.Visible());
    ui::user::Click(d.Command2);
  });
  ui::user::Click(w.Command1[0]);
  EXPECT_EQ(ostest::ReadBytes(project), before);
}

// A list that only some programs can price from: the real air outlet
// program refuses a list without its sections (exit 1), the fire damper
// program prices from it. The box says whose positions carry which list's
// prices and why the air outlet program refused, and the project keeps
// naming the list most of its positions were priced from.
TEST_F(RepricingTest, WhenSomeProgramsRefuseTheListTheBoxSaysWhichPricesAreWhoseAndTheHeaderKeepsTheMajority) {
  Program("FDXDIM", "", 0, ": > \"$XDG_RUNTIME_DIR/classic-clipboard.txt\"\n");
  // Refuses whatever it gets and has no position in the project: not named.
  Program("TNDTEXT", "", 0, "echo 'TNDTEXT -pu: x: price list \"y\" cannot be read (z); nothing changed' >&2\nexit 1\n");
  ProgramList({".\\ARX_DIM.EXE,Luftdurchlässe", ".\\FDXDIM.EXE,Brandschutzklappen", ".\\TNDTEXT.EXE,Texte"});
  ListWithout("PLOHNEARX.DAT", "Ohne Luftdurchlässe",
              [](const std::string& s) { return s == "DRALL2006" || s.rfind("XA2", 0) == 0; });
  Start();
  const std::string project = SampleProject("Meine Projekte/Projekt A.VYD");
  VYQTD& w = OpenWindow(project);
  const std::map<std::string, long> sample = ArxPrices(project);
  const std::string title = Read("ABOUT", "PREISLI", project);
  ui::TestFrontEnd().ExpectMsgBox("neu bepreist");
  ChooseList(w, "Ohne Luftdurchlässe");
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  EXPECT_NE(prompt.find("Die Positionen folgender Programme wurden mit der Preisliste \"Ohne Luftdurchlässe\" "
                        "(PLOHNEARX.DAT) neu bepreist:\r\nFDXDIM"),
            std::string::npos)
      << prompt;
  EXPECT_NE(prompt.find("weiter die Preise der Preisliste \"" + title + "\" (PLSAMPLE.DAT):\r\nARX_DIM: "
                        "Die Preisliste \"PLOHNEARX.DAT\" enthält keine Preise für dieses Programm"),
            std::string::npos)
      << prompt;
  EXPECT_NE(prompt.find("Das Projekt nennt die Preisliste \"" + title + "\" (PLSAMPLE.DAT)"), std::string::npos)
      << prompt;
  EXPECT_EQ(prompt.find("TNDTEXT"), std::string::npos) << prompt;
  // Most positions are the air outlet program's: the project names their list.
  EXPECT_EQ(Read("ABOUT", "PRFILE", project), "PLSAMPLE.DAT");
  EXPECT_EQ(Read("ABOUT", "PREISLI", project), title);
  EXPECT_EQ(ArxPrices(project), sample);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

// A project opened with an outdated list is re-priced from the launcher's
// list; when the program refuses that list, the project keeps naming its
// own, whose prices all its positions still carry. Before, it named the
// refused list and the box said the positions had been re-priced with it.
TEST_F(RepricingTest, OpeningWithAnOutdatedListKeepsItWhenTheProgramsRefuseTheNewOne) {
  ProgramList({".\\ARX_DIM.EXE,Luftdurchlässe"});
  // The launcher's own list, the newest, has no prices for air outlets.
  ListWithout("PLNEU.DAT", "Neue Preise", [](const std::string& s) { return s == "DRALL2006" || s.rfind("XA2", 0) == 0; },
              "2025.01");
  ListWithout("PLALT.DAT", "Alte Preise", [](const std::string&) { return false; }, "2000.05");
  Start();
  std::string bytes = ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/DEMO.VYD");
  const size_t about = bytes.find("PREISLI=");
  bytes.replace(about, bytes.find("PRFILE=PLSAMPLE.DAT\r\n", about) + 21 - about,
                "PREISLI=Alte Preise\r\nPRFILE=PLALT.DAT\r\n");
  const std::string project = dir.Write("Meine Projekte/Projekt A.VYD", bytes);
  const std::map<std::string, long> stored = ArxPrices(project);
  ASSERT_FALSE(stored.empty());
  ui::TestFrontEnd().ExpectMsgBox("nicht neu bepreist");
  // The window then points out, as for any list not the launcher's, that
  // the project names another one.
  ui::TestFrontEnd().ExpectMsgBox("andere Preisliste");
  OpenWindow(project);
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 2u);
  const std::string prompt = ui::TestFrontEnd().Shown().front().prompt;
  EXPECT_NE(prompt.find("Keine Position wurde mit der Preisliste \"Neue Preise\" (PLNEU.DAT) neu bepreist. "
                        "Das Projekt behält die Preisliste \"Alte Preise\" (PLALT.DAT)"),
            std::string::npos)
      << prompt;
  EXPECT_NE(prompt.find("ARX_DIM: Die Preisliste \"PLNEU.DAT\" enthält keine Preise für dieses Programm"),
            std::string::npos)
      << prompt;
  EXPECT_EQ(prompt.find("damit neu bepreist"), std::string::npos) << prompt;
  EXPECT_EQ(Read("ABOUT", "PRFILE", project), "PLALT.DAT");
  EXPECT_EQ(Read("ABOUT", "PREISLI", project), "Alte Preise");
  EXPECT_EQ(ArxPrices(project), stored);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

// A run that priced everything but a damaged position (exit 2, the
// position named on standard error) is done: it is not named among the
// programs that failed, and the position it kept is named by its number.
TEST_F(RepricingTest, ARunThatEndsWithExitCodeTwoIsDoneAndItsKeptPositionIsNamed) {
  Program("FDXDIM", "", 0,
          "echo 'FDXDIM -pu: FDXD000: quantity \"\" is no whole number from 1 to 999999999; prices kept' >&2\n"
          ": > \"$XDG_RUNTIME_DIR/classic-clipboard.txt\"\nexit 2\n");
  ProgramList({".\\ARX_DIM.EXE,Luftdurchlässe", ".\\FDXDIM.EXE,Brandschutzklappen"});
  Start();
  const std::string project = SampleProject("Meine Projekte/Projekt A.VYD");
  VYQTD& w = OpenWindow(project);
  const std::map<std::string, long> sample = ArxPrices(project);
  ui::TestFrontEnd().ExpectMsgBox("neu bepreist");
  ChooseList(w, "Doppelte Preise");
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  EXPECT_NE(prompt.find("Die Positionen folgender Programme wurden mit der Preisliste \"Doppelte Preise\" "
                        "(PLDOPPELT.DAT) neu bepreist:\r\nARX_DIM"),
            std::string::npos)
      << prompt;
  EXPECT_EQ(prompt.find("nicht neu bepreist"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("behielten ihre Preise:\r\n01.009 (FDXDIM): die Anzahl \"\" ist keine ganze Zahl von 1 bis "
                        "999999999"),
            std::string::npos)
      << prompt;
  EXPECT_EQ(prompt.find("konnten nicht gelesen werden"), std::string::npos) << prompt;
  EXPECT_EQ(Read("ABOUT", "PRFILE", project), "PLDOPPELT.DAT");
  const std::map<std::string, long> twice = ArxPrices(project);
  for (const auto& [key, cents] : sample) EXPECT_EQ(twice.at(key), 2 * cents) << key;
}

// A copy of the sample list broken off in the middle of the extensions'
// prices: the real fire damper program prices the demo's damper from it
// and keeps the extension (01.005), whose price stood in the broken line,
// with the price it had; the box names it, and nothing reads 0,00.
TEST_F(RepricingTest, AListCutShortKeepsThePositionItCannotPriceAndTheBoxNamesIt) {
  InstallFdx();
  ProgramList({".\\FDXDIM.EXE,Brandschutzklappen"});
  std::string cut = ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/PLSAMPLE.DAT");
  const size_t title = cut.find("TITEL=");
  cut.replace(title, cut.find("\r\n", title) - title, "TITEL=Gekuerzte Preise");
  const size_t year = cut.find("JAHR=2024.01");
  cut.replace(year, 12, "JAHR=2023.05");
  cut.resize(cut.find("\r\n200=", cut.find("[QA91VER]")) + 6);  // "...\r\n200=" and no more
  dir.Write("prog/PLKURZ.DAT", cut);
  Start();
  // The dialog refuses a list cut short: the project named it already,
  // and the list got a new title, for which it is re-priced.
  std::string demo = ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/DEMO.VYD");
  const size_t about = demo.find("PREISLI=");
  demo.replace(about, demo.find("PRFILE=PLSAMPLE.DAT\r\n", about) + 21 - about,
               "PREISLI=Alter Titel\r\nPRFILE=PLKURZ.DAT\r\n");
  const std::string project = dir.Write("Meine Projekte/Projekt A.VYD", demo);
  ui::TestFrontEnd().ExpectMsgBox("unvollständig");
  VYQTD& w = OpenWindow(project);
  ui::TestFrontEnd().ExpectMsgBox("neu bepreist");
  ui::TestFrontEnd().ExpectModal("frmPrDat", [](ui::Form& f) { ui::user::Click(static_cast<frmPrDat&>(f).Command2); });
  ui::user::Click(w.Command1[0]);
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  // Why, in German: the list is incomplete, and where it ends.
  EXPECT_NE(prompt.find("Die Preisliste PLKURZ.DAT ist unvollständig: sie bricht mitten in [QA91VER] 200 ab.\r\n"
                        "Folgende Positionen, deren Preise dort oder dahinter standen, behielten ihre Preise:\r\n"
                        "01.005 (FDXDIM)"),
            std::string::npos)
      << prompt;
  EXPECT_EQ(prompt.find("konnten nicht gelesen werden"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("01.003"), std::string::npos) << prompt;
  EXPECT_EQ(Read("FDXD001", "Prei1", project), "56.00");
  EXPECT_EQ(Read("FDXD001", "Preis", project), "56");
  // The damper's own section is whole: priced from the list as before.
  EXPECT_EQ(Read("FDXD000", "Prei1", project), "485.00");
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

TEST_F(RepricingTest, ProgramsThatEndSilentlyOrHangAreNamedOnceAndTheRunGoesOn) {
  Program("SNXDIM", "", 0);                    // ends without clearing the marker
  Program("VCXDIM", "", 0, "exec sleep 30\n");  // never answers
  ProgramList({".\\SNXDIM.EXE,s", ".\\VCXDIM.EXE,h", ".\\ARX_DIM.EXE,a", ".\\FEHLT.EXE,f"});
  Start();
  // Each with a position of its own: a program without positions in the
  // project is not named.
  const std::string project =
      dir.Write("p q.VYD", ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/DEMO.VYD") +
                               "[STUD000]\r\nPosition=02.001^N\r\nBEST=S\r\nPrei1=1\r\nPreis=1\r\n"
                               "[HAED000]\r\nPosition=02.002^N\r\nBEST=H\r\nPrei1=1\r\nPreis=1\r\n");
  IniPutValue("ABOUT", "PRFILE", "PLDOPPELT.DAT", project);
  gIniFlush(project);
  const std::map<std::string, long> before = ArxPrices(project);
  // Long enough for the real program's turn on a busy machine, short
  // enough for the one that never answers.
  SetRepricingTimeoutForTesting(4000);
  RepriceProject = project;
  ui::TestFrontEnd().ExpectMsgBox("nicht neu bepreist");
  const auto start = std::chrono::steady_clock::now();
  RunPriceUpdate();
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  // Named as on disk: no folder, no ".EXE", no "\\".
  EXPECT_NE(prompt.find("\r\nSNXDIM"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("\r\nVCXDIM"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find(".EXE"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("\\"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("(PLDOPPELT.DAT)"), std::string::npos) << prompt;
  // The air outlet program went through: named once, among those that
  // re-priced.
  EXPECT_NE(prompt.find("neu bepreist:\r\nARX_DIM"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("ARX_DIM"), prompt.rfind("ARX_DIM")) << prompt;
  EXPECT_EQ(prompt.find("FEHLT"), std::string::npos) << prompt;
  EXPECT_LT(took, std::chrono::seconds(20));
  // The air outlet program came after them and did its turn.
  EXPECT_NE(ArxPrices(project), before);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

// A turn ends when the program has ended: one that clears the marker and
// then keeps running (it may still be writing the project) is ended at
// the time-out and named as failed, like one that never answers.
TEST_F(RepricingTest, AProgramThatClearsTheMarkerButKeepsRunningIsEndedAndNamed) {
  Program("LVXDIM", "", 0,
          ": > \"$XDG_RUNTIME_DIR/classic-clipboard.txt\"\necho $$ > \"$0.pid\"\nexec sleep 30\n");
  Program("FDXDIM", "", 0, ": > \"$XDG_RUNTIME_DIR/classic-clipboard.txt\"\n");
  ProgramList({".\\LVXDIM.EXE,k", ".\\FDXDIM.EXE,g"});
  Start();
  RepriceProject = dir.Write("p.VYD", "[GLOBAL]\r\n[ABOUT]\r\nPREISLI=Muster\r\nPRFILE=PLSAMPLE.DAT\r\n"
                                     "[LVXD000]\r\nPosition=01.001^N\r\nBEST=K\r\nPrei1=1\r\nPreis=1\r\n"
                                     "[FDXD000]\r\nPosition=01.002^N\r\nBEST=G\r\nPrei1=1\r\nPreis=1\r\n");
  SetRepricingTimeoutForTesting(700);
  ui::TestFrontEnd().ExpectMsgBox("nicht neu bepreist");
  RunPriceUpdate();
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  EXPECT_NE(prompt.find("\r\nLVXDIM: antwortete nicht innerhalb von 1 Sekunden und wurde beendet"), std::string::npos)
      << prompt;
  EXPECT_NE(prompt.find("neu bepreist:\r\nFDXDIM"), std::string::npos) << prompt;
  const int pid = std::atoi(ostest::ReadBytes(prog + "/LVXDIM.pid").c_str());
  ASSERT_GT(pid, 0);
  EXPECT_FALSE(os::ProcessRunning(pid)) << "left running";
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

// Opening a project without a list title switches it to the launcher's
// list without asking; the box after the re-pricing says so, names the
// list and every position left without a price, with its number and its
// program as the user knows it.
TEST_F(RepricingTest, TheBoxAfterASwitchNamesTheListAndThePositionsLeftWithoutAPrice) {
  Program("FDXDIM", "", 0, ": > \"$XDG_RUNTIME_DIR/classic-clipboard.txt\"\n");
  ProgramList({".\\FDXDIM.EXE,Brandschutzklappen"});
  Start();
  const std::string project = dir.Write(
      "Projekte/ohne Titel.VYD",
      "[GLOBAL]\r\n[ABOUT]\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\n"
      "[FDXD000]\r\nPosition=01.003^N\r\nPrei1=\r\nPreis=\r\n"
      "[FDXD001]\r\nPosition=01.005^N\r\nPrei1=54.00\r\nPreis=54\r\n"
      "[FDXD002]\r\nPosition=01.007^A\r\nPrei1=0.00\r\nPreis=0\r\n"
      "[FDXD002T1]\r\n|Text\r\n");
  ui::TestFrontEnd().ExpectMsgBox("Preisliste");
  OpenWindow(project);
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  const std::string title = IniGetValue("GLOBAL", "TITEL", "", 0, prog + "/PLSAMPLE.DAT");
  EXPECT_NE(prompt.find("\"" + title + "\" (PLSAMPLE.DAT)"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("verwendet nun die Preisliste"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("\r\n01.003 (FDXDIM)"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("\r\n01.007 (FDXDIM)"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("01.005"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("nicht neu bepreist"), std::string::npos) << prompt;
  EXPECT_EQ(Read("ABOUT", "PREISLI", project), title);
}

// The settings name the programs the re-pricing starts: one outside the
// program folder (a shell, a script of anybody's, a program of the suite's
// name elsewhere), one that is no program of the suite, or a link to
// something else than a program of the suite in the program folder is
// named in the box with why, and not started; a link in the program folder
// to the real air outlet program there is that program, and re-prices its
// positions. Before, the link was refused too, and all of them were said
// to have "ended without an answer".
TEST_F(RepricingTest, WhatIsNoProgramOfTheSuiteInTheProgramFolderIsNamedWithWhyAndNotStarted) {
  const std::string marker = dir.path() + "/ran";
  const std::string script = "#!/bin/sh\n: > '" + marker + "'\nexit 0\n";
  const std::string tool = dir.Write("elsewhere/TOOL", script, true);
  const std::string arx = dir.Write("elsewhere/ARX_DIM", script, true);
  Program("FREMD", "", 0, ": > '" + marker + "'\n");
  std::filesystem::create_symlink(arx, prog + "/VCXDIM");
  std::filesystem::create_symlink(prog + "/FREMD", prog + "/LVXDIM");
  std::filesystem::create_symlink("ARX_DIM", prog + "/ARX_DIM.EXE");
  ProgramList({tool + ",a", arx + ",b", ".\\FREMD.EXE,c", ".\\VCXDIM.EXE,d", ".\\LVXDIM.EXE,e", ".\\ARX_DIM.EXE,f"});
  Start();
  const std::string project = SampleProject("p.VYD");
  IniPutValue("ABOUT", "PRFILE", "PLDOPPELT.DAT", project);
  gIniFlush(project);
  const std::map<std::string, long> before = ArxPrices(project);
  RepriceProject = project;
  ui::TestFrontEnd().ExpectMsgBox("nicht gestartet");
  RunPriceUpdate();
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  EXPECT_NE(prompt.find("Folgende Programme der Programmliste wurden nicht gestartet:"), std::string::npos) << prompt;
  for (const std::string& named : {tool + ": liegt nicht im Programmordner", arx + ": liegt nicht im Programmordner",
                                   std::string("FREMD.EXE: ist kein Programm der Projektzentrale"),
                                   std::string("VCXDIM.EXE: ist eine Verknüpfung, die auf kein Programm"),
                                   std::string("LVXDIM.EXE: ist eine Verknüpfung, die auf kein Programm")})
    EXPECT_NE(prompt.find(named), std::string::npos) << named << "\n" << prompt;
  EXPECT_EQ(prompt.find("ohne Rückmeldung"), std::string::npos) << prompt;
  EXPECT_FALSE(std::filesystem::exists(marker));
  // The link's program ran: the air outlet positions carry the new prices.
  const std::map<std::string, long> twice = ArxPrices(project);
  for (const auto& [key, cents] : before) EXPECT_EQ(twice.at(key), 2 * cents) << key;
  EXPECT_NE(prompt.find("Die Positionen wurden mit der Preisliste"), std::string::npos) << prompt;
}

// A list that lacks the prices of one position but is otherwise whole:
// the real fire damper program prices the damper and empties the
// extension's prices (exit 2). The box names the extension with the price
// it had, once, and says whose positions were re-priced; before, no box
// came at all. The hand-over leaves no clipboard file behind.
TEST_F(RepricingTest, AWholeListWithoutAPositionsPriceNamesItWithItsOldPriceOnce) {
  const std::string project = DemoWithAListWithoutExtensions();
  VYQTD& w = OpenWindow(project);
  const std::map<std::string, long> sample = ArxPrices(project);
  ui::TestFrontEnd().ExpectMsgBox("keinen Preis");
  ChooseList(w, "Ohne Verlängerungen");
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  EXPECT_NE(prompt.find("Die Positionen folgender Programme wurden mit der Preisliste \"Ohne Verlängerungen\" "
                        "(PLOHNEVER.DAT) neu bepreist:\r\nARX_DIM\r\nFDXDIM (1 von 2 Positionen)"),
            std::string::npos)
      << prompt;
  EXPECT_NE(prompt.find("Folgende Positionen haben in der Preisliste \"Ohne Verlängerungen\" (PLOHNEVER.DAT) "
                        "keinen Preis; ihre Preise wurden gelöscht:\r\n01.005 (FDXDIM), bisher 56,00 € je Stück"),
            std::string::npos)
      << prompt;
  // Each position once: the extension in one list, the damper in none.
  EXPECT_EQ(prompt.find("01.005"), prompt.rfind("01.005")) << prompt;
  EXPECT_EQ(prompt.find("01.003"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("behielten"), std::string::npos) << prompt;
  EXPECT_EQ(Read("FDXD001", "Prei1", project), "");
  EXPECT_EQ(Read("FDXD000", "Prei1", project), "485.00");
  EXPECT_EQ(Read("ABOUT", "PRFILE", project), "PLOHNEVER.DAT");
  EXPECT_EQ(ArxPrices(project), sample);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
  EXPECT_FALSE(std::filesystem::exists(ui::Clipboard().Path())) << "an empty clipboard file stays behind";
}

// The same where no private copy of the project can be made (the
// temporary folder is a file): the extension is still named once, without
// an old price the launcher no longer knows, rather than as "bisher ohne
// Preis", which it had.
TEST_F(RepricingTest, WithoutATemporaryFolderAnEmptiedPositionIsNamedWithoutAnOldPrice) {
  const std::string project = DemoWithAListWithoutExtensions();
  VYQTD& w = OpenWindow(project);
  const std::string blocked = dir.Write("kein Ordner", "");
  const std::string temp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  ::setenv("TMPDIR", blocked.c_str(), 1);
  struct TempBack {
    std::string t;
    ~TempBack() {
      if (t.empty())
        ::unsetenv("TMPDIR");
      else
        ::setenv("TMPDIR", t.c_str(), 1);
    }
  } back{temp};
  ui::TestFrontEnd().ExpectMsgBox("keinen Preis");
  ChooseList(w, "Ohne Verlängerungen");
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  EXPECT_NE(prompt.find("keinen Preis; ihre Preise wurden gelöscht:\r\n01.005 (FDXDIM)"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("bisher"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("01.005"), prompt.rfind("01.005")) << prompt;
  EXPECT_EQ(Read("FDXD001", "Prei1", project), "");
}

// A project whose list was cut short before every price the fire damper
// program reads, opened in the dialog after the list got a new title: the
// re-pricing for the title keeps every damper position, and the box says
// that no position was re-priced and names each kept position once, in
// the list of the cut. Before, the box began with "Die Positionen wurden
// ... neu bepreist" and named the position without a price twice.
TEST_F(RepricingTest, AListCutBeforeEveryPriceOfAProgramRepricesNothingAndNamesEachPositionOnce) {
  InstallFdx();
  ProgramList({".\\FDXDIM.EXE,Brandschutzklappen"});
  std::string cut = ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/PLSAMPLE.DAT");
  const size_t title = cut.find("TITEL=");
  cut.replace(title, cut.find("\r\n", title) - title, "TITEL=Gekuerzte Preise");
  const size_t year = cut.find("JAHR=2024.01");
  cut.replace(year, 12, "JAHR=2023.05");
  // Broken off in the head of a section before every price the demo's
  // damper and extension take: the program still knows the list as its own.
  cut.resize(cut.find("\r\n[QA90WFER]") + 8);  // "...\r\n[QA90W" and no more
  dir.Write("prog/PLKURZ.DAT", cut);
  // The demo's damper and extension, and the damper once more without a
  // price, in a project that names the cut list by its former title.
  const std::string demo = ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/DEMO.VYD");
  const auto section = [&](const std::string& name) {
    const size_t from = demo.find("[" + name + "]\r\n");
    return demo.substr(from, demo.find("\r\n[", from + 1) + 2 - from);
  };
  std::string third = section("FDXD000");
  third = vb::Replace(vb::Replace(vb::Replace(third, "[FDXD000]", "[FDXD002]"), "Position=01.003", "Position=01.015"),
                      "Prei1=485.00", "Prei1=");
  third = vb::Replace(third, "Preis=485\r\n", "Preis=\r\n");
  const std::string project =
      dir.Write("Meine Projekte/Projekt K.VYD", "[GLOBAL]\r\ncreated=x\r\n[ABOUT]\r\nPREISLI=Alter Titel\r\n"
                                                "PRFILE=PLKURZ.DAT\r\nVersion=V1.1\r\n" +
                                                    section("FDXD000") + section("FDXD001") + third);
  Start();
  ui::TestFrontEnd().ExpectMsgBox("unvollständig");  // the window's notice of the damaged list
  VYQTD& w = OpenWindow(project);
  ui::TestFrontEnd().ExpectMsgBox("Keine Position");
  ui::TestFrontEnd().ExpectModal("frmPrDat", [](ui::Form& f) { ui::user::Click(static_cast<frmPrDat&>(f).Command2); });
  ui::user::Click(w.Command1[0]);
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  EXPECT_NE(prompt.find("Keine Position wurde mit der Preisliste \"Gekuerzte Preise\" (PLKURZ.DAT) neu bepreist."),
            std::string::npos)
      << prompt;
  EXPECT_EQ(prompt.find("wurden mit der Preisliste"), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("keinen Preis"), std::string::npos) << prompt;
  for (const char* number : {"01.003", "01.005", "01.015"}) {
    EXPECT_NE(prompt.find(std::string("\r\n") + number + " (FDXDIM)"), std::string::npos) << number << "\n" << prompt;
    EXPECT_EQ(prompt.find(number), prompt.rfind(number)) << number << "\n" << prompt;
  }
  EXPECT_EQ(Read("FDXD000", "Prei1", project), "485.00");
  EXPECT_EQ(Read("FDXD001", "Prei1", project), "56.00");
}

// A re-pricing for a list's new title whose only program ends without an
// answer re-priced nothing: the box says why, and never that the
// positions were re-priced.
TEST_F(RepricingTest, ATitleChangeWhoseProgramFailsSaysNothingWasRepriced) {
  Program("SNXDIM", "", 0, "exit 3\n");
  ProgramList({".\\SNXDIM.EXE,Schalldämpfer"});
  Start();
  const std::string project =
      ProjectFile("Meine Projekte/Projekt T.VYD", "PREISLI=Alter Titel\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1",
                  "[SNXD000]\r\nPosition=01.001^N\r\nBEST=S\r\nPrei1=1.00\r\nPreis=1.00\r\n");
  VYQTD& w = OpenWindow(project);
  ui::TestFrontEnd().ExpectMsgBox("nicht neu bepreist");
  ui::TestFrontEnd().ExpectModal("frmPrDat", [](ui::Form& f) { ui::user::Click(static_cast<frmPrDat&>(f).Command2); });
  ui::user::Click(w.Command1[0]);
  ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
  const std::string prompt = ui::TestFrontEnd().Shown().back().prompt;
  EXPECT_EQ(prompt.find("Die Positionen wurden mit der Preisliste"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("Keine Position wurde mit der Preisliste"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("\r\nSNXDIM: endete mit dem Fehlercode 3"), std::string::npos) << prompt;
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

// The dialog refuses a list cut short, naming where it breaks off, and
// stays open for another choice; nothing is written or started.
TEST_F(RepricingTest, TheDialogRefusesAListCutShortAndStaysOpen) {
  ProgramList({".\\ARX_DIM.EXE,Luftdurchlässe"});
  std::string cut = ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/PLSAMPLE.DAT");
  const size_t title = cut.find("TITEL=");
  cut.replace(title, cut.find("\r\n", title) - title, "TITEL=Gekuerzte Preise");
  cut.resize(cut.find("600=118", cut.find("[QRW]")) + 7);  // "600=118" and no line break
  dir.Write("prog/PLKURZ.DAT", cut);
  Start();
  const std::string project = SampleProject("Meine Projekte/Projekt A.VYD");
  VYQTD& w = OpenWindow(project);
  const std::string before = ostest::ReadBytes(project);
  ui::Clipboard().SetText("vorher");
  ui::TestFrontEnd().ExpectModal("frmPrDat", [&](ui::Form& f) {
    auto& d = static_cast<frmPrDat&>(f);
    for (int i = 0; i < d.Combo1.ListCount(); ++i)
      if (d.Combo1.List(i) == "Gekuerzte Preise") ui::user::SelectItem(d.Combo1, i);
    ui::TestFrontEnd().ExpectMsgBox("Die Preisliste \"PLKURZ.DAT\" ist unvollständig: sie bricht mitten in [QRW] 600 ab");
    ui::user::Click(d.Command1);
    EXPECT_TRUE(d.Visible()) << "the dialog stays open";
    EXPECT_TRUE(d.Command1.Enabled());
    ui::user::Click(d.Command2);
  });
  ui::user::Click(w.Command1[0]);
  EXPECT_EQ(ostest::ReadBytes(project), before);
  EXPECT_EQ(ui::Clipboard().GetText(), "vorher") << "a program was started";
}

// Opening a project whose list is damaged or cut short says so, and why,
// instead of the notice that the project uses another list.
TEST_F(RepricingTest, OpeningAProjectWithADamagedListSaysWhatIsWrongWithIt) {
  std::string sample = ostest::ReadBytes(std::string(SUITE_DATA_DIR) + "/PLSAMPLE.DAT");
  dir.Write("prog/PLKURZ.DAT", sample.substr(0, sample.find("600=118", sample.find("[QRW]")) + 7));
  dir.Write("prog/PLFAKTOR.DAT", vb::Replace(sample, "FAKTOR=100", "FAKTOR=0"));
  Start();
  const struct {
    const char* file;
    const char* says;
  } cases[] = {
      {"PLKURZ.DAT", "Die Preisliste \"PLKURZ.DAT\" ist unvollständig: sie bricht mitten in [QRW] 600 ab"},
      {"PLFAKTOR.DAT", "Die Preisliste \"PLFAKTOR.DAT\" ist beschädigt: der Preisfaktor FAKTOR \"0\""},
  };
  for (const auto& c : cases) {
    const std::string project = ProjectFile(std::string("p/") + c.file + ".VYD",
                                            std::string("PREISLI=Muster\r\nPRFILE=") + c.file + "\r\nVersion=V1.1");
    ui::TestFrontEnd().ExpectMsgBox(c.says);
    VYQTD& w = OpenWindow(project);
    ASSERT_FALSE(ui::TestFrontEnd().Shown().empty());
    const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
    EXPECT_EQ(box.prompt.find("andere Preisliste"), std::string::npos) << box.prompt;
    EXPECT_EQ(box.owner, w.hWnd());
  }
}

TEST_F(RepricingTest, NothingToStartLeavesTheClipboardAlone) {
  const std::string lists[] = {
      "[ProgParts]\r\nNum=0\r\n",
      "[ProgParts]\r\nNum=2\r\nPart2=.\\FEHLT.EXE,f\r\n",  // a missing key, a missing file
  };
  for (const std::string& list : lists) {
    Master("[GLOBAL]\r\nLANGUAGE=de\r\n" + list);
    Start();
    RepriceProject = dir.Write("leer.VYD", "[ABOUT]\r\nPRFILE=PLSAMPLE.DAT\r\n");
    ui::Clipboard().SetText("vorher");
    RunPriceUpdate();
    EXPECT_EQ(ui::Clipboard().GetText(), "vorher") << list;
    Quit();
  }
}

}  // namespace
