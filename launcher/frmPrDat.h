#pragma once
// The project data dialog: hidden until a project window asks for it; it
// exists from the first time the main window asks whether it is shown.
#include "platform/forms.h"

class frmPrDat : public ui::Form {
 public:
  frmPrDat();
};
