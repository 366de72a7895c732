/*
 * Keeps one process-wide copy of the state a program shares with the library. Program and layout
 * start with defaults, but the windows have none, so SetProgramWindows must run before the first
 * call of Windows.
 */
#include "foundation/ProgramContext.h"

#include "platform/vberror.h"

namespace {
SuiteProgram g_program = SuiteProgram::Louvre;
PositionListLayout g_layout;
// Not owned: nothing here deletes it, so the registered object must outlive its use or be
// replaced.
ProgramWindows* g_windows = nullptr;
}  // namespace

const PositionListLayout& ProgramLayout() { return g_layout; }
void SetProgramLayout(PositionListLayout layout) { g_layout = std::move(layout); }

PositionListLayout OwnPositionListLayout(std::string sectionPrefix, std::vector<std::string> valueKeys,
                                         int firstValueColumn, int unitPriceColumn, int positionFieldIndex) {
  PositionListLayout layout;
  layout.sectionPrefix = std::move(sectionPrefix);
  layout.ownVersion = PositionListLayout::OwnVersion::ExactlyV10;
  layout.valueKeys = std::move(valueKeys);
  layout.firstValueColumn = firstValueColumn;
  layout.unitPriceColumn = unitPriceColumn;
  // The three columns follow the unit price without a gap: unitPriceColumn 10 gives total 11, sort
  // key 12 and section 13.
  layout.totalPriceColumn = unitPriceColumn + 1;
  layout.sortColumn = unitPriceColumn + 2;
  layout.sectionColumn = unitPriceColumn + 3;
  layout.positionFieldIndex = positionFieldIndex;
  return layout;
}

ProgramWindows& Windows() {
  // Error 91 is the classic "object variable not set".
  if (!g_windows) vb::Raise(91);
  return *g_windows;
}
void SetProgramWindows(ProgramWindows* windows) { g_windows = windows; }

SuiteProgram CurrentProgram() { return g_program; }
void SetCurrentProgram(SuiteProgram program) { g_program = program; }

std::string gProjectFile;
std::string gProgramIni;
double gProjectFileTime = 0;
std::string LastPosNr;
std::string NextPosNr;
std::string PosNrIncrement;
std::string gPriceFormat;
std::string gPriceFile;
std::string gHelpFile;
std::string gHelpTempCopy;
std::string gAppTitle;
SortSettingsRecord SortSettings;
