// formsnap: writes the snapshot of a form as PNG through Qt's offscreen
// platform (no display needed).
//
//   formsnap <FormName> <out.png>
//       a form this command knows itself (frmShowcase: every control kind);
//   formsnap --run <program> <FormName> <out.png> [arguments...]
//       starts a program that links the visual front end and writes the
//       snapshot of its form <FormName> as soon as that form shows; the
//       program ends then;
//   formsnap --menu <program> <FormName> <Menu/Entry> [arguments...]
//       starts the program and, once its form <FormName> shows, picks the
//       entry from that form's menu bar as a person does (opens the menu,
//       Enter on the entry); ends with the program's exit code, 1 when a
//       signal ended it or it still ran after 60 seconds.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/showcase.h"

namespace {

int Usage() {
  std::cerr << "usage: formsnap <FormName> <out.png>\n"
               "       formsnap --run <program> <FormName> <out.png> [arguments...]\n"
               "       formsnap --menu <program> <FormName> <Menu/Entry> [arguments...]\n"
               "forms known here: frmShowcase\n";
  return 2;
}

int RunProgram(int argc, char** argv) {
  const bool menu = std::string(argv[1]) == "--menu";
  const std::string program = argv[2], form = argv[3], out = argv[4];
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    setenv("VTM_FRONTEND", "qt", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (menu) {
      setenv("VTM_MENU_PICK", (form + "=" + out).c_str(), 1);
    } else {
      setenv("VTM_SNAPSHOT", (form + "=" + out).c_str(), 1);
      setenv("VTM_SNAPSHOT_EXIT", "1", 1);
    }
    std::vector<char*> args{argv[2]};
    for (int i = 5; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execv(program.c_str(), args.data());
    std::cerr << "formsnap: cannot start " << program << ": " << std::strerror(errno) << "\n";
    _exit(127);
  }
  // A program whose form never shows would keep running: 30 seconds at
  // most (60 for a menu pick, which a sanitizer build runs slowly).
  const int limit = menu ? 600 : 300;
  for (int waited = 0; waited < limit; ++waited) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      std::cerr << "formsnap: " << program << " ended by signal " << WTERMSIG(status) << "\n";
      return 1;
    }
    usleep(100000);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::cerr << "formsnap: " << program << (menu ? " still ran after the menu pick\n" : ": the form did not show\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && (std::string(argv[1]) == "--run" || std::string(argv[1]) == "--menu")) return RunProgram(argc, argv);
  if (argc != 3) return Usage();
  const std::string name = argv[1], out = argv[2];
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ui::qt::QtFrontEnd* fe = ui::qt::Create(argc, argv);
  if (!fe) return 1;
  ui::SetCurrent(fe);
  if (name != "frmShowcase") return Usage();
  auto& f = ui::Default<ui::qt::frmShowcase>();
  f.Show();
  fe->Sync();
  if (!fe->WriteSnapshot(f, out)) {
    std::cerr << "formsnap: cannot write " << out << "\n";
    return 1;
  }
  std::cout << out << "\n";
  return 0;
}
