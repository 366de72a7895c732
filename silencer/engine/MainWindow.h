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
  // Completes the size in CandidateSize and adds it as a result row, or
  // refuses it (leaving the reason in the window's calculation errors).
  virtual void ErgebnisInsGrid() = 0;
  // Empties the result grid to its fixed rows.
  virtual void LeereGrid() = 0;
  // Shows the result columns of the column mask.
  virtual void SpaltenWahl() = 0;
  // Marks the selected result row bold.
  virtual void ZeileFett() = 0;
  // Empties the inputs for a new request.
  virtual void NeueOptimierung() = 0;

  // ---- What the size search reads and writes of the window.
  // Replaces the text of input field `index`.
  virtual void SetFieldText(int index, const std::string& text) { (void)index, (void)text; }
  // Gives input field `index` the focus (when it can take it).
  virtual void FocusField(int index) { (void)index; }
  // The displayed text and the list index of the splitter thickness list.
  virtual std::string ThicknessText() { return ""; }
  virtual int ThicknessIndex() { return -1; }
  // The result grid's redraw setting.
  virtual bool ResultRedraw() { return true; }
  virtual void SetResultRedraw(bool on) { (void)on; }
};

// The main window, created and loaded when it does not exist yet, as a
// reference to a classic form does; error 91 when no program registered
// one.
SilencerMainWindow& MainWindow();
// The program registers how its main window is reached (an empty
// function: none).
void SetMainWindowProvider(std::function<SilencerMainWindow&()> provider);

}  // namespace snx
