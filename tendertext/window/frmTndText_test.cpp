// The window of the tender text tool, worked as a person works it: the
// filter typed into its field, the buttons clicked, the save dialog
// answered from the script; the printed list read back from the printer's
// recording and the text list compared with a golden file.
#include "tendertext/window/frmTndText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/clipboard.h"
#include "platform/codec.h"
#include "platform/faultyfs.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/printer_testutil.h"
#include "platform/scripted_frontend.h"
#include "platform/vbstring.h"
#include "foundation/modPosSort.h"
#include "tendertext/core/modTextList.h"
#include "testsupport/testutil.h"

namespace {

using testsupport::TempDir;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the window says after every output of the fixture project, whose
// position 02.004 is of a type the templates do not know.
const std::string kWithoutTemplate =
    "\r\nohne Ausschreibungstext (Typ ohne Vorlage): 02.004";

std::string Names(const std::vector<const ui::Control*>& controls) {
  std::string s;
  for (const ui::Control* c : controls) s += c->Name() + " ";
  return s;
}

class TndWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder holds the shipped language file, templates and
    // the master settings file.
    os::SetAppForTesting(SUITE_DATA_DIR, "TNDTEXT");
    InstallTenderTextProgram();
    project = dir / "Halle.VYD";
    std::filesystem::copy_file(TESTDATA_DIR "/MIXED.VYD", project);
    gfx::SetQueuesForTesting({}, "");
    gfx::SetPdfFolder(dir.Mkdir("pdf"));
  }
  void TearDown() override {
    SetTextListObserverForTesting(nullptr);
    gfx::SetPdfFolder("");
    os::SetAppForTesting("", "");
    SetCurrentProgram(SuiteProgram::Louvre);
    gSortPositions = true;
    PosFilter.clear();
  }

  frmTndText& Open() {
    EXPECT_TRUE(TndStart("-vy " + project));
    frmTndText& w = ui::Default<frmTndText>();
    w.Show();
    return w;
  }

  ui::ScriptedFrontEnd& fe = ui::TestFrontEnd();
  TempDir dir{"tndtext"};
  std::string project;
};

TEST_F(TndWindow, LoadsTranslatedWithTheProjectInItsCaption) {
  frmTndText& w = Open();
  EXPECT_EQ(w.Projekt, project);
  EXPECT_EQ(w.Caption(), "Ausschreibungstexte [" + project + "]");
  EXPECT_EQ(w.Command5.Caption(), "&Textliste");
  EXPECT_EQ(w.txtfilter.ToolTipText(), "Positionen oder Bereiche, z. B. 01.001-01.005,02.003");
  EXPECT_EQ(w.Check1.Value(), ui::vbChecked);
  EXPECT_TRUE(gSortPositions);
  ui::user::Click(w.Check1);
  EXPECT_FALSE(gSortPositions);
}

// A start the tool does not understand, or a project that is not there,
// is answered on standard error as the dimensioning programs answer it,
// with their exit codes, and opens no window.
TEST_F(TndWindow, AStartWithoutAnExistingProjectSaysWhatItAcceptsOrWhatIsMissing) {
  struct Case {
    std::string arguments;
    std::string said;
    int exitCode;
  } cases[] = {
      {project, ": not understood", 0},
      {"", "started without a project", 0},
      {"-vy ", ": project file not found", 0},
      {"-vy " + (dir / "FEHLT.VYD"), "FEHLT.VYD: project file not found", 0},
      {"-pu " + (dir / "FEHLT.VYD"), "FEHLT.VYD: project file not found", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    int exitCode = -1;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(TndStart(c.arguments, exitCode));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("TNDTEXT"), std::string::npos) << err;
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    if (c.said.find("not found") == std::string::npos) {
      EXPECT_NE(err.find("TNDTEXT -vy <project file>"), std::string::npos) << err;
    }
    EXPECT_EQ(exitCode, c.exitCode);
    EXPECT_EQ(ui::LoadedDefault<frmTndText>(), nullptr);
  }
}

