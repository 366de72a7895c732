/*
 * Turns automation calls into text in the main window's Text1 fields and reads numbers back out of
 * that text. NewOptimization sets the shape flags in DamperSelection, has the window start a new
 * request, then passes each number through SetField. The width and height calls touch their fields
 * directly.
 */
#include "firedamper/core/clsInterOp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxStart.h"
#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/model/DamperState.h"
#include "foundation/LvxShared.h"
#include "platform/forms.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace fdx {

namespace {

// Grid column of FGPoslist that holds a position's section name, such as FDXD000.
constexpr int kSectionColumn = 17;

FDX_DIM& MainWindow() { return ui::Default<FDX_DIM>(); }

// The clamp comes before CLng because CLng overflows outside 32 bits: a field with 99999999999
// reads as 2147483647.
std::int32_t LeadingNumber(const std::string& text) {
  const double v = vb::Val(text);
  return vb::CLng(std::clamp(v, -2147483648.0, 2147483647.0));
}

}  // namespace

clsInterOp::clsInterOp()
    : StoreClient(interop::MainWindowOf<FDX_DIM>(StartProgram, &FDX_DIM::FGPoslist, kSectionColumn,
                                                 &FDX_DIM::FGPoslist_DblClick)) {}
clsInterOp::~clsInterOp() = default;

void clsInterOp::SetField(int Index, std::int32_t Value, std::int32_t Divisor, std::int32_t Lowest,
                          std::int32_t Highest) {
  // 64 bits: the most negative 32-bit value has no positive twin.
  lvx::SetField(MainWindow().Text1[Index], static_cast<double>(Value), Divisor, Lowest, Highest,
                {.wholeNumber = false});
}

std::int32_t clsInterOp::get_Width() { return LeadingNumber(MainWindow().Text1[6].Text()); }

// Writes the bare number, without bounds or "=" mark, so -500 reads back as -500.
void clsInterOp::set_Width(std::int32_t value) { MainWindow().Text1[6].SetText(std::to_string(value)); }

std::int32_t clsInterOp::get_Height() { return LeadingNumber(MainWindow().Text1[7].Text()); }

void clsInterOp::set_Height(std::int32_t value) { MainWindow().Text1[7].SetText(std::to_string(value)); }

std::int32_t clsInterOp::NewOptimization(std::int32_t VOL, std::int32_t dP, std::int32_t lwa, const std::string& PosNr,
                                         std::int32_t B, std::int32_t H, std::int32_t L) {
  AttachStoreWindow();
  FDX_DIM& w = MainWindow();
  // -1 is Visual Basic's True. H 300 allows rectangular only, 0 both, -1 round only.
  DamperSelection.AllowRect = H != -1 ? -1 : 0;
  DamperSelection.AllowRound = H == 0 || H == -1 ? -1 : 0;
  w.NeueOptimierung();
  // The flow loses its sign, so it never gets the "=" mark: -3000 becomes "3000".
  const std::int32_t flow = VOL == INT32_MIN ? INT32_MAX : std::abs(VOL);
  SetField(0, flow, 1, 20, 50000);
  // Bounds apply after the division: dP 5 is 0.5 and rises to 1.
  SetField(1, dP, 10, 1, 300);
  SetField(4, lwa, 10, 20, 80);
  SetField(6, B, 1, 100, 1500);
  SetField(7, H, 1, 100, 800);
  SetField(8, L, 1, 100, 850);
  w.Text1[11].SetText(PosNr);
  return 0;
}

std::string clsInterOp::GetLastError() { return ""; }

std::int32_t clsInterOp::GetHwnd() {
  AttachStoreWindow();
  return MainWindow().hWnd();
}

automation::ClassDescription clsInterOpDescription() {
  using automation::Type;
  automation::ClassBuilder<clsInterOp> b("FDXDIM", "clsInterOp");
  b.Creates(interop::MakeRaisingPositionSaved<clsInterOp>());
  // Adds OpenFile, StartOptimization and LoadPosition first, which puts NewOptimization at index
  // 7.
  interop::WithStoreClientCalls(b)
      .Method("get_Width", &clsInterOp::get_Width, {})
      .Method("set_Width", &clsInterOp::set_Width, {"value"})
      .Method("get_Height", &clsInterOp::get_Height, {})
      .Method("set_Height", &clsInterOp::set_Height, {"value"})
      .Method("NewOptimization", &clsInterOp::NewOptimization, {"VOL", "dP", "lwa", "PosNr", "B", "H", "L"})
      .Method("GetLastError", &clsInterOp::GetLastError, {})
      .Method("GetHwnd", &clsInterOp::GetHwnd, {})
      .Event("PositionSaved", {{"Position", Type::String}});
  return b.Build();
}

}  // namespace fdx
