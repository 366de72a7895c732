#pragma once
// What the main windows of the dimensioning programs do alike, once: the
// standard menu shortcuts, the request boxes' design, the grids' start
// state, the wiring of the events every main window has to its handlers,
// the translation on load, the hygiene document menu and the layout of the
// result side (status line, result and position tabs, picture or size grid
// over the splitter, the result grid, the button row).
//
// The window keeps its handlers under their own names (`Text1_Change`,
// `FGSizes_EnterCell`, ...); these helpers are what the handlers and the
// windows' designs share. The templates reach the window's controls by the
// names every main window gives them.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "foundation/ResizeFG.h"
#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/grid.h"
#include "platform/forms.h"
#include "platform/menu.h"

// The tabs of `tabs`, one per key, with the keys as captions (the window's
// translation puts the texts there).
void SetTabCaptions(ui::SSTab& tabs, std::initializer_list<const char*> keys);

// The shortcuts of the menus every main window has.
template <class Window>
void SetMainMenuShortcuts(Window& w) {
  w.mnuQuit.SetShortcut("Ctrl+Q");
  w.mnuToPos.SetShortcut("F5");
  w.mnuRelPg.SetShortcut("F7");
  w.mnuDelIn.SetShortcut("F9");
  w.mnuWallHelp.SetShortcut("Ctrl+W");
  w.mnuCSVExport.SetShortcut("Ctrl+E");
  w.mnuOptions.SetShortcut("Ctrl+O");
  w.mnuSort.SetShortcut("Ctrl+S");
}

// The first (hidden) items of the handbook, approval and hygiene document
// menus; the load adds the documents found after them.
template <class Window>
void AddDocumentMenuArrays(Window& w) {
  w.mnuKat.Add(0, {.container = &w.mnuKatalog, .caption = "mnuKat"});
  w.mnuZul.Add(0, {.container = &w.mnuZulassung, .caption = "mnuZul"});
  w.mnuHyList.Add(0, {.container = &w.mnuHygiene, .caption = "mnuHyList"});
}

// The request boxes `Text1` on their page of `SSTab1`, one row each: the
// caption `lbText1`, the box, the unit `lblEinh` and, for the first
// `resultLabels` boxes, the result label `lblErg`. The last box takes the
// position number: wider, its unit further right.
struct InputBoxDesign {
  int page = 0;
  double rowStep = 420;
  double captionWidth = 1740;
  double boxLeft = 1920;
  double unitWidth = 720;
  double resultLeft = 3600;
  double resultWidth = 1080;
  int resultLabels = 0;
  // The position box left-aligned (the others show numbers, right-aligned).
  bool positionBoxLeftAligned = true;
  // The result labels right-aligned.
  bool resultsRightAligned = true;
  // Per box: its length, caption key and unit key.
  std::initializer_list<int> lengths;
  std::initializer_list<const char*> captions;
  std::initializer_list<const char*> units;
};

template <class Window>
void DesignInputBoxes(Window& w, const InputBoxDesign& d) {
  const int count = static_cast<int>(d.lengths.size());
  for (int i = 0; i < count; ++i) {
    const bool position = i == count - 1;
    const double top = 480.0 + d.rowStep * i;
    w.lbText1.Add(i, {.container = &w.SSTab1, .page = d.page, .left = 120, .top = top + 30, .width = d.captionWidth,
                      .height = 255, .caption = d.captions.begin()[i]});
    ui::TextBox& t = w.Text1.Add(i, {.container = &w.SSTab1, .page = d.page, .left = d.boxLeft, .top = top,
                                     .width = position ? 1500.0 : 840.0, .height = 285, .tabIndex = 200 + i});
    t.SetMaxLength(d.lengths.begin()[i]);
    t.SetAlignment(position && d.positionBoxLeftAligned ? ui::vbLeftJustify : ui::vbRightJustify);
    w.lblEinh.Add(i, {.container = &w.SSTab1, .page = d.page, .left = d.boxLeft + (position ? 1560.0 : 900.0),
                      .top = top + 30, .width = d.unitWidth, .height = 255, .caption = d.units.begin()[i]});
    if (i < d.resultLabels) {
      ui::Label& result = w.lblErg.Add(i, {.container = &w.SSTab1, .page = d.page, .left = d.resultLeft,
                                           .top = top + 30, .width = d.resultWidth, .height = 255});
      if (d.resultsRightAligned) result.SetAlignment(ui::vbRightJustify);
    }
  }
}

