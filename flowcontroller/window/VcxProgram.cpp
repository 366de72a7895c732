#include "flowcontroller/window/VcxProgram.h"

#include "foundation/ProgramContext.h"

namespace vcx {

std::int16_t gInputsChanged = 0;

namespace {

std::function<ui::Form*()> g_loadedMainWindow;

}  // namespace

ui::Form* LoadedMainWindow() { return g_loadedMainWindow ? g_loadedMainWindow() : nullptr; }

void SetMainWindowProvider(std::function<ui::Form*()> loaded) { g_loadedMainWindow = std::move(loaded); }

void InstallFlowControllerProgram() {
  gAppTitle = "VCXDIM";
  PositionListLayout layout;
  layout.sectionPrefix = "VCX";
  layout.ownVersion = PositionListLayout::OwnVersion::ExactlyV10;
  layout.valueKeys = {"Anzahl", "Typ", "Bm", "Hm", "Lm", "dP", "Lw", "Lx", "va", "Vol", "kg"};
  layout.firstValueColumn = 2;
  layout.unitPriceColumn = 13;
  layout.totalPriceColumn = 14;
  layout.sortColumn = 15;
  layout.sectionColumn = 16;
  layout.positionFieldIndex = 8;
  layout.csvLessThanValues = true;
  layout.csvBandKeys = {{"O(St)", "LWAin"}, {"O(Ab)", "LWAex"}};
  SetProgramLayout(layout);
  SetCurrentProgram(SuiteProgram::FlowController);
}

}  // namespace vcx
