// The type page of the fire damper main window: type group and type with
// everything a type change sets up, the outlet kind of the combination
// types, the adjustment position, the size matrix, the display choice and
// the tool-tip box that explains combo entries.
#include <algorithm>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/Vocabulary.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "platform/forms.h"
#include "platform/vbconvert.h"
#include "platform/fonts.h"
#include "platform/vbstring.h"

namespace {

bool In(std::int32_t v, std::initializer_list<std::int32_t> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

std::int32_t Type() { return DamperTypeData.TypeIndex; }

}  // namespace

// Run once after the controls exist. Each handler captures this form, so the form must outlive the
// controls' events. cmbAnsch and cmbAnbau are control arrays and pass the index of the box that
// was clicked.
void FDX_DIM::WireSelection() {
  cmbGruppe.Click = [this] { cmbGruppe_Click(); };
  cmbTypen.Click = [this] { cmbTypen_Click(); };
  cmbXeTyp.Click = [this] { cmbXeTyp_Click(); };
  cmbVStell.Click = [this] { cmbVStell_Click(); };
  cmbDarst.Click = [this] { cmbDarst_Click(); };
  chkEilli.Click = [this] { chkEilli_Click(); };
  cmbTypen.GotFocus = [this] { cmbTypen_GotFocus(); };
  cmbWandArt.GotFocus = [this] { cmbWandArt_GotFocus(); };
  cmbAntriebe.GotFocus = [this] { ShowFullTextTip(cmbAntriebe); };
  cmbAusf.GotFocus = [this] { ShowFullTextTip(cmbAusf); };
  cmbEBvar.GotFocus = [this] { ShowFullTextTip(cmbEBvar); };
  cmbEnds.GotFocus = [this] { ShowFullTextTip(cmbEnds); };
  // The six boxes whose GotFocus shows a tip share one LostFocus, since there is a single tip box.
  // A further box with a tip belongs in this list too, or its tip stays up when the focus moves
  // on.
  for (ui::ComboBox* c : {&cmbTypen, &cmbWandArt, &cmbAntriebe, &cmbAusf, &cmbEBvar, &cmbEnds})
    c->LostFocus = [this] { HideTip(); };

  cmbEinbau.Click = [this] { cmbEinbau_Click(); };
  cmbWandArt.Click = [this] { cmbWandArt_Click(); };
  cmbWaDiQA90.Click = [this] { cmbWaDiQA90_Click(); };
  cmbEBvar.Click = [this] { cmbEBvar_Click(); };
  cmbAnsch.Click = [this](int Index) { cmbAnsch_Click(Index); };
  cmbAnbau.Click = [this](int Index) { cmbAnbau_Click(Index); };
  cmbLuRi.Click = [this] { cmbLuRi_Click(); };
  cmbMotLag.Click = [this] { cmbMotLag_Click(); };
  cmbProfSt.Click = [this] { cmbProfSt_Click(); };

  cmbAntriebe.Click = [this] { cmbAntriebe_Click(); };
  cmbEnds.Click = [this] { cmbEnds_Click(); };
  cmbAusf.Click = [this] { cmbAusf_Click(); };
  cmbRevOpen.Click = [this] { cmbRevOpen_Click(); };
  chkQG32.Click = [this] { chkQG32_Click(); };
  chk90VW.Click = [this] { chk90VW_Click(); };
  chkKoLot.Click = [this] { chkKoLot_Click(); };
  chkKoGeh.Click = [this] { chkKoGeh_Click(); };
  chkESR.Click = [this] { chkESR_Click(); };
  chkMot2.Click = [this] { chkMot2_Click(); };
  chkLippD.Click = [this] { chkLippD_Click(); };
  chkQE92BigMot.Click = [this] { chkQE92BigMot_Click(); };
  chkBefARX.Click = [this] { chkBefARX_Click(); };
  cmbMotZub.Click = [this] { cmbMotZub_Click(); };
  cmbSchuSiWi.Click = [this] { cmbSchuSiWi_Click(); };
}

void FDX_DIM::cmbGruppe_Click() {
  if (cmbGruppe.ListIndex() < 0) return;
  DamperSelection.TypeGroup = cmbGruppe.ItemData(cmbGruppe.ListIndex());
  FillSituationList();
  InputChange();
}

// Sets up the page for the chosen type. It also runs when the type has not changed, because
// cmbXeTyp_Click calls it, so each step must bear being repeated. TypeIndex is stored first
// because Type() and BuildSizeMatrix read it from the shared record.
void FDX_DIM::cmbTypen_Click() {
  if (cmbTypen.ListIndex() < 0) return;
  // 1.
  DamperTypeData.TypeIndex = ListValue(State.TypeByList, cmbTypen.ListIndex());
  const std::int32_t t = Type();
  // 2.
  BuildSizeMatrix();
  // 3. Result headers and the captions of the size inputs.
  if (!In(t, {16, 17, 31})) {
    FGErgebnis.SetTextMatrix(0, 3, "H");
    if (!IsRoundType(t)) {
      lbText1[6].SetCaption(LngText("lblBm"));
      // Width 0 means hidden here. Only a hidden column gets the starting width of 90, so a column
      // already shown keeps its own; round types set it back to 0 below.
      if (FGErgebnis.ColWidth(3) == 0) {
        FGErgebnis.SetColWidth(3, 90);
        FGErgebnis.SetColAlignment(3, ui::flexAlignCenterCenter);
      }
      FGErgebnis.SetTextMatrix(0, 2, "B");
    } else {
      lbText1[6].SetCaption(LngText("lblDm"));
      FGErgebnis.SetColWidth(3, 0);
      FGErgebnis.SetColAlignment(3, ui::flexAlignLeftCenter);
      FGErgebnis.SetTextMatrix(0, 2, "ø");
    }
    lbText1[7].SetCaption(LngText("lblHm"));
  } else {
    lbText1[6].SetCaption(LngText("lblGr"));
    lbText1[7].SetCaption(LngText("lblSt"));
    FGErgebnis.SetTextMatrix(0, 2, LngText("shoGr"));
    if (FGErgebnis.ColWidth(3) == 0) {
      FGErgebnis.SetColWidth(3, 90);
      FGErgebnis.SetColAlignment(3, ui::flexAlignCenterCenter);
    }
    FGErgebnis.SetTextMatrix(0, 3, LngText("shoSt"));
  }
  // 4. The cover entry of type 17's outlet kinds.
  const int last = cmbXeTyp.ListCount() - 1;
  if (t == 17) {
    // The item data -1 marks the cover entry, and it is looked for only in last place. The test
    // keeps a repeated run from adding it twice.
    if (last < 0 || cmbXeTyp.ItemData(last) != -1) {
      cmbXeTyp.AddItem(LngText("lblDk"));
      cmbXeTyp.SetItemData(cmbXeTyp.NewIndex(), -1);
    }
  } else if (last >= 0 && cmbXeTyp.ItemData(last) == -1) {
    cmbXeTyp.RemoveItem(last);
    // If the removed entry was the selected one, nothing is selected any more, so the first entry
    // takes over.
    if (cmbXeTyp.ListIndex() < 0 && cmbXeTyp.ListCount() > 0) cmbXeTyp.SetListIndex(0);
  }
  // 5.
  FGErgebnis.SetColWidth(11, In(t, {20, 23, 24, 27}) ? 90 : 0);
  // 6.
  chkKoGeh.SetEnabled(KoGehAllowed());
  if (t == 21) {
    chkKoGeh.SetCaption(LngText("lblKoAnr"));
    chkKoGeh.SetTag(LngText("txtmKoAnr"));
  } else {
    chkKoGeh.SetCaption(LngText("lblKoGeh"));
    chkKoGeh.SetTag(LngText("txtmKoGeh"));
  }
  // A tick that can't be changed is dropped, except for the types 20, 23, 24, 25 and 27: there it
  // survives although the box is disabled.
  if (!chkKoGeh.Enabled() && !In(t, {20, 23, 24, 25, 27})) chkKoGeh.SetValue(ui::vbUnchecked);
  // 7.
  chkKoLot.SetEnabled(KoLotAllowed());
  if (!chkKoLot.Enabled()) chkKoLot.SetValue(ui::vbUnchecked);
  if (In(t, {21, 24, 25, 27})) {
    chkKoLot.SetCaption(LngText("lblKoHue"));
    chkKoLot.SetTag(LngText("txtmKoHue"));
  } else {
    chkKoLot.SetCaption(LngText("lblKoLot"));
    chkKoLot.SetTag(LngText("txtmKoLot"));
  }
  chkKoLot.SetVisible(t != 30);
  if (chkKoLot.Visible()) chkKoLot.SetEnabled(true);
  // 8. to 10.
  chkQE92BigMot.SetVisible(t == 30);
  chkQE92BigMot.SetEnabled(t == 30);
  chk90VW.SetVisible(TypeHasActuatorChoice());
  chkMot2.SetVisible(t == 8);
  chkMot2.SetEnabled(t == 8);
  // The tick is dropped on every run, for type 8 as well, so it never carries over from the type
  // before.
  chkMot2.SetValue(ui::vbUnchecked);
  // 11. The inspection fitting of type 25.
  chkQG32.SetVisible(t == 25);
  if (t == 25) {
    const std::int32_t e = DamperSelection.Einbau;
    chkQG32.SetEnabled(In(e, {1, 2, 7, 12, 13}));
    if (chkQG32.Enabled()) {
      // Integer division rounds down to a multiple of 4: 4 and 5 give 4, while 1 to 3 give 0. Only
      // a result of exactly 4 ticks the box.
      DamperSelection.RevOpen = DamperSelection.RevOpen / 4 * 4;
      chkQG32.SetValue(DamperSelection.RevOpen == 4 ? ui::vbChecked : ui::vbUnchecked);
    } else {
      DamperSelection.RevOpen = 0;
      chkQG32.SetValue(ui::vbUnchecked);
    }
  }
  // 12.
  chkESR.SetVisible(t == 4);
  chkESR.SetEnabled(t == 4 && DamperSelection.Einbau == 0);
  // For type 4 the installation decides: with 0 the box is free and starts unticked, with 1 or 7
  // it is ticked and locked, with any other it is unticked and locked.
  chkESR.SetValue(t == 4 && In(DamperSelection.Einbau, {1, 7}) ? ui::vbChecked : ui::vbUnchecked);
  // 13.
  chkBefARX.SetVisible(t == 17);
  fraRAdir.SetVisible(t == 16);
  // 14.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblMotZub, &cmbMotZub, &lblSchuSiWi, &cmbSchuSiWi}) {
    c->SetVisible(t == 30);
    c->SetEnabled(t == 30);
  }
  // Type 30 shows the controls of step 14 in place of these, so the two conditions must stay
  // opposites.
  lblEnds.SetVisible(t != 30);
  cmbEnds.SetVisible(t != 30);
  chkKoGeh.SetVisible(t != 30);
  // 15.
  // The small box shows the whole picture, scaled to fit.
  Picture2.Cls();
  const gfx::Picture picture = LoadTypePictureOrEmpty(TypeImagePath(t));
  if (!picture.Empty()) {
    // The smaller ratio makes both sides fit. A 200 by 100 picture in a 100 by 100 box gets
    // min(0.5, 1) = 0.5, is drawn 100 by 50 and starts 25 from the top.
    const double scale = std::min(Picture2.ScaleWidth() / picture.PixelWidth(),
                                  Picture2.ScaleHeight() / picture.PixelHeight());
    const double pw = picture.PixelWidth() * scale, ph = picture.PixelHeight() * scale;
    Picture2.Surface().PaintPicture(picture, (Picture2.ScaleWidth() - pw) / 2, (Picture2.ScaleHeight() - ph) / 2, pw, ph);
  }
  // 16.
  if (cmbMotLag.ListCount() > 0) cmbMotLag.SetListIndex(0);
  FillActuatorList();
  // 17.
  FitGridColumns(FGSizes);
  // LeereGrid measures the captions in row 0 for the column widths, so the headers of step 3 must
  // be set by now. It also clears the values shown beside the inputs.
  LeereGrid(FGErgebnis);
  FitGridColumns(FGErgebnis);
  // 18.
  Text1[10].SetText("");
  InputChange();
  // Chooses between matrix and picture for the new type. It calculates only if cmbDarst or
  // chkEilli has the focus, so a choice made in the type list starts no calculation here.
  cmbDarst_Click();
  // 19.
  if (ActiveControl() == &cmbTypen) cmbTypen_GotFocus();
  // 20.
  const bool qa90 = DamperSelection.Einbau == 1;
  lblWaDiQA90.SetVisible(qa90);
  cmbWaDiQA90.SetVisible(qa90);
  cmbWaDiQA90.SetEnabled(In(t, {20, 21, 23, 24, 25}));
  if (qa90) cmbWaDiQA90.SetListIndex(1);
  // 21.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblWandArt, &cmbWandArt, &lblWaDimm, &lblDicke, &txtWaDi,
                                                            &Frame2, &lblFWK})
    c->SetVisible(false);
  // 22.
  SetupRevisionOpening();
  FillExecutionList();
  // 23.
  lblXeTyp.SetVisible(In(t, {16, 17, 31}));
  cmbXeTyp.SetVisible(In(t, {16, 17, 31}));
  // 24.
  mnuWallHelp.SetEnabled(In(t, {20, 23, 24}));
  cmdAufdopp.SetVisible(false);
  // 25.
  if (!In(t, {16, 17, 31})) {
    cmbDarst.SetList(2, LngText("sorv0"));
  } else {
    cmbDarst.SetList(2, LngText("sorva"));
    lblWandArt.SetVisible(false);
    cmbWandArt.SetVisible(false);
  }
  // 26. The adjustment positions of the types 18 and 19.
  if (t == 18 || t == 19) {
    lblVStell.SetVisible(true);
    cmbVStell.SetVisible(true);
    cmbVStell.Clear();
    std::int32_t tt = t;
    const std::int32_t first = SpecialType18(tt);
    // Despite its name the result serves as the last position, not as a count. With first 1 and
    // last 5 the entries are 1 to 5, where 1 carries the lblVmax text and 5 the lblVmin text. A
    // single position gets lblVmax only.
    const std::int32_t lastPos = SpecialType18Count(tt);
    for (std::int32_t p = first; p <= lastPos; ++p) {
      std::string text = std::to_string(p);
      if (p == first)
        text += " " + LngText("lblVmax");
      else if (p == lastPos)
        text += " " + LngText("lblVmin");
      cmbVStell.AddItem(text);
    }
    cmbVStell.SetListIndex(0);
  } else {
    lblVStell.SetVisible(false);
    cmbVStell.SetVisible(false);
  }
  // 27.
  chkLippD.SetVisible(LipSealOffered());
  mnuRelPg.SetEnabled(HasInstallSound());
  // 28.
  FillWallTypeList();
  // 29.
  DamperSelection.LimitGroup = LimitGroupOfType();
}

