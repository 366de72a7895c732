#include "launcher/VYQTD.h"
#include "launcher/ProgramFolderFile.h"

#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SmallIcons.h"
#include "launcher/LauncherStart.h"
#include "foundation/modIniIO.h"
#include "foundation/GETFINFO.h"
#include "launcher/MDIForm1.h"
#include "launcher/PRUPD.h"
#include "launcher/frmPrDat.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/picture.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

// One button: the 64 x 64 pixel picture of four icons above a caption of
// up to three lines.
constexpr double kButtonWidth = 1800;
constexpr double kButtonHeight = 1740;
constexpr double kPictureSize = 64 * 15;
// The cascade of project windows: a title bar's height per window, and
// after this many windows the next starts again at the top left.
constexpr double kCascadeStep = 360;
constexpr int kCascadeWindows = 8;

int TaskOf(const ui::CommandButton& b) { return b.Tag().empty() ? 0 : vb::CInt(vb::Val(b.Tag())); }

// The language file of a program: its ".exe" (first, any case) turned into
// ".lng". A program named without the extension, as it is installed here,
// has its language file beside it with ".lng" added.
std::string LanguageFileOf(const std::string& program) {
  const int p = vb::InStr(1, program, ".exe", vb::vbTextCompare);
  if (p == 0) return program + ".lng";
  return vb::Left(program, p - 1) + ".lng" + vb::Mid(program, p + 4);
}

}  // namespace

ButtonGrid ButtonGridOf(int b) {
  ButtonGrid g{1, b};
  if (b > 4) {
    int best = 5;
    for (int d = b / 4; d >= 2; --d) {
      const int e = (b / d) * d - b;
      if (e <= best) {
        g.rows = d;
        best = e;
        g.cols = (b + d - 1) / d;
      }
    }
    if (g.rows == 1) {
      g.rows = 2;
      g.cols = (b + 1) / 2;
    }
  }
  return g;
}

VYQTD::VYQTD()
    : Form("VYQTD", {.clientWidth = kButtonWidth, .clientHeight = kButtonHeight, .mdiChild = true}) {
  ui::CommandButton& b = Command1.Add(0, {.width = kButtonWidth, .height = kButtonHeight, .visible = false});
  b.SetStyle(1);
  ui::PictureBox& p = Picture1.Add(0, {.width = kPictureSize, .height = kPictureSize, .visible = false});
  p.SetBorderStyle(0);
  p.SetScaleMode(ui::vbPixels);
  p.SetAutoRedraw(true);
  Command1.Click = [this](int Index) { Command1_Click(Index); };
}

void VYQTD::DrawIcons(int k, const std::string& programFile) {
  ui::PictureBox& box = Picture1[k];
  box.Cls();
  const int x = vb::CInt(box.ScaleWidth() - 64) / 2;
  const int y = vb::CInt(box.ScaleHeight() - 64) / 2;
  const int places[4][2] = {{x, y}, {x + 32, y}, {x, y + 32}, {x + 32, y + 32}};
  for (int i = 0; i < 4; ++i) {
    const gfx::Picture icon = gfx::ProgramIcon(programFile, i + 1);
    if (!icon.Empty()) box.Surface().PaintPicture(icon, places[i][0], places[i][1]);
  }
}

bool VYQTD::VersionAccepted(int k) const {
  // A program that is not installed (its pictures may be) starts for no
  // project.
  if (os::ProgramFileOnDisk(ProgramExe[k]).empty()) return false;
  const std::string v = IniGetValue("ABOUT", "Version", "V1.0", 0, WindowProject);
  const std::string r = ParseVersionText(ProgramExe[k], "FV", "V1.0-V1.0");
  const int dash = vb::InStr(r, "-");
  const std::string lo = dash > 0 ? vb::Left(r, dash - 1) : r;
  const std::string hi = dash > 0 ? vb::Mid(r, dash + 1) : std::string();
  return v >= lo && v <= hi;
}