TEST_F(TndWindow, TheShippedCaptionsFitAndNoControlsOverlap) {
  frmTndText& w = Open();
  EXPECT_EQ(Names(ui::CutCaptions(w)), "");
  EXPECT_TRUE(ui::OverlappingControls(w).empty());
}

// The tool reads its texts with room for 127 characters: a longer text
// would come out cut.
TEST_F(TndWindow, EveryShippedTextFitsTheRoomItIsReadWith) {
  const std::string lng = codec::Cp1252ToUtf8(Bytes(SUITE_DATA_DIR "/TNDTEXT.LNG"));
  std::istringstream lines(lng);
  std::string line;
  int texts = 0;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    ++texts;
    EXPECT_LE(vb::Len(line.substr(eq + 1)), 127) << line;
  }
  EXPECT_GT(texts, 0);
}

TEST_F(TndWindow, TheFilterFieldTakesOnlyWhatItsSyntaxNeeds) {
  frmTndText& w = Open();
  ui::user::Focus(w.txtfilter);
  ui::user::Type(w.txtfilter, "1..2");
  EXPECT_EQ(w.txtfilter.Text(), "1.2");
  EXPECT_EQ(fe.Beeps(), 1);
  ui::user::Type(w.txtfilter, "-,,x");
  EXPECT_EQ(w.txtfilter.Text(), "1.2-,x");
  // A blank separates as a comma does; other signs are refused.
  ui::user::Type(w.txtfilter, " ;/");
  EXPECT_EQ(w.txtfilter.Text(), "1.2-,x ");
  EXPECT_EQ(fe.Beeps(), 4);
  w.txtfilter.SetText("");
  ui::user::Type(w.txtfilter, "1.-2");
  EXPECT_EQ(w.txtfilter.Text(), "1.-2");
}

TEST_F(TndWindow, StartsOtherThanWithAProjectAnswerTheRepricingHandshake) {
  ui::Clipboard().SetText("*");
  int exitCode = -1;
  EXPECT_FALSE(TndStart("-pu " + project, exitCode));
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
  ui::Clipboard().SetText("Notiz");
  EXPECT_FALSE(TndStart(""));
  EXPECT_EQ(ui::Clipboard().GetText(), "Notiz");
  EXPECT_EQ(ui::LoadedDefault<frmTndText>(), nullptr);
}

// The text list of the fixture: every program's position sorted by number,
// an alternative and a contingency position with their kind lines, the free
// text before the DATANORM text, and the second of two positions with the
// same text number in a row with short text and "as before".
TEST_F(TndWindow, TheTextListButtonWritesTheGoldenList) {
  frmTndText& w = Open();
  const std::string out = dir / "Halle.TXT";
  fe.ExpectSaveDialog(out);
  ui::user::Click(w.Command5);
  ASSERT_EQ(fe.FileDialogs().size(), 1u);
  EXPECT_EQ(fe.FileDialogs()[0].fileName, dir / "Halle.TXT");
  EXPECT_EQ(fe.FileDialogs()[0].filter, "Textdatei (*.TXT)|*.TXT");
  EXPECT_TRUE(w.Command5.Enabled());
  EXPECT_EQ(w.OutputPath, out);
  EXPECT_EQ(Bytes(out), Bytes(TESTDATA_DIR "/MIXED.expected.TXT"));
  // The window names the file written, its folder and name on lines of
  // their own, and the position without tender text.
  EXPECT_EQ(w.lblStatus.Caption(), "Geschrieben:\r\n" + dir.path() + "/\r\nHalle.TXT" + kWithoutTemplate);
}

TEST_F(TndWindow, TheNoteOfAWrittenFileHasRoomForFourLinesInsideTheWindow) {
  frmTndText& w = Open();
  EXPECT_GE(w.lblStatus.Height(), 4 * w.TextHeight());
  EXPECT_LE(w.lblStatus.Top() + w.lblStatus.Height(), w.Frame1.Height() - 60);
  EXPECT_LE(w.Frame1.Top() + w.Frame1.Height(), w.ScaleHeight());
}

