#pragma once
// The automation class of SNXDIM: an outside program opens a project,
// types a request into the main window, runs the calculation, loads a
// stored position, gets the main window's handle and hears when a
// position was stored or deleted. The class is a thin layer over the main
// window and the store window and keeps no request data of its own; how
// an outside program reaches it is the host's business, not the class's.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/StoreClient.h"
#include "platform/automation.h"

namespace snx {

class TOPOSLIS;

// PositionSaved: "I", "U" or "D", a blank and the section name, for every
// position the store window inserted, updated or deleted.
class clsInterOp : public interop::StoreClient<TOPOSLIS> {
 public:
  clsInterOp();
  ~clsInterOp();

  // OpenFile, StartOptimization and LoadPosition: StoreClient's, on the
  // main window SNX_DIM.
  // A new request: the volume flow in m³/h, dP and LWA in tenths, PosNr
  // the position number, B, H and L in mm (negative: fixed), dB250 the
  // insertion loss wanted at 250 Hz. Values are held to the fields'
  // limits; the calculation is not started. Returns 0.
  std::int32_t NewOptimization(std::int32_t VOL, std::int32_t dP, std::int32_t LWA, const std::string& PosNr,
                               std::int32_t B, std::int32_t H, std::int32_t L, std::int32_t dB250);
  // Always empty: no method sets an error text.
  std::string GetLastError() const;
  // The window handle of the main window (made when needed).
  std::int32_t GetHwnd();

 private:
  std::string lastError_;
};

// The class as outside programs see it (automation.h): its methods in the
// order above and the event PositionSaved.
automation::ClassDescription clsInterOpDescription();

}  // namespace snx
