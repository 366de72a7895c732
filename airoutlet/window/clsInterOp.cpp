#include "airoutlet/window/clsInterOp.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "airoutlet/core/Start.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/TOPOSLIS.h"
#include "foundation/LvxShared.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"

namespace {

constexpr int kSectionColumn = 29;

// The main window, made on first use when the program's start did not
// make it.
ARX& MainWindow() { return ui::Default<ARX>(); }

// Writes value / divisor, held to [min, max] where those are above 0, as
// Str writes it; 0 empties the box, a negative value is written positive
// and marked with a trailing "=".
void SetInputValue(ui::TextBox& box, double value, double divisor, double min, double max) {
  lvx::SetField(box, value, divisor, min, max, {.wholeNumber = false, .strFormat = true});
}

}  // namespace

clsInterOp::clsInterOp()
    : StoreClient(interop::MainWindowOf<ARX>(StartProgram, &ARX::FGPosList, kSectionColumn, &ARX::FGPosList_DblClick)) {
}
clsInterOp::~clsInterOp() = default;

std::int32_t clsInterOp::NewOptimization(std::int32_t VOL, std::int32_t dP, std::int32_t LWA,
                                         const std::string& PosNr, std::int32_t rB, std::int32_t rH,
                                         std::int32_t rL, std::int32_t flags, std::int32_t H1,
                                         std::int32_t lType) {
  AttachStoreWindow();
  ARX& w = MainWindow();
  w.NeueOptimierung();
  if (lType < 0 || lType > 3) {
    lastError_ = "Ungültiger Wert für lType übergeben (nur 0 bis 3 erlaubt)!";
    return -1;
  }
  // Chosen as a click would: the type list follows the shape even when the
  // option was chosen already.
  if (w.optXeTypen[lType].Value())
    w.optXeTypen_Click(lType);
  else
    w.optXeTypen[lType].SetValue(true);

  SetInputValue(w.Text1[10], dP, 10, 1, 300);
  SetInputValue(w.Text1[11], LWA, 10, 20, 80);
  // 64-bit magnitudes: the most negative 32-bit value has no positive twin.
  SetInputValue(w.Text2[1], std::fabs(static_cast<double>(rB)), 100, 4, 80);
  SetInputValue(w.Text2[0], std::fabs(static_cast<double>(rL)), 100, 4, 80);

  double h = std::fabs(static_cast<double>(rH));
  if (h >= 1 && h <= 239) h = 240;
  if (h > 390) h = 390;
  SetInputValue(w.Text2[2], h, 100, 2, 4);

  if (VOL >= 0) {
    if (w.RaumDatenVorhanden())
      SetInputValue(w.Text2[7], VOL, 1, 10, 25000);
    else
      SetInputValue(w.Text1[6], VOL, 1, 25, 2500);
  } else if (VOL < -5) {
    const double changes = -static_cast<double>(VOL);
    SetInputValue(w.Text2[6], changes, 10, 0, 60);
    if (w.RaumDatenVorhanden()) w.Text2[7].SetText(vb::Str(changes / 10 * w.Raumvolumen()));
  }

  if (H1 > 0) {
    // The third entry is there only when the variants offer a box height;
    // without it the ceiling height is still taken.
    if (w.cmbStutzen.ListCount() > 2) w.cmbStutzen.SetListIndex(2);
    SetInputValue(w.txtCeilHeight, H1, 1, 71, 500);
  }
  if (flags & 1) w.optAb.SetValue(true);
  w.fraXeTypen.SetEnabled(false);
  w.Text1[15].SetText(PosNr);
  return 0;
}

std::string clsInterOp::GetLastError() const { return lastError_; }

std::int32_t clsInterOp::GetHwnd() {
  AttachStoreWindow();
  return MainWindow().hWnd();
}

std::int32_t clsInterOp::GetResultCount() {
  AttachStoreWindow();
  const ui::FlexGrid& g = MainWindow().FGErgebnis;
  return std::max(0, g.Rows() - g.FixedRows());
}

automation::ClassDescription clsInterOpDescription() {
  using automation::Type;
  automation::ClassBuilder<clsInterOp> b("ARX_DIM", "clsInterOp");
  b.Creates(interop::MakeRaisingPositionSaved<clsInterOp>());
  interop::WithStoreClientCalls(b)
      .Method("NewOptimization", &clsInterOp::NewOptimization,
              {"VOL", "dP", "LWA", "PosNr", "rB", "rH", "rL", "flags", "H1", "lType"})
      .Method("GetLastError", &clsInterOp::GetLastError, {})
      .Method("GetHwnd", &clsInterOp::GetHwnd, {})
      .ReadOnlyProperty("ResultCount", &clsInterOp::GetResultCount)
      .Event("PositionSaved", {{"Position", Type::String}});
  return b.Build();
}
