#include "louvre/window/clsInterOp.h"

#include <cmath>
#include <cstdint>

#include "foundation/LvxShared.h"
#include "foundation/ProgramContext.h"
#include "louvre/program/LvxStart.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/TOPOSLIS.h"
#include "platform/forms.h"
#include "platform/vberror.h"

namespace lvx {

namespace {

// The position list's hidden column of section names.
constexpr int kSectionColumn = 15;
// The page of SSTab1 with the dimensioning inputs and the calculate button.
constexpr int kDimensioningPage = 2;

LVX_DIM& MainWindow() { return ui::Default<LVX_DIM>(); }

// Writes value / divisor, rounded (halves to even), into the box, held to
// [lower, upper]; 0 empties it, a negative value is written positive with
// "=" behind it. As a double: the most negative 32-bit value has no
// positive twin.
void SetField(ui::TextBox& box, double value, std::int32_t divisor, std::int32_t lower, std::int32_t upper) {
  lvx::SetField(box, value, divisor, lower, upper, {});
}

double Magnitude(std::int32_t v) { return std::fabs(static_cast<double>(v)); }

// The main window as the shared calls work it. Its calculate button lies
// on the dimensioning page, and only showing that page sets the input
// ranges of the chosen group and series (a new request shows the type
// page): the calculation shows it first, as a person must to reach the
// button, or it would check the flow against the ranges of another group
// or none at all.
interop::ClientWindow LouvreWindow(void (*start)()) {
  interop::ClientWindow window = interop::MainWindowOf<LVX_DIM>(start, &LVX_DIM::FGPoslist,
                                                                kSectionColumn, &LVX_DIM::FGPoslist_DblClick);
  window.calculate = [] {
    LVX_DIM& w = MainWindow();
    if (w.SSTab1.Tab() != kDimensioningPage) w.SSTab1.SetTab(kDimensioningPage);
    w.cmdCALC_Click();
  };
  return window;
}

}  // namespace

clsInterOp::clsInterOp() : StoreClient(LouvreWindow(&StartOnTheProject), interop::LastRelease::EndAtOnce) {}

void clsInterOp::StartOnTheProject() {
  // A start that failed is the failure of the call, not a window that
  // silently stays shut.
  if (!StartProgram()) vb::Raise(75, "LVXDIM cannot start on " + gProjectFile);
  // The store window was made with the class, before the start read the
  // language: made anew, it shows the program's texts, not their keys.
  if (TOPOSLIS* store = ui::LoadedDefault<TOPOSLIS>(); store && !store->Visible()) {
    ui::Unload(*store);
    AttachStoreWindow();
  }
}
clsInterOp::~clsInterOp() = default;

std::int32_t clsInterOp::NewOptimization(std::int32_t VOL, std::int32_t dP, std::int32_t LWA,
                                         const std::string& PosNr, std::int32_t B, std::int32_t H,
                                         std::int32_t /*L*/, std::int32_t lType) {
  AttachStoreWindow();
  const std::string number = PosNr;
  LVX_DIM& w = MainWindow();
  w.NeueOptimierung();
  if (lType < 0 || lType > 2) {
    LastErrorText = kBadGroupText;
    return -1;
  }
  w.optDimGrp[lType].SetValue(true);
  SetField(w.Text1[1], Magnitude(dP), 10, 1, 300);
  SetField(w.Text1[3], Magnitude(LWA), 10, 20, 80);
  if (lType == 1) {
    SetField(w.Text1[0], Magnitude(VOL), 1, 78, 80000);
    SetField(w.Text1[5], B, 1, 200, 2000);
    SetField(w.Text1[6], H, 1, 180, 1995);
  } else {
    SetField(w.txtGesVol, Magnitude(VOL), 1, 600, 999999);
    SetField(w.txtWidth, Magnitude(B), 1, 300, 9999);
    SetField(w.txtHeight, Magnitude(H), 1, 345, 9999);
  }
  w.Text1[8].SetText(number);
  return 0;
}

std::string clsInterOp::GetLastError() const { return LastErrorText; }

std::int32_t clsInterOp::GetHwnd() {
  AttachStoreWindow();
  return MainWindow().hWnd();
}

automation::ClassDescription clsInterOpDescription() {
  using automation::Type;
  automation::ClassBuilder<clsInterOp> b("LVXDIM", "clsInterOp");
  b.Creates(interop::MakeRaisingPositionSaved<clsInterOp>());
  interop::WithStoreClientCalls(b)
      .Method("NewOptimization", &clsInterOp::NewOptimization,
              {"VOL", "dP", "LWA", "PosNr", "B", "H", "L", "lType"})
      .Method("GetLastError", &clsInterOp::GetLastError, {})
      .Method("GetHwnd", &clsInterOp::GetHwnd, {})
      .Event("PositionSaved", {{"Position", Type::String}});
  return b.Build();
}

}  // namespace lvx
