#pragma once
// The main window's wall command (the menu item and the wall button of the
// installation page): opens the wall designer over the main window and
// takes back the installation variant the user chose there.
class FDX_DIM;

// Opens the designer; the main list then selects the chosen variant by
// value when it offers it, else stays as it is.
void RunWallCommand(FDX_DIM& w);
// Connects the menu item and the button to their handlers, which run the
// command.
void WireWallCommand(FDX_DIM& w);
