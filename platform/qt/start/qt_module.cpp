// The entry of the Qt front end module: ui::StartFrontEnd opens it when a
// window is to be shown, so a run without one never maps Qt.
#include "platform/frontend.h"
#include "platform/module.h"
#include "platform/qt/qt_frontend.h"

namespace {

ui::FrontEnd* MakeQtFrontEnd(int& argc, char** argv) { return ui::qt::Create(argc, argv); }

const ui::VisualFrontEndModule kQt = {&MakeQtFrontEnd};

}  // namespace

VTM_MODULE_ENTRY(qt) { return version == ui::VisualFrontEndModule::kVersion ? &kQt : nullptr; }
