/*
 * Turns a command line into options, runs a job in its own work folder and proves each result by
 * the file or the prices it leaves. JobMain parses and hands over to the job, which builds a
 * JobRun; its constructor settles the folder and settings before the project, print and export
 * steps, which write below that folder. A failed step throws through Check, and JobSteps::Run puts
 * the current step's name in front. The re-pricing half reads a project's prices as cents before
 * and after another program has run on it and compares the second read with computed expectations.
 */
#include "foundation/mainjob/MainJobRun.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <vector>

#include "foundation/modIniIO.h"
#include "platform/clipboard.h"
#include "platform/console.h"
#include "platform/vbconvert.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/qt/qt_frontend.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace fs = std::filesystem;

int JobMain(const std::string& name, int argc, char** argv, const std::string& usage, bool withProject,
            const std::function<bool(const std::string&)>& extra,
            const std::function<int(const JobOptions&, int&, char**)>& job) {
  // Options are taken from left to right. A flag that needs a value but stands last fails its `i +
  // 1 < argc` test, falls through to `extra` and, when that does not take it, ends in the usage
  // text.
  JobOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--display-check") {
      // Opens the display the way the program would, and nothing else.
      if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return 1;
      // Qt aborts when it cannot open the display: no core file for that.
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      return ui::qt::Create(argc, argv) ? 0 : 1;
    } else if (a == "--folder" && i + 1 < argc) {
      options.folder = argv[++i];
    } else if (withProject && a == "--project" && i + 1 < argc) {
      // Made absolute here, against the directory the job was started in, so the path still holds
      // for another program or after a change of directory.
      options.project = fs::absolute(argv[++i]).string();
    } else if (a == "--snapshot" && i + 1 < argc) {
      options.snapshot = fs::absolute(argv[++i]).string();
    } else if (!extra || !extra(a)) {
      con::Err(usage);
      return 2;
    }
  }
  return RunJobReporting(name, [&] { return job(options, argc, argv); });
}

JobRun::JobRun(const std::string& prefix, const JobOptions& options, int& argc, char** argv)
    : snapshot_(options.snapshot), givenProject_(options.project) {
  // The folder comes first: the settings kept by KeepJobInside go into it.
  folder_ = MakeJobFolder(options.folder, prefix);
  Say("Work folder: " + folder_);
  // The job neither reads nor changes the user's settings, clipboard or
  // documents (a saved printer, the clipboard's text).
  settings_ = KeepJobInside(folder_);
  if (!snapshot_.empty()) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt reads QT_QPA_PLATFORM when its application starts, so the variable must be set before
    // this call.
    drawing_ = ui::qt::Create(argc, argv);
    Check(drawing_ != nullptr, "Qt's offscreen platform could not start");
  }
}

// Takes the person out of the global front end pointer, which would otherwise outlast the run.
JobRun::~JobRun() { ui::SetCurrent(nullptr); }

// Hands over the address of the caller's object, so the person must live as long as it is the
// current front end.
void JobRun::Attend(JobPerson& person) { ui::SetCurrent(&person); }

std::string JobRun::Begin(JobPerson& person) {
  Attend(person);
  const std::string project = Project();
  PrintToPdf();
  return project;
}

// Only the program name changes; the folder stays the one the job runs from, so Project still
// finds the demo there.
void JobRun::PlayProgram(const std::string& exeName) { os::SetAppForTesting(os::AppPath(), exeName); }

std::string JobRun::Project(const std::string& name) {
  // A project handed over is used in place, not copied: what the job changes, it changes in that
  // very file, and `name` plays no part.
  if (!givenProject_.empty()) {
    Check(fs::exists(givenProject_), "the project " + givenProject_ + " is missing");
    Say("Project: " + givenProject_);
    return givenProject_;
  }
  const std::string demo = os::AppPath() + "/DEMO.VYD";
  const std::string project = folder_ + "/" + name;
  Check(fs::exists(demo), "the demo project " + demo + " is missing");
  // Overwriting matters when --folder names a folder used before: the copy an earlier run changed
  // must not become this run's starting point.
  fs::copy_file(demo, project, fs::copy_options::overwrite_existing);
  Say("Project: " + project + " (a copy of " + demo + ")");
  return project;
}

void JobRun::PrintToPdf() {
  gfx::SetPdfFolder(folder_);
  gfx::SetCurrentPrinter(0);  // the built-in PDF printer
}

