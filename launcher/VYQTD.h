#pragma once
// The window of one open project, a child of the launcher's main window;
// its caption is the project's path.
#include <string>

#include "platform/forms.h"

class VYQTD : public ui::Form {
 public:
  VYQTD();
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  // Closes every program started from this window.
  void CloseAllPrograms();

  // The project of this window, taken from the main window when it loads.
  std::string WindowProject;
};
