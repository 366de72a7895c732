// tnd_mainjob: the tender text tool's main job without a person. It copies
// the demo project into a fresh folder, starts the program TNDTEXT -vy on
// it in its own process (its window holds it until it is asked to close),
// and works TNDTEXT's window as a user would: the start on the project,
// then every output button with its save dialog answered: the GAEB DA 1990
// (.D81) and GAEB 2000 (.P81) bills of quantities, the DATANORM 4 and
// DATANORM 5 article files (each in a folder of its own, as both keep the
// usual name DATANORM.001), the tab-separated text list, and
// the printed tender list as PDF. Each file is read back by the checks a
// receiving program would make and compared with the project's positions,
// totals and names; the PDF's text must list every position. The free text
// of every position must be in the GAEB files, the text list and the PDF
// (the DATANORM files carry article texts only). It tells what it did and
// where its files are; exit code 0 when every step did what it should.
// Last, the launcher's re-pricing start of TNDTEXT, which only answers the
// hand-shake.
//
//   tnd_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --project   work on this project instead of a fresh copy of the
//                   demo project
//       --snapshot  draw the window with Qt's offscreen platform and write
//                   it as PNG after its start
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/MainJob.h"
#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "foundation/mainjob/MainJobRun.h"
#include "platform/clipboard.h"
#include "platform/codec.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/vbstring.h"
#include "tendertext/core/ExchangeCheck.h"
#include "tendertext/core/modTemplate.h"
#include "tendertext/window/frmTndText.h"

