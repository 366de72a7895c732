// The print button of the result grid and the limits dialog of the options
// menu. The data sheet takes every value as the window shows it.
#include "foundation/SharedHelpers.h"
#include "louvre/window/EINSTELL.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LVX_Sheet.h"
#include "louvre/window/LVX_WallPage.h"
#include "louvre/window/LvxProgram.h"

namespace lvx {

namespace {

SheetPicture TypePicture(const ui::PictureBox& box) {
  return {.picture = &box.Picture(), .width = box.Width(), .height = box.Height()};
}

}  // namespace

void LVX_DIM::cmdPrint_Click() {
  DataSheet sheet;
  sheet.SelectedRow = FGErgebnis.Row();
  const bool rowChosen = sheet.SelectedRow >= 2 && sheet.SelectedRow < FGErgebnis.Rows();
  if (rowChosen && !ResultsMayBeUsed(hWnd(), ResultsStale())) return;
  // The values of the chosen row, as its labels show them: a click on a
  // size that is no result empties the labels but leaves the row chosen.
  if (rowChosen) {
    sheet.Results = ResultLabelTexts(sheet.SelectedRow);
    sheet.Length = FGErgebnis.TextMatrix(sheet.SelectedRow, 4);
    sheet.Price = FGErgebnis.TextMatrix(sheet.SelectedRow, 11);
  }
  sheet.BladeBearingText = cmbLamLag.Text();
  sheet.MountingText = cmbAnbaut.Text();
  sheet.RalColourText = imgCmbRAL.Text();
  sheet.LwaNote = txtLwa.Caption();
  sheet.LouvrePicture = TypePicture(Picture2[0]);
  sheet.DamperPicture = TypePicture(Picture2[1]);
  // The loaded position's number, text and path only while the sheet
  // shows that position: the row chosen is its stored size.
  const int r = sheet.SelectedRow;
  const bool storedSize = gPositionLoaded && r >= 2 && r < FGErgebnis.Rows() &&
                          SelectedRowIsStoredSize(gLoadedSection, FGErgebnis.TextMatrix(r, 1),
                                                  FGErgebnis.TextMatrix(r, 2), FGErgebnis.TextMatrix(r, 3));
  sheet.ShowsLoadedPosition =
      SheetShowsLoadedPosition(gPositionLoaded, gLoadedPositionUnchanged, gInputsChanged, storedSize);
  sheet.LoadedSection = gLoadedSection;
  sheet.WallDesign = IstWandAuslegung();
  if (sheet.WallDesign) {
    sheet.Wall = TakeWallPage(*this);
    sheet.Summary = {.SoundPower = lblErg[3].Caption(),
                     .Units = Text1[7].Text(),
                     .MountingText = cmbAnbau2.Text(),
                     .FramePlacementText = cmbAnbauart.Text()};
  }
  PrintDataSheetCommand(*this, cmdPrint, lblStatus, sheet);
}

void LVX_DIM::ShowLimitsDialog() {
  EINSTELL& dialog = ui::Default<EINSTELL>();
  if (!dialog.InputsChanged) dialog.InputsChanged = [] { gInputsChanged = true; };
  dialog.LimitsTaken = [this] { FGErgebnis.SetForeColor(0xAAAAAA); };
  dialog.Show(ui::vbModal);
}

}  // namespace lvx
