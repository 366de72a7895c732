#pragma once
// What ARX_DIM hands to the shared library: its position list layout, its
// windows and the way its start-up opens the main window.
void InstallAirOutletProgram();