// The read-only tool-tip box below the request boxes.
void DesignTipBox(ui::TextBox& txtTLT);

// The size grid's start and the splitter, which takes no focus.
template <class Window>
void DesignSizeGridAndSplitter(Window& w) {
  w.FGSizes.SetRows(2);
  w.FGSizes.SetCols(2);
  w.cmdSplit.SetTabStop(false);
}

// The result grid `FGErgebnis` and the position grid `FGPoslist` with two
// fixed rows (the caption and the hidden width row), selected by row, not
// drawn until the load ends; their columns; then the size grid and the
// splitter.
template <class Window>
void DesignGrids(Window& w, int resultCols, int resultFixedCols, int positionCols, int positionFixedCols) {
  for (ui::FlexGrid* g : {&w.FGErgebnis, &w.FGPoslist}) {
    g->SetRows(2);
    g->SetFixedRows(2);
    g->SetSelectionMode(ui::flexSelectionByRow);
    g->SetRedraw(false);
  }
  w.FGErgebnis.SetCols(resultCols);
  w.FGErgebnis.SetFixedCols(resultFixedCols);
  w.FGPoslist.SetCols(positionCols);
  w.FGPoslist.SetFixedCols(positionFixedCols);
  DesignSizeGridAndSplitter(w);
}

// Labels show the page behind them.
void LabelsShowPageBehind(ui::Form& form);

// The request boxes' events to the window's `Text1_` handlers.
template <class Window>
void WireInputBoxEvents(Window& w) {
  w.Text1.Change = [&w](int Index) { w.Text1_Change(Index); };
  w.Text1.GotFocus = [&w](int Index) { w.Text1_GotFocus(Index); };
  w.Text1.KeyDown = [&w](int Index, int& KeyCode, int Shift) { w.Text1_KeyDown(Index, KeyCode, Shift); };
  w.Text1.KeyPress = [&w](int Index, int& KeyAscii) { w.Text1_KeyPress(Index, KeyAscii); };
  w.Text1.LostFocus = [&w](int Index) { w.Text1_LostFocus(Index); };
  w.Text1.Validate = [&w](int Index, bool& Cancel) { w.Text1_Validate(Index, Cancel); };
}

// The result grid's and the size grid's events to the window's handlers.
template <class Window>
void WireResultGridEvents(Window& w) {
  w.FGErgebnis.SelChange = [&w] { w.FGErgebnis_SelChange(); };
  w.FGErgebnis.Compare = [&w](int Row1, int Row2, int& Cmp) { w.FGErgebnis_Compare(Row1, Row2, Cmp); };
  w.FGErgebnis.MouseDown = [&w](int Button, int Shift, double X, double Y) {
    w.FGErgebnis_MouseDown(Button, Shift, X, Y);
  };
  w.FGErgebnis.KeyDown = [&w](int& KeyCode, int Shift) { w.FGErgebnis_KeyDown(KeyCode, Shift); };
  w.FGErgebnis.GotFocus = [&w] { w.FGErgebnis_GotFocus(); };
  w.FGErgebnis.LostFocus = [&w] { w.FGErgebnis_LostFocus(); };
  w.FGSizes.EnterCell = [&w] { w.FGSizes_EnterCell(); };
  w.FGSizes.LeaveCell = [&w] { w.FGSizes_LeaveCell(); };
  w.FGSizes.SelChange = [&w] { w.FGSizes_SelChange(); };
  w.FGSizes.MouseDown = [&w](int Button, int Shift, double X, double Y) { w.FGSizes_MouseDown(Button, Shift, X, Y); };
  w.FGSizes.KeyDown = [&w](int& KeyCode, int Shift) { w.FGSizes_KeyDown(KeyCode, Shift); };
  w.FGSizes.GotFocus = [&w] { w.FGSizes_GotFocus(); };
  w.FGSizes.LostFocus = [&w] { w.FGSizes_LostFocus(); };
}

// The splitter's mouse and keys to the window's `cmdSplit_` handlers.
template <class Window>
void WireSplitterEvents(Window& w) {
  w.cmdSplit.KeyDown = [&w](int& KeyCode, int Shift) { w.cmdSplit_KeyDown(KeyCode, Shift); };
  w.cmdSplit.MouseDown = [&w](int Button, int Shift, double X, double Y) { w.cmdSplit_MouseDown(Button, Shift, X, Y); };
  w.cmdSplit.MouseMove = [&w](int Button, int Shift, double X, double Y) { w.cmdSplit_MouseMove(Button, Shift, X, Y); };
  w.cmdSplit.MouseUp = [&w](int Button, int Shift, double X, double Y) { w.cmdSplit_MouseUp(Button, Shift, X, Y); };
}

