#pragma once
// The automation class of LVXDIM: an outside program opens a project,
// gives a new request (volume flow, pressure drop, sound power, position
// number, dimensions and the dimensioning group), runs the calculation,
// loads a stored position and hears when a position was stored or
// deleted. Every call works the main window through its fields and
// handlers, so the user sees what the client does; the class keeps no
// request of its own. Releasing the last instance ends the program at
// once: the main window's unload steps (the settings saved, the help copy
// deleted) do not run then.
#include <cstdint>
#include <string>

#include "foundation/StoreClient.h"
#include "platform/automation.h"

namespace lvx {

class TOPOSLIS;

// The text GetLastError gives after a group that is none of the three.
inline constexpr const char* kBadGroupText = "Ungültiger Wert für lType übergeben (nur 0 bis 2 erlaubt)!";

// PositionSaved: the section name, a blank and "I", "U" or "D" for every
// position the store window wrote or deleted.
class clsInterOp : public interop::StoreClient<TOPOSLIS> {
 public:
  clsInterOp();
  ~clsInterOp();

  // OpenFile, StartOptimization and LoadPosition: StoreClient's, on the
  // main window LVX_DIM. OpenFile fails when the program cannot start on
  // the file (its reason is on standard error).
  // A new request. The window is reset first; then lType chooses the
  // group (0 weather louvres, 1 louvre dampers, 2 combinations; any other
  // value: -1, GetLastError tells why, nothing more is written). dP and
  // LWA are in tenths. For a single damper (1) VOL, B and H go to the
  // dimensioning inputs (a negative B or H fixed); for 0 and 2 they are
  // the wall's total flow, width and height. L is taken and not used. The
  // calculation is not started. 0 when accepted.
  std::int32_t NewOptimization(std::int32_t VOL, std::int32_t dP, std::int32_t LWA, const std::string& PosNr,
                               std::int32_t B, std::int32_t H, std::int32_t L, std::int32_t lType);
  // The last refusal's text ("" before any); an accepted request keeps it.
  std::string GetLastError() const;
  // The window handle of the main window (made when needed).
  std::int32_t GetHwnd();

 private:
  // OpenFile's start of the program on gProjectFile.
  static void StartOnTheProject();

  std::string LastErrorText;
};

// The class as outside programs see it: its members as methods in the
// order above and the event PositionSaved.
automation::ClassDescription clsInterOpDescription();

}  // namespace lvx