std::string JobRun::Printed(const std::string& name, const std::string& what, const std::function<void()>& print) {
  // The file is recognised by comparing the folder before and after, so this list has to be taken
  // before `print` runs.
  const auto before = PdfFiles(folder_);
  print();
  const std::string written = NewPdf(before, folder_);
  Check(!written.empty(), what + " wrote no PDF");
  // The printer names its files after the program and the time; the
  // job's files get names that say what they hold.
  const std::string path = folder_ + "/" + name;
  fs::rename(written, path);
  Say("  " + path);
  return path;
}

std::string JobRun::Exported(const std::string& name, JobPerson& person, const std::function<void()>& exportAction) {
  const std::string path = folder_ + "/" + name;
  person.saveAs = path;
  exportAction();
  // Cleared so that the next save dialog is not answered with this path again.
  person.saveAs.clear();
  Check(fs::exists(path), "the export wrote no file " + path);
  Say("  " + path);
  return path;
}

void JobRun::Snapshot(ui::Form& form, const std::string& what) {
  if (!drawing_) return;
  // The cast rests on drawing_ being set in one place only, the constructor, from ui::qt::Create.
  auto* qt = static_cast<ui::qt::QtFrontEnd*>(drawing_);
  qt->Sync();
  Check(qt->WriteSnapshot(form, snapshot_), "cannot write the snapshot " + snapshot_);
  Say("  snapshot of " + what + ": " + snapshot_);
}

void JobRun::SayDone(const JobPerson& person, const std::vector<std::pair<std::string, std::string>>& files) const {
  std::vector<std::pair<std::string, std::string>> lines = files;
  if (!snapshot_.empty()) lines.emplace_back("snapshot", snapshot_);
  // The file names line up one blank behind the longest label: beside a label of 10 characters,
  // "snapshot" (8) gets 10 + 1 - 8 = 3 blanks.
  size_t width = 0;
  for (const auto& [what, file] : lines) width = std::max(width, what.size());
  Say("");
  Say("Done. Files in " + folder_ + ":");
  for (const auto& [what, file] : lines) Say("  " + what + std::string(width + 1 - what.size(), ' ') + file);
  if (!person.boxes.empty())
    Say("  " + std::to_string(person.boxes.size()) + " message box(es) answered with their default button");
}

// Reads digits by hand and in whole cents, so no floating point rounding enters the comparisons.
// Results for real prices are never negative, which keeps -1 and -2 free as marks.
long long PriceCents(const std::string& text) {
  const std::string t = vb::Trim(text);
  if (t.empty()) return -1;
  size_t i = 0;
  // The bound in the loop keeps the value far from overflow: it stops once twelve significant
  // digits are read, and a thirteenth is left over and makes the text no price (-2).
  long long whole = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9' && whole < 100000000000LL) whole = whole * 10 + (t[i++] - '0');
  // No digit in front: "abc", ".50" and "-3" all end here.
  if (i == 0) return -2;
  long long cents = 0;
  if (i < t.size() && t[i] == '.') {
    ++i;
    int digits = 0;
    bool up = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      // Two decimals count and the third alone decides the rounding; later ones are only skipped.
      // "1.005" gives cents 0 and up, so 101.
      if (digits < 2) cents = cents * 10 + (t[i] - '0');
      else if (digits == 2) up = t[i] >= '5';
      ++digits;
      ++i;
    }
    if (digits == 0) return -2;
    // One decimal means tenths: "56.2" is 56 and 20 cents, 5620.
    if (digits == 1) cents *= 10;
    // May reach 100, which the sum below carries over: "1.995" gives 1 * 100 + 100 = 200.
    if (up) ++cents;
  }
  // Anything left over, such as the comma in "12,50", makes the whole text no price.
  if (i != t.size()) return -2;
  return whole * 100 + cents;
}

