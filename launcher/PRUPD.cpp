#include "launcher/PRUPD.h"

#include <unistd.h>

#include "foundation/modIniIO.h"
#include "launcher/LauncherStart.h"
#include "launcher/MDIForm1.h"
#include "platform/clipboard.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

std::string RepriceProject;
std::string RepricePriceFile;

void WriteAbout(const std::string& key, const std::string& value) {
  IniPutValue("ABOUT", key, value, RepriceProject);
}

std::string ReadAbout(const std::string& key) { return IniGetValue("ABOUT", key, "", 0, RepriceProject); }

void RunPriceUpdate() {
  const std::string ini = ui::Default<MDIForm1>().IniFile;
  const int n = vb::CInt(vb::Val(IniGetValue("ProgParts", "Num", "0", 0, ini)));
  for (int i = 1; i <= n; ++i) {
    try {
      std::string entry = IniGetValue("ProgParts", "Part" + std::to_string(i), "0", 0, ini);
      std::string path = SplitFirst(entry, ",");
      if (vb::Left(path, 1) == ".") path = os::AppPath() + vb::Mid(path, 2);
      const std::string program = ProgramFileOnDisk(path);
      if (!os::FileExists(program)) continue;
      ui::Clipboard().SetText("*");
      const int task = os::StartProgram(program, {"-pu", RepriceProject}, true);
      if (task == 0) continue;
      for (;;) {
        ui::DoEvents();
        if (ui::Clipboard().GetText().empty()) break;
        if (!os::ProcessRunning(task)) {
          // Gone without emptying the clipboard: its turn is over.
          if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
          break;
        }
        ::usleep(10000);
      }
    } catch (const vb::Error&) {
      // This program's turn ends; the next one gets its own.
    }
  }
}
