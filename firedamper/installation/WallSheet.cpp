// The designer's picture and the printed installation sheet.
#include "firedamper/installation/WallSheet.h"

#include <algorithm>

#include "firedamper/installation/AccessoryHost.h"
#include "firedamper/installation/WallDrawing.h"
#include "firedamper/installation/frmWand.h"
#include "firedamper/model/DamperState.h"
#include "foundation/ListPrint.h"
#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "foundation/SPRACHEN.h"
#include "foundation/ZEICHNEN.h"
#include "platform/printer.h"
#include "platform/vbarith.h"
#include "platform/vbruntime.h"

namespace Z = fdx::ZEICHNEN;

namespace {

// A label padded to 15 and ": " follow this indent, so a value begins in column 26.
const std::string kIndent(8, ' ');

// The observer lives in a function-local static that is built on first use and handed out by
// reference. The test setter assigns through that reference, and RenderSheet passes the same
// object to EndJob; until a test sets it, it is an empty function.
WallSheetJobObserver& JobObserver() {
  static WallSheetJobObserver observer;
  return observer;
}

std::string Pad(const std::string& key) { return LngTextPadded(key, 15); }

// Column heading of both tables: the A side's values left-aligned in a
// column as wide as the longest of them, the N side two blanks after it.
std::string SideHeading(const std::string& key, int widthA) {
  // Appending widthA blanks and then cutting to widthA pads short headings: 7 characters in a
  // column of 10 get 3 blanks. A longer heading would be cut, which DesignerTextBlock prevents by
  // starting widthA at the heading's own length.
  return kIndent + Pad(key) + ": " + vb::Left(LngText("txtASide") + vb::Space(widthA), widthA) + "  " +
         LngText("txtNSide");
}

// "12.5;0.5" as "12,5 mm; 0,5 mm" (the last " mm" is the caller's): the
// printed numbers with the decimal comma of every other sheet.
std::string WithUnits(const std::string& layer) { return vb::Replace(vb::Replace(layer, ".", ","), ";", " mm; "); }

// The lists may be shorter than the index asked for; a missing entry reads as empty text.
// DesignerTextBlock relies on this when it takes entry 0 for the wall thickness without testing
// the list.
std::string LayerText(const std::vector<std::string>& texts, size_t i) {
  return i < texts.size() ? texts[i] : std::string();
}

}  // namespace

bool WallBuildUpImplausible(const WallCheckValues& v) {
  const auto& t = v.layers;
  // Values strictly between 0 and 10 fail, such as the "1" on the way to "12.5"; 0 and 10
  // themselves pass this line. The N side counts while its box is shown, the A side regardless.
  if ((v.n0 > 0 && v.n0 < 10 && v.n0Visible) || (v.a0 > 0 && v.a0 < 10)) return true;
  // An empty result list matters just for variant 20 or when the N side has no first layer.
  // Variant 21 with an N layer of 15 passes here without a result row.
  if (v.resultRows <= 0 && (v.variant == 20 || v.n0 == 0)) return true;
  // Thicknesses are in tenths of a millimetre, so the limit of 500 is 50 mm of boards on either
  // side. Without a frame depth neither this rule nor the next applies.
  if (t[kFrameDepth] > 0 && v.variant != 20 && (t[kBoardsA] > 500 || t[kBoardsN] > 500)) return true;
  // 100 is 10 mm: variant 23 with 150 on the N side passes, with 0 it fails.
  if (t[kFrameDepth] > 0 && v.variant == 23 && t[kBoardsN] < 100) return true;
  return false;
}

// Six thicknesses give seven boundaries, each the running sum from 2200. The thicknesses 25, 200,
// 125, 500, 125, 200 lead to 2200, 2225, 2425, 2550, 3050, 3175 and 3375. Run it again after a
// thickness changes, since LayerPos does not follow by itself.
void SetWallLayerPositions(WallBuildUp& wall) {
  wall.LayerPos[0] = 2200;
  for (size_t i = 1; i <= 6; ++i)
    wall.LayerPos[i] = vb::AddLng(wall.LayerPos[i - 1], wall.LayerThickness[i - 1]);
}

