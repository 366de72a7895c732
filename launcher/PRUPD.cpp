#include "launcher/PRUPD.h"
#include "launcher/ProgramFolderFile.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/PriceListHeader.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SettingsNumber.h"
#include "foundation/modIniIO.h"
#include "launcher/MDIForm1.h"
#include "platform/clipboard.h"
#include "platform/fileio.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"
#include "platform/waiting.h"

std::string RepriceProject;
std::string RepricePriceFile;

namespace {

constexpr int kDefaultTimeoutMs = 2 * 60 * 1000;
// A program past its time gets this long to close before it is ended.
constexpr int kCloseGraceMs = 2000;
int g_timeoutMs = 0;

using Clock = std::chrono::steady_clock;

// Ends a program past its time: asked first, then forced.
void EndProgram(int task) {
  if (!os::ProcessRunning(task)) return;
  os::RequestClose(task);
  if (os::WaitForExit(task, kCloseGraceMs) == -1) {
    os::ForceEnd(task);
    os::WaitForExit(task, kCloseGraceMs);
  }
}

// How long a wait for a program's turn lasts at most before the window
// events are processed again: the end of the program wakes it at once.
constexpr int kEventSliceMs = 50;
// Where the system gives no descriptor for the end of the program: how
// often it is looked for.
constexpr int kLookSliceMs = 10;

// Waits for the program of one turn. A turn ends when the program has
// ended; it went through when the program emptied the clipboard and ended
// without an error code. One still running at the time-out, with the
// marker or without it, is ended and failed: it would otherwise go on
// writing the project while the next program re-prices it, and a marker
// left by it would clear a later turn's.
//
// So only the end of the program decides, and the clipboard is read once,
// when it has ended: the wait sleeps on the program's end (its pidfd) and
// wakes for nothing else but the window events. What the marker does
// while the program runs changes nothing; watching it woke the launcher
// once more in every turn, just as the program was ending.
// The program's exit code when it ended and emptied the clipboard; -1
// when the turn failed.
int WaitForTurn(int task) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(RepricingTimeoutMs());
  const int ended = os::ProcessEndDescriptor(task);
  for (;;) {
    ui::DoEvents();
    if (!os::ProcessRunning(task)) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      if (ended >= 0) ::close(ended);
      EndProgram(task);
      if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
      return -1;
    }
    const int slice = ended >= 0 ? kEventSliceMs : kLookSliceMs;
    os::WaitForReadable({ended}, static_cast<int>(std::min<long long>(left, slice)));
  }
  if (ended >= 0) ::close(ended);
  const std::string marker = ui::Clipboard().GetText();
  if (!marker.empty()) {
    if (marker == "*") ui::Clipboard().Clear();
    return -1;
  }
  return os::WaitForExit(task, 0);
}

}  // namespace

int RepricingTimeoutMs() { return g_timeoutMs > 0 ? g_timeoutMs : kDefaultTimeoutMs; }
void SetRepricingTimeoutForTesting(int ms) { g_timeoutMs = ms; }

void WriteAbout(const std::string& key, const std::string& value) {
  IniPutValue("ABOUT", key, value, RepriceProject);
}

std::string ReadAbout(const std::string& key) { return IniGetValue("ABOUT", key, "", 0, RepriceProject); }

void CheckPriceList(const std::string& title, bool switched) {
  if (ReadAbout("PRFILE") == RepricePriceFile) return;
  // The programs price from the list the project names: it names the new
  // one for the run, and gets its old one back when most positions kept
  // the old list's prices.
  const PriceListName previous{ReadAbout("PREISLI"), ReadAbout("PRFILE")};
  WriteAbout("PREISLI", title);
  WriteAbout("PRFILE", RepricePriceFile);
  gIniFlush(RepriceProject);
  RunPriceUpdate(switched, &previous);
}

