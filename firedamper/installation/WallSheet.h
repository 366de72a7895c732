#pragma once
// The wall designer's picture and its printed installation sheet: both are
// drawn by one routine onto the designer's DrawTarget (its picture box, or
// the printer while it prints); a build-up that fails the sheet's checks
// gets a warning text on the picture box instead.
class frmWand;

// Renders the sheet of the designer's current tab on its DrawTarget; on
// the printer it also ends the print job. Does nothing while the designer
// is not visible.
void RenderInstallationSheet(frmWand& form);
// Writes the warning across the picture box (nothing on the printer).
void ShowCheckWallNotice(frmWand& form);