TEST_F(TndWindow, TheFilterChoosesThePositionsOfTheList) {
  frmTndText& w = Open();
  const std::string out = dir / "Teil.TXT";
  ui::user::Focus(w.txtfilter);
  ui::user::Type(w.txtfilter, "01.002-01.003,02.004");
  fe.ExpectSaveDialog(out);
  ui::user::Click(w.Command5);
  const std::string text = codec::Cp1252ToUtf8(Bytes(out));
  EXPECT_NE(text.find("01.002\t2\t"), std::string::npos);
  EXPECT_NE(text.find("01.003\t1\t"), std::string::npos);
  EXPECT_NE(text.find("02.004\t1\t"), std::string::npos);
  EXPECT_EQ(text.find("01.001\t"), std::string::npos);
  EXPECT_EQ(text.find("02.002\t"), std::string::npos);
}

// A blank typed between two numbers separates them as a comma does.
TEST_F(TndWindow, ABlankInTheFilterSeparatesLikeAComma) {
  frmTndText& w = Open();
  const std::string out = dir / "Zwei.TXT";
  ui::user::Focus(w.txtfilter);
  ui::user::Type(w.txtfilter, "01.002 02.004");
  EXPECT_EQ(w.txtfilter.Text(), "01.002 02.004");
  fe.ExpectSaveDialog(out);
  ui::user::Click(w.Command5);
  const std::string text = codec::Cp1252ToUtf8(Bytes(out));
  EXPECT_NE(text.find("01.002\t2\t"), std::string::npos) << text;
  EXPECT_NE(text.find("02.004\t1\t"), std::string::npos) << text;
  EXPECT_EQ(text.find("01.003\t"), std::string::npos) << text;
}

// A filter entry that is no position number, or a range whose start lies
// behind its end, is named; no output is made, no file dialog opens.
TEST_F(TndWindow, AFilterEntryThatIsNoNumberOrAReversedRangeIsNamedAndNothingIsMade) {
  frmTndText& w = Open();
  ui::user::Focus(w.txtfilter);
  ui::user::Type(w.txtfilter, "02.004-01.002");
  for (ui::CommandButton* b : {&w.Command1, &w.Command2, &w.Command3, &w.Command4, &w.Command5, &w.Command6}) {
    SCOPED_TRACE(b->Name());
    fe.ExpectMsgBox("hinter seinem Ende: 02.004-01.002");
    ui::user::Click(*b);
    EXPECT_TRUE(fe.FileDialogs().empty());
    EXPECT_TRUE(b->Enabled());
  }
  w.txtfilter.SetText("");
  ui::user::Type(w.txtfilter, "01.002,1.-,-2.");
  fe.ExpectMsgBox("keine Positionsnummer ist: \"1.-\", \"-2.\"");
  ui::user::Click(w.Command5);
  EXPECT_TRUE(fe.FileDialogs().empty());
}

// Twelve positions of a type the templates do not know: every output
// names the first ten and counts the others, on one line of the status.
TEST_F(TndWindow, EveryOutputNamesThePositionsWithoutTemplate) {
  std::string body = "[ABOUT]\r\nPRO-NR=1\r\n";
  for (int i = 1; i <= 12; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    body += "[ARX0" + n + "]\r\nPosition=01.0" + n + "^N\r\nAnzahl=1\r\nPreis=10\r\nBEST=ZZQ9-" + n + "\r\n";
  }
  std::ofstream(project, std::ios::binary) << body;
  frmTndText& w = Open();
  const std::string named =
      "\r\nohne Ausschreibungstext (Typ ohne Vorlage): 01.001, 01.002, 01.003, 01.004, 01.005, 01.006, 01.007, "
      "01.008, 01.009, 01.010 und 2 weitere";
  for (ui::CommandButton* b : {&w.Command3, &w.Command6, &w.Command5}) {
    SCOPED_TRACE(b->Name());
    fe.ExpectSaveDialog(dir / ("OUT" + b->Name()));
    ui::user::Click(*b);
    EXPECT_NE(w.lblStatus.Caption().find(named), std::string::npos) << w.lblStatus.Caption();
  }
  ui::user::Click(w.Command4);
  EXPECT_NE(w.lblStatus.Caption().find(named), std::string::npos) << w.lblStatus.Caption();
}

