#include "firedamper/installation/WallSheet.h"

#include "firedamper/installation/frmWand.h"

// The section drawing and the printed sheet come with the drawing
// routines; until then the designer's picture stays empty and the print
// command prints nothing.
void RenderInstallationSheet(frmWand& form) { (void)form; }

void ShowCheckWallNotice(frmWand& form) { (void)form; }
