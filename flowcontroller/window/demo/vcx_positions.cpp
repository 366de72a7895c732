// vcx_positions: stores controller positions into a project through the
// store window of VCXDIM, without a person and without a display.
//
//   vcx_positions store <project> <number prefix> <count>
//       stores <count> positions of an XTE1 result row, kind N, numbered
//       <prefix>.001, <prefix>.002, ...; exit 1 when one was not stored.
//       Two of these at once on one project are the test of two programs
//       storing into one project file at the same time.
//   vcx_positions show <project>
//       opens the main window on the project with an XTE1 result row chosen
//       and the store window over it, to look at (or take its snapshot
//       with formsnap).
//   vcx_positions accessories <project>
//       opens the main window on the project with an XTL1 of 160 mm chosen
//       for 13 controllers and the accessory dialog over it.
//   vcx_positions demo <project>
//       stores the demo project's two controller positions under the next
//       free numbers, with the type XTE1 chosen in the window: one without
//       silencer and one with the 600 mm round silencer; then the first of
//       them gets its position text, as a person writes it: its row of the
//       position list chosen, the text button, the text typed into the
//       text window, OK.
//
// The result rows are put into the result grid as the calculation does,
// from the model's evaluation of the size at the given flow and pressure.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "flowcontroller/model/CombinedSilencer.h"
#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/InDuctSound.h"
#include "flowcontroller/model/LevelArithmetic.h"
#include "flowcontroller/model/PositionRecord.h"
#include "flowcontroller/model/RadiatedSound.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/TOPOSLIS.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "flowcontroller/window/VcxProgram.h"
#include "flowcontroller/window/frmZUBEH.h"
#include "foundation/MainJob.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"