// Entries of letters alone ("xyz", "abc") name no position of the project:
// each is named, beside a number that is one or alone, as the reversed
// range is, not read as a filter that lets nothing through.
TEST_F(TndWindow, AFilterEntryOfLettersIsNamedBesideANumberAndAlone) {
  frmTndText& w = Open();
  const struct {
    const char* typed;
    const char* named;
  } cases[] = {{"01.002,xyz", "keine Positionsnummer ist: \"xyz\""},
               {"abc", "keine Positionsnummer ist: \"abc\""},
               {"01.001-xyz", "keine Positionsnummer ist: \"01.001-xyz\""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    w.txtfilter.SetText("");
    ui::user::Focus(w.txtfilter);
    ui::user::Type(w.txtfilter, c.typed);
    fe.ExpectMsgBox(c.named);
    ui::user::Click(w.Command4);
    EXPECT_TRUE(fe.FileDialogs().empty());
    ASSERT_FALSE(fe.Shown().empty());
    EXPECT_EQ(fe.Shown().back().prompt.find("keine Positionen"), std::string::npos);
  }
}

// A project without positions: every output says so the same way, opens
// no file dialog and writes nothing.
TEST_F(TndWindow, AnEmptyProjectGivesNoOutputAndEveryButtonSaysSo) {
  project = dir / "Leer.VYD";
  std::ofstream(project, std::ios::binary) << "[ABOUT]\r\nPRO-NR=1\r\n";
  frmTndText& w = Open();
  for (ui::CommandButton* b : {&w.Command1, &w.Command2, &w.Command3, &w.Command4, &w.Command5, &w.Command6}) {
    SCOPED_TRACE(b->Name());
    fe.ExpectMsgBox(LngText("txtNoPos").substr(0, 40));
    ui::user::Click(*b);
    EXPECT_TRUE(fe.FileDialogs().empty());
    EXPECT_EQ(w.lblStatus.Caption(), "");
    EXPECT_TRUE(b->Enabled());
  }
  size_t files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 2u) << "the project and the fixture copy, nothing written";
}

TEST_F(TndWindow, ACancelledSaveDialogWritesNothingAndSaysNothing) {
  frmTndText& w = Open();
  fe.ExpectSaveDialog(std::nullopt);
  ui::user::Click(w.Command5);
  EXPECT_TRUE(w.Command5.Enabled());
  EXPECT_EQ(Bytes(dir / "Halle.TXT"), "<missing>");
  EXPECT_TRUE(fe.Shown().empty());
}

// A write that fails half-way leaves the file that was there, no temporary
// file beside it, and tells the reason and the file.
TEST_F(TndWindow, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  frmTndText& w = Open();
  const std::string out = dir / "Halle.TXT";
  std::ofstream(out, std::ios::binary) << "old list";
  fsys::FaultyFs faulty;
  faulty.FailAt(fsys::Step::Write, 2, 61);
  fsys::SetCurrent(&faulty);
  fe.ExpectSaveDialog(out);
  fe.ExpectMsgBox("Beim schreiben trat ein Fehler auf...");
  ui::user::Click(w.Command5);
  fsys::SetCurrent(nullptr);
  ASSERT_EQ(fe.Shown().size(), 1u);
  EXPECT_NE(fe.Shown()[0].prompt.find(out), std::string::npos);
  EXPECT_NE(fe.Shown()[0].prompt.find(vb::ErrorText(61)), std::string::npos) << fe.Shown()[0].prompt;
  EXPECT_EQ(fe.Shown()[0].title, "Information");
  EXPECT_EQ(Bytes(out), "old list");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Halle.TXT", "Halle.VYD", "pdf"}));
  EXPECT_TRUE(w.Command5.Enabled());
}