// The window's menus and controls in the session's language. The tab
// captions walk through every page, whose handlers would fill lists not
// translated yet: `translating` is set meanwhile, so that they hold back.
void TranslateMainWindow(ui::Form& form, bool& translating);

// The hygiene documents named by prefix in "txtHyFiles" ("\" between the
// prefixes) that the catalogue folder holds, each as an item of the
// hygiene document menu, its blanks for the underscores of the prefix.
void AddHygieneDocumentMenus(ui::ControlArray<ui::Menu>& mnuHyList);

// True while the result grid shows results of an earlier request (grey
// text): neither stored nor printed until calculated again.
bool ResultsGreyed(const ui::FlexGrid& FGErgebnis);

// The result side of the window after a change of its size: the status
// line at the bottom, the result and position tabs above it, the picture
// and size grid over the splitter halved when the result grid would not
// show, the button row at the tab's foot, the position grid in whole rows
// and the result grid under the splitter. `alsoStretched`: a tab on the
// left that takes the tabs' height as well. The caller draws the picture
// anew after.
template <class Window>
void LayOutResultSide(Window& w, std::initializer_list<ui::CommandButton*> buttonRow,
                      ui::SSTab* alsoStretched = nullptr) {
  constexpr double kMinWidth = 6300;
  constexpr double kBaseHeight = 6315;
  // A tab that reaches down to the status line shows its lowest control
  // (the calculate button at its foot) above it at the smallest size too.
  double baseHeight = kBaseHeight;
  if (alsoStretched) {
    double lowest = 0;
    for (const ui::Control* c : w.Controls())
      if (c->Container() == alsoStretched) lowest = std::max(lowest, c->Top() + c->Height());
    if (lowest > 0) baseHeight = std::max(baseHeight, alsoStretched->Top() + lowest + 120 + w.lblStatus.Height());
  }
  KeepMinimumWindowSize(w, kMinWidth, baseHeight);

  w.lblStatus.SetTop(w.ScaleHeight() - w.lblStatus.Height());
  w.lblStatus.SetWidth(w.ScaleWidth());
  w.SSTab2.SetHeight(std::floor(w.lblStatus.Top()));
  const double W = std::floor(w.ScaleWidth() - w.SSTab2.Left());
  if (W > 0) w.SSTab2.SetWidth(W);
  if (alsoStretched) alsoStretched->SetHeight(w.SSTab2.Height());

  if (w.SSTab2.Height() - w.cmdToPos.Height() - 480 < w.FGErgebnis.Top()) {
    const double half = std::trunc(w.SSTab2.Height() / 2);
    w.Picture1.SetHeight(half);
    w.FGSizes.SetHeight(half);
    w.cmdSplit.SetTop(w.Picture1.Top() + w.Picture1.Height());
    w.FGErgebnis.SetTop(w.cmdSplit.Top() + w.cmdSplit.Height());
  }
  const double buttonsTop = w.SSTab2.Height() - w.cmdToPos.Height() - 90;
  for (ui::CommandButton* b : buttonRow) b->SetTop(buttonsTop);

  if (W > 120) {
    w.cmdSplit.SetWidth(W - 120);
    w.Picture1.SetWidth(W - 120);
    w.FGSizes.SetWidth(W - 120);
    if (w.FGSizes.Visible()) FitGridColumns(w.FGSizes);
  }

  const double rowHeight = w.FGErgebnis.RowHeight(0);
  double h = std::floor(w.cmdToPos.Top() - 390);
  if (rowHeight > 0) h -= std::fmod(h, rowHeight);
  const double width = w.SSTab2.Width() - 120;
  if (h > 0 && width > 0) {
    w.FGPoslist.SetRedraw(false);
    w.FGPoslist.SetHeight(h);
    w.FGPoslist.SetWidth(width);
    FitGridColumns(w.FGPoslist);
    w.FGPoslist.SetRedraw(true);
  }

  FitResultGridSize(w.FGErgebnis, w.cmdToPos.Top() - w.FGErgebnis.Top() - 15, w.SSTab2.Width() - 120, rowHeight,
                    w.FGErgebnis.FixedCols() + 1);
}