void VYQTD::Form_Load() {
  MDIForm1& main = ui::Default<MDIForm1>();
  WindowProject = main.CurrentProject;
  SetCaption(WindowProject);

  ProgramListSection = GetUser();
  int n = ProgramPartCount(ProgramListSection, main.IniFile);
  if (n == 0) {
    ProgramListSection = "ProgParts";
    n = ProgramPartCount(ProgramListSection, main.IniFile);
  }

  ProgramExe.assign(static_cast<size_t>(n) + 1, std::string());
  ProgramExe[0] = os::AppPath() + "\\" + os::ExeName() + ".EXE";
  DrawIcons(0, ProgramExe[0]);
  ui::CommandButton& own = Command1[0];
  own.SetPicture(Picture1[0].Image());
  own.SetVisible(true);
  own.SetCaption(LngText("ProgTitle"));
  own.SetToolTipText(LngText("lblPrjdat"));
  if (own.Width() - 6 > TextWidth(own.Caption())) own.SetCaption(own.Caption() + "\r\n");
  // The suite's icon, as the main window has it.
  SetIcon(LauncherIcon());

  int k = 1;
  for (int i = 1; i <= n; ++i) {
    Command1.Load(i);
    Picture1.Load(i);
    std::string s = IniGetValue(ProgramListSection, "Part" + std::to_string(i), "", 0, main.IniFile);
    if (vb::Left(s, 2) == ".\\") s = os::AppPath() + vb::Mid(s, 2);
    std::string path = s, caption = s;
    if (const int comma = vb::InStr(s, ","); comma > 0) {
      path = vb::Left(s, comma - 1);
      caption = vb::Mid(s, comma + 1);
    }
    ProgramExe[i] = path;
    ui::CommandButton& b = Command1[k];
    b.SetCaption(IniGetValue(GetLanguage(), "ProgTitle", caption, 0, LanguageFileOf(path)));
    // The tip names the program as well, in one line.
    b.SetToolTipText(vb::Replace(b.Caption(), "\r\n", " "));
    if (b.Width() - 90 > TextWidth(b.Caption())) b.SetCaption(b.Caption() + "\r\n");
    DrawIcons(k, path);
    // Only a program of the suite in the program folder gets a button.
    const std::string onDisk = os::ProgramFileOnDisk(path);
    if ((onDisk.empty() || CheckSuiteProgram(onDisk) == SuiteProgramCheck::kStart) && !gfx::ProgramIcon(path, 4).Empty()) {
      b.SetPicture(Picture1[k].Image());
      b.SetVisible(true);
      ProgramExe[k] = ProgramExe[i];
      b.SetEnabled(VersionAccepted(k));
      ++k;
    } else {
      // No picture: the next program of the list takes this button.
      b.SetEnabled(false);
    }
  }

  if (n >= 1) {
    const ButtonGrid g = ButtonGridOf(k);
    const double w = own.Width(), h = own.Height();
    SetWidth(w * g.cols + (Width() - ScaleWidth()));
    SetHeight(Height() + h * (g.rows - 1));
    for (int i = 1; i < Command1.Count(); ++i)
      Command1[i].Move(w * (i % g.cols) + own.Left(), h * (i / g.cols) + own.Top());
  }

  // Each further project window opens below and right of the one before,
  // by the height of a title bar, so that the title bars of the earlier
  // ones stay in sight to be clicked.
  int earlier = 0;
  for (VYQTD* other : main.ProjectWindows())
    if (other != this && other->Visible()) ++earlier;
  const double offset = kCascadeStep * (earlier % kCascadeWindows);
  Move(offset, offset);

  const std::string list = IniGetValue("ABOUT", "PRFILE", "", 0, WindowProject);
  if (list != main.DefaultPriceFile) {
    // A damaged or incomplete list is named with what is wrong with it:
    // "another list" would leave the person thinking its prices hold.
    const std::string damage = PriceListDamageText(list);
    ui::MsgBoxOwned(hWnd(), damage.empty() ? LngTextML("infNewPL") : damage + "\r\n" + LngTextML("infBadPL"),
                    damage.empty() ? ui::vbInformation : ui::vbExclamation, LngText("lblInfo"));
  }
}

