#include "silencer/window/clsInterOp.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/LvxShared.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/TOPOSLIS.h"

namespace snx {

namespace {

constexpr int kSectionColumn = 25;

SNX_DIM& TheMainWindow() { return ui::Default<SNX_DIM>(); }

// Writes the value into the field; an argument the table names as
// "absolute" is never taken as a fixed dimension.
void Put(ui::TextBox& box, std::int32_t value, std::int32_t divisor, std::int32_t lower, std::int32_t upper) {
  lvx::SetField(box, value, divisor, lower, upper);
}

// The magnitude of a 32-bit value; the most negative one has no positive
// twin and is held at the largest.
std::int32_t Magnitude(std::int32_t v) {
  if (v == INT32_MIN) return INT32_MAX;
  return v < 0 ? -v : v;
}

}  // namespace

clsInterOp::clsInterOp()
    : StoreClient(interop::MainWindowOf<SNX_DIM>(StartProgram, &SNX_DIM::FGPosList, kSectionColumn, [](SNX_DIM& w) {
        // The load is what a double click on the row does.
        if (w.FGPosList.DblClick) w.FGPosList.DblClick();
      })) {}
clsInterOp::~clsInterOp() = default;

std::int32_t clsInterOp::NewOptimization(std::int32_t VOL, std::int32_t dP, std::int32_t LWA,
                                         const std::string& PosNr, std::int32_t B, std::int32_t H,
                                         std::int32_t L, std::int32_t dB250) {
  AttachStoreWindow();
  SNX_DIM& w = TheMainWindow();
  w.NeueOptimierung();
  Put(w.Text1[8], VOL, 1, 1, 999999);
  Put(w.Text1[9], Magnitude(dP), 10, 1, 250);
  Put(w.Text1[12], Magnitude(LWA), 10, 20, 80);
  Put(w.Text1[15], B, 1, 150, 2400);
  Put(w.Text1[16], H, 1, 150, 1800);
  Put(w.Text1[17], L, 1, 500, 3000);
  Put(w.Text1[2], dB250, 1, 1, 50);
  w.Text1[19].SetText(PosNr);
  return 0;
}

std::string clsInterOp::GetLastError() const { return lastError_; }

std::int32_t clsInterOp::GetHwnd() {
  AttachStoreWindow();
  return TheMainWindow().hWnd();
}

automation::ClassDescription clsInterOpDescription() {
  using automation::Type;
  automation::ClassBuilder<clsInterOp> b("SNXDIM", "clsInterOp");
  b.Creates(interop::MakeRaisingPositionSaved<clsInterOp>());
  interop::WithStoreClientCalls(b)
      .Method("NewOptimization", &clsInterOp::NewOptimization, {"VOL", "dP", "LWA", "PosNr", "B", "H", "L", "dB250"})
      .Method("GetLastError", &clsInterOp::GetLastError, {})
      .Method("GetHwnd", &clsInterOp::GetHwnd, {})
      .Event("PositionSaved", {{"Position", Type::String}});
  return b.Build();
}

}  // namespace snx
