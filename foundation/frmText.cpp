#include "foundation/frmText.h"

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/grid.h"
#include "platform/vbruntime.h"

namespace {

constexpr std::int32_t kHasTextColour = 0xFF0000;  // blue, as the position list marks it
constexpr int kMaxLines = 16;

// Every line break of a text as CR LF. A pasted text may hold a lone CR or
// LF; written as they are, the project file would split the line there on
// the next read, and the text behind it (perhaps "[ABOUT]") would no
// longer be protected by its "|".
std::string NormaliseLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Lines of a text between its line breaks, an empty last line not counted.
int CountLines(const std::string& text) {
  int lines = 1;
  for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
  const bool emptyLast = text.empty() || (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
  return emptyLast ? lines - 1 : lines;
}

}  // namespace

frmText::frmText()
    : Form("frmText", {.width = 7560, .height = 5190, .caption = "lblText", .borderStyle = ui::vbFixedDialog}) {
  Text1.SetMultiLine(true);
  Text1.SetScrollBars(2);  // vertical
  cmdCancel.SetCancel(true);
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdReload.Click = [this] { cmdReload_Click(); };
  Text1.KeyPress = [this](int& KeyAscii) { Text1_KeyPress(KeyAscii); };
}

void frmText::Form_Load() {
  TranslateForm(*this);
  const ui::FlexGrid& grid = Windows().PositionGrid();
  section_ = grid.TextMatrix(grid.Row(), ProgramLayout().sectionColumn) + "T1";
  SetCaption(vb::Replace(Caption(), "%s", grid.TextMatrix(grid.Row(), 0)));
  LoadPositionText();
}

void frmText::Form_Deactivate() {
  // The air outlet and silencer programs keep the dialog in front while it
  // is open: the activation comes back once the move away has finished.
  if (CurrentProgram() != SuiteProgram::AirOutlet && CurrentProgram() != SuiteProgram::Silencer) return;
  if (Visible() && Enabled()) SetFocus();
}

void frmText::LoadPositionText() {
  std::string text = vb::Replace(IniGetSection(section_, gProjectFile), "\r\n|", "\r\n");
  // The first line's "|"; a line written without one by hand keeps its text.
  if (!text.empty() && text[0] == '|') text.erase(0, 1);
  Text1.SetText(text);
}

void frmText::SavePositionText() {
  const std::string text = NormaliseLineBreaks(Text1.Text());
  std::string body = vb::Replace(text, "\r\n", "\r\n|");
  if (body.size() >= 3 && body.compare(body.size() - 3, 3, "\r\n|") == 0) body.resize(body.size() - 3);
  IniDeleteSection(section_, gProjectFile);
  if (!text.empty()) IniPutSection(section_, "|" + body, gProjectFile);
  gIniFlush(gProjectFile);
}

void frmText::cmdOK_Click() {
  SavePositionText();
  ui::FlexGrid& grid = Windows().PositionGrid();
  // Without a text the cells go back to the grid's own (black) text colour.
  const std::int32_t colour = Text1.Text().empty() ? 0 : kHasTextColour;
  grid.SetCol(0);
  grid.SetCellForeColor(colour);
  grid.SetCol(1);
  grid.SetCellForeColor(colour);
  grid.SetCol(0);
  grid.SetColSel(grid.Cols() - 1);
  ui::Unload(*this);
}

void frmText::cmdCancel_Click() { ui::Unload(*this); }

void frmText::cmdReload_Click() { LoadPositionText(); }

void frmText::Text1_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn && CountLines(Text1.Text()) >= kMaxLines) KeyAscii = 0;
}
