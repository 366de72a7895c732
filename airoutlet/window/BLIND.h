#pragma once
// A window that is never shown: it holds the pictures of the grid headers
// and serves to load product pictures.
#include "platform/controls.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"

class BLIND : public ui::Form {
 public:
  BLIND();
  ui::ControlArray<ui::PictureBox> picIcon{this, "picIcon"};
};
