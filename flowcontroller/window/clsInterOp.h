#pragma once
// The automation class of VCXDIM: an outside program opens a project,
// gives a new request (volume flow, pressure difference, sound power,
// position number and dimensions), runs the calculation, loads a stored
// position and hears when a position was stored or deleted. Every call
// works the main window through its fields and handlers, so the user sees
// what the client does; the class keeps no request of its own.
#include <cstdint>
#include <string>

#include "foundation/StoreClient.h"
#include "platform/automation.h"

namespace vcx {

class TOPOSLIS;

// PositionSaved: the section name, a blank and "I", "U" or "D" for every
// position the store window wrote or deleted.
class clsInterOp : public interop::StoreClient<TOPOSLIS> {
 public:
  clsInterOp();
  ~clsInterOp();

  // OpenFile, StartOptimization and LoadPosition: StoreClient's, on the
  // main window VCX_DIM.
  // A new request: VOL in m³/h, dP and LWA in tenths (LWA below 0: a limit
  // of the radiated sound power), B and H in mm (negative: fixed); H -1
  // lists round types only, 0 both shapes, any other H rectangular types
  // only. L is taken and not used. The calculation is not started. 0.
  std::int32_t NewOptimization(std::int32_t VOL, std::int32_t dP, std::int32_t LWA, const std::string& PosNr,
                               std::int32_t B, std::int32_t H, std::int32_t L);
  // Always empty: nothing here is refused.
  std::string GetLastError() const;
  // The window handle of the main window (made when needed).
  std::int32_t GetHwnd();

 private:
  // Writes Value / Divisor, rounded, into the field Text1(Index), held to
  // [Lowest, Highest] where those are above 0; 0 empties it, a negative
  // value is written positive with "=" behind it.
  static void SetField(int Index, std::int32_t Value, std::int32_t Divisor, std::int32_t Lowest,
                       std::int32_t Highest);

  std::string lastError_;
};

// The class as outside programs see it: its members as methods in the
// order above and the event PositionSaved.
automation::ClassDescription clsInterOpDescription();

}  // namespace vcx
