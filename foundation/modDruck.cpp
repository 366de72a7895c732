// Printer choice and line wrapping.
#include "foundation/modDruck.h"

#include <algorithm>

#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "platform/printer.h"
#include "platform/vbruntime.h"

namespace {

// Runs one step of the printer choice; its failure leaves the step's
// result as it was and the next step runs.
template <class F>
void Try(F&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

std::string WithBackslash(std::string folder) {
  // A folder written the Linux way ends in "/", which serves as well.
  if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += "\\";
  return folder;
}

void ApplySavedPrinter(const std::string& settingsFile, bool defaultToCurrent) {
  const std::string computer = GetComputer();
  std::string name;
  Try([&] { name = defaultToCurrent ? gfx::CurrentPrinter().DeviceName() : std::string(); });
  // A user who never chose a printer has no settings file, often not even
  // its folder yet: the defaults hold, and nothing is read (a read of a
  // file in a missing folder would say so in a box).
  if (!os::FileExists(settingsFile)) return;
  Try([&] { name = IniGetValue(computer, "PrinterName", name, 0, settingsFile); });
  std::int32_t number = 0;
  Try([&] { number = vb::CLng(vb::Val(IniGetValue(computer, name, "0", 0, settingsFile))); });
  if (number == 0)
    Try([&] { number = vb::CLng(vb::Val(IniGetValue("GLOBAL", name, "0", 0, settingsFile))); });
  Try([&] {
    for (gfx::Printer* p : gfx::Printers()) {
      if (p->DeviceName() != name) continue;
      gfx::SetCurrentPrinter(*p);
      if (number > 0) Try([&] { p->SetPaperBin(number); });
    }
  });
}

}  // namespace

void SelectSavedPrinter() {
  std::string folder;
  Try([&] {
    if (os::FileExists(os::CurrentDir() + "/VTMDIM_CD.INI")) {
      folder = os::AppPath() + "\\";
      return;
    }
    std::string fallback;
    Try([&] {
      fallback = RegGetString(HKEY_LOCAL_MACHINE,
                              "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                              "Common AppData") +
                 "\\Veltram\\";
    });
    const std::string installed = os::AppPath() + "\\VTM_DIM.INI";
    folder = os::FileExists(installed) ? IniGetValue("GLOBAL", "INIPATH", fallback, 0, installed) : fallback;
  });
  folder = WithBackslash(folder);
  ApplySavedPrinter(folder + "VTM_DIM.INI", true);
}

void SelectSavedPrinter(const std::string& settingsFile) { ApplySavedPrinter(settingsFile, false); }

std::string WrapLine(std::int16_t width, std::string& text) {
  // A width below 1 would return empty lines without ever shortening the
  // text, and the caller's loop would not end.
  if (width < 1) vb::Raise(vb::errInvalidCall);
  const int w = width;
  const std::string t = text;
  const int L = vb::Len(t);
  int p = vb::InStr(t, "\r\n");
  if (p == 0) p = L;
  int b = L;
  if (L > w || p < L) b = p;
  if (b <= w) {
    if (b == 0) b = 1;
    if (b == L) b = L + 1;
    text = vb::Mid(t, b + 2);
    return vb::Left(t, b - 1);
  }
  int q = 0;
  for (int i = w; i >= 1; --i) {
    const std::string c = vb::Mid(t, i, 1);
    if (c == " " || c == "\t") {
      q = i;
      break;
    }
  }
  if (q >= 3) {
    text = vb::Mid(t, q + 1);
    return vb::Left(t, q - 1);
  }
  if (q == 0) {
    const std::string next = vb::Mid(t, w + 1, 1);
    text = vb::Mid(t, (next == " " || next == "\t") ? w + 2 : w + 1);
    return vb::Left(t, w);
  }
  text = vb::Mid(t, w + 1);
  return vb::Left(t, w);
}

namespace {

bool IsPathSeparator(const std::string& c) { return c == "\\" || c == "/"; }

// Position (from 1) of the last folder separator at or before `end`; 0
// when there is none. Linux paths separate their folders with "/", the
// project's own paths with "\\": both count.
int LastPathSeparator(const std::string& s, int end) {
  for (int i = std::min(end, vb::Len(s)); i >= 1; --i)
    if (IsPathSeparator(vb::Mid(s, i, 1))) return i;
  return 0;
}

}  // namespace

std::vector<std::string> SheetPathPieces(std::string s, int lineWidth, int reserved) {
  std::vector<std::string> pieces;
  const int limit = lineWidth - reserved;
  while (!s.empty()) {
    const int length = vb::Len(s);
    int p = LastPathSeparator(s, length);
    while (p > limit) p = p > 1 ? LastPathSeparator(s, p - 1) : 0;
    if (p < lineWidth / 2.0) p = limit;
    if (p > length) p = length;
    if (p < 1) p = length;  // a line too narrow for the rule takes the rest
    pieces.push_back(vb::Left(s, p));
    s = vb::Mid(s, p + 1);
  }
  return pieces;
}
