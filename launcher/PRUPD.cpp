#include "launcher/PRUPD.h"
#include "launcher/ProgramFolderFile.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/PriceListHeader.h"
#include "foundation/Repricing.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SettingsNumber.h"
#include "foundation/modIniIO.h"
#include "launcher/LauncherStart.h"
#include "launcher/MDIForm1.h"
#include "platform/clipboard.h"
#include "platform/fileio.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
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

// How one program's turn ended.
struct TurnEnd {
  bool timedOut = false;    // still running at the time-out, and ended for it
  bool markerLeft = false;  // ended with the marker still on the clipboard
  int code = -1;            // its exit code when it ended by itself
};

// Waits for the program of one turn. A turn ends when the program has
// ended; it went through when the program emptied the clipboard and ended
// without an error code. One still running at the time-out, with the
// marker or without it, is ended and failed: it would otherwise go on
// writing the project while the next program re-prices it, and a marker
// left by it would clear a later turn's.
//
// So only the end of the program decides, and the clipboard is read once,
// when it has ended: the wait sleeps on the program's end (its pidfd) and
// wakes for nothing else but the window events.
TurnEnd WaitForTurn(int task) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(RepricingTimeoutMs());
  const int ended = os::ProcessEndDescriptor(task);
  TurnEnd end;
  for (;;) {
    ui::DoEvents();
    if (!os::ProcessRunning(task)) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      if (ended >= 0) ::close(ended);
      EndProgram(task);
      if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
      end.timedOut = true;
      return end;
    }
    const int slice = ended >= 0 ? kEventSliceMs : kLookSliceMs;
    os::WaitForReadable({ended}, static_cast<int>(std::min<long long>(left, slice)));
  }
  if (ended >= 0) ::close(ended);
  end.code = os::WaitForExit(task, 0);
  const std::string marker = ui::Clipboard().GetText();
  if (!marker.empty()) {
    if (marker == "*") ui::Clipboard().Clear();
    end.markerLeft = true;
  }
  return end;
}

}  // namespace

int RepricingTimeoutMs() { return g_timeoutMs > 0 ? g_timeoutMs : kDefaultTimeoutMs; }
void SetRepricingTimeoutForTesting(int ms) { g_timeoutMs = ms; }

void WriteAbout(const std::string& key, const std::string& value) {
  IniPutValue("ABOUT", key, value, RepriceProject);
}

std::string ReadAbout(const std::string& key) { return IniGetValue("ABOUT", key, "", 0, RepriceProject); }

std::string PriceListDamageText(const std::string& name) {
  if (name.empty() || !repricing::IsPlainFileName(name))
    return PriceListFaultText({PriceListProblem::kMissing}, name);
  const std::string path = os::AppPath() + "\\" + name;
  if (const PriceListProblem problem = CheckPriceListFile(path, nullptr)) return PriceListFaultText(problem, name);
  if (const PriceListCut cut = FindPriceListCut(path); cut.cut)
    return vb::Replace(vb::Replace(LngTextML("txtPLcut"), "%f", name), "%w", cut.Where());
  return {};
}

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

// A position of the project as it stood before the run.
struct Position {
  std::string section;
  std::string number;   // without the kind
  std::string program;  // OwnerOf
  std::string unit;     // Prei1 before the run
  bool unitKnown = true;  // false: what it carried before is not known
};

// What the run did with one program of the list.
struct Turn {
  std::string program;     // the name the person knows it by
  std::string path;        // as the settings name it (for one not started)
  bool started = false;    // not started: `reason` says why
  bool done = false;       // exit 0 or 2: every position priced, or the rest named
  bool named = false;      // exit 2: positions it could not price were named
  std::string reason;      // why not, as the person reads it
  // What it said of single positions: kept for a cut list (where the
  // list breaks off), kept for another reason (the program's), emptied.
  std::map<std::string, std::string> keptByCut, kept;
  std::set<std::string> emptied;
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
    if (!line.empty()) return "das Programm meldet: " + line;
  }
  return {};
}

// Why a program kept a position's prices, as it said it, in German where
// the words are the suite's own.
std::string KeptReason(const std::string& why) {
  static const std::string quantity = "quantity \"";
  if (vb::Left(why, vb::Len(quantity)) == quantity) {
    const size_t close = why.find("\" is no whole number from 1 to ");
    if (close != std::string::npos)
      return "die Anzahl \"" + why.substr(quantity.size(), close - quantity.size()) + "\" ist keine ganze Zahl von 1 bis " +
             why.substr(close + 31);
  }
  if (why == "has no quantity (Anzahl)") return "ihr fehlt die Anzahl";
  if (vb::Left(why, 16) == "cannot be read (" && vb::Right(why, 1) == ")")
    return "sie kann nicht gelesen werden (" + vb::Mid(why, 17);
  return "das Programm meldet: " + why;
}