void FDX_DIM::cmbXeTyp_Click() {
  if (cmbXeTyp.ListIndex() < 0) return;
  // The list index is stored here, not the item data, so the order of the entries matters: index 7
  // alone leaves chkBefARX free, all others tick and lock it.
  DamperSelection.XeTyp = cmbXeTyp.ListIndex();
  if (DamperSelection.XeTyp != 7) {
    chkBefARX.SetEnabled(false);
    chkBefARX.SetValue(ui::vbChecked);
  } else {
    chkBefARX.SetEnabled(true);
  }
  cmbTypen_Click();
}

void FDX_DIM::cmbVStell_Click() {
  if (cmbVStell.ListIndex() < 0) return;
  // Val reads the number at the start of the entry and stops at the label behind it, so the
  // position must stay in front in the entry text.
  DamperSelection.VStell = vb::CLng(vb::Val(cmbVStell.Text()));
  InputChange();
}

// Fills the size grid's headings by stepping the indexes in the shared DamperTypeData and letting
// SizeFromIndex turn them into B and H. The record is overwritten on the way, so a caller that
// needs the earlier size must save it. The maximum indexes are inclusive: w = 4 means five widths.
void FDX_DIM::BuildSizeMatrix() {
  // Besides stopping the flicker, this silences the grid's enter, leave and selection handlers,
  // which return while redraw is off.
  FGSizes.SetRedraw(false);
  FGSizes.Clear();
  const std::int32_t t = Type();
  const std::int32_t enteredB = vb::CLng(vb::Val(Text1[6].Text()));
  const std::int32_t enteredH = vb::CLng(vb::Val(Text1[7].Text()));
  const std::int32_t w = WidthMaxIndex(t, enteredB);
  const std::int32_t h = HeightMaxIndex(t, enteredH);
  if (h >= 1) {
    // The fixed counts go to 0 before the resize and come back after it, because a FlexGrid needs
    // more rows and columns than fixed ones.
    FGSizes.SetFixedRows(0);
    FGSizes.SetFixedCols(0);
    // One line for index 0 and one for the headings: with h = 3 there are four heights and five
    // rows.
    FGSizes.SetRows(h + 2);
    FGSizes.SetCols(w + 2);
    FGSizes.SetFixedRows(1);
    FGSizes.SetFixedCols(1);
    FGSizes.SetTextMatrix(0, 0, "H \\ B");
    FGSizes.MoveTo(1, 1);
    for (std::int32_t i = 0; i <= w; ++i) {
      DamperTypeData.WidthIndex = i;
      DamperTypeData.HeightIndex = 0;
      SizeFromIndex();
      FGSizes.SetTextMatrix(0, i + 1, std::to_string(DamperTypeData.B));
    }
    for (std::int32_t j = 0; j <= h; ++j) {
      DamperTypeData.HeightIndex = j;
      SizeFromIndex();
      FGSizes.SetTextMatrix(j + 1, 0, std::to_string(DamperTypeData.H));
    }
    // Both indexes are left one past the last size, while B and H still hold the last one
    // computed. RefreshSizeMatrix pulls the indexes back into range.
    DamperTypeData.WidthIndex = w + 1;
    DamperTypeData.HeightIndex = h + 1;
  } else {
    FGSizes.SetFixedRows(0);
    // With one height or none there is no heading column. FGSizes_SelChange takes this as the sign
    // to look up a result row by its width text alone.
    FGSizes.SetFixedCols(0);
    FGSizes.SetRows(2);
    // At least one column remains even when w is -1 and the loop below writes nothing.
    FGSizes.SetCols(std::max<std::int32_t>(w + 1, 1));
    FGSizes.SetFixedRows(1);
    for (std::int32_t i = 0; i <= w; ++i) {
      DamperTypeData.WidthIndex = i;
      DamperTypeData.HeightIndex = 0;
      SizeFromIndex();
      std::string text = std::to_string(DamperTypeData.B);
      // Must read exactly like column 2 of the result grid, such as "400/200", since the two grids
      // find each other's entries by comparing these texts.
      if (t == 16 || t == 31) text += "/" + std::to_string(DamperTypeData.H);
      FGSizes.SetTextMatrix(0, i, text);
    }
  }
  FGSizes.SetRedraw(true);
}

