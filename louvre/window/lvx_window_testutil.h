#pragma once
// What the louvre window tests do around each test: the program's
// process-wide selection and loaded position as a start has them, its
// windows installed, and afterwards unloaded with that state cleared.
#include "foundation/SPRACHEN.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/window/LVX_DIM.h"
#include "louvre/window/LvxProgram.h"
#include "louvre/window/TOPOSLIS.h"
#include "platform/forms.h"

namespace lvxtest {

inline void InstallFreshLouvreWindows() {
  lvx::ResetLouvreSelection();
  lvx::gEingaben.clear();
  lvx::InstallLouvreWindows();
}

inline void UnloadLouvreWindows() {
  if (lvx::TOPOSLIS* s = ui::LoadedDefault<lvx::TOPOSLIS>()) ui::Unload(*s);
  if (lvx::LVX_DIM* w = ui::LoadedDefault<lvx::LVX_DIM>()) ui::Unload(*w);
  lvx::UninstallLouvreWindows();
  lvx::ResetLouvreSelection();
  lvx::gEingaben.clear();
  lvx::gLoadedSection.clear();
  SetLanguage("", "");
}

}  // namespace lvxtest
