#include "firedamper/model/DamperState.h"

DamperTypeDataRecord DamperTypeData;
DamperSelectionRecord DamperSelection;
