/*
 * Runs the silencer size search on the texts in the main window's fields. RunOptimization lets the
 * field checks report and empty unusable inputs, has the table of required gaps filled, then calls
 * EvaluateSizes for each splitter kind that SelectKind could set up. EvaluateSizes takes no
 * arguments: kind, volume flow and pressure limit pass through the globals below and must be set
 * first. MaxGapVelocity also depends on CurrentGap and CurrentZeta. Result flags come back the
 * same way and decide the closing message.
 */
#include "silencer/engine/Optimization.h"

#include <algorithm>
#include <cmath>

#include "foundation/SPRACHEN.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "silencer/engine/CandidateSize.h"
#include "silencer/engine/Formulas.h"
#include "silencer/engine/MainWindow.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/RequiredGap.h"
#include "silencer/engine/SeriesTables.h"
#include "silencer/engine/SilencerSettings.h"
#include "silencer/engine/SizeEvaluation.h"

namespace snx {

CurrentKindRecord CurrentKind;
double VolumeFlow = 0;
double PressureLimit = 0;
std::int32_t CurrentLength = 0;
std::int32_t CurrentGap = 0;
double CurrentZeta = 0;
std::int16_t ResultFound = 0, CountOutOfRange = 0, HeightOutOfRange = 0, WidthOutOfRange = 0;
std::vector<std::string> SizeFaults;

namespace {

// Read from the window at each call, so a field emptied by one check is already empty for the
// next.
std::string Text(int i) { return MainWindow().FieldText(i); }
bool Filled(int i) { return !Text(i).empty(); }
// The numeric prefix of a field (a trailing "=" ends the number).
double Decimal(int i) { return vb::Val(Text(i)); }
// The same, taken to a whole number (halves to even).
std::int32_t Whole(int i) { return vb::CLng(Decimal(i)); }
void Empty(int i) { MainWindow().SetFieldText(i, ""); }

// Silent while a stored position is loaded; callers still empty the field.
void Message(int n) {
  if (!StoredPositionLoaded) ShowCalcMessage(n);
}

// A given gap (13), a fixed length (17) and octave values together are one input too many. The
// field under check is the one given up, so the order of calls decides what the user loses.
void CheckOctaveField(int index) {
  bool octaves = false;
  for (int i = 0; i < 8; ++i) octaves = octaves || Filled(i);
  if (Filled(13) && Filled(17) && LengthFixed() && octaves) {
    Message(50);
    Empty(index);
  }
}

// Refuses a length only when no splitter kind covers it. The 250 grid counts for a fixed length
// alone: 1100 leaves a remainder of 100 and gets message 23.
void CheckLengthField() {
  if (!Filled(17)) return;
  const std::int32_t L = Whole(17);
  bool inRange = false;
  for (const SplitterKindRecord& k : SplitterKindTable) inRange = inRange || (L >= k.MinLength && L <= k.MaxLength);
  int message = 0;
  if (!inRange)
    message = 20;
  else if (LengthFixed() && L % 250 != 0)
    message = 23;
  if (message == 0) return;
  ShowCalcMessage(message);
  Empty(17);
  MainWindow().FocusField(17);
}

void CheckHeightField() {
  if (!Filled(16)) return;
  const std::int32_t H = Whole(16);
  bool tallEnough = false, withinSome = false;
  for (const SeriesRecord& s : SeriesTable) {
    tallEnough = tallEnough || H >= s.MinHeight;
    withinSome = withinSome || H <= s.MaxHeight;
  }
  int message = 0;
  if (!tallEnough)
    message = 40;
  else if (HeightFixed() && !withinSome)
    message = 41;
  if (message == 0) return;
  ShowCalcMessage(message);
  Empty(16);
}

void CheckWidthField() {
  if (!Filled(15)) return;
  const SilencerOptionsRecord& o = SilencerOptions;
  const std::int32_t factor = o.SplitWidth || o.SplitBoth ? 2 : 1;
  const std::int32_t W = Whole(15);
  // The minimum counts in every mode, the maximum only for a fixed width.
  bool wideEnough = false, withinSome = false;
  for (const SeriesRecord& s : SeriesTable) {
    wideEnough = wideEnough || W >= s.MinWidth;
    withinSome = withinSome || W <= s.MaxWidth * factor;
  }
  int message = 0;
  if (!wideEnough)
    message = 30;
  else if (WidthFixed() && !withinSome)
    message = 31;
  if (message == 0) return;
  ShowCalcMessage(message);
  Empty(15);
}

void CheckSplitterCountField() {
  if (!Filled(14)) return;
  const std::int32_t n = Whole(14);
  bool inRange = false;
  // Unlike width and height, both bounds must be met by the same series.
  for (const SeriesRecord& s : SeriesTable) inRange = inRange || (n >= s.MinSplitters && n <= s.MaxSplitters);
  if (inRange) return;
  ShowCalcMessage(17);
  Empty(14);
}

void CheckNoiseField() {
  if (!Filled(12)) return;
  // Text without a leading number reads as 0 and is therefore emptied too.
  if (Decimal(12) >= 20) return;
  Message(3);
  Empty(12);
}

void CheckVelocityField() {
  if (!Filled(10)) return;
  const std::int32_t v = Whole(10);
  bool withinSome = false;
  for (const SeriesRecord& s : SeriesTable) withinSome = withinSome || v <= s.GapVelocityLimit;
  if (withinSome) return;
  ShowCalcMessage(45);
  Empty(10);
}

}  // namespace

// Works on a copy, so the split adjustments below never reach the tables. On status 1 or 2 the
// remaining fields still hold the previous kind's values; callers must test SelectStatus before
// using them.
void SelectKind() {
  CurrentKindRecord& k = CurrentKind;
  k.SelectStatus = 0;
  int i = -1;
  for (int p = 0; p < static_cast<int>(SplitterKindTable.size()); ++p)
    if (SplitterKindTable[static_cast<size_t>(p)].KindCode == k.KindCode) {
      i = p;
      break;
    }
  if (i < 0) {
    k.SelectStatus = 1;
    return;
  }
  const SplitterKindRecord& kind = SplitterKindTable[static_cast<size_t>(i)];
  k.FirstRow = kind.FirstRow;
  k.LastRow = kind.LastRow;
  k.KD = kind.Thickness;
  k.MinGap = kind.MinGap;
  k.MaxGap = kind.MaxGap;
  k.MinLength = kind.MinLength;
  k.MaxLength = kind.MaxLength;
  // Each kind owns 11 rows of RequiredGapTable in table order, so the second kind starts at row
  // 11.
  k.RowOffset = static_cast<std::int16_t>(i * 11);
  int j = -1;
  const std::int16_t qlm = SilencerOptions.SeriesQLM ? -1 : 0;
  for (int p = 0; p < static_cast<int>(SeriesTable.size()); ++p) {
    const SeriesRecord& s = SeriesTable[static_cast<size_t>(p)];
    if (s.KindCode == k.KindCode && s.SeriesFlag == qlm) {
      j = p;
      break;
    }
  }
  if (j < 0) {
    k.SelectStatus = 2;
    return;
  }
  const SeriesRecord& s = SeriesTable[static_cast<size_t>(j)];
  k.MinWidth = s.MinWidth;
  k.MaxWidth = s.MaxWidth;
  k.MinHeight = s.MinHeight;
  k.MaxHeight = s.MaxHeight;
  k.MinSplitters = s.MinSplitters;
  k.MaxSplitters = s.MaxSplitters;
  const SilencerOptionsRecord& o = SilencerOptions;
  if (o.SplitWidth || o.SplitBoth) {
    // A housing split in width may be two units wide: a limit of 1200 becomes 2410. The splitter
    // limit doubles only below 10, so 9 becomes 18 and 10 stays.
    k.MaxWidth = 2 * k.MaxWidth + 10;
    if (k.MaxSplitters < 10) k.MaxSplitters = static_cast<std::int16_t>(2 * k.MaxSplitters);
  }
  if (o.SplitHeight || o.SplitBoth) k.MaxHeight = static_cast<std::int16_t>(2 * k.MaxHeight + 10);
  k.SeriesPosition = static_cast<std::int16_t>(j);
}

void CheckField(int index) {
  switch (index) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 13:
      CheckOctaveField(index);
      break;
    case 10: CheckVelocityField(); break;
    case 12: CheckNoiseField(); break;
    case 14: CheckSplitterCountField(); break;
    case 15: CheckWidthField(); break;
    case 16: CheckHeightField(); break;
    case 17:
      // Length first: once it is refused and emptied, the octave check finds no conflict and adds
      // no second message.
      CheckLengthField();
      CheckOctaveField(17);
      break;
    default: break;
  }
}