namespace {

// Where the printed text block above the picture ends (0: no text).
double gPictureTop = 0;

// The printed picture below the text block over the page: moved down, and
// made smaller where the room down to the explanation does not hold it.
void KeepPictureBelowText(gfx::Surface& target) {
  // A reference to the shared view, so the changes below take effect for the drawing calls that
  // come after.
  auto& v = ViewTransform;
  if (!target.IsPrinter() || gPictureTop <= 0 || v.DeviceTop >= gPictureTop) return;
  // Eight text lines at the foot of the page stay free for the explanation, which RenderSheet
  // prints there.
  const double limit = target.ScaleHeight() - 8 * target.TextHeight("W");
  const double height = v.DeviceBottom - v.DeviceTop;
  // A height of zero would divide by zero below, and a limit above the text's end would give a
  // scale of zero or less. In both cases the view stays as it was fitted.
  if (height <= 0 || limit <= gPictureTop) return;
  // The cap of 1 means the picture is moved but not enlarged. With the text ending at 1000, a
  // limit of 2000 and a height of 2000 the factor is 0.5; with a height of 800 it stays 1.
  const double shrink = std::min(1.0, (limit - gPictureTop) / height);
  // Centre and width are taken before the edges are overwritten, so the picture narrows evenly
  // from both sides.
  const double centre = (v.DeviceLeft + v.DeviceRight) / 2.0;
  const double width = (v.DeviceRight - v.DeviceLeft) * shrink;
  // Scales and device edges take the same factor; changing one without the other would leave the
  // view contradicting itself.
  v.ScaleX *= shrink;
  v.ScaleY *= shrink;
  v.DeviceLeft = vb::CLng(centre - width / 2);
  v.DeviceRight = vb::CLng(centre + width / 2);
  v.DeviceTop = vb::CLng(gPictureTop);
  v.DeviceBottom = vb::CLng(gPictureTop + height * shrink);
}

}  // namespace

bool DesignerDrawsVariant(std::int32_t variant) { return variant == 20 || variant == 21 || variant == 23; }

void DrawDesignerPicture(WallDrawing& d) {
  WallBuildUp& w = d.Wall();
  const std::int32_t variant = d.Inputs().Variant;
  // Has to come before the view is fitted, because the right edge below reads LayerPos[6].
  SetWallLayerPositions(w);
  w.OpeningEdgeY = variant == 20 ? 0 : -40;
  // LayerPos counts tenths of the unit of DamperLength, hence the factor 10. With LayerPos[6] at
  // 3375, a damper of 500 gives a right edge of 505, while one of 300 is shorter than the wall and
  // gives 342.5.
  const double right = w.LayerPos[6] > 10.0 * w.DamperLength ? w.LayerPos[6] / 10.0 + 5 : w.DamperLength + 5.0;
  FitView(d.Target(), {{0, -167}, {right, 35}});
  // Corrects the view just fitted, so it belongs between FitView and the first element. On the
  // picture box it changes nothing.
  KeepPictureBelowText(d.Target());
  switch (variant) {
    case 23:
      d.DrawCasingExtension();
      d.DrawWallBody();
      d.DrawDoublings();
      d.DrawFrameER3(0, false);
      d.DrawFixingBracket();
      d.DrawDamperCasing(0, false);
      break;
    case 21:
      d.DrawCasingExtension();
      d.DrawWallBody();
      d.DrawDoublings();
      d.DrawFrameER1(0, false);
      d.DrawFixingBracket();
      d.DrawDamperCasing(0, false);
      break;
    // The joint fill comes first and the spacer labels come after the wall, doublings and
    // fasteners, so those cannot paint over the labels. The casing closes the sequence, as it does
    // for the other two variants.
    case 20:
      d.DrawJointFill(0, false);
      d.DrawCasingExtension();
      d.DrawFlangeSpacers();
      d.DrawWallBody();
      d.DrawDoublings();
      d.DrawBoardFasteners();
      d.LabelFlangeSpacers();
      d.DrawDamperCasing(0, false);
      break;
    default:
      break;
  }
}

