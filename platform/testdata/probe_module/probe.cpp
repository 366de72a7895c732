// A module for the tests of how modules are bound: its one function calls a
// function that neither the program nor any library has.
#include "platform/module.h"

extern "C" int vtm_probe_nowhere();

namespace {

struct ProbeTable {
  int (*call)();
};

int CallNowhere() { return vtm_probe_nowhere(); }

const ProbeTable kTable{&CallNowhere};

}  // namespace

VTM_MODULE_ENTRY(probe) { return version == 1 || version == 2 ? &kTable : nullptr; }