std::vector<StoredPrice> ReadStoredPrices(const std::string& project, const std::string& sectionPrefix) {
  std::vector<StoredPrice> out;
  std::ifstream in(project, std::ios::binary);
  std::string line, section;
  StoredPrice current;
  bool priced = false;
  // Ends the section being read: keeps it if it held a price key and resets to the defaults (-1,
  // -1, quantity 1), so nothing leaks into the next section.
  const auto close = [&] {
    if (priced) out.push_back(current);
    current = {};
    priced = false;
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      close();
      // `section` keeps its bracket because the prefixes are given with one ("[FDXD"); the stored
      // name drops both: "[FDXD000]" becomes "FDXD000".
      section = line;
      current.section = line.substr(1, line.find(']') - 1);
      continue;
    }
    if (vb::Left(section, vb::Len(sectionPrefix)) != sectionPrefix) continue;
    // Both price keys are six characters long with their "=", so one cut serves both; upper case
    // makes the match ignore case.
    const std::string key = vb::UCase(vb::Left(line, 6));
    const std::string value = line.size() > 6 ? line.substr(6) : "";
    if (key == "PREI1=") {
      current.unitText = value;
      current.unit = PriceCents(value);
      // Set even for an empty value: a section with "Prei1=" alone is listed with -1, while a text
      // section without price keys is not listed.
      priced = true;
    } else if (key == "PREIS=") {
      current.totalText = value;
      current.total = PriceCents(value);
      priced = true;
    } else if (vb::UCase(vb::Left(line, 7)) == "ANZAHL=") {
      current.quantity = vb::Val(line.substr(7));
    }
  }
  // No header follows the last section, so it is closed here.
  close();
  return out;
}

int ChangedPriceValues(const std::vector<StoredPrice>& before, const std::vector<StoredPrice>& after) {
  const auto find = [](const std::vector<StoredPrice>& list, const std::string& section) -> const StoredPrice* {
    for (const StoredPrice& p : list)
      if (p.section == section) return &p;
    return nullptr;
  };
  // A price that is no number (-2) is compared by its text.
  const auto differ = [](long long a, const std::string& aText, long long b, const std::string& bText) {
    return a != b || (a == -2 && aText != bText);
  };
  int changed = 0;
  for (const StoredPrice& a : after) {
    const StoredPrice* b = find(before, a.section);
    if (!b) {
      // A new position counts only the values it has: one with a unit price and an empty total
      // adds 1, not 2.
      changed += (a.unit != -1) + (a.total != -1);
      continue;
    }
    changed += differ(a.unit, a.unitText, b->unit, b->unitText) + differ(a.total, a.totalText, b->total, b->totalText);
  }
  // The loop above walks `after` only, so positions that are gone have to be looked for from this
  // side.
  for (const StoredPrice& b : before)
    if (!find(after, b.section)) changed += (b.unit != -1) + (b.total != -1);
  return changed;
}

std::vector<StoredPrice> ExpectedPrices(const std::vector<StoredPrice>& before, int percent) {
  std::vector<StoredPrice> out = before;
  if (percent == 100) return out;
  for (StoredPrice& p : out) {
    if (p.unit < 0) continue;
    // Adding 50 before the integer division rounds halves up: 25 cents at 106 percent is (2650 +
    // 50) / 100 = 27.
    p.unit = (p.unit * percent + 50) / 100;
    p.total = p.total < 0 ? -1 : (p.total * percent + 50) / 100;
    p.unitSlack = 1;
    // One cent per piece and one more, a broken quantity taken up to the next whole: 2 pieces
    // allow 3 cents, 2.5 pieces allow 4.
    p.totalSlack = static_cast<long long>(std::ceil(p.quantity)) + 1;
    p.unitText = std::to_string(p.unit / 100) + "." + (p.unit % 100 < 10 ? "0" : "") + std::to_string(p.unit % 100);
    p.totalText = std::to_string(p.total / 100) + "." + (p.total % 100 < 10 ? "0" : "") + std::to_string(p.total % 100);
  }
  return out;
}

void CheckPrices(const std::vector<StoredPrice>& expected, const std::vector<StoredPrice>& actual,
                 const std::string& what) {
  // Differences are collected and thrown together at the end, so one run shows every position that
  // is off.
  std::string wrong;
  const auto add = [&](const std::string& line) { wrong += (wrong.empty() ? "" : "; ") + line; };
  const auto find = [](const std::vector<StoredPrice>& list, const std::string& section) -> const StoredPrice* {
    for (const StoredPrice& p : list)
      if (p.section == section) return &p;
    return nullptr;
  };
  for (const StoredPrice& e : expected) {
    const StoredPrice* a = find(actual, e.section);
    if (!a) {
      add(e.section + " is gone");
      continue;
    }
    const auto near = [](long long actual, long long expected, long long slack) {
      // The marks for no price must match exactly. Without this line an empty price (-1) would
      // pass as one cent from an expected 0.
      if (actual < 0 || expected < 0) return actual == expected;
      return actual >= expected - slack && actual <= expected + slack;
    };
    if (!near(a->unit, e.unit, e.unitSlack) || !near(a->total, e.total, e.totalSlack))
      add(e.section + " holds Prei1=" + a->unitText + ", Preis=" + a->totalText + " instead of Prei1=" + e.unitText +
          ", Preis=" + e.totalText);
  }
  for (const StoredPrice& a : actual)
    if (!find(expected, a.section)) add(a.section + " is new");
  Check(wrong.empty(), "prices of the " + what + " not as they must be: " + wrong);
}