namespace {

namespace fs = std::filesystem;
using exchange_check::FileReport;
using exchange_check::ProjectExpectation;

// The person at the window: as every job's, and what each save dialog
// proposed is kept.
class Person : public JobPerson {
 public:
  using JobPerson::JobPerson;
  std::string proposed;
  ui::FileDialogAnswer FileDialog(const ui::FileDialogRequest& request) override {
    proposed = request.fileName;
    return JobPerson::FileDialog(request);
  }
};

// A button's caption without its access key mark.
std::string Caption(const ui::CommandButton& b) { return vb::Replace(b.Caption(), "&", ""); }

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A position of the project as the lists show it, with its free text.
struct Position {
  std::string number, kind, quantity, text;
};

// The sections with a position number, in the order of the lists.
std::vector<Position> PositionsOf(const std::string& project) {
  std::vector<Position> out;
  for (const std::string& s : SectionsOfList(ExportSections(project))) {
    const std::string value = ProfileGetValue(s, "Position", "", 32, project);
    const int caret = vb::InStr(value, "^");
    if (value.empty()) continue;
    out.push_back({caret ? vb::Left(value, caret - 1) : value, caret ? vb::Mid(value, caret + 1) : "",
                   ProfileGetValue(s, "Anzahl", "", 16, project), GetT1Text(project, s)});
  }
  return out;
}

// A text in lower case without its blanks, tabs and line breaks: a text
// and its copy in an output, wrapped (also inside a long word) and with
// its capitals changed, compare equal.
std::string Letters(const std::string& text) {
  std::string out;
  for (char c : vb::LCase(text))
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out.push_back(c);
  return out;
}

// Every free text of the positions is in `shown` (as UTF-8), each seen
// through the output's code page (`toCodePage` and back, "" for none);
// the number of texts found.
int TextsShown(const std::vector<Position>& positions, const std::string& shown, const std::string& what,
               std::string (*toCodePage)(std::string_view), std::string (*fromCodePage)(std::string_view)) {
  const std::string letters = Letters(shown);
  int texts = 0;
  for (const Position& p : positions) {
    if (p.text.empty()) continue;
    const std::string text = toCodePage ? fromCodePage(toCodePage(p.text)) : p.text;
    Check(letters.find(Letters(text)) != std::string::npos, what + " lacks the free text of position " + p.number);
    ++texts;
  }
  return texts;
}

// The text of the GAEB DA 1990 text records (kind 26), between the kind
// and the running number, as UTF-8.
std::string Gaeb90Texts(const std::string& bytes) {
  std::string out;
  for (const std::string& r : exchange_check::Records(bytes))
    if (r.size() == 80 && r.compare(0, 2, "26") == 0) out += codec::Cp850ToUtf8(r.substr(2, 72)) + "\n";
  return out;
}

std::string Euro(long long cents) {
  std::string c = std::to_string(cents % 100);
  return std::to_string(cents / 100) + "," + (c.size() < 2 ? "0" : "") + c;
}

// The report of a file's check: a fault fails the step.
void Passed(const FileReport& report, const std::string& what) {
  Check(report.Sound(), what + ": " + report.Problems());
}

// Runs an output button whose save dialog is answered with `name` in the
// work folder (its folder made first); the dialog must have proposed
// `proposed`, and the output must neither fail nor tell anything.
std::string Output(JobRun& run, Person& person, ui::CommandButton& button, const std::string& name,
                   const std::string& proposed) {
  fs::create_directories(fs::path(run.Folder() + "/" + name).parent_path());
  const size_t boxes = person.boxes.size();
  person.proposed.clear();
  const std::string path = run.Exported(name, person, [&] { ui::user::Click(button); });
  Check(person.proposed == proposed, "the save dialog proposed \"" + person.proposed + "\", not " + proposed);
  Check(person.boxes.size() == boxes, "the output told: " + (person.boxes.empty() ? "" : person.boxes.back()));
  Check(button.Enabled(), "the button stays disabled after its output");
  return path;
}

int RunJob(const JobOptions& options, int& argc, char** argv, JobSteps& steps) {
  JobRun run("tnd-mainjob", options, argc, argv);
  Person person(run.Drawing());
  const std::string project = run.Begin(person);
  run.PlayProgram("TNDTEXT");
  InstallTenderTextProgram();
  const std::string folder = fs::path(project).parent_path().string();
  const std::string stem = vb::Left(project, vb::InStrRev(project, "."));

  steps.Begin(1, "Start", ": TNDTEXT -vy " + project);
  // First the program itself, as the launcher starts it: its window opens
  // on the project and keeps it running until it is closed; the project
  // stays as it was.
  Check(!os::ProgramFileOnDisk(os::AppPath() + "/TNDTEXT").empty(), "the program TNDTEXT is not in " + os::AppPath());
  {
    const std::string before = Bytes(project);
    const char* old = std::getenv("VTM_FRONTEND");
    const std::string kept = old ? old : "";
    ::setenv("VTM_FRONTEND", "headless", 1);
    const int pid = os::StartProgram(os::AppPath() + "/TNDTEXT", {"-vy", project}, false);
    old ? ::setenv("VTM_FRONTEND", kept.c_str(), 1) : ::unsetenv("VTM_FRONTEND");
    Check(pid != 0, "TNDTEXT could not be started from " + os::AppPath());
    const int early = os::WaitForExit(pid, 2000);
    Check(early == -1, "TNDTEXT -vy ended at once (exit code " + std::to_string(early) + "): no window held it");
    os::RequestClose(pid);
    int rc = os::WaitForExit(pid, 20000);
    if (rc == -1) {
      os::ForceEnd(pid);
      os::WaitForExit(pid, 5000);
    }
    Check(rc != -1, "TNDTEXT -vy did not end when asked to close");
    Check(Bytes(project) == before, "TNDTEXT -vy changed the project");
    Say("  the program's own process (" + std::to_string(pid) + ") kept its window open until asked to close");
  }
  // The outputs are worked on the window in this process: their save
  // dialogs need a person at hand.
  Check(TndStart("-vy " + project), "the start on the project opens no window");
  frmTndText& w = ui::Default<frmTndText>();
  w.Show();
  Check(ui::LoadedDefault<frmTndText>() == &w && w.Visible(), "the window did not open");
  Check(w.Projekt == project, "the window works on \"" + w.Projekt + "\"");
  Check(w.Check1.Value() == ui::vbChecked && gSortPositions, "the sort switch is not on");
  Say("  window \"" + w.Caption() + "\", sort switch on, filter \"" + w.txtfilter.Text() + "\"");
  run.Snapshot(w, "the window");

  const ProjectExpectation expected = exchange_check::ExpectedOf(project);
  const std::vector<Position> positions = PositionsOf(project);
  Check(expected.positions > 0 && static_cast<int>(positions.size()) == expected.positions,
        "the project lists " + std::to_string(positions.size()) + " positions");
  int withText = 0;
  for (const Position& p : positions) withText += !p.text.empty();
  Check(!options.project.empty() || withText > 0, "no position of the demo project has a free text");
  Say("  the project: " + std::to_string(expected.positions) + " positions (" +
      std::to_string(expected.orderedPositions) + " with an order code), " +
      std::to_string(expected.articles.size()) + " articles, totals " + Euro(expected.totalCents) +
      " without alternative and contingent positions");

  steps.Begin(2, "GAEB DA 1990", " (button \"" + Caption(w.Command3) + "\")");
  const std::string d81 = Output(run, person, w.Command3, fs::path(stem + "D81").filename().string(), stem + "D81");
  const FileReport g90 = exchange_check::CheckGaeb90(Bytes(d81), &expected);
  Passed(g90, "the GAEB DA 1990 file");
  Say("  " + std::to_string(g90.records) + " records of 80 columns in code page 850, " +
      std::to_string(g90.positions) + " positions, totals " + Euro(g90.totalCents));
  Say("  the free texts of " +
      std::to_string(TextsShown(positions, Gaeb90Texts(Bytes(d81)), "the GAEB DA 1990 file", codec::Utf8ToCp850,
                                codec::Cp850ToUtf8)) +
      " positions in its text records");

  steps.Begin(3, "GAEB 2000", " (button \"" + Caption(w.Command6) + "\")");
  const std::string x81 = Output(run, person, w.Command6, fs::path(stem + "P81").filename().string(), stem + "P81");
  const FileReport g2000 = exchange_check::CheckGaeb2000(Bytes(x81), &expected);
  Passed(g2000, "the GAEB 2000 file");
  Say("  " + std::to_string(g2000.records) + " lines, " + std::to_string(g2000.positions) + " positions, totals " +
      Euro(g2000.totalCents));
  Say("  the free texts of " +
      std::to_string(TextsShown(positions, codec::Cp1252ToUtf8(Bytes(x81)), "the GAEB 2000 file",
                                codec::Utf8ToCp1252, codec::Cp1252ToUtf8)) +
      " positions in their long texts");

  steps.Begin(4, "DATANORM 4", " (button \"" + Caption(w.Command1) + "\")");
  const std::string dn4 =
      Output(run, person, w.Command1, "DATANORM4/DATANORM.001", folder + "/DATANORM4/DATANORM.001");
  // Every position with an order code becomes an article (positions of
  // one article number share it).
  for (const std::string& s : SectionsOfList(ExportSections(project)))
    if (!ProfileGetValue(s, "BEST", "", 64, project).empty())
      Check(!GetTextNo(project, s).empty() && !GetArtNo(project, s).empty() && !GetDimTextNo(project, s).empty(),
            "the position " + ProfileGetValue(s, "Position", "", 32, project) + " (" +
                ProfileGetValue(s, "BEST", "", 64, project) + ") has no DATANORM article in the templates");
  const FileReport d4 = exchange_check::CheckDatanorm4(Bytes(dn4), &expected);
  Passed(d4, "the DATANORM 4 file");
  Say("  " + std::to_string(d4.records) + " records, " + std::to_string(d4.positions) +
      " articles with the project's unit prices, texts in code page 437, end byte 1A");

  steps.Begin(5, "DATANORM 5", " (button \"" + Caption(w.Command2) + "\")");
  const std::string dn5 =
      Output(run, person, w.Command2, "DATANORM5/DATANORM.001", folder + "/DATANORM5/DATANORM.001");
  const FileReport d5 = exchange_check::CheckDatanorm5(Bytes(dn5), &expected);
  Passed(d5, "the DATANORM 5 file");
  Say("  " + std::to_string(d5.records) + " records counted by the end record, " + std::to_string(d5.positions) +
      " articles with the project's unit prices");

  steps.Begin(6, "Text list", " (button \"" + Caption(w.Command5) + "\")");
  const std::string txt = Output(run, person, w.Command5, fs::path(stem + "TXT").filename().string(), stem + "TXT");
  {
    const std::string text = codec::Cp1252ToUtf8(Bytes(txt));
    Check(text.find("Projekt:\t" + ProfileGetValue("ABOUT", "PRO-NR", "", 20, project) + "\t") == 0,
          "the text list does not begin with the project line");
    for (const Position& p : positions)
      Check(text.find("\r\n" + p.number + "\t" + p.quantity + "\t") != std::string::npos,
            "the text list has no line for position " + p.number);
    const int texts = TextsShown(positions, text, "the text list", codec::Utf8ToCp1252, codec::Cp1252ToUtf8);
    Say("  a line for each of the " + std::to_string(positions.size()) + " positions, with its quantity; the free " +
        "texts of " + std::to_string(texts) + " positions");
  }

  steps.Begin(7, "Tender list print", " (button \"" + Caption(w.Command4) + "\")");
  const size_t boxes = person.boxes.size();
  const std::string pdf = run.Printed("TND-tender-list.pdf", "the print button", [&] { ui::user::Click(w.Command4); });
  Check(person.boxes.size() == boxes, "the print told: " + (person.boxes.empty() ? "" : person.boxes.back()));
  {
    const std::string text = PdfText(pdf);
    // The first line of a position: its number right-aligned in the
    // widest number, a blank, the quantity in the widest quantity, then
    // its text.
    int quantityWidth = 0;
    for (const Position& p : positions) quantityWidth = std::max(quantityWidth, vb::Len(p.quantity));
    int alternatives = 0;
    for (const Position& p : positions) {
      const std::string quantity = vb::Space(std::max(0, quantityWidth - vb::Len(p.quantity))) + p.quantity;
      // (a position without text ends there: pdftotext drops the blank)
      const std::string first = p.number + " " + quantity;
      bool found = false;
      for (size_t at = text.find(first); at != std::string::npos && !found; at = text.find(first, at + 1)) {
        const size_t behind = at + first.size();
        found = behind == text.size() || text[behind] == ' ' || text[behind] == '\n';
      }
      Check(found, "the printed list has no position " + p.number + " with the quantity " + p.quantity);
      alternatives += p.kind == "A" || p.kind == "a";
    }
    size_t shown = 0;
    for (size_t at = text.find("-- Alternativposition --"); at != std::string::npos;
         at = text.find("-- Alternativposition --", at + 1))
      ++shown;
    Check(static_cast<int>(shown) == alternatives, "the printed list marks " + std::to_string(shown) +
                                                       " alternative positions, the project has " +
                                                       std::to_string(alternatives));
    Check(text.find(ProfileGetValue("ABOUT", "PRO-NR", "", 20, project)) != std::string::npos,
          "the printed list does not name the project");
    Say("  every one of the " + std::to_string(positions.size()) + " positions with its quantity, " +
        std::to_string(alternatives) + " marked as alternative, the free texts of " +
        std::to_string(TextsShown(positions, text, "the printed list", nullptr, nullptr)) + " positions");
  }

  steps.Begin(8, "Close the window");
  ui::Unload(w);
  Check(!ui::LoadedDefault<frmTndText>(), "the window is still open");
  // The launcher's re-pricing run starts every program of the project
  // with " -pu "; this one has nothing to re-price and only answers.
  steps.Begin(9, "Re-pricing start", ": TNDTEXT -pu " + project);
  {
    const std::string before = Bytes(project);
    ui::Clipboard().SetText("*");
    const int pid = os::StartProgram(os::AppPath() + "/TNDTEXT", {"-pu", project}, true);
    Check(pid != 0, "TNDTEXT could not be started from " + os::AppPath());
    const int rc = os::WaitForExit(pid, 60000);
    Check(rc == 0, "TNDTEXT -pu ended with exit code " + std::to_string(rc));
    Check(ui::Clipboard().GetText().empty(), "TNDTEXT -pu left the clipboard marker");
    Check(Bytes(project) == before, "TNDTEXT -pu changed the project");
    Say("  the clipboard marker cleared, the project as it was");
  }
  run.SayDone(person, {{"project", project},
                       {"GAEB DA 1990", d81},
                       {"GAEB 2000", x81},
                       {"DATANORM 4", dn4},
                       {"DATANORM 5", dn5},
                       {"text list", txt},
                       {"tender list (PDF)", pdf}});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return JobMain("tnd_mainjob", argc, argv, "usage: tnd_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]\n",
                 /*withProject=*/true, nullptr, [](const JobOptions& options, int& argc, char** argv) {
                   JobSteps steps;
                   return steps.Run([&] { return RunJob(options, argc, argv, steps); });
                 });
}