Z::DimensionLine StandardDetailDimension(int option, std::int32_t damperLength) {
  Z::DimensionLine dim;
  // Equal X values make the dimension vertical, 10 units beyond the damper's end: at x 510 for a
  // length of 500 and at 365 for 355.
  dim.X1 = dim.X2 = damperLength + 10;
  dim.Y2 = 0;
  // The texts lead with a sign of the stroke font (codes 16, 17, 18).
  const std::string sign16 = vb::Chr(16), sign17 = vb::Chr(17), sign18 = vb::Chr(18);
  switch (option) {
    case 0: dim.Y1 = -75, dim.DimText = sign16 + "70"; break;
    case 1: dim.Y1 = -75, dim.DimText = sign18 + "70"; break;
    case 2: dim.Y1 = -80, dim.DimText = sign16 + "70"; break;
    case 3:
    case 4: dim.Y1 = -120, dim.DimText = sign16 + "120"; break;
    case 5:
    case 6: dim.Y1 = -40, dim.DimText = sign17 + "40"; break;
    // This case replaces the whole dimension, so the damper length computed in above has no
    // effect: the line stands at x 348 and runs from -40 to 0.
    case 7:
      // Detail 7 measures the frame against the slab first (drawn with its
      // elements); this is its second dimension.
      dim = {348, -40, 348, 0, "40"};
      break;
    default: break;
  }
  return dim;
}

