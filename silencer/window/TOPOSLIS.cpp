#include "silencer/window/TOPOSLIS.h"

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/vbstring.h"
#include "silencer/window/SNX_DIM.h"

namespace snx {

TOPOSLIS::TOPOSLIS() : Form("TOPOSLIS", {.width = 4200, .height = 1900, .caption = "lbl2Pos"}) {
  txtPos.SetMaxLength(20);
  txtANZ.SetMaxLength(3);
  txtANZ.SetAlignment(ui::vbRightJustify);
  cmdCancel.SetCancel(true);
  cmdCancel.Click = [this] { cmdCancel_Click(); };
}

void TOPOSLIS::Form_Load() {
  TranslateForm(*this);
  SetCaption(vb::Replace(Caption(), "&", ""));
}

void TOPOSLIS::Form_Activate() {
  SNX_DIM& main = ui::Default<SNX_DIM>();
  txtANZ.SetText(main.Text1[18].Text().empty() ? "1" : main.Text1[18].Text());
  txtPos.SetText(main.Text1[19].Text());
}

void TOPOSLIS::cmdCancel_Click() { Hide(); }

void TOPOSLIS::Delete_Position(const std::string& section) {
  const std::string part2 = IniGetValue(section, "PART2", "", 0, gProjectFile);
  IniDeleteSection(section, gProjectFile);
  IniDeleteSection(section + "T1", gProjectFile);
  if (!part2.empty()) IniDeleteSection(part2, gProjectFile);
  if (PositionChanged) PositionChanged("D", section);
}

}  // namespace snx
