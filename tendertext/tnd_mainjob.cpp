// tnd_mainjob: the tender text tool's main job without a person. It copies
// the demo project into a fresh folder, starts the program TNDTEXT -vy on
// it in its own process, as the launcher starts it, and works that
// program's window from outside as a person at its screen would: the job
// is the test harness of the program's window input
// (VTM_AUTOMATION_WINDOW_INPUT with VTM_FRONTEND=headless, on a session
// bus of the job's own), reads what the window says, presses its output
// buttons and answers their save dialogs with the job's file names: the
// GAEB DA 1990 (.D84, the priced offer) and GAEB 2000 (.P81) bills of quantities, the
// DATANORM 4 and DATANORM 5 article files (each in a folder of its own, as
// both keep the usual name DATANORM.001), the tab-separated text list, and
// the printed tender list as PDF, whose file the window's status line
// names. Each file the program wrote is read back by the checks a
// receiving program would make and compared with the project's positions,
// totals and names; the PDF's text must list every position. The free
// text of every position must be in the GAEB files, the text list and the
// PDF (the DATANORM files carry article texts only). The window's close
// box ends the program. It tells what it did and where its files are;
// exit code 0 when every step did what it should. Last, the launcher's
// re-pricing start of TNDTEXT, which only answers the hand-shake.
//
//   tnd_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]
//       --folder    work there (made when missing) instead of a new folder
//                   under $XDG_RUNTIME_DIR or /tmp
//       --project   work on this project instead of a fresh copy of the
//                   demo project
//       --snapshot  draw the window with Qt's offscreen platform and write
//                   it as PNG: a window the job opens in its own process
//                   on the same project (the program's own window has no
//                   screen)
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/MainJob.h"
#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "foundation/mainjob/MainJobRun.h"
#include "platform/automation/client_testutil.h"
#include "platform/clipboard.h"
#include "platform/console.h"
#include "platform/codec.h"
#include "platform/forms.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/vbstring.h"
#include "tendertext/core/ExchangeCheck.h"
#include "tendertext/core/modTemplate.h"
#include "tendertext/window/frmTndText.h"

namespace {

namespace fs = std::filesystem;
using exchange_check::FileReport;
using exchange_check::ProjectExpectation;

// TNDTEXT -vy <project> in its own process, its window worked from
// outside as the person at its screen works it: the job is the harness of
// the program's window input, its instance of the program's class is its
// hold on the window. What a control says is read, buttons are pressed,
// save dialogs answered, over the bus.
class TenderTextWindow {
 public:
  static constexpr const char* kName = "de.veltram.TNDTEXT";