// The printed list, read back from the printer's recording.
TEST_F(TndWindow, ThePrintButtonPrintsTheTenderList) {
  frmTndText& w = Open();
  std::vector<gfx::PrintedPage> pages;
  SetTextListObserverForTesting([&](const std::vector<gfx::PrintedPage>& p) { pages = p; });
  ui::user::Click(w.Command4);
  ASSERT_EQ(pages.size(), 1u);
  const double cell = printtest::CellWidth(pages[0], 10);
  ASSERT_GT(cell, 0);
  const std::vector<std::string> lines = printtest::Lines(pages[0], cell);
  const auto has = [&](const std::string& part) {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("     Projekt: 2026-17 Neubau Lagerhalle Süd"));
  EXPECT_TRUE(has("          LV: 3       Lüftung"));
  EXPECT_TRUE(has("     01.001 12 Deckenluftdurchlass Typ XBQ0"));
  EXPECT_TRUE(has("-- Alternativposition --"));
  EXPECT_TRUE(has("--- Eventualposition ---"));
  EXPECT_TRUE(has("Anschluss seitlich."));
  EXPECT_TRUE(has("Wetterschutzgitter QW wie vorbeschrieben"));
  EXPECT_TRUE(has("Decken, Feuer-"));  // a hyphenation mark of the template
  EXPECT_TRUE(has("               widerstand 90 Minuten"));
  EXPECT_TRUE(has("-1-"));
  if (::testing::Test::HasFailure())
    for (const std::string& l : lines) std::printf("|%s|\n", l.c_str());
  EXPECT_TRUE(w.Command4.Enabled());
  EXPECT_NE(LastTextListPdf(), "");
  ASSERT_TRUE(std::filesystem::exists(LastTextListPdf()));
  // The file says what it holds, beside the program's name.
  EXPECT_EQ(std::filesystem::path(LastTextListPdf()).filename().string().rfind("TNDTEXT-Ausschreibungstexte-", 0), 0u)
      << LastTextListPdf();
  // The window says where the list went.
  const std::filesystem::path pdf(LastTextListPdf());
  EXPECT_EQ(w.lblStatus.Caption(), "Die Ausschreibungstexte sind als PDF gedruckt:\r\n" +
                                       pdf.parent_path().string() + "/\r\n" + pdf.filename().string() +
                                       kWithoutTemplate);
  EXPECT_TRUE(w.lblStatus.Visible());
  EXPECT_EQ(Names(ui::CutCaptions(w)), "");
  // The PDF reads as the list where the poppler tools are installed.
  if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
    const std::string txt = dir / "list.txt";
    ASSERT_EQ(std::system(("pdftotext -layout '" + LastTextListPdf() + "' '" + txt + "'").c_str()), 0);
    const std::string text = Bytes(txt);
    EXPECT_NE(text.find("-- Alternativposition --"), std::string::npos);
    EXPECT_NE(text.find("Wetterschutzgitter QW wie vorbeschrieben"), std::string::npos);
    EXPECT_NE(text.find("Projekt:"), std::string::npos);
  }
}

