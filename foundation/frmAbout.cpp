#include "foundation/frmAbout.h"

#include <algorithm>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "platform/os.h"
#include "platform/version.h"

namespace {

constexpr os::RegRoot kMachine = os::HKEY_LOCAL_MACHINE;
// The size of the buffer the value is read into, in characters.
constexpr size_t kValueBuffer = 1024;

}  // namespace

frmAbout::frmAbout()
    : Form("frmAbout", {.width = 5730, .height = 3900, .borderStyle = ui::vbFixedDialog}) {
  // Two separator lines, one drawn darker than the other (a groove).
  for (int i = 0; i <= 1; ++i) {
    ui::Line& line = Line1.Add(i);
    line.SetX1(84);
    line.SetX2(5309);
    line.SetY1(1687 + 15 * i);
    line.SetY2(1687 + 15 * i);
    line.SetBorderColor(i == 0 ? 0x808080 : 0xFFFFFF);
  }
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };
}

void frmAbout::Form_Load() {
  const std::string title = LngText("ProgTitle");
  SetCaption(LngText("txtInfo") + " " + title);
  lblTitle.SetCaption(title);
  WidenForCaption();
  lblVersion.SetCaption("Version " + std::to_string(os::AppMajor()) + "." +
                        std::to_string(os::AppMinor()) + "." + std::to_string(os::AppRevision()));
  // A program without a main window of its own shows the box without icon.
  try {
    const gfx::Picture& icon = Windows().ProgramIcon();
    SetIcon(icon);
    picIcon.SetPicture(icon);
    // The icon whole, scaled into its box (its picture is larger than the
    // box and would show only its top left corner).
    gfx::Surface& box = picIcon.Surface();
    const double bw = box.ScaleWidth(), bh = box.ScaleHeight();
    const double pw = icon.PixelWidth(), ph = icon.PixelHeight();
    if (!icon.Empty() && bw > 0 && bh > 0 && pw > 0 && ph > 0) {
      const double scale = std::min(bw / pw, bh / ph);
      box.Cls();
      box.Line(0, 0, bw, bh, box.BackColor(), gfx::Surface::LineKind::FilledBox);
      box.PaintPicture(icon, (bw - pw * scale) / 2, (bh - ph * scale) / 2, pw * scale, ph * scale);
    }
  } catch (const vb::Error&) {
  }
  // No icon: no empty frame where it would be.
  picIcon.SetVisible(!picIcon.Picture().Empty());
}

double frmAbout::CaptionRoom() {
  // The title bar's font as the desktops draw it (icewm's, the widest, as
  // a bold face of twelve points), measured with the form's own face; the
  // form's font stays.
  const gfx::Font own = Font();
  gfx::Font bar = own;
  bar.size = 12;
  bar.bold = true;
  SetFont(bar);
  const double text = TextWidth(Caption());
  SetFont(own);
  return text + kTitleBarChrome;
}

void frmAbout::WidenForCaption() {
  // A long program title ("Info über Brandschutzklappen-Dimensionierung")
  // would be cut in the title bar: the box grows to the right, its buttons
  // stay at its right edge and its texts take the room.
  const double extra = CaptionRoom() - Width();
  if (extra <= 0) return;
  SetWidth(Width() + extra);
  for (ui::CommandButton* b : {&cmdOK, &cmdSysInfo}) b->SetLeft(b->Left() + extra);
  for (ui::Label* l : {&lblTitle, &lblVersion, &lblDescription, &lblDisclaimer}) l->SetWidth(l->Width() + extra);
  for (int i = 0; i < Line1.Count(); ++i) Line1[i].SetX2(Line1[i].X2() + extra);
}

void frmAbout::cmdOK_Click() { ui::Unload(*this); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::StartSysInfo() {
  try {
    std::string path;
    if (!GetKeyValue(kMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path)) {
      std::string folder;
      if (GetKeyValue(kMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", folder) &&
          os::FileExists(folder + "\\MSINFO32.EXE"))
        path = folder + "\\MSINFO32.EXE";
      else
        path.clear();
    }
    if (!path.empty() && os::StartProgram(path, {}, false) != 0) return;
  } catch (const vb::Error&) {
    // Any failure on the way ends in the notice below.
  }
  // No such program (the rule on Linux): what the system tells of itself.
  const std::string facts = SystemFactsText(os::ReadSystemFacts());
  ui::MsgBox(facts.empty() ? "Systeminformationen sind momentan nicht verf\xC3\xBCgbar" : facts,
             facts.empty() ? ui::vbOKOnly : ui::vbOKOnly | ui::vbInformation, lblTitle.Caption());
}

std::string frmAbout::SystemFactsText(const os::SystemFacts& f) {
  std::string text;
  auto add = [&](const char* label, const std::string& value) {
    if (value.empty()) return;
    text += (text.empty() ? "" : "\r\n") + std::string(label) + ": " + value;
  };
  add("Betriebssystem", f.system);
  add("Kernel", f.kernel);
  std::string cpu = f.processor;
  if (f.processors > 0)
    cpu += (cpu.empty() ? "" : ", ") + std::to_string(f.processors) + " logische Prozessoren";
  add("Prozessor", cpu);
  if (f.memoryBytes > 0) {
    // Tenths of a gibibyte, with the German decimal comma.
    const std::uint64_t tenths = (f.memoryBytes * 10 + (1ULL << 29)) >> 30;
    add("Arbeitsspeicher", std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " GB");
  }
  return text;
}

bool frmAbout::GetKeyValue(os::RegRoot KeyRoot, std::string_view KeyName, std::string_view SubKeyRef,
                           std::string& KeyVal) {
  KeyVal.clear();
  const std::optional<os::RegValue> v = os::RegQuery(KeyRoot, KeyName, SubKeyRef);
  if (!v) return false;
  // Only text values are of use here.
  if (v->type != os::REG_SZ && v->type != os::REG_EXPAND_SZ) return false;
  std::string text = v->data;
  if (text.size() > kValueBuffer) return false;  // does not fit the buffer
  if (!text.empty() && text.back() == '\0') text.pop_back();
  KeyVal = text;
  return true;
}
