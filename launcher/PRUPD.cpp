#include "launcher/PRUPD.h"

#include <unistd.h>

#include <chrono>
#include <vector>

#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "launcher/MDIForm1.h"
#include "platform/clipboard.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

std::string RepriceProject;
std::string RepricePriceFile;

namespace {

constexpr int kDefaultTimeoutMs = 2 * 60 * 1000;
// A program past its time gets this long to close before it is ended.
constexpr int kCloseGraceMs = 2000;
int g_timeoutMs = 0;

using Clock = std::chrono::steady_clock;

// Waits for the program of one turn. True when it emptied the clipboard
// and did not end with an error; a program that ended or ran out of time
// with the marker still there failed (one out of time is ended, so it
// cannot clear the marker of a later turn).
bool WaitForTurn(int task) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(RepricingTimeoutMs());
  bool cleared = false;
  for (;;) {
    ui::DoEvents();
    if (ui::Clipboard().GetText().empty()) {
      cleared = true;
      break;
    }
    if (!os::ProcessRunning(task)) {
      // It may have cleared the marker just before it ended.
      cleared = ui::Clipboard().GetText().empty();
      break;
    }
    if (Clock::now() >= deadline) break;
    ::usleep(10000);
  }
  if (!cleared) {
    if (os::ProcessRunning(task)) {
      os::RequestClose(task);
      if (os::WaitForExit(task, kCloseGraceMs) == -1) {
        os::ForceEnd(task);
        os::WaitForExit(task, kCloseGraceMs);
      }
    }
    if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
    return false;
  }
  // Done with the project file: the program ends now; its exit code tells
  // whether the re-pricing went through.
  while (os::ProcessRunning(task) && Clock::now() < deadline) {
    ui::DoEvents();
    ::usleep(10000);
  }
  return os::WaitForExit(task, 0) <= 0;
}

}  // namespace

int RepricingTimeoutMs() { return g_timeoutMs > 0 ? g_timeoutMs : kDefaultTimeoutMs; }
void SetRepricingTimeoutForTesting(int ms) { g_timeoutMs = ms; }

void WriteAbout(const std::string& key, const std::string& value) {
  IniPutValue("ABOUT", key, value, RepriceProject);
}

std::string ReadAbout(const std::string& key) { return IniGetValue("ABOUT", key, "", 0, RepriceProject); }

void CheckPriceList(const std::string& title) {
  if (ReadAbout("PRFILE") == RepricePriceFile) return;
  WriteAbout("PREISLI", title);
  WriteAbout("PRFILE", RepricePriceFile);
  gIniFlush(RepriceProject);
  RunPriceUpdate();
}

void RunPriceUpdate() {
  const std::string ini = ui::Default<MDIForm1>().IniFile;
  const int n = vb::CInt(vb::Val(IniGetValue("ProgParts", "Num", "0", 0, ini)));
  std::vector<std::string> failed;
  for (int i = 1; i <= n; ++i) {
    std::string path;
    bool done = false;
    try {
      std::string entry = IniGetValue("ProgParts", "Part" + std::to_string(i), "0", 0, ini);
      path = SplitFirst(entry, ",");
      if (vb::Left(path, 1) == ".") path = os::AppPath() + vb::Mid(path, 2);
      const std::string program = os::ProgramFileOnDisk(path);
      if (program.empty()) continue;
      ui::Clipboard().SetText("*");
      const int task = os::StartProgram(program, {"-pu", RepriceProject}, true);
      done = task != 0 && WaitForTurn(task);
    } catch (const vb::Error&) {
      // This program's turn ends; the next one gets its own.
    }
    if (!done) {
      failed.push_back(path);
      try {
        if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
      } catch (const vb::Error&) {
      }
    }
  }
  if (failed.empty()) return;
  std::string names;
  for (const std::string& f : failed) names += "\r\n" + f;
  ui::MsgBox(vb::Replace(LngTextML("infPUfail"), "%s", names), ui::vbInformation, LngText("lblInfo"));
}
