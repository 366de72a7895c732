// The wall page of the main window: its handlers copy the page's controls
// into a WallPage, let the wall design work on it and put the results back
// into the controls. Putting them back sets sliders, boxes and the frame
// placement list, whose own change events would start the division again;
// they are held off meanwhile.
#include "foundation/NumberBox.h"
#include "louvre/window/LVX_WallPage.h"
#include "louvre/window/LvxProgram.h"

#include <functional>
#include <string>
#include <tuple>

namespace lvx {

namespace {

// True while the page's results are written into its controls.
bool gWritingWallPage = false;

class WritingWallPage {
 public:
  WritingWallPage() : was_(gWritingWallPage) { gWritingWallPage = true; }
  ~WritingWallPage() { gWritingWallPage = was_; }
  WritingWallPage(const WritingWallPage&) = delete;
  WritingWallPage& operator=(const WritingWallPage&) = delete;

 private:
  bool was_;
};

WallSlider TakeSlider(const ui::Slider& s) {
  return {.Min = s.Min(), .Max = s.Max(), .Value = s.Value(), .Visible = s.Visible()};
}

void PutSlider(ui::Slider& s, const WallSlider& v) {
  // The maximum first: the minimum may lie above the old one.
  s.SetMax(v.Max);
  s.SetMin(v.Min);
  s.SetValue(v.Value);
  s.SetVisible(v.Visible);
}

void PutWallPage(LVX_DIM& w, const WallPage& p) {
  WritingWallPage writing;
  w.FrameInOpening = p.FrameInOpening;
  w.cmbAnbauart.SetEnabled(p.FramePlacementEnabled);
  if (w.cmbAnbauart.ListIndex() != p.FramePlacementIndex) w.cmbAnbauart.SetListIndex(p.FramePlacementIndex);
  PutSlider(w.sliNumB, p.NumB);
  PutSlider(w.sliNumH, p.NumH);
  w.lblNumB.SetCaption(std::to_string(p.NumB.Value));
  w.lblNumH.SetCaption(std::to_string(p.NumH.Value));
  w.txtBmErg.SetText(p.BmErg);
  w.txtHmErg.SetText(p.HmErg);
  w.txtWidthSymm.SetText(p.WidthSymm);
  w.txtHeightSymm.SetText(p.HeightSymm);
  w.txtWidthDeli.SetText(p.WidthDeli);
  w.txtHeightDeli.SetText(p.HeightDeli);
  w.txtGapWidth.SetText(p.GapWidth);
  w.txtGapHeight.SetText(p.GapHeight);
  w.txtSingleVol.SetText(p.SingleVol);
}

// Picture1 holds the wall only while the wall page is shown; on the
// dimensioning page it shows the type pictures, which a change of the
// mounting there must not paint over.
gfx::Surface* WallPicture(LVX_DIM& w) { return w.SSTab1.Tab() == 1 ? &w.Picture1.Surface() : nullptr; }

// After every division the module can be taken over: the take-over button
// is shown and enabled (the default button while the wall page is shown),
// the page button hidden.
void OfferTakeOver(LVX_DIM& w) {
  w.cmdCALC1.SetEnabled(true);
  w.cmdCALC1.SetVisible(true);
  if (w.SSTab1.Tab() == 1) w.cmdCALC1.SetDefault(true);
  w.cmdGoOn2.SetVisible(false);
  w.cmdGoOn2.SetEnabled(false);
}

}  // namespace

WallPage TakeWallPage(const LVX_DIM& w) {
  WallPage p;
  p.TotalFlow = w.txtGesVol.Text();
  p.OpeningWidth = w.txtWidth.Text();
  p.OpeningHeight = w.txtHeight.Text();
  p.FrameInOpening = w.FrameInOpening;
  p.FramePlacementIndex = w.cmbAnbauart.ListIndex();
  p.FramePlacementEnabled = w.cmbAnbauart.Enabled();
  p.NumB = TakeSlider(w.sliNumB);
  p.NumH = TakeSlider(w.sliNumH);
  p.BmErg = w.txtBmErg.Text();
  p.HmErg = w.txtHmErg.Text();
  p.WidthSymm = w.txtWidthSymm.Text();
  p.HeightSymm = w.txtHeightSymm.Text();
  p.WidthDeli = w.txtWidthDeli.Text();
  p.HeightDeli = w.txtHeightDeli.Text();
  p.GapWidth = w.txtGapWidth.Text();
  p.GapHeight = w.txtGapHeight.Text();
  p.SingleVol = w.txtSingleVol.Text();
  return p;
}

// Results calculated for the wall's module stand for that module only:
// another division (sliders, opening, total flow, frame placement) makes
// them stale, as a changed request box does. Results of a single unit do
// not depend on the wall page, and dividing the same wall again (the page
// only looked at) leaves them as they are.
void LVX_DIM::ChangeWallPage(const std::function<void(WallPage&, gfx::Surface*)>& change) {
  // The module as the division before this change made it (a slider's
  // handler runs when the slider already shows its new count).
  const bool module = IsWallModule(LastDivision, Text1[0].Text(), Text1[5].Text(), Text1[6].Text(), Text1[7].Text());
  WallPage p = TakeWallPage(*this);
  change(p, WallPicture(*this));
  PutWallPage(*this, p);
  OfferTakeOver(*this);
  LastDivision = p;
  if (module && !IstWandAuslegung()) {
    FGErgebnis.SetForeColor(0xAAAAAA);
    gInputsChanged = true;
  }
}

void LVX_DIM::SetWallSliderLimits() { ChangeWallPage(lvx::SetWallSliderLimits); }

void LVX_DIM::DivideWall() { ChangeWallPage(lvx::DivideWall); }

void LVX_DIM::UpdateFramePlacement() { ChangeWallPage(lvx::UpdateFramePlacement); }

void LVX_DIM::DrawWall() {
  const WallPage p = TakeWallPage(*this);
  if (p.Drawable())
    lvx::DrawWall(&Picture1.Surface(), p);
  else
    Picture1.Cls();
}

bool LVX_DIM::IstWandAuslegung() const {
  return IsWallModule(TakeWallPage(*this), Text1[0].Text(), Text1[5].Text(), Text1[6].Text(), Text1[7].Text());
}

void LVX_DIM::RestoreWallSliders(std::int32_t across, std::int32_t up) {
  WritingWallPage writing;
  for (auto [slider, label, value] : {std::tuple{&sliNumB, &lblNumB, across}, std::tuple{&sliNumH, &lblNumH, up}}) {
    if (value > slider->Max()) slider->SetMax(value);
    if (value < slider->Min()) slider->SetMin(value);
    slider->SetValue(value);
    label->SetCaption(std::to_string(value));
  }
}

void LVX_DIM::sliNumB_Click() {
  if (gWritingWallPage) return;
  lblNumB.SetCaption(std::to_string(sliNumB.Value()));
  DivideWall();
}

void LVX_DIM::sliNumH_Click() {
  if (gWritingWallPage) return;
  lblNumH.SetCaption(std::to_string(sliNumH.Value()));
  DivideWall();
}

void LVX_DIM::cmbAnbauart_Click() {
  if (gWritingWallPage) return;
  FrameInOpening = cmbAnbauart.ListIndex() == 1;
  SetWallSliderLimits();
  DivideWall();
}

void LVX_DIM::txtWidth_Change() {
  SetWallSliderLimits();
  DivideWall();
}

void LVX_DIM::txtHeight_Change() {
  SetWallSliderLimits();
  DivideWall();
}

void LVX_DIM::txtGesVol_Change() { DivideWall(); }

// Digits and control keys only; any other key is refused with a beep.
void LVX_DIM::WallBox_KeyPress(ui::TextBox& box, int& KeyAscii) { NumberKeyPress(box, 0, false, KeyAscii); }

}  // namespace lvx
