/*
 * Stands in for the person at the screen: the Expect calls queue answers, and the box, dialog,
 * modal and popup methods take them from the front of the queue of their kind. A mismatch does not
 * stop the run; it is noted in problems_ and the script is still followed where it can be. The
 * queues are separate, so the order between, say, a message box and a file dialog is not checked.
 * A test sets its expectations before the code under test runs, then reads Problems(), which adds
 * whatever is left in the queues.
 */
#include "platform/scripted_frontend.h"

#include "platform/forms.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "platform/timers.h"

namespace ui {
namespace {

// The low three bits of the style choose the button set, so icon and default-button flags do not
// matter: vbYesNo with an icon flag still allows just Yes and No. Values without a case, plain OK
// among them, allow OK alone.
bool BoxHasButton(int style, int answer) {
  switch (style & 7) {
    case vbOKCancel: return answer == vbOK || answer == vbCancel;
    case vbAbortRetryIgnore: return answer == vbAbort || answer == vbRetry || answer == vbIgnore;
    case vbYesNoCancel: return answer == vbYes || answer == vbNo || answer == vbCancel;
    case vbYesNo: return answer == vbYes || answer == vbNo;
    case vbRetryCancel: return answer == vbRetry || answer == vbCancel;
    default: return answer == vbOK;
  }
}

const char* KindText(FileDialogRequest::Kind k) { return k == FileDialogRequest::Save ? "save" : "open"; }

}  // namespace

void ScriptedFrontEnd::ExpectMsgBox(std::string promptPart, int answer) {
  expected_.push_back({std::move(promptPart), answer});
}

void ScriptedFrontEnd::ExpectInputBox(std::string promptPart, std::optional<std::string> answer) {
  inputs_.push_back({std::move(promptPart), std::move(answer)});
}

void ScriptedFrontEnd::ExpectOpenDialog(std::optional<std::string> fileName) {
  files_.push_back({FileDialogRequest::Open, std::move(fileName)});
}

void ScriptedFrontEnd::ExpectSaveDialog(std::optional<std::string> fileName) {
  files_.push_back({FileDialogRequest::Save, std::move(fileName)});
}

void ScriptedFrontEnd::ExpectPrinterDialog(bool ok, std::string printerName) {
  printers_.push_back({ok, std::move(printerName)});
}

void ScriptedFrontEnd::ExpectModal(std::string formName, std::function<void(Form&)> action) {
  modalsExpected_.push_back({std::move(formName), std::move(action)});
}

void ScriptedFrontEnd::ExpectPopupMenu(std::string menuName, std::string itemName, int itemIndex) {
  popups_.push_back({std::move(menuName), std::move(itemName), itemIndex});
}

int ScriptedFrontEnd::MsgBox(const std::string& prompt, int style, const std::string& title) {
  ShownBox shown;
  shown.prompt = prompt;
  shown.style = style;
  shown.title = title;
  // Logged before any check, so both the scripted and the unexpected path leave an entry that
  // MsgBoxHelp and MsgBoxOwned can complete through shown_.back().
  shown_.push_back(shown);
  if (expected_.empty()) {
    problems_.push_back("unexpected message box [" + title + "] " + prompt);
    return DefaultAnswer(style);
  }
  BoxExpectation e = expected_.front();
  // The expectation is used up even when the checks below fail, so a box with the wrong text does
  // not leave its answer behind for the next box.
  expected_.pop_front();
  if (e.pressHelp && !(style & vbMsgBoxHelpButton))
    problems_.push_back("message box [" + title + "] " + prompt + " has no Help button to press");
  if (!e.promptPart.empty() && prompt.find(e.promptPart) == std::string::npos) {
    problems_.push_back("message box [" + title + "] " + prompt + " does not contain \"" +
                        e.promptPart + "\"");
  }
  // A person can only press a button the box shows: an answer of another
  // box (OK to a Yes/No question) would take a path no one can take.
  if (!BoxHasButton(style, e.answer))
    problems_.push_back("message box [" + title + "] " + prompt + " has no button " + std::to_string(e.answer));
  return e.answer;
}

void ScriptedFrontEnd::ExpectMsgBoxPressingHelp(std::string promptPart, int answer) {
  expected_.push_back({std::move(promptPart), answer, true});
}

int ScriptedFrontEnd::MsgBoxHelp(const std::string& prompt, int style, const std::string& title,
                                 const std::string& helpFile, std::int32_t context) {
  // The flag has to be read while the expectation is still queued, because MsgBox pops it. Help
  // comes before the answer, since pressing Help does not close a message box.
  if (!expected_.empty() && expected_.front().pressHelp) {
    HtmlHelpContext(helpFile, context);
  }
  const int answer = MsgBox(prompt, style, title);
  shown_.back().helpFile = helpFile;
  shown_.back().helpContext = context;
  return answer;
}

int ScriptedFrontEnd::MsgBoxOwned(std::int32_t ownerHwnd, const std::string& prompt, int style,
                                  const std::string& title) {
  const int answer = MsgBox(prompt, style, title);
  shown_.back().owner = ownerHwnd;
  return answer;
}

InputBoxAnswer ScriptedFrontEnd::InputBox(const std::string& prompt, const std::string& title,
                                          const std::string& defaultText) {
  if (inputs_.empty()) {
    problems_.push_back("unexpected input box [" + title + "] " + prompt);
    // Answers as if OK had been pressed with the proposed text untouched.
    return {true, defaultText};
  }
  InputExpectation e = inputs_.front();
  inputs_.pop_front();
  if (!e.promptPart.empty() && prompt.find(e.promptPart) == std::string::npos)
    problems_.push_back("input box [" + title + "] " + prompt + " does not contain \"" +
                        e.promptPart + "\"");
  // No value means Cancel, while an empty string is OK with nothing typed; the flag tells the two
  // apart.
  if (!e.answer) return {false, ""};
  return {true, *e.answer};
}

FileDialogAnswer ScriptedFrontEnd::FileDialog(const FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  if (files_.empty()) {
    problems_.push_back(std::string("unexpected ") + KindText(request.kind) + " dialog \"" +
                        request.title + "\" proposing \"" + request.fileName + "\"");
    return {};
  }
  FileExpectation e = files_.front();
  files_.pop_front();
  // A wrong kind is reported, but the answer is given all the same: a queued open of "a.txt"
  // answers a save dialog with "a.txt".
  if (e.kind != request.kind)
    problems_.push_back(std::string("expected a ") + KindText(e.kind) + " dialog, got a " +
                        KindText(request.kind) + " dialog");
  if (!e.fileName) return {};
  // The filter comes back as the caller proposed it, because an expectation holds no filter of its
  // own.
  return {true, *e.fileName, request.filterIndex};
}

PrinterDialogAnswer ScriptedFrontEnd::PrinterDialog(const PrinterDialogRequest& request) {
  if (printers_.empty()) {
    problems_.push_back("unexpected printer dialog");
    return {};
  }
  PrinterExpectation e = printers_.front();
  printers_.pop_front();
  PrinterDialogAnswer a;
  a.ok = e.ok;
  // Copies and page range are echoed from the request; the script decides just OK or Cancel and
  // the printer name.
  a.copies = request.copies;
  a.fromPage = request.fromPage;
  a.toPage = request.toPage;
  a.printerName = e.printerName;
  return a;
}

void ScriptedFrontEnd::RunModal(Form& form) {
  modals_.push_back(form.Name());
  if (modalsExpected_.empty()) {
    problems_.push_back("unexpected modal window " + form.Name());
    FrontEnd::RunModal(form);
    return;
  }
  ModalExpectation e = std::move(modalsExpected_.front());
  // Popped before the action runs, so a second modal form opened by the action finds its own
  // expectation at the front. The local copy keeps the action alive meanwhile.
  modalsExpected_.pop_front();
  if (e.formName != form.Name())
    problems_.push_back("expected modal window " + e.formName + ", got " + form.Name());
  // What the form posted while it was shown (its first focus) runs first.
  ui::ProcessEvents();
  if (e.action) {
    // The events just processed may already have closed the form, so its state is asked again
    // before the action touches it.
    if (form.IsLoaded() && form.Visible())
      e.action(form);
    else
      problems_.push_back("modal window " + form.Name() + " closed before the test could act");
  }
  // Lets events set off by the action, such as a posted close, run before the form is judged to be
  // still open.
  if (form.IsLoaded() && form.Visible()) ui::ProcessEvents();
  if (form.IsLoaded() && form.Visible()) {
    problems_.push_back("modal window " + form.Name() + " is still open after the test's actions");
    form.Hide();
  }
}

Menu* ScriptedFrontEnd::PopupMenu(Form& form, Menu& menu) {
  (void)form;
  if (popups_.empty()) {
    problems_.push_back("unexpected popup menu " + menu.Name());
    return nullptr;
  }
  PopupExpectation e = popups_.front();
  popups_.pop_front();
  if (e.menuName != menu.Name())
    problems_.push_back("expected popup menu " + e.menuName + ", got " + menu.Name());
  if (e.itemName.empty()) return nullptr;
  // Name and index must both match, because the elements of a menu array share one name and differ
  // by index alone.
  for (Menu* item : menu.Items())
    if (item->Name() == e.itemName && item->Index() == e.itemIndex) return item;
  problems_.push_back("popup menu " + menu.Name() + " has no item " + e.itemName);
  return nullptr;
}

std::vector<std::string> ScriptedFrontEnd::Problems() const {
  // Leftovers are added to a copy, so a second call does not report them twice and problems_ keeps
  // just what went wrong during the run.
  std::vector<std::string> all = problems_;
  for (const auto& e : expected_)
    all.push_back("expected message box containing \"" + e.promptPart + "\" was not shown");
  for (const auto& e : inputs_)
    all.push_back("expected input box containing \"" + e.promptPart + "\" was not shown");
  for (const auto& e : files_)
    all.push_back(std::string("expected ") + KindText(e.kind) + " dialog was not shown");
  // One line stands for however many printer expectations are left; the other queues give a line
  // for each entry.
  if (!printers_.empty()) all.push_back("expected printer dialog was not shown");
  for (const auto& e : modalsExpected_)
    all.push_back("expected modal window " + e.formName + " was not shown");
  for (const auto& e : popups_) all.push_back("expected popup menu " + e.menuName + " was not shown");
  return all;
}

// Drops pending expectations together with the logs. Without it, an unused answer in the shared
// object would be taken by the next script's first box of that kind.
void ScriptedFrontEnd::Reset() {
  expected_.clear();
  inputs_.clear();
  files_.clear();
  printers_.clear();
  modalsExpected_.clear();
  popups_.clear();
  shown_.clear();
  fileDialogs_.clear();
  modals_.clear();
  problems_.clear();
  helpCalls_.clear();
  beeps_ = 0;
}

ScriptedFrontEnd& TestFrontEnd() {
  static ScriptedFrontEnd fe;
  return fe;
}

}  // namespace ui
