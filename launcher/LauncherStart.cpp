/*
 * Splits and joins command lines, picks a default price list, and settles path spelling and folder
 * creation, keeping no state between calls. An argument with blanks, quoted by the joiner, comes
 * back from the splitter as one token. The price list choice compares years with months as
 * hundredths, so its `now` must come from YearAndMonth, not be a date serial.
 */
#include "launcher/LauncherStart.h"

#include <cmath>
#include <filesystem>

#include "foundation/PriceListHeader.h"
#include "foundation/SmallIcons.h"
#include "foundation/modIniIO.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

std::vector<std::string> SplitCommandTokens(const std::string& c) {
  std::vector<std::string> tokens;
  const int len = vb::Len(c);
  int e = 0;
  do {
    // e is the position just behind the last token, skipped as its separator: in "a b" the first
    // pass leaves e = 2, so the second starts at 3.
    const int s = e + 1;
    if (vb::Mid(c, s, 1) == "\"") {
      const int q = vb::InStr(s + 1, c, "\"");
      e = q > 0 ? q + 1 : len + 1;
    } else {
      const int b = vb::InStr(s + 1, c, " ");
      e = b > 0 ? b : len + 1;
    }
    std::string token = vb::Trim(vb::Mid(c, s, e - s));
    // The length check keeps a lone quote from counting as both ends of a pair.
    if (vb::Len(token) >= 2 && vb::Left(token, 1) == "\"" && vb::Right(token, 1) == "\"")
      token = vb::Mid(token, 2, vb::Len(token) - 2);
    if (!token.empty()) tokens.push_back(token);
  } while (e < len);
  return tokens;
}

std::string LauncherCommandLineOf(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.find(' ') != std::string::npos) arg = "\"" + arg + "\"";
    if (!line.empty()) line += ' ';
    line += arg;
  }
  return line;
}

double YearAndMonth(double serial) { return vb::Year(serial) + vb::Month(serial) / 100.0; }

DefaultPriceList ChooseDefaultPriceList(const std::string& programFolder, double now) {
  DefaultPriceList choice;
  const int currentYear = static_cast<int>(std::floor(now));
  double best = 0;
  for (const std::string& n : os::Dir(programFolder, "PL*.DAT")) {
    const std::string path = programFolder + "\\" + n;
    // A list the programs would refuse prices nothing, and one cut short
    // lacks every price behind its break.
    if (CheckPriceListFile(path, nullptr) || FindPriceListCut(path).cut) continue;
    const double y = vb::Val(IniGetValue("GLOBAL", "JAHR", "0", 0, path));
    // CLng drops the month, since hundredths up to .12 round down. With now = 2025.09 and 2099.01
    // chosen first, r = 2099 exceeds 2025, so a later 2024.01 replaces it although it is smaller.
    const double r = vb::CLng(best);
    // best is still 0 after a list without JAHR, so the next list replaces that one whatever its
    // date.
    if (best == 0 || (y <= now && (y > best || r > currentYear))) {
      best = y;
      choice.file = n;
      choice.title = IniGetValue("GLOBAL", "TITEL", "?", 0, path);
    }
  }
  return choice;
}

void CreateFolderLevels(const std::string& path) {
  std::string rest;
  std::string cur;
  if (vb::Len(path) >= 3 && vb::Mid(path, 2, 2) == ":\\") {
    cur = vb::Left(path, 3);
    rest = vb::Mid(path, 4);
  } else if (vb::Left(path, 1) == "/") {
    // The root of this system takes the place of the drive.
    cur.assign(1, '/');
    rest = vb::Mid(path, 2);
  } else {
    return;
  }
  for (const std::string& part : vb::Split(vb::Replace(rest, "/", "\\"), "\\")) {
    // Doubled and trailing separators give empty parts.
    if (part.empty()) continue;
    cur += part;
    if (!os::PathMatches(cur)) {
      try {
        os::MakeDir(cur);
      } catch (const vb::Error&) {
        // The next levels fail as well; the caller goes on without them.
      }
    }
    cur += "\\";
  }
}

std::string UserPath(const std::string& path) {
  if (path.empty()) return path;
  const std::string mapped = os::MapPath(path);
  // Normalising splits at "/" only, so backslashes must be mapped first.
  std::string out = std::filesystem::path(mapped).lexically_normal().string();
  // A relative path that normalises to nothing stays what it was.
  return out.empty() ? mapped : out;
}

std::string UserProgramPath(const std::string& path) {
  const std::string onDisk = os::ProgramFileOnDisk(path);
  if (!onDisk.empty()) return UserPath(onDisk);
  std::string p = UserPath(path);
  // Only a path not found on disk loses its extension here.
  if (vb::UCase(vb::Right(p, 4)) == ".EXE") p = vb::Left(p, vb::Len(p) - 4);
  return p;
}

gfx::Picture LauncherIcon() {
  gfx::Picture icon = smallicons::ProgramIconBeside();
  if (icon.Empty()) icon = gfx::ProgramIcon(os::AppPath() + "/" + os::ExeName(), 1);
  return icon;
}
