// Compiled into every program that links platform_qt (an interface source
// of the library), so that the start of the program (ui::StartFrontEnd)
// finds the visual front end: a registration inside the static library
// itself would be dropped by the linker, as nothing refers to it.
#include "platform/frontend.h"
#include "platform/qt/qt_frontend.h"

namespace {

ui::FrontEnd* MakeQtFrontEnd(int& argc, char** argv) { return ui::qt::Create(argc, argv); }

const bool g_registered = [] {
  ui::RegisterVisualFrontEnd(&MakeQtFrontEnd);
  return true;
}();

}  // namespace
