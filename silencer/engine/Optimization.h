#pragma once
// The driver of the silencer size search: the checks of the main window's
// input fields with their numbered messages, the permissible gap velocity,
// the choice of the splitter kind and series under evaluation, and
// RunOptimization, which the calculation command runs.
#include <cstdint>
#include <string>
#include <vector>

namespace snx {

// The splitter kind and series under evaluation, copied from the tables
// by SelectKind and narrowed by the size evaluation.
struct CurrentKindRecord {
  std::int16_t KindCode = 0;
  std::int16_t SelectStatus = 0;  // 0 found, 1 no such kind, 2 no series for it
  std::int16_t FirstRow = 0, LastRow = 0;
  std::int16_t KD = 0;  // splitter thickness, mm
  std::int16_t MinGap = 0, MaxGap = 0, MinLength = 0, MaxLength = 0;
  std::int16_t RowOffset = 0;  // first row of the kind in RequiredGapTable
  std::int32_t MinWidth = 0, MaxWidth = 0;
  std::int16_t MinHeight = 0, MaxHeight = 0, MinSplitters = 0, MaxSplitters = 0;
  std::int16_t SeriesPosition = 0;
};
extern CurrentKindRecord CurrentKind;

// The calculation's inputs and working values.
extern double VolumeFlow;     // m³/h
extern double PressureLimit;  // Pa, with 2 Pa of tolerance; 0: none
extern std::int32_t CurrentLength;  // mm
extern std::int32_t CurrentGap;     // mm
extern double CurrentZeta;          // loss coefficient of the size under evaluation
// Set by the size evaluation: a size was found, or a typed splitter count,
// height or width lay outside the series' range.
extern std::int16_t ResultFound, CountOutOfRange, HeightOutOfRange, WidthOutOfRange;

// Copies kind and series records for CurrentKind.KindCode and the option
// SeriesQLM into CurrentKind.
void SelectKind();
// Checks one input field; a wrong one is reported and emptied.
void CheckField(int index);
// The permissible air velocity in the gaps, m/s.
double MaxGapVelocity();
// The gap velocity at which the splitters' flow noise reaches `level`.
double VelocityForSplitterNoise(double level);
// The calculation: checks, required gaps, the sizes of both kinds.
void RunOptimization();
// Shows the text of the key "<n>#"; an empty text shows nothing.
void ShowCalcMessage(int number);

// Sizes the evaluation could not work out (an arithmetic fault, a price
// list that cannot describe the housing): one line each, naming the size
// and the error. The calculation command clears them before a search and
// reports them after it.
extern std::vector<std::string> SizeFaults;
// Adds the size now in CandidateSize with the error text.
void AddSizeFault(const std::string& error);

}  // namespace snx