// w0 and h0 are earlier maximum indexes. They are compared with those for an entry of 0, so what
// is typed in the size boxes does not count, and equal ones leave the matrix alone.
void FDX_DIM::RefreshSizeMatrix(int w0, int h0) {
  const std::int32_t t = Type();
  const std::int32_t h = HeightMaxIndex(t, 0);
  const std::int32_t w = WidthMaxIndex(t, 0);
  if (h == h0 && w == w0) return;
  BuildSizeMatrix();
  if (FGSizes.Visible()) FitGridColumns(FGSizes);
  if (DamperTypeData.WidthIndex > w) DamperTypeData.WidthIndex = w;
  if (DamperTypeData.HeightIndex > h) DamperTypeData.HeightIndex = h;
}

void FDX_DIM::cmbDarst_Click() {
  // The last entry of the list stands for the picture, and tab 0 shows the picture whatever is
  // chosen.
  const bool matrix = SSTab1.Tab() != 0 && cmbDarst.ListIndex() != cmbDarst.ListCount() - 1;
  FGSizes.SetVisible(matrix);
  Picture1.SetVisible(!matrix);
  // Calculates at once only if the results are not greyed, no input has changed since, and the
  // user is at one of the two display controls. Calls from other handlers thus only switch the
  // view.
  if (SSTab1.Tab() == 2 && FGErgebnis.ForeColor() == 0 && matrix && DamperSelection.InputsChanged == 0 &&
      (ActiveControl() == &cmbDarst || ActiveControl() == &chkEilli)) {
    ui::DoEvents();
    cmdCALC_Click();
  }
  // Returns at once while the matrix is shown, as Picture1 is hidden then.
  FitProductPicture();
}