// The number column is as wide as the numbers shown, a blank between it
// and the quantity, also for numbers without a kind letter; a project
// without positions says so and prints nothing.
TEST_F(TndWindow, ThePrintedListShowsEveryNumberAndSaysWhenThereIsNone) {
  std::vector<gfx::PrintedPage> pages;
  SetTextListObserverForTesting([&](const std::vector<gfx::PrintedPage>& p) { pages = p; });
  project = dir / "Plain.VYD";
  std::ofstream(project, std::ios::binary) << "[ABOUT]\r\nPRO-NR=1\r\n[ARX000]\r\nPosition=01.001\r\nAnzahl=4\r\n"
                                              "BEST=XBQ0-400-400\r\n[ARX001]\r\nPosition=01.002\r\nAnzahl=12\r\n"
                                              "BEST=XBQ0-400-400\r\n";
  frmTndText& w = Open();
  ui::user::Click(w.Command4);
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> lines = printtest::Lines(pages[0], printtest::CellWidth(pages[0], 10));
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  EXPECT_NE(all.find("\n     01.001  4 "), std::string::npos) << all;
  EXPECT_NE(all.find("\n     01.002 12 "), std::string::npos) << all;
  EXPECT_EQ(all.find("#"), std::string::npos) << all;
  ui::Unload(w);

  pages.clear();
  project = dir / "Empty.VYD";
  std::ofstream(project, std::ios::binary) << "[ABOUT]\r\nPRO-NR=1\r\n";
  frmTndText& e = Open();
  fe.ExpectMsgBox("keine Positionen");
  ui::user::Click(e.Command4);
  EXPECT_TRUE(pages.empty());
  EXPECT_EQ(e.lblStatus.Caption(), "");
  EXPECT_TRUE(e.Command4.Enabled());
}

// A job the printer cannot finish (here: the PDF printer's folder is not
// there) shows the print error box and is dropped; the button is on again.
TEST_F(TndWindow, APrinterErrorShowsThePrintErrorAndDropsTheJob) {
  frmTndText& w = Open();
  gfx::SetPdfFolder(dir / "no/such/folder");
  std::ofstream(dir / "no", std::ios::binary) << "a file, not a folder";
  fe.ExpectMsgBox("Beim Drucken ist ein Fehler aufgetreten");
  w.lblStatus.SetCaption("Die Ausschreibungstexte sind als PDF gedruckt:\r\n/earlier.pdf");
  ui::user::Click(w.Command4);
  ASSERT_EQ(fe.Shown().size(), 1u);
  EXPECT_EQ(fe.Shown()[0].title, "Warnung");
  EXPECT_EQ(LastTextListPdf(), "");
  // No word of an earlier list is left to be taken for this one.
  EXPECT_EQ(w.lblStatus.Caption(), "");
  EXPECT_FALSE(gfx::CurrentPrinter().JobStarted());
  EXPECT_TRUE(w.Command4.Enabled());
}