void DrawStandardDetail(WallDrawing& d) {
  WallBuildUp& w = d.Wall();
  const int option = w.DrawingOption;
  // Details 0 to 4 draw a second casing, at -75 to -120, and need the view to reach -167. Details
  // 5 to 7 have just the casing at 0 and make do with -100.
  const WorldPoint first{-10, option > 4 ? -100.0 : -167.0};
  SetWallLayerPositions(w);
  w.OpeningEdgeY = d.Inputs().Variant == 20 ? 0 : -40;
  // Overrides two of the boundaries computed above, so it must run after SetWallLayerPositions,
  // which would otherwise overwrite them. Details 3, 4 and 7 keep the computed values.
  auto positions = [&](std::int32_t p2, std::int32_t p5) {
    w.LayerPos[2] = p2;
    w.LayerPos[5] = p5;
  };
  switch (option) {
    case 0: positions(2550, 3050); break;
    case 1: positions(2200, 3400); break;
    // These are tenths of the drawing's units: 2300 and 3600 are the 230 and 360 between which
    // this detail's stud profiles are drawn.
    case 2: positions(2300, 3600); break;
    case 5:
    case 6: positions(2200, 3400); break;
    default: break;
  }
  // Must be set before the view corner and the dimension below, which both read it. Detail 4 gets
  // the shorter damper, so its view ends at 380 instead of 525.
  w.DamperLength = option == 4 ? 355 : 500;
  const WorldPoint second{w.DamperLength + 25.0, 35};
  Z::DimensionLine dim = StandardDetailDimension(option, w.DamperLength);
  // Set once the boundaries are fixed, so these thicknesses do not shift LayerPos.
  w.LayerThickness[kDoublingA] = 1;
  w.LayerThickness[kDoublingN] = 1;
  gfx::Surface& t = d.Target();
  FitView(t, {first, second});

  switch (option) {
    case 0:
      d.DrawJointFill(0, false);
      d.DrawJointFill(-75, true);
      d.DrawBoardRect(225, 0, 240, -75, 1);
      d.DrawBoardRect(240, 0, 255, -75, 2);
      d.DrawBoardRect(305, 0, 320, -75, 1);
      d.DrawBoardRect(320, 0, 335, -75, 2);
      d.DrawDamperCasing(-75, true);
      d.DrawStudProfile(255, 305, -55, 40);
      d.DrawStudProfile(259, 301, -15, -37);
      break;
    case 1:
      d.DrawJointFill(0, false);
      d.DrawJointFill(-75, true);
      d.DrawDamperCasing(-75, true);
      d.DrawStudProfile(255, 305, -55, 40);
      d.DrawStudProfile(259, 301, -15, -37);
      break;
    case 2:
      d.DrawJointFill(0, false);
      d.DrawJointFill(-80, true);
      d.DrawBoardRect(220, 0, 230, -80, 1);
      d.DrawBoardRect(360, 0, 370, -80, 1);
      d.DrawDamperCasing(-80, true);
      d.DrawStudProfile(230, 360, -39, 37);
      d.DrawStudProfile(230, 360, -39, -38);
      break;
    // The two details share boards, studs and fasteners and differ here in the frame type. Both
    // casings, at 0 and at -120, get a frame, and the boards fill the 40 units left between them,
    // from -40 to -80.
    case 3:
    case 4:
      if (option == 3) {
        d.DrawFrameER1(0, false);
        d.DrawFrameER1(-120, true);
      } else {
        d.DrawFrameER3(0, false);
        d.DrawFrameER3(-120, true);
      }
      d.DrawDamperCasing(-120, true);
      d.DrawBoardRect(230, -40, 242.5, -80, 1);
      d.DrawBoardRect(242.5, -40, 255, -80, 2);
      d.DrawBoardRect(305, -40, 317.5, -80, 1);
      d.DrawBoardRect(317.5, -40, 330, -80, 2);
      d.DrawStudProfile(255, 305, -80, 40);
      d.DrawStudProfile(259, 301, -40, -37);
      // The fasteners start at the outer board faces, 230 and 330, at -60, halfway between the two
      // frames.
      d.DrawFastener(230, -60, 40, 0);
      d.DrawFastener(330, -60, 40, 180);
      break;
    case 5:
      d.DrawJointFill(0, false);
      t.SetForeColor(0);
      d.DrawSlab(0);
      d.DrawStudProfile(255, 305, -40, 35);
      break;
    case 6:
      d.DrawJointFill(0, false);
      d.DrawSlab(0);
      d.DrawBoardRect(220, -40, 340, -30, 1);
      d.DrawBoardRect(220, -30, 340, -20, 2);
      break;
    case 7: {
      d.DrawWaveBand(-60);
      d.DrawSlab(-20);
      d.DrawFrameER1(0, false);
      Z::DimensionLine toSlab{w.DamperLength + 10.0, -60, w.DamperLength + 10.0, 0, vb::Chr(17) + "60"};
      Z::DrawDimension(t, toSlab, 5);
      break;
    }
    default:
      break;
  }
  // Drawn after the detail's own elements so that the casing lies over them; the dimension follows
  // last and stays uncovered.
  d.DrawDamperCasing(0, false);
  Z::DrawDimension(t, dim, 5);
}