// Solves level = 60 lg v + 10 lg(r * flow / 3600) - 25 for v, with flow in m³/h. For KD 200, gap
// 100 and flow 3600, r is 3, and a level of 35 gives (10^6 / 3)^(1/6), about 8.3 m/s.
double VelocityForSplitterNoise(double level) {
  if (VolumeFlow == 0 || CurrentGap == 0) return 0;
  const double r = static_cast<double>(CurrentKind.KD) / CurrentGap + 1;
  return vb::Checked(std::pow(std::pow(10.0, level / 10 + 2.5) / (r * VolumeFlow / 3600), 1.0 / 6));
}

// Starts from the typed velocity or, without one, the series limit; every further limit can only
// lower it. Field 11 is scaled by (KD + gap) / gap, so 4 becomes 12 for KD 200 and gap 100.
double MaxGapVelocity() {
  double v = Filled(10) ? Decimal(10)
                        : SeriesTable[static_cast<size_t>(CurrentKind.SeriesPosition)].GapVelocityLimit;
  if (std::fabs(PressureLimit) >= 0.1) v = std::min(v, vb::Checked(VelocityForDrop(PressureLimit, CurrentZeta)));
  if (Filled(11) && CurrentGap != 0)
    v = std::min(v, Decimal(11) * (static_cast<double>(CurrentKind.KD) / CurrentGap + 1));
  if (Filled(12)) v = std::min(v, VelocityForSplitterNoise(Whole(12)));
  return v;
}