  TenderTextWindow(const std::string& exe, const std::string& project) {
    client_ = std::make_unique<automation_test::BusClient>();
    Check(!client_->HasOwner(kName), "another program holds " + std::string(kName) + " on the session bus");
    con::Flush();
    {
      // The harness's switch, for the program started here only.
      const char* names[] = {"VTM_AUTOMATION_WINDOW_INPUT", "VTM_FRONTEND"};
      const char* values[] = {"1", "headless"};
      std::optional<std::string> kept[2];
      for (int i = 0; i < 2; ++i) {
        if (const char* old = std::getenv(names[i])) kept[i] = old;
        ::setenv(names[i], values[i], 1);
      }
      pid_ = os::StartProgram(exe, {"-vy", project}, false);
      for (int i = 0; i < 2; ++i) kept[i] ? ::setenv(names[i], kept[i]->c_str(), 1) : ::unsetenv(names[i]);
    }
    Check(pid_ != 0, exe + " could not be started");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (client_->OwnerPid(kName) != static_cast<std::uint32_t>(pid_)) {
      if (!os::ProcessRunning(pid_))
        throw JobFailed("TNDTEXT -vy ended (exit code " + std::to_string(os::WaitForExit(pid_, 1000)) +
                        ") before its window could be worked");
      Check(std::chrono::steady_clock::now() < until, "TNDTEXT -vy served no window input on the session bus");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    instance_ = client_->Proxy(kName, automation_test::CreateInstance(*client_, kName, "/clsInterop"));
  }
  ~TenderTextWindow() {
    if (pid_ > 0 && os::ProcessRunning(pid_)) {
      os::ForceEnd(pid_);
      os::WaitForExit(pid_, 5000);
    }
  }
  TenderTextWindow(const TenderTextWindow&) = delete;
  TenderTextWindow& operator=(const TenderTextWindow&) = delete;

  int Pid() const { return pid_; }

  // The handle of a control of the window frmTndText; it must be there.
  std::int32_t Control(const std::string& control) {
    Alive();
    const std::int32_t h = automation_test::FindControl(*client_, kName, "frmTndText", control);
    Check(h != 0, "the window frmTndText of TNDTEXT has no control " + control + " (is it open?)");
    return h;
  }
  std::string Caption(const std::string& control) {
    return automation_test::ControlCaption(*client_, kName, Control(control));
  }
  // The window's title.
  std::string Title() {
    Alive();
    const std::int32_t h = automation_test::FindControl(*client_, kName, "frmTndText", "");
    Check(h != 0, "TNDTEXT shows no window frmTndText");
    return automation_test::ControlCaption(*client_, kName, h);
  }
  // A button's caption without its access key mark.
  std::string ButtonText(const std::string& control) { return vb::Replace(Caption(control), "&", ""); }
  void Click(const std::string& control) { automation_test::ClickControl(*client_, kName, Control(control)); }
  // The person types `path` into the next save dialog.
  void AnswerSave(const std::string& path) { automation_test::AnswerFileDialog(*client_, kName, true, path); }
  std::vector<automation_test::ShownFileDialog> FileDialogs() {
    return automation_test::FileDialogs(*client_, kName);
  }
  std::vector<automation_test::ShownMsgBox> Boxes() { return automation_test::MessageBoxes(*client_, kName); }

  // Waits (at most `seconds`) until the control says something, other
  // than `before`; what it says then.
  std::string WaitForChange(const std::string& control, const std::string& before, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::string now = Caption(control);
    while ((now == before || now.empty()) && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      now = Caption(control);
    }
    return now;
  }

  // The close box: the program ends by itself; its exit code.
  int Close() {
    os::RequestClose(pid_);
    const int rc = os::WaitForExit(pid_, 20000);
    if (rc != -1) pid_ = -1;
    return rc;
  }

 private:
  void Alive() {
    if (pid_ > 0 && os::ProcessRunning(pid_)) return;
    const int rc = pid_ > 0 ? os::WaitForExit(pid_, 1000) : -1;
    pid_ = -1;
    throw JobFailed("TNDTEXT ended (exit code " + std::to_string(rc) + ")");
  }

  std::unique_ptr<automation_test::BusClient> client_;
  std::unique_ptr<sdbus::IProxy> instance_;
  int pid_ = -1;
};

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

// What the status line says after an output that wrote `path`, behind
// its heading: the folder and the file name on lines of their own.
std::string Written(const std::string& path) {
  const size_t slash = path.rfind('/') + 1;
  return "\r\n" + path.substr(0, slash) + "\r\n" + path.substr(slash);
}

// The status line names `path` behind a heading.
bool NamesFile(const std::string& said, const std::string& path) {
  const size_t at = said.find(Written(path));
  return at != std::string::npos && at > 0 && said.find("\r\n") == at;
}

// Every position of the project has its tender text: a position whose
// type the templates do not know, which the status line names after the
// output, fails the step.
void NoPositionWithoutTemplate(const std::string& said) {
  for (const char* key : {"txtNoTpl", "txtNoArt"}) {
    const size_t at = said.find(LngText(key));
    if (at != std::string::npos)
      throw JobFailed("positions without tender text template: \"" + said.substr(at, said.find("\r\n", at) - at) + "\"");
  }
}

// Presses an output button of the program's window whose save dialog the
// person answers with `name` in the work folder (its folder made first);
// the dialog must have proposed `proposed`, the output must tell nothing
// in a box, and the status line must name the file written. Returns its
// path.
std::string Output(TenderTextWindow& window, const std::string& folder, const std::string& button,
                   const std::string& name, const std::string& proposed) {
  const std::string path = folder + "/" + name;
  fs::create_directories(fs::path(path).parent_path());
  fs::remove(path);  // a file of an earlier run in the same folder proves nothing
  const size_t dialogs = window.FileDialogs().size(), boxes = window.Boxes().size();
  const std::string before = window.Caption("lblStatus");
  window.AnswerSave(path);
  window.Click(button);
  const std::string said = window.WaitForChange("lblStatus", before, 60);
  const auto shown = window.FileDialogs();
  Check(shown.size() == dialogs + 1, "the button opened no save dialog");
  Check(shown.back().kind == "save" && shown.back().fileName == proposed,
        "the save dialog proposed \"" + shown.back().fileName + "\", not " + proposed);
  const auto told = window.Boxes();
  Check(told.size() == boxes, "the output told: " + (told.empty() ? "" : told.back().prompt));
  Check(NamesFile(said, path), "the status line says \"" + vb::Replace(said, "\r\n", " ") + "\", not that " + path + " was written");
  NoPositionWithoutTemplate(said);
  Check(fs::exists(path), "the export wrote no file " + path);
  Say("  " + path + ", the status line: \"" + vb::Replace(said, "\r\n", " ") + "\"");
  return path;
}

// The second project: 60 positions of all five programs as they store
// them, with what receivers of the exchange files stumble over: an
// alternative group of three outlets behind a fire damper (their base is
// the outlet in front of the damper), a contingency, a quantity of 250, a
// unit price of 12.345,67, umlauts in names and texts and a free text of
// 300 characters. Written in Windows-1252 as the programs write it.
std::string SecondProject(const std::string& folder) {
  const std::string path = folder + "/Zweitprojekt.VYD";
  std::string body =
      "[ABOUT]\nVersion=V1.1\nPRO-NR=2026-060\nPRO-NAME=Erweiterung Schulgebäude Süd, Größe 3\n"
      "LV-NR=LV 60\nLV-NAME=Lüftungsanlagen Bauabschnitt Ä\nKUNDE0=Gemeinde Übersee\nKUNDE1=Hauptstraße 5\n"
      "PRFILE=PLSAMPLE.DAT\nSortTyp=GAEB\nINCPOS=0.001\n";
  struct Kind {
    const char* prefix;
    const char* best;
  };
  const Kind kinds[] = {{"ARX", "XBQ0-400-400-ST-K1-200-L-VK-"},
                        {"FDXD", "QA92-400-200-500--verzinkt, ungeschliffen-70-T70-ohne-ohne Revisionsöffnung"},
                        {"SNXD", "QLM200-6-2002-550-750---S40N"},
                        {"VCX", "XTE1-200-HV---"},
                        {"LVX", "QM-800-263-"}};
  int serial[5] = {0, 0, 0, 0, 0};
  for (int i = 1; i <= 60; ++i) {
    // Position 10 an outlet, 11 a fire damper, 12 to 14 outlet
    // alternatives; 20 a contingent silencer; 30 250 pieces; 40 at
    // 12.345,67.
    int k = (i - 1) % 5;
    std::string kind = "N";
    if (i == 10) k = 0;
    if (i == 11) k = 1;
    if (i >= 12 && i <= 14) k = 0, kind = "A";
    if (i == 20) k = 2, kind = "E";
    std::string quantity = std::to_string(1 + i % 4), price = std::to_string(100 + 7 * i) + ".25";
    if (i == 30) quantity = "250", price = "8640.00";
    if (i == 40) quantity = "1", price = "12345.67";
    const std::string section = std::string(kinds[k].prefix) + (serial[k] < 10 ? "00" : "0") + std::to_string(serial[k]);
    ++serial[k];
    const std::string number = std::string(i <= 30 ? "01." : "02.") + (i <= 30 ? (i < 10 ? "00" : "0") + std::to_string(i)
                                                                               : (i - 30 < 10 ? "00" : "0") + std::to_string(i - 30));
    body += "[" + section + "]\nVersion=V1.1\nPosition=" + number + "^" + kind + "\nAnzahl=" + quantity +
            "\nBEST=" + kinds[k].best + "\nPreis=" + price + "\nSORT=" + std::to_string(i) + "\n";
    if (i == 7)
      body += "[" + section + "T1]\n|Einbau über der Tür im Flur, Größe der Öffnung bauseits prüfen\n";
    if (i == 25) {
      std::string text = "Schalldämpfer im Außenluftkanal über dem Dach: ";
      while (vb::Len(text) < 300) text += "Gehäuse verzinkt, Kulissen mit Abriebschutz, Prüföffnung beidseitig. ";
      body += "[" + section + "T1]\n|" + vb::Left(text, 300) + "\n";
    }
  }
  std::string bytes;
  for (char c : body) bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::ofstream(path, std::ios::binary) << codec::Utf8ToCp1252(bytes);
  return path;
}

// The job and the program it starts on a session bus of the job's own, so
// that neither the user's bus nor another run sees the harness: without
// one the job starts itself again inside dbus-run-session.
void OnABusOfItsOwn(char** argv) {
  if (std::getenv("TND_MAINJOB_OWN_BUS")) return;
  ::setenv("TND_MAINJOB_OWN_BUS", "1", 1);
  std::vector<std::string> args = {"dbus-run-session", "--", fs::read_symlink("/proc/self/exe").string()};
  for (char** a = argv + 1; *a; ++a) args.push_back(*a);
  std::vector<char*> raw;
  for (std::string& a : args) raw.push_back(a.data());
  raw.push_back(nullptr);
  std::fflush(nullptr);
  ::execvp(raw[0], raw.data());
  con::Err("tnd_mainjob: dbus-run-session could not be started: " + std::string(std::strerror(errno)) + "\n");
  std::_Exit(1);
}

int RunJob(const JobOptions& options, int& argc, char** argv, JobSteps& steps) {
  JobRun run("tnd-mainjob", options, argc, argv);
  JobPerson person(run.Drawing());
  const std::string project = run.Begin(person);
  run.PlayProgram("TNDTEXT");
  InstallTenderTextProgram();
  const std::string folder = fs::path(project).parent_path().string();
  const std::string stem = vb::Left(project, vb::InStrRev(project, "."));
  const std::string exe = os::AppPath() + "/TNDTEXT";

  steps.Begin(1, "Start", ": TNDTEXT -vy " + project);
  // The program itself, as the launcher starts it: its window opens on
  // the project and keeps it running until it is closed.
  Check(!os::ProgramFileOnDisk(exe).empty(), "the program TNDTEXT is not in " + os::AppPath());
  {
    // The person chose the PDF printer once (the suite's printer choice
    // in the user's settings): the list must never go to a paper queue.
    const std::string settings = run.Settings() + "/Veltram";
    fs::create_directories(settings);
    std::ofstream(settings + "/VTM_DIM.INI", std::ios::binary)
        << "[" << codec::Utf8ToCp1252(GetComputer()) << "]\r\nPrinterName=" << gfx::kPdfPrinterName << "\r\n";
  }
  const std::string before = Bytes(project);
  TenderTextWindow w(exe, project);
  Check(os::WaitForExit(w.Pid(), 1000) == -1, "TNDTEXT -vy ended at once: no window held it");
  {
    // The title bar names the project the window works on.
    const std::string title = w.Title();
    Check(vb::Right(title, vb::Len(project) + 3) == " [" + project + "]" && vb::Len(title) > vb::Len(project) + 3,
          "the window's title \"" + title + "\" does not name the project");
    Say("  the window \"" + title + "\"");
  }
  Say("  the program's own process (" + std::to_string(w.Pid()) + "), its window with the buttons \"" +
      w.ButtonText("Command3") + "\", \"" + w.ButtonText("Command6") + "\", \"" + w.ButtonText("Command1") +
      "\", \"" + w.ButtonText("Command2") + "\", \"" + w.ButtonText("Command5") + "\" and \"" +
      w.ButtonText("Command4") + "\", worked from outside");
  if (!options.snapshot.empty()) {
    // The program's own window has no screen: the same window in the
    // job's process, on the same project, is drawn.
    Check(TndStart("-vy " + project), "the start on the project opens no window");
    frmTndText& shown = ui::Default<frmTndText>();
    shown.Show();
    run.Snapshot(shown, "the window");
    ui::Unload(shown);
  }

  // The texts the program's files are compared with are in the program's
  // language, as its window takes it.
  SetLanguage(ProfileGetValue("GLOBAL", "LANGUAGE", "de", 8, os::AppPath() + "\\VTM_DIM.INI"),
              os::AppPath() + "\\TNDTEXT.LNG");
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

  steps.Begin(2, "GAEB DA 1990", " (button \"" + w.ButtonText("Command3") + "\")");
  const std::string d81 = Output(w, folder, "Command3", fs::path(stem + "D84").filename().string(), stem + "D84");
  const FileReport g90 = exchange_check::CheckGaeb90(Bytes(d81), &expected);
  Passed(g90, "the GAEB DA 1990 file");
  Say("  " + std::to_string(g90.records) + " records of 80 columns in code page 850, " +
      std::to_string(g90.positions) + " positions, each with the project's quantity, unit, unit price, total and " +
      "kind; totals " + Euro(g90.totalCents));
  Say("  the free texts of " +
      std::to_string(TextsShown(positions, Gaeb90Texts(Bytes(d81)), "the GAEB DA 1990 file", codec::Utf8ToCp850,
                                codec::Cp850ToUtf8)) +
      " positions in its text records");

  steps.Begin(3, "GAEB 2000", " (button \"" + w.ButtonText("Command6") + "\")");
  const std::string x81 = Output(w, folder, "Command6", fs::path(stem + "P81").filename().string(), stem + "P81");
  const FileReport g2000 = exchange_check::CheckGaeb2000(Bytes(x81), &expected);
  Passed(g2000, "the GAEB 2000 file");
  Say("  " + std::to_string(g2000.records) + " lines, " + std::to_string(g2000.positions) +
      " positions, each with the project's Menge, ME, EP, GB and kind; totals " + Euro(g2000.totalCents));
  Say("  the free texts of " +
      std::to_string(TextsShown(positions, codec::Cp1252ToUtf8(Bytes(x81)), "the GAEB 2000 file",
                                codec::Utf8ToCp1252, codec::Cp1252ToUtf8)) +
      " positions in their long texts");

  steps.Begin(4, "DATANORM 4", " (button \"" + w.ButtonText("Command1") + "\")");
  const std::string dn4 =
      Output(w, folder, "Command1", "DATANORM4/DATANORM.001", folder + "/DATANORM4/DATANORM.001");
  // Every position with an order code is an article of the file, at its
  // unit price (positions of one article number share it); an article
  // file has no quantities.
  const FileReport d4 = exchange_check::CheckDatanorm4(Bytes(dn4), &expected);
  Passed(d4, "the DATANORM 4 file");
  Say("  " + std::to_string(d4.records) + " records, " + std::to_string(d4.positions) + " articles for the " +
      std::to_string(expected.orderedPositions) +
      " positions with an order code, each at the position's unit price in Stck; texts in code page 437, end "
      "byte 1A");

  steps.Begin(5, "DATANORM 5", " (button \"" + w.ButtonText("Command2") + "\")");
  const std::string dn5 =
      Output(w, folder, "Command2", "DATANORM5/DATANORM.001", folder + "/DATANORM5/DATANORM.001");
  const FileReport d5 = exchange_check::CheckDatanorm5(Bytes(dn5), &expected);
  Passed(d5, "the DATANORM 5 file");
  Say("  " + std::to_string(d5.records) + " records counted by the end record, " + std::to_string(d5.positions) +
      " articles, each position's at its unit price in PCE with its order code");

  steps.Begin(6, "Text list", " (button \"" + w.ButtonText("Command5") + "\")");
  const std::string txt = Output(w, folder, "Command5", fs::path(stem + "TXT").filename().string(), stem + "TXT");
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

  steps.Begin(7, "Tender list print", " (button \"" + w.ButtonText("Command4") + "\")");
  std::string pdf;
  {
    // The program prints to its PDF printer (the job's settings hold no
    // other printer), and the status line says where the file went.
    const size_t boxes = w.Boxes().size();
    const std::string before = w.Caption("lblStatus");
    w.Click("Command4");
    const std::string said = w.WaitForChange("lblStatus", before, 60);
    const auto told = w.Boxes();
    Check(told.size() == boxes, "the print told: " + (told.empty() ? "" : told.back().prompt));
    const size_t first = said.find("\r\n"), second = first == std::string::npos ? first : said.find("\r\n", first + 2);
    Check(second != std::string::npos, "the status line names no PDF: \"" + vb::Replace(said, "\r\n", " ") + "\"");
    const std::string written = said.substr(first + 2, second - first - 2) + said.substr(second + 2);
    Check(fs::path(written).extension() == ".pdf" && fs::exists(written),
          "the status line names " + written + ", which is no PDF that was written");
    Say("  the status line: \"" + vb::Replace(said, "\r\n", " ") + "\"");
    NoPositionWithoutTemplate(said);
    // The job's files get names that say what they hold.
    pdf = run.Folder() + "/TND-tender-list.pdf";
    fs::rename(written, pdf);
    Say("  " + pdf);
  }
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
  {
    const int rc = w.Close();
    Check(rc != -1, "TNDTEXT -vy did not end when its window was closed");
    Check(rc == 0, "TNDTEXT -vy ended with exit code " + std::to_string(rc));
    Check(Bytes(project) == before, "TNDTEXT -vy changed the project");
    Say("  the program ended with its window, the project as it was");
  }
  // The launcher's re-pricing run starts every program of the project
  // with " -pu "; this one has nothing to re-price and only answers.
  steps.Begin(9, "Re-pricing start", ": TNDTEXT -pu " + project);
  {
    const std::string kept = Bytes(project);
    ui::Clipboard().SetText("*");
    const int pid = os::StartProgram(exe, {"-pu", project}, true);
    Check(pid != 0, "TNDTEXT could not be started from " + os::AppPath());
    const int rc = os::WaitForExit(pid, 60000);
    Check(rc == 0, "TNDTEXT -pu ended with exit code " + std::to_string(rc));
    Check(ui::Clipboard().GetText().empty(), "TNDTEXT -pu left the clipboard marker");
    Check(Bytes(project) == kept, "TNDTEXT -pu changed the project");
    Say("  the clipboard marker cleared, the project as it was");
  }
  // The second project: the program on it, its four exchange files read
  // back by the same checks.
  steps.Begin(10, "Second project", ": 60 positions");
  const std::string second = SecondProject(folder);
  const ProjectExpectation expected2 = exchange_check::ExpectedOf(second);
  const std::vector<Position> positions2 = PositionsOf(second);
  Check(expected2.positions == 60, "the second project lists " + std::to_string(expected2.positions) + " positions");
  {
    int alternatives = 0, withBase = 0, contingencies = 0;
    for (const auto& p : expected2.list) {
      alternatives += p.kind == "A";
      withBase += p.kind == "A" && p.base == "01.010";
      contingencies += p.kind == "E";
    }
    Check(alternatives == 3 && withBase == 3 && contingencies == 1,
          "the second project's alternatives and contingency are not as written");
  }
  std::string d81b, x81b, dn4b, dn5b;
  {
    TenderTextWindow w2(exe, second);
    const std::string stem2 = vb::Left(second, vb::InStrRev(second, "."));
    d81b = Output(w2, folder, "Command3", fs::path(stem2 + "D84").filename().string(), stem2 + "D84");
    Passed(exchange_check::CheckGaeb90(Bytes(d81b), &expected2), "the second project's GAEB DA 1990 file");
    TextsShown(positions2, Gaeb90Texts(Bytes(d81b)), "the second GAEB DA 1990 file", codec::Utf8ToCp850,
               codec::Cp850ToUtf8);
    x81b = Output(w2, folder, "Command6", fs::path(stem2 + "P81").filename().string(), stem2 + "P81");
    const std::string x = Bytes(x81b);
    Passed(exchange_check::CheckGaeb2000(x, &expected2), "the second project's GAEB 2000 file");
    TextsShown(positions2, codec::Cp1252ToUtf8(x), "the second GAEB 2000 file", codec::Utf8ToCp1252,
               codec::Cp1252ToUtf8);
    Check(x.find("[EP]12345,67[end]") != std::string::npos, "the second GAEB 2000 file has no EP 12345,67");
    Check(x.find("[Menge]250[end]") != std::string::npos, "the second GAEB 2000 file has no Menge 250");
    dn4b = Output(w2, folder, "Command1", "Zweit-DATANORM4/DATANORM.001", folder + "/DATANORM4/DATANORM.001");
    Passed(exchange_check::CheckDatanorm4(Bytes(dn4b), &expected2), "the second project's DATANORM 4 file");
    dn5b = Output(w2, folder, "Command2", "Zweit-DATANORM5/DATANORM.001", folder + "/DATANORM5/DATANORM.001");
    Passed(exchange_check::CheckDatanorm5(Bytes(dn5b), &expected2), "the second project's DATANORM 5 file");
    const int rc = w2.Close();
    Check(rc == 0, "TNDTEXT -vy on the second project ended with exit code " + std::to_string(rc));
  }
  Say("  " + second + ": " + std::to_string(expected2.positions) + " positions, " +
      std::to_string(expected2.articles.size()) + " articles, totals " + Euro(expected2.totalCents) +
      "; its four files sound and holding every position, the alternatives with their base, the contingency "
      "without total");
  run.SayDone(person, {{"project", project},
                       {"GAEB DA 1990", d81},
                       {"GAEB 2000", x81},
                       {"DATANORM 4", dn4},
                       {"DATANORM 5", dn5},
                       {"text list", txt},
                       {"tender list (PDF)", pdf},
                       {"second project", second},
                       {"its GAEB DA 1990", d81b},
                       {"its GAEB 2000", x81b},
                       {"its DATANORM 4", dn4b},
                       {"its DATANORM 5", dn5b}});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  OnABusOfItsOwn(argv);
  return JobMain("tnd_mainjob", argc, argv, "usage: tnd_mainjob [--folder DIR] [--project FILE] [--snapshot out.png]\n",
                 /*withProject=*/true, nullptr, [](const JobOptions& options, int& argc, char** argv) {
                   JobSteps steps;
                   return steps.Run([&] { return RunJob(options, argc, argv, steps); });
                 });
}
