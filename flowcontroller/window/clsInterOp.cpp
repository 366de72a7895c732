/*
 * Translates a client's request into what a user would enter in the main window. NewOptimization
 * first resets the old request, then sets the shape flags and rebuilds the type list, and last
 * writes the boxes through SetField, which scales and limits the numbers. The remaining calls come
 * from StoreClient, which the constructor gives the position grid, its section column and its
 * double-click handler.
 */
#include "flowcontroller/window/clsInterOp.h"

#include <cstdint>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/TOPOSLIS.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "foundation/LvxShared.h"
#include "platform/forms.h"

namespace vcx {

namespace {

// The position list's hidden column of section names.
constexpr int kSectionColumn = 16;

VCX_DIM& MainWindow() { return ui::Default<VCX_DIM>(); }

// The magnitude of a 32-bit value; the most negative one has no positive
// twin and is held at the largest.
std::int32_t Magnitude(std::int32_t v) {
  if (v == INT32_MIN) return INT32_MAX;
  return v < 0 ? -v : v;
}

}  // namespace

clsInterOp::clsInterOp()
    : StoreClient(interop::MainWindowOf<VCX_DIM>(StartProgram, &VCX_DIM::FGPoslist, kSectionColumn,
                                                 &VCX_DIM::FGPoslist_DblClick)) {}
clsInterOp::~clsInterOp() = default;

void clsInterOp::SetField(int Index, std::int32_t Value, std::int32_t Divisor, std::int32_t Lowest,
                          std::int32_t Highest) {
  // 64 bits: the most negative 32-bit value has no positive twin.
  lvx::SetField(MainWindow().Text1[Index], static_cast<double>(Value), Divisor, Lowest, Highest, {});
}

std::int32_t clsInterOp::NewOptimization(std::int32_t VOL, std::int32_t dP, std::int32_t LWA,
                                         const std::string& PosNr, std::int32_t B, std::int32_t H,
                                         std::int32_t /*L*/) {
  AttachStoreWindow();
  VCX_DIM& w = MainWindow();
  // Must precede the writes below, as it empties the request boxes; the quantity in Text1(7)
  // survives it.
  w.NeueOptimierung();
  // H 200 gives round 0 and rectangular -1, H 0 gives -1 for both, H -1 gives round only. Both
  // flags must be set before the type list is rebuilt.
  ShowRoundTypes = (H == 0 || H == -1) ? -1 : 0;
  ShowRectangularTypes = H != -1 ? -1 : 0;
  w.UpdateTypenListe();
  if (H == -1) {
    SetField(0, Magnitude(VOL), 1, 34, 5340);
  } else {
    SetField(6, H, 1, 100, 300);
    SetField(0, Magnitude(VOL), 1, 200, 7000);
  }
  // Magnitude drops the sign, so the pressure is never marked fixed: -3000 gives 300, and 15 gives
  // 2, raised to 20.
  SetField(1, Magnitude(dP), 10, 20, 1000);
  if (LWA >= 0)
    SetField(3, LWA, 10, 20, 80);
  else
    SetField(4, Magnitude(LWA), 10, 20, 80);
  // The width keeps its sign, so -250 is written as "250=".
  SetField(5, B, 1, 80, 600);
  w.Text1[8].SetText(PosNr);
  return 0;
}

std::string clsInterOp::GetLastError() const { return lastError_; }

std::int32_t clsInterOp::GetHwnd() {
  AttachStoreWindow();
  return MainWindow().hWnd();
}

automation::ClassDescription clsInterOpDescription() {
  using automation::Type;
  automation::ClassBuilder<clsInterOp> b("VCXDIM", "clsInterOp");
  b.Creates(interop::MakeRaisingPositionSaved<clsInterOp>());
  // Adds StoreClient's three methods ahead of the class's own, which fixes the member order
  // clients see.
  interop::WithStoreClientCalls(b)
      .Method("NewOptimization", &clsInterOp::NewOptimization, {"VOL", "dP", "LWA", "PosNr", "B", "H", "L"})
      .Method("GetLastError", &clsInterOp::GetLastError, {})
      .Method("GetHwnd", &clsInterOp::GetHwnd, {})
      .Event("PositionSaved", {{"Position", Type::String}});
  return b.Build();
}

}  // namespace vcx