// The reason a program of the list is not started.
std::string NotStartedReason(SuiteProgramCheck check) {
  switch (check) {
    case SuiteProgramCheck::kOutsideFolder:
      return LngText("txtPUoutside");
    case SuiteProgramCheck::kLink:
      return LngText("txtPUlink");
    case SuiteProgramCheck::kNotSuite:
    case SuiteProgramCheck::kStart:
      break;
  }
  return LngText("txtPUforeign");
}

// Why a turn that did not go through failed.
std::string TurnFailure(const TurnEnd& end, const std::vector<std::string>& lines) {
  if (end.timedOut)
    return vb::Replace(LngText("txtPUtimeout"), "%n", std::to_string((RepricingTimeoutMs() + 999) / 1000));
  if (std::string why = FailureReason(lines, RepriceProject); !why.empty()) return why;
  if (end.code == 0 || end.code == 2) return LngText("txtPUsilent");
  if (end.code > 128) return vb::Replace(LngText("txtPUsignal"), "%n", std::to_string(end.code - 128));
  return vb::Replace(LngText("txtPUcode"), "%n", std::to_string(end.code));
}

// The positions of the project in file order.
std::vector<Position> ProjectPositions(const std::string& project, const std::vector<std::string>& programs) {
  std::vector<Position> out;
  std::set<std::string> seen;  // a section written twice is one position
  ForEachPosition(project, [&](const std::string& section, std::string number) {
    if (!seen.insert(vb::UCase(section)).second) return;
    out.push_back({section, SplitFirst(number, "^"), OwnerOf(section, programs),
                   IniGetValue(section, "Prei1", "", 0, project)});
  });
  return out;
}

// The project as it stood before the run: its positions and the list its
// header named.
struct ProjectBefore {
  std::vector<Position> positions;
  PriceListName list;
};

ProjectBefore ReadProjectBefore(const std::string& file) {
  return {ProjectPositions(file, {}), {IniGetValue("ABOUT", "PREISLI", "", 0, file),
                                       IniGetValue("ABOUT", "PRFILE", "", 0, file)}};
}

// The same from the bytes the project had (kept before the first program
// wrote), read from a private copy: most runs price every position and
// never need them, and parsing the project ahead of every run cost the
// launcher about as much as a program's whole turn.
ProjectBefore ReadProjectBeforeFromBytes(const std::string& bytes) {
  std::string copy;
  try {
    copy = os::CreatePrivateTempFile("vtm-pu-before");
    fsys::AppendToFile(copy, bytes);
    ProjectBefore before = ReadProjectBefore(copy);
    ::unlink(copy.c_str());
    return before;
  } catch (const std::exception&) {
    if (!copy.empty()) ::unlink(copy.c_str());
    // No copy to read: the positions as they stand now, which name the
    // same positions; only what a position carried before is not known.
    ProjectBefore now = ReadProjectBefore(RepriceProject);
    for (Position& p : now.positions) p.unitKnown = false;
    return now;
  }
}

// A price as the position kept it ("211.00"), as the person reads it.
std::string OldPrice(const std::string& stored, const std::string& unit) {
  if (NoPrice(stored)) return LngText("txtPUwasnone");
  std::string price = vb::Format(vb::Val(stored), "#,##0.00");
  if (!unit.empty()) price += " " + unit;
  return vb::Replace(LngText("txtPUwas"), "%p", price);
}

// "\r\n" and each line, at most kListedPositions of them.
std::string Listed(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size() && i < kListedPositions; ++i) text += "\r\n" + lines[i];
  if (lines.size() > kListedPositions)
    text += "\r\n" + vb::Replace(LngText("infPUmore"), "%n", std::to_string(lines.size() - kListedPositions));
  return text;
}

}  // namespace