void FDX_DIM::chkEilli_Click() {
  // Recalculates only results that are still valid and shown with the matrix; otherwise the new
  // setting waits for the next calculation.
  if (FGErgebnis.ForeColor() == 0 && FGSizes.Visible() && DamperSelection.InputsChanged == 0) cmdCALC_Click();
}

// ---- Tool tips -------------------------------------------------------------

void FDX_DIM::ShowTip(const std::string& text, double width, double left, double top, int minimumTicks,
                      bool below) {
  // The box fits its text line by line in its own font, with the room a
  // multi-line box keeps round its text: no scroll bar, no cut line.
  constexpr double kFrame = 150;  // twips each side: the frame and the text margin
  const gfx::Font& font = txtTLT.Font();
  double widest = 0;
  int lines = 0;
  // With one character per line break the loop counts each line once. Empty text still counts as
  // one line.
  std::string rest = vb::Replace(text, "\r\n", "\n");
  for (;;) {
    const size_t end = rest.find('\n');
    widest = std::max(widest, gfx::TextWidthTwips(font, rest.substr(0, end)));
    ++lines;
    if (end == std::string::npos) break;
    rest.erase(0, end + 1);
  }
  // The width passed in is only a minimum; the widest line plus both margins can exceed it.
  width = std::max(width, widest + 2 * kFrame);
  const double height = lines * gfx::TextHeightTwips(font) + 2 * kFrame;
  txtTLT.SetText(text);
  // Unless below is set, top is the lower edge of the box: three lines of 200 twips make it 900
  // high, so a top of 3000 puts it at 2100.
  txtTLT.Move(left, below ? top : top - height, width, height);
  txtTLT.SetVisible(true);
  txtTLT.ZOrder(ui::vbBringToFront);
  // One tick per ten characters, but no fewer than the minimum: with a minimum of 20, 250
  // characters give 25 ticks and 80 give 20.
  HintCountdown = std::max(vb::Len(text) / 10, minimumTicks);
}

