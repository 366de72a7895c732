#include "launcher/frmPrDat.h"

#include "foundation/PriceListHeader.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "launcher/MDIForm1.h"
#include "launcher/PRUPD.h"
#include "launcher/ProjectHeader.h"
#include "platform/clipboard.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace {

constexpr const char* kCrLf = "\r\n";

// Lines of a text as the line rules count them: the pieces between CR LF,
// without an empty piece after a final CR LF.
int LineCount(const std::string& text) {
  std::vector<std::string> pieces = vb::Split(text, kCrLf);
  if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  return static_cast<int>(pieces.size());
}

// The line rules of the customer and remarks fields: at most `lines` lines
// of fewer than `w` - 2 characters each.
void LimitLines(const ui::TextBox& box, int lines, int w, int& KeyAscii) {
  if (KeyAscii == 13) {
    if (LineCount(box.Text()) >= lines) KeyAscii = 0;
    return;
  }
  if (KeyAscii == 8 || KeyAscii == 46) return;
  const int caret = box.SelStart();
  if (caret <= 0) return;
  const std::string& t = box.Text();
  const int before = vb::InStrRev(vb::Left(t, caret), kCrLf);
  const int start = before > 0 ? before + 2 : 1;
  const int after = vb::InStr(caret + 1, t, kCrLf);
  const int end = after > 0 ? after : vb::Len(t) + 1;
  const int length = end - start;
  if (length + 2 - box.SelLength() >= w) {
    KeyAscii = 0;
    ui::Beep();
  }
}

}  // namespace

std::string WrapProjectLines(const std::string& text, int w) {
  if (text.empty()) return "";
  std::string out;
  for (const std::string& line : vb::Split(text, kCrLf)) {
    if (vb::Len(line) < w) {
      out += line + kCrLf;
      continue;
    }
    std::string rest = line;
    while (vb::Len(rest) >= w) {
      const int blank = vb::InStrRev(vb::Left(rest, w), " ");
      if (blank == 0) break;
      out += vb::Left(rest, blank) + kCrLf;
      rest = vb::Mid(rest, blank + 1);
    }
    while (!rest.empty()) {
      out += vb::Left(rest, w) + kCrLf;
      rest = vb::Mid(rest, w + 1);
    }
  }
  if (vb::Len(out) > 2) out = vb::Left(out, vb::Len(out) - 2);
  return out;
}

frmPrDat::frmPrDat()
    : Form("frmPrDat", {.clientWidth = 8760, .clientHeight = 7560, .caption = "lblPrjdat",
                        .borderStyle = ui::vbFixedDialog}) {
  for (int i = 0; i < 6; ++i) {
    lblDigit.Add(i, {.left = 120 + i * 330.0, .top = 4110, .width = 210, .height = 240});
    lblDigit[i].SetBorderStyle(1);
    lblDigit[i].SetAlignment(ui::vbCenter);
    if (i < 5) lblDot.Add(i, {.left = 330 + i * 330.0, .top = 4110, .width = 120, .height = 240});
  }
  Text1.SetMaxLength(18);
  Text2.SetMaxLength(50);
  Text3.SetMaxLength(18);
  Text4.SetMaxLength(50);
  Text5.SetMaxLength(18);
  Text6.SetMultiLine(true);
  Text6.SetMaxLength(200);
  Text7.SetMaxLength(78);
  Text8.SetMultiLine(true);
  Text8.SetMaxLength(504);
  Text10.SetMaxLength(50);
  Text11.SetMaxLength(5);
  Combo1.SetStyle(ui::vbComboDropdownList);
  Command1.SetDefault(true);
  Command2.SetCancel(true);

  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Text11.GotFocus = [this] { Text11_GotFocus(); };
  Text11.KeyPress = [this](int& KeyAscii) { Text11_KeyPress(KeyAscii); };
  Text6.KeyPress = [this](int& KeyAscii) { Text6_KeyPress(KeyAscii); };
  Text8.KeyPress = [this](int& KeyAscii) { Text8_KeyPress(KeyAscii); };
}

void frmPrDat::Form_Load() {
  TranslateForm(*this);
  // Texts that are no language keys.
  const char* digits[] = {"2", "2", "2", "0", "0", "4"};
  for (int i = 0; i < 6; ++i) lblDigit[i].SetCaption(digits[i]);
  for (int i = 0; i < 5; ++i) lblDot[i].SetCaption(".");
  lblExample.SetCaption("11.22.33.PPPP");
}

void frmPrDat::Form_Activate() { LoadProjectData(); }