void RunPriceUpdate(bool switched, const PriceListName* previous) {
  const std::string ini = g_settingsFile.empty() ? ui::Default<MDIForm1>().IniFile : g_settingsFile;
  const int n = ProgramPartCount("ProgParts", ini);
  std::vector<Turn> turns;
  std::vector<std::string> programs;
  // The project as it stood before the run, read now or kept as its bytes
  // and read only when a program did not price all of its positions.
  ProjectBefore was;
  std::string beforeBytes;
  bool positionsRead = false, bytesKept = false;
  for (int i = 1; i <= n; ++i) {
    Turn turn;
    std::string errorFile;
    std::vector<std::string> lines;
    TurnEnd end;
    try {
      std::string entry = IniGetValue("ProgParts", "Part" + std::to_string(i), "0", 0, ini);
      turn.path = SplitFirst(entry, ",");
      if (vb::Left(turn.path, 1) == ".") turn.path = os::AppPath() + vb::Mid(turn.path, 2);
      const std::string onDisk = os::ProgramFileOnDisk(turn.path);
      if (onDisk.empty()) continue;
      turn.program = ProgramName(turn.path, onDisk);
      // Only a program of the suite in the program folder is started: the
      // settings name it, and they are no place to start anything else from.
      std::string program;
      if (const SuiteProgramCheck check = CheckSuiteProgram(onDisk, &program); check != SuiteProgramCheck::kStart) {
        turn.reason = NotStartedReason(check);
        turns.push_back(std::move(turn));
        continue;
      }
      // A link is named as the program it starts, whose positions it prices.
      turn.program = ProgramName(program, program);
      programs.push_back(turn.program);
      if (!positionsRead) {
        // Taken once before the first program writes: what a position
        // carried is named when it loses its price.
        positionsRead = true;
        try {
          beforeBytes = fsys::ReadFile(RepriceProject);
          bytesKept = true;
        } catch (const std::exception&) {
          was = ReadProjectBefore(RepriceProject);
        }
      }
      turn.started = true;
      // What the program says about the positions it left and why it
      // failed goes to the person, not to a terminal nobody sees.
      try {
        errorFile = os::CreatePrivateTempFile("vtm-pu");
      } catch (const vb::Error&) {
      }
      ui::Clipboard().SetText("*");
      const int task = os::StartAwaitedProgram(program, {"-pu", RepriceProject}, true, errorFile);
      if (task == 0) {
        turn.reason = LngText("txtPUnostart");
      } else {
        end = WaitForTurn(task);
        // Exit 2: written, and the positions it could not price are named.
        turn.done = !end.timedOut && !end.markerLeft && (end.code == 0 || end.code == 2);
        turn.named = turn.done && end.code == 2;
      }
    } catch (const vb::Error&) {
      // This program's turn ends; the next one gets its own.
      if (turn.program.empty()) continue;
      if (turn.reason.empty()) turn.reason = LngText("txtPUnostart");
    }
    if (!errorFile.empty()) {
      try {
        lines = RunLines(fsys::ReadFile(errorFile));
      } catch (const std::exception&) {
      }
      ::unlink(errorFile.c_str());
    }
    if (turn.done) {
      for (const std::string& line : lines) {
        // "SECTION: why; prices kept" and "SECTION: why; prices emptied"
        const size_t colon = line.find(": ");
        if (colon == std::string::npos) continue;
        const std::string section = vb::UCase(line.substr(0, colon));
        if (vb::Right(line, 13) == "; prices kept") {
          const std::string why = line.substr(colon + 2, line.size() - 13 - colon - 2);
          const std::string where = PriceListCutFromText(why);
          if (!where.empty())
            turn.keptByCut[section] = where;
          else
            turn.kept[section] = KeptReason(why);
        } else if (vb::Right(line, 16) == "; prices emptied") {
          turn.emptied.insert(section);
        }
      }
    } else if (turn.started) {
      if (turn.reason.empty()) turn.reason = TurnFailure(end, lines);
      try {
        if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
      } catch (const vb::Error&) {
      }
    }
    turns.push_back(std::move(turn));
  }
  if (turns.empty() && !switched) return;
  // Every program that ran priced every position of its own (exit code 0)
  // and every program of the list ran: there is nothing to name, and the
  // project need not be read again.
  bool plain = true;
  for (const Turn& t : turns)
    plain = plain && t.done && !t.named && t.kept.empty() && t.keptByCut.empty() && t.emptied.empty();
  if (plain && !switched) return;

  // Each position stands in one list only: what became of it.
  std::vector<std::string> pricedPrograms, failedPrograms, notStarted, keptLines, cutLines, emptiedLines;
  std::string cut;  // where the list breaks off, as a program reported it
  // oldCount: positions of programs that failed, which carry the old
  // list's prices; keptCount: positions a program kept for themselves.
  int pricedCount = 0, oldCount = 0, keptCount = 0;
  if (!positionsRead)
    was = ReadProjectBefore(RepriceProject);  // no program started: the project is as it was
  else if (bytesKept)
    was = ReadProjectBeforeFromBytes(beforeBytes);
  // The list the positions carried before the run: the one the project
  // named before, or (a new title of the same list) the one it names.
  const PriceListName before = previous ? *previous : was.list;
  const std::string beforeUnit = repricing::IsPlainFileName(before.file)
                                     ? IniGetValue("GLOBAL", "EINHEIT", "", 0, os::AppPath() + "\\" + before.file)
                                     : std::string();
  std::vector<Position>& positions = was.positions;
  try {
    IniReload(RepriceProject);
  } catch (const vb::Error&) {
  }
  for (Position& p : positions) p.program = OwnerOf(p.section, programs);
  for (const Turn& t : turns) {
    if (!t.started) {
      notStarted.push_back(UserPath(t.path) + ": " + t.reason);
      continue;
    }
    int mine = 0, priced = 0;
    for (const Position& p : positions) {
      if (p.program != t.program) continue;
      ++mine;
      if (!t.done) continue;
      const std::string key = vb::UCase(p.section);
      const std::string name = p.number + " (" + p.program + ")";
      if (const auto c = t.keptByCut.find(key); c != t.keptByCut.end()) {
        cutLines.push_back(name);
        cut = c->second;
      } else if (const auto k = t.kept.find(key); k != t.kept.end()) {
        keptLines.push_back(name + ": " + k->second);
      } else if (t.emptied.count(key) || (NoPrice(IniGetValue(p.section, "Preis", "", 0, RepriceProject)) &&
                                          NoPrice(IniGetValue(p.section, "Prei1", "", 0, RepriceProject)))) {
        emptiedLines.push_back(name + (p.unitKnown ? OldPrice(p.unit, beforeUnit) : std::string()));
      } else {
        ++priced;
      }
    }
    // A program without positions in the project re-priced nothing, and
    // what became of its turn is nothing the person needs to read.
    if (mine == 0) continue;
    if (!t.done) {
      failedPrograms.push_back(t.program + ": " + t.reason);
      oldCount += mine;
      continue;
    }
    keptCount += mine - priced;
    pricedCount += priced;
    if (priced == mine)
      pricedPrograms.push_back(t.program);
    else if (priced > 0)
      pricedPrograms.push_back(vb::Replace(vb::Replace(vb::Replace(LngText("txtPUsome"), "%p", t.program), "%n",
                                                       std::to_string(priced)),
                                           "%m", std::to_string(mine)));
  }
  if (!switched && failedPrograms.empty() && notStarted.empty() && keptLines.empty() && cutLines.empty() &&
      emptiedLines.empty())
    return;

  const std::string title = ReadAbout("PREISLI"), file = ReadAbout("PRFILE");
  const bool newList = before.file != file;
  // The header names the list most positions were priced from.
  const bool restored = newList && oldCount > 0 && oldCount >= pricedCount;
  if (restored) {
    WriteAbout("PREISLI", before.title);
    WriteAbout("PRFILE", before.file);
    gIniFlush(RepriceProject);
  }
  const auto fill = [&](std::string t) {
    t = vb::Replace(vb::Replace(t, "%ot", before.title), "%of", before.file);
    return vb::Replace(vb::Replace(t, "%t", title), "%f", file);
  };
  const bool all = oldCount == 0 && keptCount == 0;
  std::string text;
  if (pricedCount > 0 && all) {
    text = fill(LngTextML(switched ? "infPUswitch" : "infPUlist"));
  } else if (pricedCount > 0) {
    text = (switched && !restored ? fill(LngTextML("infPUwas")) + " " : std::string()) +
           vb::Replace(fill(LngTextML("infPUpart")), "%d", Listed(pricedPrograms));
  } else if (oldCount == 0 && keptCount == 0) {
    // No position to price at all.
    text = fill(LngTextML(switched ? "infPUswitch0" : "infPUnothing"));
  } else {
    text = (switched && !restored ? fill(LngTextML("infPUwas")) + " " : std::string()) +
           fill(LngTextML(restored ? "infPUnone" : "infPUnothing"));
  }
  if (!failedPrograms.empty()) text += "\r\n\r\n" + vb::Replace(fill(LngTextML("infPUold")), "%s", Listed(failedPrograms));
  if (!notStarted.empty()) text += "\r\n\r\n" + vb::Replace(LngTextML("infPUnotrun"), "%s", Listed(notStarted));
  if (!emptiedLines.empty())
    text += "\r\n\r\n" + vb::Replace(fill(LngTextML("infPUnoprice")), "%s", Listed(emptiedLines));
  if (!cutLines.empty())
    text += "\r\n\r\n" + vb::Replace(vb::Replace(vb::Replace(LngTextML("infPUcut"), "%f", file), "%w", cut), "%s",
                                     Listed(cutLines));
  if (!keptLines.empty()) text += "\r\n\r\n" + vb::Replace(LngTextML("infPUkept"), "%s", Listed(keptLines));
  if (newList && pricedCount > 0 && oldCount > 0)
    text += "\r\n\r\n" + vb::Replace(vb::Replace(LngTextML("infPUhead"), "%t", restored ? before.title : title), "%f",
                                     restored ? before.file : file);
  ui::MsgBox(text, ui::vbInformation, LngText("lblInfo"));
}