namespace {

// A program's name as the user knows it: its file name on disk, without
// the folder and without the ".EXE" of the program list.
// `onDisk` is the file's path on disk when it was looked up already.
std::string ProgramName(const std::string& path, std::string onDisk = {}) {
  if (onDisk.empty()) onDisk = os::ProgramFileOnDisk(path);
  if (onDisk.empty()) onDisk = path;
  const size_t slash = onDisk.find_last_of("/\\");
  std::string name = slash == std::string::npos ? onDisk : onDisk.substr(slash + 1);
  if (vb::UCase(vb::Right(name, 4)) == ".EXE") name = vb::Left(name, vb::Len(name) - 4);
  return name;
}

// The letters a program's position sections begin with ("FDXD000"): its
// name's first three letters ("FDXDIM").
std::string OwnerOf(const std::string& section, const std::vector<std::string>& programs) {
  const std::string head = vb::UCase(vb::Left(section, 3));
  for (const std::string& name : programs)
    if (vb::UCase(vb::Left(name, 3)) == head) return name;
  std::string letters;
  for (char c : section) {
    if (c >= '0' && c <= '9') break;
    letters += c;
  }
  return letters;
}

bool NoPrice(const std::string& text) {
  for (char c : text)
    if (c >= '1' && c <= '9') return false;
  return true;
}

constexpr size_t kListedPositions = 20;

// Calls `visit` with each section of the project that is a position and
// its stored "Position" value; the header and the texts that belong to a
// position have none. The names are read where they stand: cutting each
// one off the front would move the rest of the list every time.
template <typename Visit>
void ForEachPosition(const std::string& project, Visit visit) {
  const std::string names = IniGetSectionNames(project);
  std::string section;
  for (size_t from = 0; from < names.size();) {
    const size_t cut = names.find("\r\n", from);
    const size_t end = cut == std::string::npos ? names.size() : cut;
    section.assign(names, from, end - from);
    from = cut == std::string::npos ? names.size() : cut + 2;
    std::string number = IniGetValue(section, "Position", "", 0, project);
    if (!number.empty()) visit(section, std::move(number));
  }
}

}  // namespace

std::vector<UnpricedPosition> PositionsWithoutPrice(const std::string& project,
                                                    const std::vector<std::string>& programs) {
  std::vector<UnpricedPosition> out;
  ForEachPosition(project, [&](const std::string& section, std::string number) {
    if (!NoPrice(IniGetValue(section, "Preis", "", 0, project)) ||
        !NoPrice(IniGetValue(section, "Prei1", "", 0, project)))
      return;
    out.push_back({SplitFirst(number, "^"), OwnerOf(section, programs)});
  });
  return out;
}

std::map<std::string, int> PositionCounts(const std::string& project, const std::vector<std::string>& programs) {
  std::map<std::string, int> counts;
  ForEachPosition(project, [&](const std::string& section, const std::string&) { ++counts[OwnerOf(section, programs)]; });
  return counts;
}

std::string PositionLines(const std::vector<UnpricedPosition>& unpriced, const std::vector<UnpricedPosition>& kept,
                          const char* keptKey) {
  std::string text;
  const auto list = [](const std::vector<UnpricedPosition>& positions) {
    std::string lines;
    for (size_t i = 0; i < positions.size() && i < kListedPositions; ++i)
      lines += "\r\n" + positions[i].number + " (" + positions[i].program + ")";
    if (positions.size() > kListedPositions)
      lines += "\r\n" + vb::Replace(LngText("infPUmore"), "%n", std::to_string(positions.size() - kListedPositions));
    return lines;
  };
  if (!unpriced.empty()) text += "\r\n\r\n" + vb::Replace(LngTextML("infPUnoprice"), "%s", list(unpriced));
  if (!kept.empty()) text += "\r\n\r\n" + vb::Replace(LngTextML(keptKey), "%s", list(kept));
  return text;
}

std::string RepricingReportText(const std::string& title, const std::string& file, bool switched,
                                const std::vector<std::string>& failed,
                                const std::vector<UnpricedPosition>& unpriced) {
  std::string text = vb::Replace(vb::Replace(LngTextML(switched ? "infPUswitch" : "infPUlist"), "%t", title),
                                 "%f", file);
  if (!failed.empty()) {
    std::string names;
    for (const std::string& f : failed) names += "\r\n" + f;
    text += "\r\n\r\n" + vb::Replace(LngTextML("infPUfail"), "%s", names);
  }
  if (!unpriced.empty()) {
    std::string lines;
    for (size_t i = 0; i < unpriced.size() && i < kListedPositions; ++i)
      lines += "\r\n" + unpriced[i].number + " (" + unpriced[i].program + ")";
    if (unpriced.size() > kListedPositions)
      lines += "\r\n" + vb::Replace(LngText("infPUmore"), "%n", std::to_string(unpriced.size() - kListedPositions));
    text += "\r\n\r\n" + vb::Replace(LngTextML("infPUnoprice"), "%s", lines);
  }
  return text;
}

namespace {
std::string g_settingsFile;
}  // namespace

void SetRepricingSettingsFile(const std::string& ini) { g_settingsFile = ini; }

int ProgramPartCount(const std::string& section, const std::string& ini) {
  const std::int32_t num = WholeNumberSetting(IniGetValue(section, "Num", "0", 0, ini));
  if (num <= 0) return 0;
  std::int32_t last = 0;
  std::string lines = IniGetSection(section, ini);
  while (!lines.empty()) {
    const std::string line = SplitFirst(lines, "\r\n");
    const size_t eq = line.find('=');
    const std::string key = vb::Trim(line.substr(0, eq));
    if (key.size() > 4 && vb::UCase(key.substr(0, 4)) == "PART" &&
        key.find_first_not_of("0123456789", 4) == std::string::npos)
      last = std::max(last, WholeNumberSetting(key.substr(4)));
  }
  return std::min(num, last);
}

