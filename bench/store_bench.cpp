// Concurrent stores: N programs (processes) store positions into one
// project file at the same time, each through the main window and the
// store window as a person clicking the "E" button again and again, until
// the project holds 1,000 positions of the air outlet program. Then it
// counts: every position stored once, none lost, none refused. A store
// whose proposed number another program took meanwhile is turned down
// with "the numbering moved, try again", and the person tries again, as
// the numbering wants it; any other message box (a lock that could not be
// had, a file that could not be written) is a refusal, counted, and the
// person tries again too.
//
//   store_bench <work folder> [programs=8] [positions=1000]
//
// bench/store-under-load runs it beside busy loops.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "airoutlet/core/Start.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/ArxProgram.h"
#include "airoutlet/window/TOPOSLIS.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "foundation/modIniIO.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/os.h"

namespace fs = std::filesystem;

namespace {

// The person: the store window gets the "E" button; a message box is a
// refusal, counted and answered with its default.
class Person : public ui::FrontEnd {
 public:
  int MsgBox(const std::string& prompt, int style, const std::string&) override {
    if (prompt.find("Positionsnummer veraendert") != std::string::npos) {
      ++retries;
    } else {
      ++refusals;
      std::fprintf(stderr, "[%d] box: %s\n", static_cast<int>(::getpid()), prompt.c_str());
    }
    return ui::DefaultAnswer(style);
  }
  void RunModal(ui::Form& form) override {
    if (auto* store = dynamic_cast<TOPOSLIS*>(&form)) ui::user::Click(store->cmdMay);
  }
  int refusals = 0;
  int retries = 0;
};

void SelectOnly(ui::ListBox& l, const std::string& text) {
  for (int i = 0; i < l.ListCount(); ++i) l.SetSelected(i, l.List(i) == text);
}

// One program: opens the project, calculates one outlet and stores it
// `count` times, each with its tag in the room name.
int Program(const std::string& project, const std::string& tag, int count, int* refused) {
  Person person;
  ui::SetCurrent(&person);
  InstallAirOutletProgram();
  Main("-vy " + project);
  ARX* w = ui::LoadedDefault<ARX>();
  if (!w) return 3;
  arxcalc::FillTypeList(*w);
  SelectOnly(w->List1, TypeCode(7));
  SelectOnly(w->List2, "K1");
  SelectOnly(w->List3, "400");
  ui::user::ClickTab(w->SSTab2, 2);
  w->Text1[3].SetText("1");
  w->Text1[4].SetText("1");
  w->Text1[5].SetText("2");
  w->Text1[6].SetText("300");
  ui::user::Click(w->cmdCALC);
  if (w->FGErgebnis.Rows() < 3) return 4;
  w->FGErgebnis.SetRow(2);
  int stored = 0;
  ui::Default<TOPOSLIS>().PositionChanged = [&](const std::string& c, const std::string&) {
    if (c == "I") ++stored;
  };
  while (stored < count && person.refusals + person.retries < 100 * count) {
    w->txtRaumName.SetText(tag + std::to_string(stored));
    w->Command3_Click();
  }
  std::printf("program %s: %d stored, %d tries again after a moved number, %d refused\n", tag.c_str(), stored,
              person.retries, person.refusals);
  std::fflush(stdout);
  *refused = person.refusals;
  return person.refusals == 0 && stored == count ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: store_bench <work folder> [programs] [positions]\n");
    return 2;
  }
  const std::string folder = fs::absolute(argv[1]).string();
  const int programs = argc > 2 ? std::atoi(argv[2]) : 8;
  const int positions = argc > 3 ? std::atoi(argv[3]) : 1000;
  fs::remove_all(folder);
  fs::create_directories(folder + "/settings");
  for (const char* name : {"ARX_DIM.LNG", "PLSAMPLE.DAT", "VTM_DIM.LNG"})
    fs::copy_file(std::string(SUITE_DATA_DIR) + "/" + name, folder + "/" + name);
  const std::string project = folder + "/PROJEKT.VYD";
  fsys::ReplaceFile(folder + "/VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + folder + "/settings\\\r\n");
  fsys::ReplaceFile(project, "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nSortTyp=GAEB\r\nINCPOS=0.001\r\n"
                             "LastPos=01.000\r\n");
  os::SetAppForTesting(folder, "ARX_DIM");

  // The refused stores of each program, where the programs write them.
  int* refused = static_cast<int*>(
      ::mmap(nullptr, sizeof(int) * static_cast<size_t>(programs), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (refused == MAP_FAILED) return 2;
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<pid_t> children;
  for (int p = 0; p < programs; ++p) {
    const int count = positions / programs + (p < positions % programs ? 1 : 0);
    refused[p] = 0;
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(Program(project, std::string(1, static_cast<char>('A' + p)), count, &refused[p]));
    children.push_back(pid);
  }
  int failed = 0, refusals = 0;
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  for (int p = 0; p < programs; ++p) refusals += refused[p];
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  IniEngine disk;
  std::set<std::string> rooms, sections;
  int headers = 0;
  std::string names = disk.IniGetSectionNames(project);
  while (!names.empty()) {
    const std::string name = SplitFirst(names, "\r\n");
    if (name.compare(0, 3, "ARX") != 0) continue;
    ++headers;
    sections.insert(name);
    rooms.insert(disk.IniGetValue(name, "RaumName", "", 0, project));
  }
  std::printf("store_bench: %d programs, %d positions in %.1f s: %d sections, %zu names, %zu rooms, "
              "%d stores refused, %d programs refused or failed\n",
              programs, positions, seconds, headers, sections.size(), rooms.size(), refusals, failed);
  const bool ok = failed == 0 && headers == positions && static_cast<int>(sections.size()) == positions &&
                  static_cast<int>(rooms.size()) == positions;
  std::printf("store_bench: %s\n", ok ? "none lost, none refused" : "FAILED");
  return ok ? 0 : 1;
}