// The tip box lies on the form; a combo's place is in its page's frame.
namespace {
// Adds up the offsets of all containers: a combo at 120 in a frame at 600 lies at 720.
double FormLeft(const ui::Control& c) {
  double x = c.Left();
  for (const ui::Control* p = c.Container(); p; p = p->Container()) x += p->Left();
  return x;
}
double FormTop(const ui::Control& c) {
  double y = c.Top();
  for (const ui::Control* p = c.Container(); p; p = p->Container()) y += p->Top();
  return y;
}
}  // namespace

// Also called by cmbTypen_Click while the list has the focus, because the text depends on the type
// and no new focus event comes.
void FDX_DIM::cmbTypen_GotFocus() {
  const std::string text = LngTextML("tlt" + TypeCode(Type()));
  // Below the list, in the room the type's options leave: above it the
  // tip covered the installation situation and the product group.
  ShowTip(text, TextWidth(text) + 60, FormLeft(cmbTypen), FormTop(cmbTypen) + cmbTypen.Height() + 30, 20, true);
}

void FDX_DIM::cmbWandArt_GotFocus() {
  // A local copy, so the call below can't alter the stored selection.
  std::int32_t wall = DamperSelection.WandArt;
  const std::string text = WallTypeToolTip(wall);
  if (text.empty()) return;
  ShowTip(text, TextWidth(text) + 60, FormLeft(cmbWandArt), FormTop(cmbWandArt), 6);
}

void FDX_DIM::ShowFullTextTip(ui::ComboBox& combo) {
  const std::string text = combo.Text();
  const double width = TextWidth(text) + 90;
  // The height stands in for the width of the drop-down button. In a box 2000 wide and 300 high,
  // 1700 is left for text; a text of 1800 needs 1890 with its margin and gets the tip.
  if (combo.Width() - combo.Height() >= width) return;
  ShowTip(text, width, FormLeft(combo) + 30, FormTop(combo) + 30, 6);
}

void FDX_DIM::HideTip() {
  txtTLT.SetVisible(false);
  // Ends the countdown started by ShowTip, which sets it anew for the next tip.
  HintCountdown = -1;
}