namespace {

// One program's turn of a run.
struct Turn {
  std::string program;
  bool done = false;               // exit 0 or 2: every position priced, or the rest named
  std::string reason;              // why not, as the person reads it
  std::vector<std::string> kept;   // sections it could not read and left as they were
  // Sections it kept because the list was cut short, and where it ends.
  std::vector<std::string> keptByCut;
  std::string cut;
};

// What a program wrote on standard error during its turn: its lines ("NAME
// -pu: what"), the "what" of each.
std::vector<std::string> RunLines(const std::string& errors) {
  std::vector<std::string> out;
  for (const std::string& line : vb::Split(vb::Replace(errors, "\r", ""), "\n")) {
    const size_t at = line.find(" -pu: ");
    if (at != std::string::npos) out.push_back(line.substr(at + 6));
  }
  return out;
}

// Why a run changed nothing, in German where the program's words are the
// suite's own.
std::string FailureReason(const std::vector<std::string>& lines, const std::string& project) {
  for (std::string line : lines) {
    if (vb::Left(line, vb::Len(project) + 2) == project + ": ") line = vb::Mid(line, vb::Len(project) + 3);
    if (line == "project file not found" || line == "project file cannot be read")
      return "die Projektdatei konnte nicht gelesen werden";
    if (line == "project file cannot be written; nothing changed") return "die Projektdatei konnte nicht geschrieben werden";
    const size_t open = line.find("\" cannot be read (");
    const size_t close = line.rfind("); nothing changed");
    if (vb::Left(line, 12) == "price list \"" && open != std::string::npos && close != std::string::npos &&
        close > open) {
      const std::string name = line.substr(12, open - 12);
      const PriceListProblem problem = PriceListProblemFromText(line.substr(open + 18, close - open - 18));
      if (problem) return PriceListFaultText(problem, name);
    }
    if (vb::Left(line, 12) == "price list \"" && line.find("\" not found") != std::string::npos)
      return PriceListFaultText({PriceListProblem::kMissing}, line.substr(12, line.find("\" not found") - 12));
    if (!line.empty()) return line;
  }
  return {};
}

// A turn's program name with why it failed.
std::string FailedLine(const Turn& t) { return t.reason.empty() ? t.program : t.program + ": " + t.reason; }

// The programs' names, one a line.
std::string NameLines(const std::vector<std::string>& names) {
  std::string lines;
  for (const std::string& n : names) lines += "\r\n" + n;
  return lines;
}

}  // namespace

