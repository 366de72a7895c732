#include "foundation/ProgramStart.h"

#include <cmath>
#include <exception>

#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/Repricing.h"
#include "foundation/modIniIO.h"
#include "platform/clipboard.h"
#include "platform/help.h"
#include "platform/help_copy.h"
#include "platform/console.h"
#include "platform/fileio.h"
#include "platform/os.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

std::string ProgramFile(const std::string& name) { return os::AppPath() + "\\" + name; }

// The help file beside the program, of which gHelpFile may be a copy.
std::string g_installedHelp;

// What a start of a dimensioning program accepts, for a start that gave
// none of it (the launcher starts it so).
std::string UsageOf(const std::string& program) {
  return "usage: " + program + " -vy <project file>   opens the project in the program's window\n" +
         "       " + program + " -pu <project file>   re-prices the program's positions of the project\n";
}

}  // namespace

std::string CommandLineOf(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return vb::LTrim(line);
}

bool IsRepricingRun(const std::string& arguments) { return vb::Left(arguments, 4) == "-pu "; }

bool StartOpensWindow(const std::string& arguments) {
  return vb::Left(arguments, 4) == "-vy " && os::FileExists(vb::Mid(arguments, 5));
}

std::string FindSettingsFolder() {
  std::string folder;
  if (os::FileExists(os::CurrentDir() + "/VTMDIM_CD.INI")) {
    folder = os::AppPath();
  } else {
    const std::string common = RegGetString(
        HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
        "Common AppData");
    folder = IniGetValue("GLOBAL", "INIPATH", common + "\\Veltram\\", 0, ProgramFile("VTM_DIM.INI"));
  }
  if (vb::Right(folder, 1) == "\\") folder = vb::Left(folder, vb::Len(folder) - 1);
  // The installation makes the settings folder; here the program makes it
  // for a user who has none yet, so the first settings written are kept.
  // A folder that cannot be made shows when the settings are written.
  try {
    os::MakeDirs(folder);
  } catch (const vb::Error&) {
  }
  // One file-system path from here on: the registry's folder has "/", the
  // default's tail "\".
  return os::MapPath(folder);
}

std::string SettingsFolderAndLanguage() {
  const std::string folder = FindSettingsFolder();
  gProgramIni = folder + "/" + os::ExeName() + ".INI";
  const std::string suiteIni = folder + "/VTM_DIM.INI";
  const std::string suiteLanguage = IniGetValue("GLOBAL", "LANGUAGE", "de", 0, suiteIni);
  return IniGetValue(GetUser(), "LANGUAGE", suiteLanguage, 0, suiteIni);
}

void PrepareHelpFile(const std::string& stem, const std::string& language) {
  std::string systemDrive = vb::UCase(os::GetEnv("SYSTEMDRIVE"));
  if (systemDrive.empty()) systemDrive = "C:";
  std::string help = ProgramFile(stem + language + ".CHM");
  // The desktop has no viewer for compiled help: the program's own HTML
  // help of the language stands in when no compiled help is installed.
  const std::string html = ProgramFile(stem + language + ".htm");
  bool helpThere = os::FileExists(help);
  if (!helpThere && os::FileExists(html)) {
    help = html;
    helpThere = true;
  }
  const std::string name = vb::Mid(help, vb::InStrRev(help, "\\") + 1);
  gHelpFile = help;
  gHelpTempCopy.clear();
  // A help call that opens nothing (no viewer on the desktop) says so.
  ui::SetHelpFailureHandler(ReportHelpFailure);
  // Direkthilfe's click on a control and F1 open the help at the
  // control's topic (or the window's), or say why nothing opens.
  ui::SetWhatsThisHandler(HelpTopic);
  ui::SetContextHelpHandler([](int id) { id != 0 ? HelpTopic(id) : HelpContents(); });
  g_installedHelp = help;
  if (vb::Left(help, 1) != vb::Left(systemDrive, 1) && helpThere) {
    // Copies that a start of this program killed before it could unload
    // left behind go first; those of running starts stay.
    const std::string temp = os::GetEnv("TEMP");
    os::RemoveAbandonedHelpCopies(temp, name);
    const long seconds = static_cast<long>(std::floor(vb::Timer()));
    const std::string copy = temp + "\\" + std::to_string(seconds) + name;
    try {
      // A copy for this run only: nothing to wait for the disk for.
      os::CopyHelpFile(help, copy);
      gHelpFile = copy;
      gHelpTempCopy = copy;
      os::HoldHelpCopy(copy);
    } catch (const vb::Error&) {
    }
  }
}

std::string HelpFileAsInstalled(const std::string& file) {
  return !gHelpTempCopy.empty() && file == gHelpTempCopy ? g_installedHelp : file;
}

void DeleteHelpTempCopy() {
  if (gHelpTempCopy.empty()) return;
  os::ReleaseHelpCopy();
  try {
    os::Kill(gHelpTempCopy);
  } catch (const vb::Error&) {
  }
  if (gHelpFile == gHelpTempCopy) gHelpFile.clear();
  gHelpTempCopy.clear();
}

bool ReadStartCommand(const std::string& arguments, const std::string& program, const std::function<int()>& reprice,
                      int failedCode, int& exitCode, const std::string& usage) {
  const std::string accepted = usage.empty() ? UsageOf(program) : usage;
  gProjectFile.clear();
  exitCode = 0;
  if (!arguments.empty()) {
    const std::string head = vb::Left(arguments, 4);
    const std::string path = vb::Mid(arguments, 5);
    // A FIFO, a device or a folder is there, but no project: a read would
    // wait for ever or never end, and "not found" would be untrue.
    const std::string fault = fsys::DocumentFault(path);
    if (head == "-vy ") {
      if (!fault.empty())
        con::Err(program + " -vy: " + fault + ": no project file\n");
      else if (!os::FileExists(path))
        con::Err(program + " -vy: " + path + ": project file not found\n");
      else if (!IniFileRead(path))
        con::Err(program + " -vy: " + path + ": project file cannot be read\n");
      // An empty file or garbage would open a window on no project, and
      // the first store would make a stray project of it.
      else if (!repricing::HasProjectHeader(path))
        con::Err(program + " -vy: " + path + ": no project file (it has no [ABOUT] header)\n");
      else
        gProjectFile = path;
    } else if (head == "-pu ") {
      // The launcher waits for the marker to go: whatever the run meets,
      // it ends with the marker cleared below.
      try {
        if (!fault.empty()) {
          con::Err(program + " -pu: " + fault + ": no project file; nothing changed\n");
          exitCode = failedCode;
        } else if (os::FileExists(path)) {
          gProjectFile = path;
          exitCode = reprice();
        } else {
          con::Err(program + " -pu: " + path + ": project file not found\n");
          exitCode = failedCode;
        }
      } catch (const std::exception& e) {
        con::Err(program + " -pu: " + path + ": " + e.what() + "\n");
        exitCode = failedCode;
      }
      gProjectFile.clear();
    } else {
      con::Err(program + ": " + arguments + ": not understood\n" + accepted);
    }
  } else {
    con::Err(program + ": started without a project\n" + accepted);
  }
  if (!gProjectFile.empty()) return true;
  if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
  return false;
}