void RunRepricing(const std::string& program, const std::string& project, const std::string& sectionPrefix,
                  const std::string& kind, const std::vector<std::string>& mustBePriced, int percent) {
  // Must be read before the program starts, as it rewrites the prices in this same file.
  const std::vector<StoredPrice> before = ReadStoredPrices(project, sectionPrefix);
  const std::vector<StoredPrice> expected = ExpectedPrices(before, percent);
  ui::Clipboard().SetText("*");
  const int pid = os::StartProgram(os::AppPath() + "/" + program, {"-pu", project}, true);
  Check(pid != 0, program + " could not be started");
  const int rc = os::WaitForExit(pid, 120000);
  Check(rc == 0, "the re-pricing run ended with exit code " + std::to_string(rc));
  Check(ui::Clipboard().GetText() != "*", "the re-pricing run did not clear the clipboard marker");
  // Another process has written the project, so it is loaded anew before IniGetValue is asked for
  // its values.
  IniReload(project);
  // CheckPrices accepts a position that had no price before and has none now; this loop is what
  // insists on both prices for the named sections.
  for (const std::string& s : mustBePriced) {
    const std::string p1 = IniGetValue(s, "Prei1", "", 0, project), p = IniGetValue(s, "Preis", "", 0, project);
    Check(!vb::Trim(p1).empty() && !vb::Trim(p).empty(), "the re-pricing run left " + s + " without a price");
    Say("  " + s + ": Prei1=" + p1 + ", Preis=" + p);
  }
  const std::vector<StoredPrice> after = ReadStoredPrices(project, sectionPrefix);
  CheckPrices(expected, after, kind);
  const int changed = ChangedPriceValues(before, after);
  Say("  " + std::to_string(StoredSections(project, sectionPrefix).size()) + " " + kind + " re-priced from " +
      IniGetValue("ABOUT", "PRFILE", "", 0, project) + ", " + std::to_string(changed) + " price values changed (" +
      (percent == 100 ? std::string("every price as before, to the cent")
                      : "every price " + std::to_string(percent) + " % of the one before") +
      "); clipboard marker cleared");
}

std::string PdfText(const std::string& pdf) {
  const std::string out = pdf + ".txt";
  const int pid = os::StartProgram("pdftotext", {"-layout", pdf, out}, true);
  Check(pid != 0, "pdftotext could not be started (package poppler-utils)");
  const int rc = os::WaitForExit(pid, 60000);
  std::ifstream in(out, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  std::error_code ec;
  // Removed before the check below can throw, so a failed read leaves no text file behind. With
  // `ec` a file that was never written is no error here.
  fs::remove(out, ec);
  Check(rc == 0 && !text.empty(), "pdftotext read nothing of " + pdf + " (exit code " + std::to_string(rc) + ")");
  return text;
}

void JobSteps::Begin(int number, const std::string& name, const std::string& detail) {
  // The step stays current until the next Begin; `detail` is only said and does not appear in
  // failure messages.
  current_ = name;
  Say(std::to_string(number) + ". " + name + detail);
}

// The name is looked up when the failure is caught, so a job that calls Begin on this object as it
// goes is reported with the last step it began.
int JobSteps::Run(const std::function<int()>& job) const {
  try {
    return job();
  } catch (const vb::Error& e) {
    // A vb::Error becomes a JobFailed even before the first step, when the message has no step
    // name in front.
    throw JobFailed((current_.empty() ? "" : current_ + ": ") + "runtime error " + e.what());
  } catch (const std::exception& e) {
    // Before the first step the exception goes on as it is, with its own type.
    if (current_.empty()) throw;
    throw JobFailed(current_ + ": " + e.what());
  }
}