void RunPriceUpdate(bool switched, const PriceListName* previous) {
  const std::string ini = g_settingsFile.empty() ? ui::Default<MDIForm1>().IniFile : g_settingsFile;
  const int n = ProgramPartCount("ProgParts", ini);
  std::vector<Turn> turns;
  std::vector<std::string> programs;
  std::vector<std::string> skipped;  // named in the box, never started
  bool anyFailed = false;
  for (int i = 1; i <= n; ++i) {
    std::string path;
    Turn turn;
    std::string errorFile;
    try {
      std::string entry = IniGetValue("ProgParts", "Part" + std::to_string(i), "0", 0, ini);
      path = SplitFirst(entry, ",");
      if (vb::Left(path, 1) == ".") path = os::AppPath() + vb::Mid(path, 2);
      const std::string program = os::ProgramFileOnDisk(path);
      if (program.empty()) continue;
      // Only a program of the suite in the program folder is started: the
      // settings name it, and they are no place to start anything else from.
      if (!IsSuiteProgramOfFolder(program)) {
        skipped.push_back(path);
        continue;
      }
      programs.push_back(ProgramName(path, program));
      turn.program = programs.back();
      // What the program says about the positions it left and why it
      // failed goes to the person, not to a terminal nobody sees.
      try {
        errorFile = os::CreatePrivateTempFile("vtm-pu");
      } catch (const vb::Error&) {
      }
      ui::Clipboard().SetText("*");
      const int task = os::StartAwaitedProgram(program, {"-pu", RepriceProject}, true, errorFile);
      const int code = task != 0 ? WaitForTurn(task) : -1;
      // Exit 2: written, and the positions it could not price are named.
      turn.done = code == 0 || code == 2;
    } catch (const vb::Error&) {
      // This program's turn ends; the next one gets its own.
    }
    if (turn.program.empty()) turn.program = ProgramName(path);
    std::vector<std::string> lines;
    if (!errorFile.empty()) {
      try {
        lines = RunLines(fsys::ReadFile(errorFile));
      } catch (const std::exception&) {
      }
      ::unlink(errorFile.c_str());
    }
    if (turn.done) {
      for (const std::string& line : lines) {
        if (vb::Right(line, 13) != "; prices kept") continue;
        // "SECTION: why; prices kept"
        const size_t colon = line.find(": ");
        const std::string section = line.substr(0, line.find(':'));
        const std::string where =
            colon == std::string::npos ? std::string()
                                       : PriceListCutFromText(std::string_view(line).substr(colon + 2, line.size() - 13 - colon - 2));
        if (where.empty()) {
          turn.kept.push_back(section);
        } else {
          turn.keptByCut.push_back(section);
          turn.cut = where;
        }
      }
    } else {
      anyFailed = true;
      turn.reason = FailureReason(lines, RepriceProject);
      try {
        if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
      } catch (const vb::Error&) {
      }
    }
    turns.push_back(std::move(turn));
  }
  if (turns.empty() && skipped.empty() && !switched) return;
  bool anyKept = false;
  for (const Turn& t : turns) anyKept = anyKept || !t.kept.empty() || !t.keptByCut.empty();
  // Every program that ran priced every position of its own (exit code 0):
  // there is nothing to name, and the project need not be read again (the
  // launcher writes only its header, and a flush takes up what the programs
  // wrote).
  if (!switched && !anyFailed && !anyKept && skipped.empty()) return;
  // What the programs wrote, read afresh: the positions they left without a
  // price are named, with the list they were priced from.
  std::vector<UnpricedPosition> unpriced;
  std::map<std::string, int> positions;  // per program, the positions of the project
  std::vector<UnpricedPosition> kept, keptByCut;
  std::string cut;  // where the list ends, as a program reported it
  try {
    IniReload(RepriceProject);
    unpriced = PositionsWithoutPrice(RepriceProject, programs);
    positions = PositionCounts(RepriceProject, programs);
    for (const Turn& t : turns) {
      for (const std::string& section : t.kept) {
        std::string number = IniGetValue(section, "Position", section, 0, RepriceProject);
        kept.push_back({SplitFirst(number, "^"), t.program});
      }
      for (const std::string& section : t.keptByCut) {
        std::string number = IniGetValue(section, "Position", section, 0, RepriceProject);
        keptByCut.push_back({SplitFirst(number, "^"), t.program});
      }
      if (!t.cut.empty()) cut = t.cut;
    }
  } catch (const vb::Error&) {
  }
  // A program without positions in the project re-priced nothing, and
  // what became of its turn is nothing the person needs to read.
  std::vector<std::string> done, failed;
  int pricedCount = 0, oldCount = 0;
  for (const Turn& t : turns) {
    const int count = positions.count(t.program) ? positions.at(t.program) : 0;
    if (count == 0) continue;
    if (t.done) {
      done.push_back(t.program);
      pricedCount += count;
    } else {
      failed.push_back(FailedLine(t));
      oldCount += count;
    }
  }
  // What the settings name but is no program of the suite in the program
  // folder was not started: the person learns that it was left out.
  failed.insert(failed.end(), skipped.begin(), skipped.end());
  if (!switched && failed.empty() && unpriced.empty() && kept.empty() && keptByCut.empty()) return;
  const std::string title = ReadAbout("PREISLI"), file = ReadAbout("PRFILE");
  // A list cut short: the person learns that the list is incomplete, where
  // it ends, and which positions kept their prices for it.
  const auto cutLines = [&] {
    if (keptByCut.empty()) return std::string();
    std::string lines = PositionLines({}, keptByCut, "infPUcut");
    return vb::Replace(vb::Replace(lines, "%f", file), "%w", cut);
  };
  std::string text;
  if (previous && !failed.empty()) {
    // The header names the list most positions were priced from.
    if (oldCount >= pricedCount) {
      WriteAbout("PREISLI", previous->title);
      WriteAbout("PRFILE", previous->file);
      gIniFlush(RepriceProject);
    }
    const auto fill = [&](std::string t) {
      t = vb::Replace(vb::Replace(t, "%ot", previous->title), "%of", previous->file);
      return vb::Replace(vb::Replace(t, "%t", title), "%f", file);
    };
    if (done.empty()) {
      text = fill(LngTextML("infPUnone")) + "\r\n" + NameLines(failed);
    } else {
      text = vb::Replace(fill(LngTextML("infPUpart")), "%d", NameLines(done)) + "\r\n\r\n" +
             vb::Replace(fill(LngTextML("infPUold")), "%s", NameLines(failed)) + "\r\n\r\n" +
             vb::Replace(vb::Replace(LngTextML("infPUhead"), "%t", oldCount >= pricedCount ? previous->title : title),
                         "%f", oldCount >= pricedCount ? previous->file : file);
    }
    text += PositionLines(unpriced, kept) + cutLines();
  } else {
    text = RepricingReportText(title, file, switched, failed, unpriced) + PositionLines({}, kept) + cutLines();
  }
  ui::MsgBox(text, ui::vbInformation, LngText("lblInfo"));
}