// Builds the text in two passes: the layer rows are collected first, then printed, because the
// headings and cells need the width of the widest A entry. The frame text decides between a single
// thickness line and the boarding table.
std::vector<std::string> DesignerTextBlock(const WallSheetTexts& s) {
  std::vector<std::string> out;
  out.push_back(kIndent + Pad("txtEBVar") + ": " + s.variant);
  out.push_back(kIndent + Pad("sorLm") + ": " + s.length + " mm");
  out.push_back(kIndent + Pad("txtMetFrame") + ": " + s.frame);
  // Val reads the leading number, so "50 mm" counts as 50, and a text that does not begin with a
  // number counts as 0. A frame of 0 means a wall without one: its thickness is the first A-side
  // entry.
  if (vb::Val(s.frame) == 0) {
    out.emplace_back();
    out.push_back(kIndent + Pad("txtWaDi") + ": " + WithUnits(LayerText(s.layerA, 0)) + " mm");
  } else {
    out.emplace_back();
  }
  // The A column as wide as its widest entry in both tables.
  struct Row {
    std::string caption, a, n;
  };
  std::vector<Row> layers;
  if (vb::Val(s.frame) != 0)
    for (size_t i = 0; i < s.layerCaptions.size(); ++i) {
      const std::string a = LayerText(s.layerA, i), n = LayerText(s.layerN, i);
      // A layer is left out when neither side has a thickness; with 0 on one side alone the row
      // stays and shows "0 mm" there.
      if (WallVal(n) + WallVal(a) <= 0) continue;
      // The "&" in a label's caption marks its access key and must not be printed.
      layers.push_back({vb::Replace(s.layerCaptions[i], "&", ""), WithUnits(a) + " mm", WithUnits(n) + " mm"});
    }
  // Tenths to millimetres: 200 becomes "20 mm". A side without doubling yields an empty cell
  // rather than "0 mm".
  const std::string doublingA = s.doublingA > 0 ? vb::CStr(s.doublingA / 10.0) + " mm" : std::string();
  const std::string doublingN = s.doublingN > 0 ? vb::CStr(s.doublingN / 10.0) + " mm" : std::string();
  // Heading and doubling count towards the width too, so neither is cut, and both tables place
  // their N column alike.
  int widthA = std::max(vb::Len(LngText("txtASide")), vb::Len(doublingA));
  for (const Row& r : layers) widthA = std::max(widthA, vb::Len(r.a));
  const auto cellA = [&](const std::string& t) { return vb::Left(t + vb::Space(widthA), widthA); };
  if (vb::Val(s.frame) != 0) {
    out.push_back(SideHeading("fraBepl", widthA));
    for (const Row& r : layers)
      out.push_back(kIndent + vb::Left(r.caption + vb::Space(15), 15) + ": " + cellA(r.a) + "  " + r.n);
  }
  // One doubled side is enough for the table.
  if (s.doublingA + s.doublingN > 0) {
    out.emplace_back();
    out.push_back(SideHeading("txtAufDop", widthA));
    // The row has no caption; 15 blanks and 2 more stand in for the label and its ": ". RTrim
    // drops the padding that is left when the N side is empty.
    out.push_back(vb::RTrim(kIndent + vb::Space(15) + "  " + cellA(doublingA) + "  " + doublingN));
  }
  // A remark of blanks alone counts as none and adds no lines.
  const std::string remark = vb::Trim(s.remark);
  if (!remark.empty()) {
    out.emplace_back();
    out.push_back(kIndent + Pad("txtBEM") + ": " + remark);
  }
  return out;
}

// For n = 80, a date of 17 characters gets 63 leading blanks.
std::string SheetDateLine(int n, const std::string& date) {
  return vb::Space(std::max(0, n - vb::Len(date))) + date;
}

// The prefix indents the first line and the replacement the following ones. Just "\r\n" counts as
// a line break here; a line after a lone "\n" gets no indent.
std::string SheetExplanation(const std::string& text) {
  return kIndent + vb::Replace(text, "\r\n", "\r\n" + kIndent);
}

// ---- On the designer window ----------------------------------------------------

