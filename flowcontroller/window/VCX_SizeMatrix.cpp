#include "flowcontroller/window/VCX_SizeMatrix.h"

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/SizeData.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"

namespace vcx {

void BaueGroessenKopf(ui::FlexGrid& FGSizes, const std::function<void(bool enabled)>& radiatedSound) {
  const std::int32_t type = ControllerSizeData.Type;
  const std::int32_t cmax = MaxSizeColumn(type);
  const std::int32_t rmax = MaxSizeRow(type);
  FGSizes.SetRedraw(false);
  FGSizes.Clear();
  FGSizes.SetTextStyleFixed(ui::flexTextFlat);
  if (rmax > 0) {
    FGSizes.SetRows(rmax + 2);
    FGSizes.SetFixedRows(1);
    FGSizes.SetCols(cmax + 2);
    FGSizes.SetFixedCols(1);
    FGSizes.SetRow(0);
    FGSizes.SetCol(0);
    FGSizes.SetTextMatrix(0, 0, "H \\ B");
    FGSizes.SetCellAlignment(ui::flexAlignRightCenter);
    FGSizes.SetRow(1);
    FGSizes.SetCol(1);
    for (std::int32_t c = 0; c <= cmax; ++c) {
      SelectSize(type, c, 0, kNoSilencer);
      FGSizes.SetTextMatrix(0, c + 1, std::to_string(ControllerSizeData.B));
    }
    for (std::int32_t r = 0; r <= rmax; ++r) {
      SelectSize(type, 0, r, kNoSilencer);
      FGSizes.SetTextMatrix(r + 1, 0, std::to_string(ControllerSizeData.H));
    }
  } else {
    FGSizes.SetRows(2);
    FGSizes.SetFixedRows(1);
    FGSizes.SetCols(cmax + 1);
    FGSizes.SetFixedCols(0);
    FGSizes.SetRow(1);
    FGSizes.SetCol(0);
    for (std::int32_t c = 0; c <= cmax; ++c) {
      SelectSize(type, c, 0, kNoSilencer);
      FGSizes.SetTextMatrix(0, c, std::to_string(ControllerSizeData.B));
    }
  }
  if (radiatedSound) radiatedSound(HasCasingRadiation());
  FGSizes.SetRedraw(true);
  SelectSize(type, 0, 0, kNoSilencer);
}

void ZeigeBild(ui::PictureBox& Picture1, const ui::PictureBox& Picture2, ui::FlexGrid& FGSizes) {
  if (!Picture1.Visible()) return;
  try {
    Picture1.Cls();
  } catch (const vb::Error&) {
  }
  try {
    const gfx::Picture& picture = Picture2.Picture();
    const double pw = picture.PixelWidth(), ph = picture.PixelHeight();
    const double fw = Picture1.ScaleWidth(), fh = Picture1.ScaleHeight();
    if (!picture.Empty() && fw > 0 && fh > 0) {
      double w = fw, h = fw / pw * ph;
      // A box relatively wider than the picture: the picture takes its
      // height.
      if (fw / fh > pw / ph) {
        h = fh;
        w = fh * pw / ph;
      }
      Picture1.Surface().PaintPicture(picture, vb::IntDiv(fw - w, 2), vb::IntDiv(fh - h, 2), w, h);
    }
  } catch (const vb::Error&) {
  }
  FGSizes.SetVisible(false);
}

}  // namespace vcx