void ShowCalcMessage(int number) {
  const std::string text = LngTextML(std::to_string(number) + "#");
  if (text.empty()) return;
  SilencerMainWindow& w = MainWindow();
  // Redraw is switched on so the grid can repaint behind the open box, then put back as the search
  // had it.
  const bool redraw = w.ResultRedraw();
  w.SetResultRedraw(true);
  // A finding of the search, not a fault: titled and marked as every other
  // information box of the program.
  ui::MsgBox(text, ui::vbOKOnly | ui::vbInformation, LngText("lblInfo"));
  w.SetResultRedraw(redraw);
}

void RunOptimization() {
  SilencerMainWindow& w = MainWindow();
  // 1. The field the user was in first, then the rest from the length down.
  CheckField(CurrentInputField);
  // With the user in field 13 and a conflict, the call above empties 13 and this loop finds
  // nothing left. With the user in an unrelated field, 17 comes first and is emptied, while gap
  // and octave values stay.
  for (int i = 17; i >= 0; --i) CheckField(i);
  // 2.
  if (Decimal(9) == 0 && SilencerSettings.dP <= 100) w.SetFieldText(9, std::to_string(SilencerSettings.dP));
  // 3.
  bool limits = false;
  // Comes after step 2, so a default pressure drop written into field 9 counts as a limit.
  for (int i = 9; i <= 12; ++i) limits = limits || Filled(i);
  if (!limits) Message(100);
  // 4.
  if (WidthFixed() && HeightFixed() && Decimal(8) > 0 && limits) {
    // Width, height and flow already settle the face velocity. Emptying field 9 also makes step 9
    // set no pressure limit.
    Message(101);
    for (int i = 9; i <= 12; ++i) Empty(i);
  }
  // 5.
  bool octaves = false, above50 = false;
  for (int i = 0; i < 8; ++i) {
    octaves = octaves || Filled(i);
    above50 = above50 || Decimal(i) > 50;
  }
  // Only a notice: the values stay and the search goes on.
  if (!StoredPositionLoaded && above50) ShowCalcMessage(102);
  // 6.
  if (octaves) {
    // Octave values win over a given gap when both are filled.
    FillFromRequirement();
  } else if (Filled(13)) {
    FillFromGivenGap();
  } else {
    ShowCalcMessage(1);
    return;
  }
  // 7.
  bool anyGap = false;
  for (const auto& row : RequiredGapTable) anyGap = anyGap || row[0] != 0;
  if (!anyGap) {
    ShowCalcMessage(Filled(17) && Whole(17) < 3000 ? 67 : 60);
    return;
  }
  // 8.
  VolumeFlow = Decimal(8);
  // A missing flow is accepted only with a fixed height.
  if (VolumeFlow == 0 && !HeightFixed()) {
    ShowCalcMessage(62);
    return;
  }
  // 9. The limit is applied with 2 Pa of tolerance.
  PressureLimit = Decimal(9) > 0 ? Decimal(9) + 2 : 0;
  // 10.
  ResultFound = CountOutOfRange = HeightOutOfRange = WidthOutOfRange = 0;
  // The flags are cleared once before the loop, so they gather over all kinds.
  for (std::int16_t code = kFirstKindCode; code <= kLastKindCode; ++code) {
    CurrentKind.KindCode = code;
    SelectKind();
    if (CurrentKind.SelectStatus == 0) EvaluateSizes();
  }
  // 11.
  if (!ResultFound) {
    // One message at most: the splitter count is named before height, and height before width.
    if (CountOutOfRange)
      ShowCalcMessage(64);
    else if (HeightOutOfRange)
      ShowCalcMessage(65);
    else if (WidthOutOfRange)
      ShowCalcMessage(66);
    else
      ShowCalcMessage(61);
  }
}

// Reads CandidateSize at the call, so it must run before the next size is put there. A line looks
// like "QLM 200/100/5 1500 x 900 x 1000: " and the error.
void AddSizeFault(const std::string& error) {
  const CandidateSizeRecord& c = CandidateSize;
  SizeFaults.push_back(std::string(SilencerOptions.SeriesQLM ? "QLM" : "QN") + " " + std::to_string(c.KD) + "/" +
                       std::to_string(c.KA) + "/" + std::to_string(c.Sp) + " " + std::to_string(c.Bm) + " x " +
                       std::to_string(c.Hm) + " x " + std::to_string(c.Lm) + ": " + error);
}

}  // namespace snx