namespace {

// Error 91 is Visual Basic's "object variable not set"; raising it keeps a missing target from
// being dereferenced.
gfx::Surface& TargetOf(frmWand& form) {
  if (!form.Wall.DrawTarget) vb::Raise(91);
  return *form.Wall.DrawTarget;
}

WallDrawingInputs InputsOf(frmWand& form) {
  WallDrawingInputs in;
  for (int i = 0; i < 3; ++i) {
    in.LayerA[static_cast<size_t>(i)] = form.cmbA1.Exists(i) ? form.cmbA1[i].Text() : std::string();
    in.LayerN[static_cast<size_t>(i)] = form.cmbN1.Exists(i) ? form.cmbN1[i].Text() : std::string();
  }
  in.FrameText = form.cmbMetFrame.Text();
  // ListIndex is -1 when no list entry is selected. The frame value is then 0, although FrameText
  // still carries what the box shows.
  const int selected = form.cmbMetFrame.ListIndex();
  in.FrameValue = selected >= 0 ? form.cmbMetFrame.ItemData(selected) : 0;
  in.Tab = form.SSTab1.Tab();
  in.Variant = DamperSelection.EBvar;
  in.PlateText = LngText("txtPlate");
  return in;
}

// Landscape, Courier New 10, the empty first line and the date ending in
// column n.
void PrintSheetHead(gfx::Printer& p, const WallSheetContent& c) {
  p.SetOrientation(gfx::vbPRORLandscape);
  p.SetFontName("Courier New");
  p.SetFontSize(10);
  // The line length in characters of the font set above, less 9, so the font must be chosen first.
  // A page 15840 wide with characters of 120 gives 132 - 9 = 123.
  const int n = vb::CInt(p.ScaleWidth() / p.TextWidth("W") - 9);
  p.SetCurrentX(0);
  p.SetCurrentY(72);
  p.Print();
  // The date as every other print of the suite writes it ("16. Dezember
  // 2026").
  p.Print(SheetDateLine(n, listprint::PrintDate()));
  // The project and the position the sheet belongs to, as on the data
  // sheet.
  for (const std::string& l : listprint::ProjectBlockLines(listprint::ProjectDataOf(gProjectFile)))
    p.Print(kIndent + l);
  std::string number = c.position;
  try {
    fdx::AccessoryHost& host = fdx::TheAccessoryHost();
    // While a stored position is being edited, the number in the project file takes precedence
    // over the one passed in.
    if (host.EditingStoredPosition() != 0 && !host.CurrentSection().empty()) {
      const std::string stored = IniGetValue(host.CurrentSection(), "Position", "", 0, gProjectFile);
      // The number is the part before the first "^". The appended "^" makes the search succeed for
      // a value without one: "12^x" and "12" both give "12".
      if (!stored.empty()) number = vb::Left(stored, vb::InStr(stored + "^", "^") - 1);
    }
  } catch (const std::exception&) {
    // A sheet without the main window (no host): the position it was given.
  }
  if (!number.empty()) p.Print(kIndent + Pad("txtPos") + ": " + number);
  if (!c.damper.empty()) p.Print(kIndent + Pad("txtWallDamper") + ": " + c.damper);
  p.Print();
}

WallSheetTexts TextsOf(frmWand& form) {
  WallSheetTexts s;
  s.variant = form.cmbEBvar.Text();
  s.length = form.cmbLang.Text();
  s.frame = form.cmbMetFrame.Text();
  // The label indexes drive the loop, and a missing box adds an empty text, so the three lists
  // stay the same length and one index means the same layer in each.
  for (int i : form.lblBepl.Indexes()) {
    s.layerCaptions.push_back(form.lblBepl[i].Caption());
    s.layerA.push_back(form.cmbA1.Exists(i) ? form.cmbA1[i].Text() : std::string());
    s.layerN.push_back(form.cmbN1.Exists(i) ? form.cmbN1[i].Text() : std::string());
  }
  s.doublingA = form.Wall.LayerThickness[kDoublingA];
  s.doublingN = form.Wall.LayerThickness[kDoublingN];
  s.remark = form.txtBEM.Text();
  return s;
}

}  // namespace

