/*
 * Gives the options record its one definition.
 */
#include "airoutlet/model/OutletOptions.h"

// All-zero constant initialisation: readable even during other files' static initialisation.
OutletOptionsRecord OutletOptions;