// The exchange-file buttons: their dialogs propose the usual names (the
// two DATANORM files, of one name, each in a folder of its own; GAEB 2000
// as .P81), the DATANORM buttons tell when another name was chosen and
// write it anyway, and the window names the file written.
TEST_F(TndWindow, TheExchangeButtonsProposeTheirFilesAndWriteThem) {
  frmTndText& w = Open();
  struct Case {
    ui::CommandButton* button;
    std::string proposed, filter, chosen, start;
  } cases[] = {
      {&w.Command1, dir / "DATANORM4/DATANORM.001", "Datanorm 4 (DATANORM.001)|DATANORM.001",
       dir / "DATANORM4/DATANORM.001", "V "},
      {&w.Command2, dir / "DATANORM5/DATANORM.001", "Datanorm 5 (DATANORM.001)|DATANORM.001", dir / "D5.TXT",
       "V;050;A;"},
      {&w.Command3, dir / "Halle.D84", "GAEB-Datei (*.D84)|*.D84", dir / "Halle.D84", "00"},
      {&w.Command6, dir / "Halle.P81", "GAEB-Datei (*.P81)|*.P81", dir / "G2000.P81", "#begin[GAEB]"},
  };
  size_t dialogs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    fe.ExpectSaveDialog(c.chosen);
    const bool notice = c.chosen == dir / "D5.TXT";
    if (notice) fe.ExpectMsgBox("DATANORM.001");
    ui::user::Click(*c.button);
    ASSERT_EQ(fe.FileDialogs().size(), ++dialogs);
    EXPECT_EQ(fe.FileDialogs().back().fileName, c.proposed);
    EXPECT_EQ(fe.FileDialogs().back().filter, c.filter);
    EXPECT_EQ(Bytes(c.chosen).rfind(c.start, 0), 0u);
    EXPECT_TRUE(c.button->Enabled());
    const std::string name = c.chosen.substr(c.chosen.rfind('/') + 1);
    const std::string folder = c.chosen.substr(0, c.chosen.rfind('/') + 1);
    // The DATANORM files also name the position that became no article
    // (a type the templates do not know) and the currency the project's
    // missing price list did not give; the GAEB files the alternative
    // written without a base, GAEB DA 1990 also the currency.
    const bool datanorm = c.button == &w.Command1 || c.button == &w.Command2;
    const bool gaeb90 = c.button == &w.Command3;
    EXPECT_EQ(w.lblStatus.Caption(),
              "Geschrieben:\r\n" + folder + "\r\n" + name +
                  (datanorm ? "\r\nohne Artikel (keine Vorlage für Text-, Artikel- oder Maßtextnummer): 02.004"
                              "\r\nDie Preisliste nennt keine Währung: EUR geschrieben"
                            : kWithoutTemplate + "\r\nAlternative ohne Grundposition: 01.002") +
                  (gaeb90 ? "\r\nDie Preisliste nennt keine Währung: EUR geschrieben" : ""));
  }
  ASSERT_EQ(fe.Shown().size(), 1u);
  EXPECT_EQ(fe.Shown()[0].title, "Information");
}

// What the files could not hold as the project has it is told below the
// file's name: the fire damper alternative 01.002, which no fire damper
// stands in front of, is written without a base; the project names no
// price list, so the GAEB DA 1990 currency record and the DATANORM header
// give EUR.
TEST_F(TndWindow, TheExchangeButtonsSayWhatTheFilesCouldNotHold) {
  frmTndText& w = Open();
  fe.ExpectSaveDialog(dir / "Halle.D84");
  ui::user::Click(w.Command3);
  EXPECT_EQ(w.lblStatus.Caption(),
            "Geschrieben:\r\n" + dir.path() + "/\r\nHalle.D84" + kWithoutTemplate +
                "\r\nAlternative ohne Grundposition: 01.002\r\nDie Preisliste nennt keine W\xC3\xA4hrung: EUR geschrieben");
  fe.ExpectSaveDialog(dir / "DATANORM5/DATANORM.001");
  ui::user::Click(w.Command2);
  EXPECT_NE(w.lblStatus.Caption().find("\r\nDie Preisliste nennt keine W\xC3\xA4hrung: EUR geschrieben"), std::string::npos)
      << w.lblStatus.Caption();
}

