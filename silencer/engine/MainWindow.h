#pragma once
// What the engine, the dialogs and the automation class use of the
// silencer program's main window. The window (silencer/window) implements
// it and registers itself; the engine never sees the window's class.
#include <functional>
#include <string>

namespace snx {

class SilencerMainWindow {
 public:
  virtual ~SilencerMainWindow() = default;
  // The text of input field `index` (0 to 19) as typed.
  virtual std::string FieldText(int index) = 0;
  // Empties the result grid to its fixed rows.
  virtual void LeereGrid() = 0;
  // Shows the result columns of the column mask.
  virtual void SpaltenWahl() = 0;
  // Marks the selected result row bold.
  virtual void ZeileFett() = 0;
  // Empties the inputs for a new request.
  virtual void NeueOptimierung() = 0;
};

// The main window, created and loaded when it does not exist yet, as a
// reference to a classic form does; error 91 when no program registered
// one.
SilencerMainWindow& MainWindow();
// The program registers how its main window is reached (an empty
// function: none).
void SetMainWindowProvider(std::function<SilencerMainWindow&()> provider);

}  // namespace snx
