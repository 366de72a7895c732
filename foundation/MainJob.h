#pragma once
// What the programs' main jobs (the end-to-end runs without a person)
// share: their work folder, which also holds the run's settings,
// clipboard and documents, and the prices stored in a project file.
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/frontend.h"

// `wanted` (made when missing, as an absolute path), or a new folder
// "<prefix>-XXXXXX" under $XDG_RUNTIME_DIR, else the temporary folder.
// Throws std::runtime_error when none can be made.
std::string MakeJobFolder(const std::string& wanted, const std::string& prefix);

// Points the settings root, the runtime folder (clipboard, instance
// channel) and the documents folder of this process and the programs it
// starts into `folder` (settings/, runtime/, documents/), so that a run
// neither reads nor changes the user's. Returns the settings folder.
std::string KeepJobInside(const std::string& folder);

// The stored prices ("Prei1=" and "Preis=" lines) of the position sections
// whose name begins with `sectionPrefix` ("[ARX"), each behind its section
// header, in file order.
std::vector<std::string> StoredPrices(const std::string& project, const std::string& sectionPrefix);
// The names of the sections whose name begins with `sectionPrefix`
// ("[SNXD") and that hold a price line, in file order.
std::vector<std::string> StoredSections(const std::string& project, const std::string& sectionPrefix);
// How many entries of `after` differ from those of `before` at their place
// (entries beyond `before` count as changed).
int ChangedValues(const std::vector<std::string>& before, const std::vector<std::string>& after);

// A step of a main job that did not do what it should.
struct JobFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One line of the job's report on standard output.
void Say(const std::string& line);

// Throws JobFailed(what) unless `ok`.
void Check(bool ok, const std::string& what);

// Runs the job and gives its exit code; a failed step or an error ends it
// with "<name>: FAILED: ..." on standard error and exit code 1.
int RunJobReporting(const std::string& name, const std::function<int()>& job);

// The PDF files in `folder`, and the one a print step added to `before`
// (empty when none).
std::set<std::string> PdfFiles(const std::string& folder);
std::string NewPdf(const std::set<std::string>& before, const std::string& folder);

// The person at a main job's windows: message boxes get their default
// button and are told (and kept in `boxes`), a popup menu is closed, an
// open or save dialog gets `openPath` or `saveAs` when set, a printer
// dialog OK, modal windows are answered by AnswerModal (a program's store
// window with its kind N button, the CSV dialog with OK, the text window
// with `positionText`); everything else
// is answered as a run without a person would. With a visual front end
// inside (`drawing`), the windows are drawn too.
class JobPerson : public ui::FrontEnd {
 public:
  explicit JobPerson(ui::FrontEnd* drawing) : drawing_(drawing) {}

  std::vector<std::string> boxes;
  std::string openPath, saveAs;
  // What the person types into the position text window before OK (the
  // window is cancelled while it is empty); `textWritten` tells that OK
  // was pressed.
  std::string positionText;
  bool textWritten = false;

  ui::FileDialogAnswer FileDialog(const ui::FileDialogRequest& request) override;
  ui::PrinterDialogAnswer PrinterDialog(const ui::PrinterDialogRequest& request) override;
  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  void RunModal(ui::Form& form) override;
  ui::Menu* PopupMenu(ui::Form&, ui::Menu&) override { return nullptr; }
  void ProcessEvents() override;
  void Changed(ui::Form& form, ui::Control* control, std::string_view property) override;

 protected:
  // Does what the person does in a modal window that has just shown; the
  // window stays modal as long as it is still shown afterwards.
  virtual void AnswerModal(ui::Form& form);
  // Clicks the button, or says that it is disabled.
  static void Press(ui::CommandButton& b);
  // The form's command button of that name, or null.
  static ui::CommandButton* FindButton(ui::Form& form, const std::string& name);
  // The text of the form's text box of that name ("" when none).
  static std::string BoxText(ui::Form& form, const std::string& name);

 private:
  ui::FrontEnd* drawing_;
};