void frmPrDat::LoadProjectData() {
  if (Caption() == LoadedCaption) return;
  LoadedCaption = Caption();
  try {
    PriceListFiles.assign(1, std::string());
    const std::string p = ReadAbout("PREISLI");
    const std::string f = ReadAbout("PRFILE");
    int match = -1;
    Combo1.Clear();
    for (const std::string& name : os::Dir(os::AppPath(), "PL*.DAT")) {
      const std::string file = os::AppPath() + "\\" + name;
      const std::string title = IniGetValue("GLOBAL", "TITEL", "?", 0, file);
      const double year = vb::Val(IniGetValue("GLOBAL", "JAHR", "0", 0, file));
      if (year > 2000.1) {
        Combo1.AddItem(title);
        PriceListFiles.back() = name;
        PriceListFiles.emplace_back();
        if (p == title || name == f) {
          match = Combo1.ListCount() - 1;
          if (p != title) {
            // The list the project names has another title now.
            WriteAbout("PREISLI", title);
            gIniFlush(RepriceProject);
            RepricePending = true;
          }
        }
      } else if (p == title && match < 0) {
        match = -2;
      }
    }
    if (match == -1) {
      ui::MsgBox(vb::Replace(LngText("txtPLnf"), "%s", p), ui::vbInformation, LngText("lblInfo"));
      match = 0;
    }
    if (match == -2) {
      // The project names an outdated list: the launcher's list takes its
      // place, with its title.
      const MDIForm1& main = ui::Default<MDIForm1>();
      RepricePriceFile = main.DefaultPriceFile;
      CheckPriceList(main.DefaultPriceTitle, true);
    }
    if (match >= 0) Combo1.SetListIndex(match);
    Text1.SetText(ReadAbout("PRO-NR"));
    Text2.SetText(ReadAbout("PRO-NAME"));
    Text3.SetText(ReadAbout("LV-NR"));
    Text4.SetText(ReadAbout("LV-NAME"));
    Text5.SetText(ReadAbout("KUNDE-NR"));
    Text7.SetText(ReadAbout("TELFAX"));
    Text10.SetText(ReadAbout("CLERC"));
    Text11.SetText(ReadAbout("INCPOS"));
    Text6.SetText(IniGetLines("ABOUT", "KUNDE", RepriceProject));
    Text8.SetText(IniGetLines("ABOUT", "BEMERK", RepriceProject));
    if (IniGetValue("ABOUT", "SortTyp", "GAEB", 0, RepriceProject) == "GAEB")
      OptGAEB.SetValue(true);
    else
      OptFREI.SetValue(true);
  } catch (const vb::Error&) {
    Hide();
  }
}

void frmPrDat::Command1_Click() {
  if (auto* box = dynamic_cast<ui::TextBox*>(ActiveControl());
      box && vb::Left(box->Name(), 4) == "Text" && box->MultiLine()) {
    // Enter in a multi-line field is a new line there, within its rules.
    int key = 13;
    if (box->KeyPress) box->KeyPress(key);
    if (key == 13) box->SetSelText(kCrLf);
    return;
  }
  IniReload(RepriceProject);
  Command1.SetEnabled(false);
  const int chosen = Combo1.ListIndex();
  // Without a chosen list the project keeps its own.
  RepricePriceFile = chosen >= 0 && chosen < static_cast<int>(PriceListFiles.size())
                         ? PriceListFiles[static_cast<size_t>(chosen)]
                         : ReadAbout("PRFILE");
  // A list every program would refuse re-prices nothing: it is named with
  // what is wrong with it before anything is written, and the dialog stays
  // open for another choice.
  if (ReadAbout("PRFILE") != RepricePriceFile) {
    // A list cut short is refused as well: every price behind the break
    // would be missing, and the one in the broken line would be a piece.
    const std::string damage = PriceListDamageText(RepricePriceFile);
    if (!damage.empty()) {
      ui::MsgBox(damage +
                     "\r\n\r\nDie Positionen wurden nicht neu bepreist; das Projekt behält seine Preisliste.",
                 ui::vbExclamation, LngText("lblInfo"));
      Command1.SetEnabled(true);
      return;
    }
  }
  WriteAbout("PRO-NR", Text1.Text());
  WriteAbout("PRO-NAME", Text2.Text());
  WriteAbout("LV-NR", Text3.Text());
  WriteAbout("LV-NAME", Text4.Text());
  WriteAbout("KUNDE-NR", Text5.Text());
  IniPutLines("ABOUT", "KUNDE", WrapProjectLines(Text6.Text(), 50), RepriceProject);
  WriteAbout("TELFAX", Text7.Text());
  IniPutLines("ABOUT", "BEMERK", WrapProjectLines(Text8.Text(), 70), RepriceProject);
  WriteAbout("CLERC", Text10.Text());
  WriteAbout("INCPOS", Text11.Text());
  WriteAbout("SortTyp", OptGAEB.Value() ? "GAEB" : "FREI");
  gIniFlush(RepriceProject);
  // Another list re-prices the project: a re-pricing for the old list's
  // new title would be work for nothing.
  if (ReadAbout("PRFILE") != RepricePriceFile) RepricePending = false;
  CheckPriceList(Combo1.Text());
  RunPendingReprice();
  LoadedCaption.clear();
  Command1.SetEnabled(true);
  Hide();
}

void frmPrDat::RunPendingReprice() {
  if (!RepricePending) return;
  RepricePending = false;
  RunPriceUpdate();
}

void frmPrDat::Form_Unload(int&) { RunPendingReprice(); }

void frmPrDat::Command2_Click() {
  if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
  RunPendingReprice();
  LoadedCaption.clear();
  Hide();
}

void frmPrDat::Text11_GotFocus() {
  Text11.SetSelStart(0);
  Text11.SetSelLength(vb::Len(Text11.Text()));
}

void frmPrDat::Text11_KeyPress(int& KeyAscii) {
  if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii < 32) return;
  if (KeyAscii == ',' || KeyAscii == '.')
    KeyAscii = vb::InStr(Text11.Text(), ".") == 0 ? '.' : 0;
  else
    KeyAscii = 0;
}

void frmPrDat::Text6_KeyPress(int& KeyAscii) { LimitLines(Text6, 4, 50, KeyAscii); }

void frmPrDat::Text8_KeyPress(int& KeyAscii) { LimitLines(Text8, 7, 70, KeyAscii); }