void VYQTD::Command1_Click(int Index) {
  if (Index == 0)
    ProjectDataClick();
  else
    ProgramClick(Index);
}

void VYQTD::ProjectDataClick() {
  const int count = Command1.Count();
  int free = 1;
  for (int i = 1; i < count; ++i) {
    ui::CommandButton& b = Command1[i];
    if (!b.Tag().empty()) {
      ui::DoEvents();
      // A task that has ended frees its button.
      if (!os::ProcessRunning(TaskOf(b))) {
        b.SetTag("");
        ++free;
      }
    } else {
      ++free;
    }
  }
  MDIForm1& main = ui::Default<MDIForm1>();
  try {
    ui::AppActivate(main.Caption());
  } catch (const vb::Error&) {
  }
  ui::DoEvents();
  RepriceProject = WindowProject;
  frmPrDat& dialog = ui::Default<frmPrDat>();
  dialog.SetCaption(LngText("lblPrjdat") + " " + WindowProject);
  // The price list changes only while no program of this project runs;
  // the greyed field says why.
  const bool locked = free != count;
  dialog.Combo1.SetEnabled(!locked);
  const std::string why = locked ? LngText("tipPLlocked") : std::string();
  dialog.Combo1.SetToolTipText(why);
  dialog.lblPL.SetToolTipText(why);
  dialog.Show(ui::vbModal, this);
}

void VYQTD::ProgramClick(int k) {
  ui::CommandButton& b = Command1[k];
  // A program started from here that still runs is not started again.
  // (Its window cannot be brought to the front from here.)
  if (!b.Tag().empty() && os::ProcessRunning(TaskOf(b))) return;
  const int task = os::StartProgram(ProgramExe[k], {"-vy", WindowProject}, false);
  if (task == 0) {
    b.SetTag("");
    ui::MsgBox(vb::Replace(LngTextML("txtStartErr"), "%s", UserProgramPath(ProgramExe[k])), ui::vbInformation,
               LngText("lblInfo"));
    return;
  }
  // A task id of a program that ended may come again: it belongs to no
  // other button any more.
  for (VYQTD* w : ui::Default<MDIForm1>().ProjectWindows())
    for (ui::CommandButton* other : w->Command1.Elements())
      if (other->Index() > 0 && TaskOf(*other) == task) other->SetTag("");
  b.SetTag(std::to_string(task));
}

std::vector<std::string> VYQTD::RunningPrograms() const {
  std::vector<std::string> names;
  for (int i = 1; i < Command1.Count() && i < static_cast<int>(ProgramExe.size()); ++i) {
    const ui::CommandButton& b = Command1[i];
    if (b.Tag().empty() || !os::ProcessRunning(TaskOf(b))) continue;
    std::string name = ProgramExe[static_cast<size_t>(i)];
    name = vb::Mid(name, std::max(vb::InStrRev(name, "\\"), vb::InStrRev(name, "/")) + 1);
    const int dot = vb::InStrRev(name, ".");
    names.push_back(dot > 0 ? vb::Left(name, dot - 1) : name);
  }
  return names;
}

void VYQTD::CloseAllPrograms() {
  for (int i = 1; i < Command1.Count(); ++i) {
    const ui::CommandButton& b = Command1[i];
    if (b.Tag().empty()) continue;
    ui::DoEvents();
    const int task = TaskOf(b);
    // A program that can no longer be reached has ended already.
    if (os::ProcessRunning(task)) os::RequestClose(task);
    ui::DoEvents();
  }
}

void VYQTD::Form_Unload(int&) {
  MDIForm1& main = ui::Default<MDIForm1>();
  if (main.Visible()) {
    try {
      ui::AppActivate(main.Caption());
    } catch (const vb::Error&) {
    }
  }
  ui::DoEvents();
  main.UpdateMenus(1);
  CloseAllPrograms();
}
