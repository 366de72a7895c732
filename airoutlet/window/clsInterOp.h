#pragma once
// The automation class of ARX_DIM: an outside program opens a project,
// fills the main window with a request, runs the calculation, loads a
// stored position and hears when a position was stored or deleted. The
// class works the main window through its controls and public members as
// a person would and has no calculation of its own. How an outside
// program reaches it is the host's business, not the class's.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/StoreClient.h"
#include "platform/automation.h"

class TOPOSLIS;

// PositionSaved: "I", "U" or "D", a blank and the section name, for every
// position the store window inserted, updated or deleted.
class clsInterOp : public interop::StoreClient<TOPOSLIS> {
 public:
  clsInterOp();
  ~clsInterOp();

  // OpenFile, StartOptimization and LoadPosition: StoreClient's, on the
  // main window ARX.
  // Prepares a new request: dP and LWA in tenths, rB, rH and rL in
  // centimetres, H1 in millimetres, VOL in m³/h or, below -5, minus the air
  // change rate in tenths; bit 0 of flags chooses extract air; lType is the
  // shape option 0 to 3. 0 done, -1 refused (see GetLastError).
  std::int32_t NewOptimization(std::int32_t VOL, std::int32_t dP, std::int32_t LWA, const std::string& PosNr,
                               std::int32_t rB, std::int32_t rH, std::int32_t rL, std::int32_t flags,
                               std::int32_t H1, std::int32_t lType);
  // The text of the last error; empty until the first, never cleared.
  std::string GetLastError() const;
  // The window handle of the main window.
  std::int32_t GetHwnd();
  // The number of result rows the main window shows (0 before a
  // calculation): what a client reads after StartOptimization.
  std::int32_t GetResultCount();

 private:
  std::string lastError_;
};

// The class as outside programs see it (automation.h): its members in
// the order above, the property ResultCount and the event PositionSaved.
automation::ClassDescription clsInterOpDescription();
