// The allowed input ranges, the input reset and the inputs string of the
// fire damper main window.
#include "firedamper/core/FDX_DIM.h"

#include <algorithm>

#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/Vocabulary.h"
#include "foundation/DIVERS.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

void FDX_DIM::SetInputLimits() {
  SetFixedInputBounds(State, DamperSelection.TypeGroup);
}

bool FDX_DIM::RestoreEingaben() {
  if (vb::Left(CurrentEingaben, 5) != "V1.0:") {
    ShowInfo("txtNewVer");
    return false;
  }
  // Taking a stored request apart comes with the inputs string; until then
  // a stored position is not restored rather than restored half.
  cmdRstPg1_Click();
  ShowInfo("txtNewVer");
  return false;
}

void FDX_DIM::EingabenSichern() {
  // The inputs string of a request comes with its writer; until then no
  // string is kept, so nothing stale is stored with a position.
  CurrentEingaben.clear();
}

void FDX_DIM::ResetInputs() {
  DamperSelection.AllowRound = -1;
  DamperSelection.AllowRect = -1;
  LeereGrid(FGErgebnis);
  for (int i : Text1.Indexes()) Text1[i].SetText("");
  Text1_Change(0);
  optKx0_Click(2);
  SSTab1.SetTab(0);
}