namespace {

struct Request {
  std::int32_t type, col, silencer;
  const char* drive;
  double V, dP;  // the flow and the total pressure difference asked for
  const char* inputs;
};

// The evaluated row of the size at the request, as the calculation adds it.
void ShowResult(vcx::VCX_DIM& w, const Request& r) {
  vcx::ResetControllerState();
  vcx::SelectSize(r.type, r.col, 0, r.silencer);
  vcx::ControllerSizeData.Variant = r.drive;
  const double va = vcx::VelocityFromFlow(r.V);
  const double silencerDrop = r.silencer != 0 ? vb::Round(vcx::SilencerPressureDrop(va), 1) : 0.0;
  const double own = r.dP - silencerDrop;
  w.Evaluated = {.V = static_cast<std::int32_t>(r.V),
                 .dP = own,
                 .va = va,
                 .Lw = vcx::SoundPowerInDuct(va, r.dP),
                 .Lx = vcx::SoundPowerRadiated(va, own),
                 .L = vcx::ControllerSizeData.L};
  w.FGErgebnis.SetRows(2);
  w.AddErgebnisZeile();
  w.FGErgebnis.SetRow(2);
  w.lblErg[1].SetCaption(w.FGErgebnis.TextMatrix(2, 6));
  w.lblErg[2].SetCaption(w.FGErgebnis.TextMatrix(2, 11));
  w.FGErgebnis.SetForeColor(0);
  vcx::gEingaben = r.inputs;
}

// Stores the shown row as the number, kind N, as a person does in the
// store window. True when the project holds it then.
bool StoreShown(const std::string& number, const std::string& quantity) {
  vcx::TOPOSLIS& s = ui::Default<vcx::TOPOSLIS>();
  ui::Load(s);
  s.Form_Activate();
  s.txtPos.SetText(number);
  s.txtANZ.SetText(quantity);
  s.cmdNorm.Click();
  return !IniFindSectionByValue(1, "Position", number + "^N", gProjectFile).empty();
}

constexpr Request kWithout{vcx::kXTE1, 3, vcx::kNoSilencer, "E0", 1000, 80, "V1.0:2,E0,0,0,0*1000,80,,,,,,*"};
constexpr Request kWithSilencer{vcx::kXTE1, 3, vcx::kQRW600, "E0", 800, 100, "V1.0:2,E0,0,0,3*800,100,,,,,,*"};

constexpr Request kAccessories{vcx::kXTL1, 3, vcx::kNoSilencer, "L0", 400, 100, "V1.0:4,L0,0,1,0*400,100,,,,,,*"};

int Store(vcx::VCX_DIM& w, const std::string& prefix, int count) {
  int failed = 0;
  for (int i = 1; i <= count; ++i) {
    char number[32];
    std::snprintf(number, sizeof number, "%s.%03d", prefix.c_str(), i);
    bool stored = false;
    // The numbering another program moved meanwhile refuses a store: the
    // person tries again.
    for (int attempt = 0; attempt < 5 && !stored; ++attempt) {
      ShowResult(w, kWithout);
      stored = StoreShown(number, "1");
    }
    if (!stored) {
      std::cerr << "vcx_positions: " << number << " not stored\n";
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

constexpr const char* kControllerText =
    "Volumenstromregler im Zuluftstrang der Besprechungsräume\r\n"
    "Einbau in der abgehängten Decke, Revisionsöffnung bauseits";

int Demo(vcx::VCX_DIM& w, JobPerson& person) {
  std::string first;
  // The type chosen in the window, so that the size matrix shows its sizes
  // and a chosen result row finds its cell there.
  for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
    if (w.TypeListMap[static_cast<size_t>(i)] == vcx::kXTE1) w.cmbTypen.SetListIndex(i);
  for (const auto& [request, quantity] : {std::pair{kWithout, "2"}, std::pair{kWithSilencer, "1"}}) {
    ShowResult(w, request);
    const std::string number = w.Text1[8].Text();
    if (!StoreShown(number, quantity)) {
      std::cerr << "vcx_positions: " << number << " not stored\n";
      return 1;
    }
    if (first.empty()) first = IniFindSectionByValue(1, "Position", number + "^N", gProjectFile);
  }
  // The first one's text, through the text window on its row of the
  // position list.
  person.positionText = kControllerText;
  ui::user::ClickTab(w.SSTab2, 1);
  const int column = ProgramLayout().sectionColumn;
  for (int r = w.FGPoslist.FixedRows(); r < w.FGPoslist.Rows(); ++r)
    if (w.FGPoslist.TextMatrix(r, column) == first) ui::user::ClickCell(w.FGPoslist, r, w.FGPoslist.FixedCols());
  const bool chosen = w.FGPoslist.Row() >= w.FGPoslist.FixedRows() &&
                      w.FGPoslist.TextMatrix(w.FGPoslist.Row(), column) == first;
  if (chosen) ui::user::Click(w.cmdText);
  if (!chosen || !person.textWritten || !person.boxes.empty()) {
    std::cerr << "vcx_positions: the text window did not write the text of " << first << "\n";
    return 1;
  }
  return IniGetSection(first + "T1", gProjectFile).empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (!(mode == "demo" || mode == "show" || mode == "accessories" || (mode == "store" && argc > 4))) {
    std::cerr << "usage: vcx_positions store <project> <prefix> <count> | demo <project> | show <project> | "
                 "accessories <project>\n";
    return 2;
  }
  if (mode != "show" && mode != "accessories") ::setenv("VTM_FRONTEND", "headless", 1);
  ui::StartFrontEnd(argc, argv);
  // The demo's person at the windows, for the text window; the console
  // front end is back before the person goes.
  JobPerson person(nullptr);
  struct ConsoleBack {
    bool on;
    ~ConsoleBack() {
      if (on) ui::SetCurrent(nullptr);
    }
  } consoleBack{mode == "demo"};
  if (consoleBack.on) ui::SetCurrent(&person);
  vcx::InstallFlowControllerProgram();
  try {
    if (vcx::Main(std::string("-vy ") + argv[2]) != 0) return 1;
    vcx::VCX_DIM* w = ui::LoadedDefault<vcx::VCX_DIM>();
    if (!w) return 1;
    if (mode == "show") {
      ShowResult(*w, kWithSilencer);
      w->SSTab2.SetTab(0);
      w->cmdToPos_Click();
      return 0;
    }
    if (mode == "accessories") {
      for (int i = 0; i < w->cmbTypen.ListCount(); ++i)
        if (w->TypeListMap[static_cast<size_t>(i)] == vcx::kXTL1) w->cmbTypen.SetListIndex(i);
      ShowResult(*w, kAccessories);
      w->FGSizes.SetCol(w->FGSizes.FixedCols() + 3);
      w->Text1[7].SetText("13");
      w->SSTab1.SetTab(0);
      w->cmdAddOn_Click();
      return 0;
    }
    return mode == "store" ? Store(*w, argv[3], std::atoi(argv[4])) : Demo(*w, person);
  } catch (const vb::Error& e) {
    std::cerr << "vcx_positions: " << e.what() << "\n";
    return 1;
  } catch (const std::logic_error& e) {
    // A control a person could not have used.
    std::cerr << "vcx_positions: " << e.what() << "\n";
    return 1;
  }
}
