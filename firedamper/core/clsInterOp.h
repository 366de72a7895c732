#pragma once
// The automation class of FDXDIM: an outside program opens a project,
// gives a new request (volume flow, pressure difference, sound power,
// position number and dimensions), runs the calculation, reads and sets
// the width and height, loads a stored position and hears when a position
// was stored or deleted. Every call works the main window through its
// fields and handlers, so the user sees what the client does; the class
// keeps no request of its own.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/StoreClient.h"
#include "platform/automation.h"

namespace fdx {

class TOPOSLIS;

// PositionSaved: the section name, a blank and "I", "U" or "D" for every
// position the store window wrote or deleted.
class clsInterOp : public interop::StoreClient<TOPOSLIS> {
 public:
  clsInterOp();
  ~clsInterOp();

  // OpenFile, StartOptimization and LoadPosition: StoreClient's, on the
  // main window FDX_DIM.
  // The width and height fields as whole numbers: the number the field
  // begins with, so a fixed size ("600=") reads as 600 and an empty field
  // as 0.
  std::int32_t get_Width();
  void set_Width(std::int32_t value);
  std::int32_t get_Height();
  void set_Height(std::int32_t value);
  // A new request: dP and lwa in tenths, B, H and L in mm (negative: a
  // fixed size); H -1 asks for round types only, 0 for both shapes. 0.
  std::int32_t NewOptimization(std::int32_t VOL, std::int32_t dP, std::int32_t lwa, const std::string& PosNr,
                               std::int32_t B, std::int32_t H, std::int32_t L);
  // Always empty: nothing here is refused.
  std::string GetLastError();
  std::int32_t GetHwnd();

 private:
  // Writes value / divisor into the field Text1(Index) with its fraction
  // (lvx::SetField), held to [lowest, highest] where those are above 0; 0
  // empties it, a negative value is written positive with "=" behind it.
  static void SetField(int Index, std::int32_t Value, std::int32_t Divisor, std::int32_t Lowest,
                       std::int32_t Highest);
};

// The class as outside programs see it: its members as methods in the
// order above and the event PositionSaved.
automation::ClassDescription clsInterOpDescription();

}  // namespace fdx