// A project whose price list the programs refuse: the buttons whose files
// name the list's currency or price kind (DATANORM 4 and 5, GAEB DA 1990)
// name the list and its fault before any dialog and write nothing; GAEB
// 2000, which reads no list, is written.
TEST_F(TndWindow, ADamagedPriceListIsNamedAndTheFilesThatReadItAreNotWritten) {
  const std::string prog = dir.Mkdir("prog");
  for (const char* name : {"TNDTEXT.LNG", "TNDTEXT.INI", "VTM_DIM.INI"})
    std::filesystem::copy_file(std::string(SUITE_DATA_DIR "/") + name, prog + "/" + name);
  os::SetAppForTesting(prog, "TNDTEXT");
  const std::string mixed = Bytes(project);
  const std::string head = "[GLOBAL]\r\nTITEL=Liste\r\nEINHEIT=EUR\r\n";
  const std::string damaged = "Die Preisliste \"BAD.DAT\" ist beschädigt: ";
  const struct {
    std::string list, says;
  } cases[] = {
      {head + "FAKTOR=0\r\n", damaged + "der Preisfaktor FAKTOR \"0\" ist keine Zahl von 1 bis 100000."},
      {head + "FAKTOR=hundert\r\n", damaged + "der Preisfaktor FAKTOR \"hundert\" ist keine Zahl von 1 bis 100000."},
      {head + "FAKTOR=-100\r\n", damaged + "der Preisfaktor FAKTOR \"-100\" ist keine Zahl von 1 bis 100000."},
      {head + "FAKTOR=100\r\nDECIMALS=50\r\n",
       damaged + "die Nachkommastellen DECIMALS \"50\" sind keine ganze Zahl von 0 bis 4."},
      {head + "FAKTOR=100\r\nDECIMALS=99999\r\n",
       damaged + "die Nachkommastellen DECIMALS \"99999\" sind keine ganze Zahl von 0 bis 4."},
      {head, damaged + "ihr fehlt der Preisfaktor FAKTOR."},
      {"[XBQ0]\r\n400=100\r\n", "Die Preisliste \"BAD.DAT\" ist keine Preisliste (ihr fehlt der Abschnitt [GLOBAL])."},
  };
  frmTndText& w = Open();
  size_t boxes = 0;
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    // Each case a list of its own, named by the project.
    const std::string name = "BAD" + std::to_string(++n) + ".DAT";
    std::ofstream(prog + "/" + name, std::ios::binary) << c.list;
    std::string bytes = mixed;
    bytes.insert(bytes.find("\r\n") + 2, "PRFILE=" + name + "\r\n");
    std::ofstream(project, std::ios::binary) << bytes;
    const std::string says = vb::Replace(c.says, "BAD.DAT", name);
    for (ui::CommandButton* b : {&w.Command1, &w.Command2, &w.Command3}) {
      fe.ExpectMsgBox(says);
      ui::user::Click(*b);
      ASSERT_EQ(fe.Shown().size(), ++boxes);
      EXPECT_EQ(fe.Shown().back().prompt, says + "\r\n\r\nEs wird nichts geschrieben.");
      EXPECT_TRUE(fe.FileDialogs().empty());
      EXPECT_EQ(w.lblStatus.Caption(), "");
      EXPECT_TRUE(b->Enabled());
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Halle.VYD", "pdf", "prog"}));
  }
  fe.ExpectSaveDialog(dir / "Halle.P81");
  ui::user::Click(w.Command6);
  EXPECT_EQ(Bytes(dir / "Halle.P81").rfind("#begin[GAEB]", 0), 0u);
}

TEST_F(TndWindow, AFailedExchangeFileKeepsTheEarlierOneAndSaysWhy) {
  frmTndText& w = Open();
  const std::string out = dir / "Halle.D81";
  std::ofstream(out, std::ios::binary) << "earlier";
  fsys::FaultyFs faulty;
  faulty.FailAt(fsys::Step::Write, 3, 61);
  fsys::SetCurrent(&faulty);
  fe.ExpectSaveDialog(out);
  fe.ExpectMsgBox("Beim schreiben trat ein Fehler auf...");
  ui::user::Click(w.Command3);
  fsys::SetCurrent(nullptr);
  ASSERT_EQ(fe.Shown().size(), 1u);
  EXPECT_NE(fe.Shown()[0].prompt.find(out), std::string::npos);
  EXPECT_EQ(Bytes(out), "earlier");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Halle.D81", "Halle.VYD", "pdf"}));
  EXPECT_TRUE(w.Command3.Enabled());
}

TEST_F(TndWindow, ACancelledExchangeDialogSaysNothing) {
  frmTndText& w = Open();
  for (ui::CommandButton* b : {&w.Command1, &w.Command2, &w.Command3, &w.Command6}) {
    fe.ExpectSaveDialog(std::nullopt);
    ui::user::Click(*b);
    EXPECT_TRUE(b->Enabled());
  }
  EXPECT_TRUE(fe.Shown().empty());
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Halle.VYD", "pdf"}));
}

}  // namespace