std::string RenderSheet(WallDrawing& drawing, const WallSheetContent& c) {
  gfx::Surface& target = drawing.Target();
  // From here on a null pointer stands for a target without print output; the head, the texts and
  // the end of the job all depend on it.
  auto* printer = target.IsPrinter() ? dynamic_cast<gfx::Printer*>(&target) : nullptr;
  if (drawing.Inputs().Tab == 0) {
    if (printer) {
      PrintSheetHead(*printer, c);
      for (const std::string& line : DesignerTextBlock(c.texts)) printer->Print(line);
      // Taken before the explanation moves CurrentY to the foot of the page. It leaves one blank
      // line, and DrawDesignerPicture reads it through KeepPictureBelowText.
      gPictureTop = printer->CurrentY() + printer->TextHeight("W");
      const std::string h = SheetExplanation(c.explanation);
      printer->SetFontSize(10);
      printer->SetCurrentX(printer->ScaleLeft());
      // Starts the explanation at twice its own height above the page's bottom, leaving its height
      // again as margin below.
      printer->SetCurrentY(printer->ScaleHeight() - 2 * printer->TextHeight(h));
      printer->Print(h);
    }
    DrawDesignerPicture(drawing);
    // Back to "no text", so the value does not displace a later picture.
    gPictureTop = 0;
  } else {
    if (printer) {
      PrintSheetHead(*printer, c);
      printer->Print(kIndent + Pad("txtEBVar") + ": " + c.detailCaption);
    }
    DrawStandardDetail(drawing);
  }
  if (!printer) return {};
  // Named as the program's other prints are ("FDXDIM-Einbaublatt-...").
  return listprint::EndJob(*printer, JobObserver(), "Einbaublatt");
}

void SetWallSheetJobObserverForTesting(WallSheetJobObserver observer) { JobObserver() = std::move(observer); }

std::string RenderInstallationSheet(frmWand& form) {
  if (!form.Visible()) return {};
  gfx::Surface& target = TargetOf(form);
  // The picture box is cleared before the checks, so the notice of a failed check does not land on
  // the previous picture.
  if (!target.IsPrinter()) target.Cls();

  WallCheckValues check;
  check.a0 = form.cmbA1.Exists(0) ? WallVal(form.cmbA1[0].Text()) : 0;
  check.n0 = form.cmbN1.Exists(0) ? WallVal(form.cmbN1[0].Text()) : 0;
  check.n0Visible = form.cmbN1.Exists(0) && form.cmbN1[0].Visible();
  check.resultRows = form.FGResult.Rows() - form.FGResult.FixedRows();
  check.variant = DamperSelection.EBvar;
  check.layers = form.Wall.LayerThickness;
  // A failed check ends here with an empty path, before a page is begun; the notice itself skips
  // the printer.
  if (WallBuildUpImplausible(check)) {
    ShowCheckWallNotice(form);
    return {};
  }

  WallSheetContent content;
  // The picture box shows none of these texts, so they are read from the controls for the printer
  // alone.
  if (target.IsPrinter()) {
    if (form.SSTab1.Tab() == 0) {
      content.texts = TextsOf(form);
      content.explanation = LngTextML("hlpLWand");
    } else {
      const int option = form.Wall.DrawingOption;
      content.detailCaption = form.Option1.Exists(option) ? form.Option1[option].Caption() : std::string();
    }
  }
  // Without a host both stay empty, and PrintSheetHead leaves out a line whose text is empty.
  if (target.IsPrinter() && form.Host) {
    content.damper = form.Host->SheetDamper();
    content.position = form.Host->SheetPosition();
  }
  WallDrawing drawing(form.Wall, InputsOf(form));
  return RenderSheet(drawing, content);
}

void DrawCheckWallNotice(gfx::Surface& target, const std::string& s) {
  FitView(target, {{0, -1}, {2.0 * vb::Len(s), 1}});
  Z::DrawStrokeText(target, s, Z::DrawX(0), Z::DrawY(1), Z::DrawLen(24), 0);
}

void ShowCheckWallNotice(frmWand& form) {
  gfx::Surface& target = TargetOf(form);
  if (target.IsPrinter()) return;
  DrawCheckWallNotice(target, LngTextML("txtchkWall"));
}
