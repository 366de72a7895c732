#pragma once
// Fits a filled grid's columns to their contents: each visible column as
// wide as its widest text plus a margin, the columns filling the grid's
// width when they fit, scroll bars only where they are needed.
#include "platform/grid.h"

void FitGridColumns(ui::FlexGrid& grid);
