#pragma once
// The headless front end of the tests: every box, dialog, modal form and
// popup menu a test expects is pushed with its answer beforehand; one
// that nobody expected is recorded as a failure (and answered as a run
// without a person would answer it, so the code under test can go on), and
// an expectation that never came is a failure too. Each kind keeps its own
// queue, answered in order.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/frontend.h"

namespace ui {

struct ShownBox {
  std::string prompt;
  int style = 0;
  std::string title;
  // The window that owns the box (MsgBoxOwned); 0: the active window.
  std::int32_t owner = 0;
};

class ScriptedFrontEnd : public FrontEnd {
 public:
  // Expects one message box whose prompt contains `promptPart` (empty:
  // any prompt) and answers it with `answer`.
  void ExpectMsgBox(std::string promptPart, int answer = vbOK);
  // Expects an input box whose prompt contains `promptPart`; answers with
  // the text, or cancels (std::nullopt).
  void ExpectInputBox(std::string promptPart, std::optional<std::string> answer);
  // Expects an open (save) dialog; answers with the file name, or cancels.
  void ExpectOpenDialog(std::optional<std::string> fileName);
  void ExpectSaveDialog(std::optional<std::string> fileName);
  // Expects the printer dialog; answers OK (with a printer name, "" keeps
  // the current one) or Cancel.
  void ExpectPrinterDialog(bool ok, std::string printerName = "");
  // Expects the form called `formName` to be shown modally. Once it is
  // shown and active, `action` plays the person (clicks, typing, ...);
  // then pending events run. A form still open after that is a failure
  // and is hidden, so the test does not hang. Without an action the form
  // must close by itself (for example from its Activate handler).
  void ExpectModal(std::string formName, std::function<void(Form&)> action = {});
  // Expects the popup menu `menuName`; the person picks the item called
  // `itemName` (with its index for a menu array element), or nothing ("").
  void ExpectPopupMenu(std::string menuName, std::string itemName, int itemIndex = -1);

  int MsgBox(const std::string& prompt, int style, const std::string& title) override;
  int MsgBoxOwned(std::int32_t ownerHwnd, const std::string& prompt, int style,
                  const std::string& title) override;
  InputBoxAnswer InputBox(const std::string& prompt, const std::string& title,
                          const std::string& defaultText) override;
  FileDialogAnswer FileDialog(const FileDialogRequest& request) override;
  PrinterDialogAnswer PrinterDialog(const PrinterDialogRequest& request) override;
  void RunModal(Form& form) override;
  Menu* PopupMenu(Form& form, Menu& menu) override;
  void Beep() override { ++beeps_; }
  // Records the call and opens nothing.
  bool Help(const HelpRequest& request) override {
    helpCalls_.push_back(request);
    return true;
  }

  // Every box shown so far, expected or not.
  const std::vector<ShownBox>& Shown() const { return shown_; }
  // Every file dialog asked for, with what it was asked to show.
  const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
  // Names of the forms shown modally, in order.
  const std::vector<std::string>& ModalForms() const { return modals_; }
  int Beeps() const { return beeps_; }
  // Every call of a help viewer at a topic, in order.
  const std::vector<HelpRequest>& HelpCalls() const { return helpCalls_; }
  // Descriptions of what went against the script: unexpected boxes and
  // dialogs, boxes that did not match, expectations never met.
  std::vector<std::string> Problems() const;
  void Reset();

 private:
  struct BoxExpectation {
    std::string promptPart;
    int answer;
  };
  struct InputExpectation {
    std::string promptPart;
    std::optional<std::string> answer;
  };
  struct FileExpectation {
    FileDialogRequest::Kind kind;
    std::optional<std::string> fileName;
  };
  struct PrinterExpectation {
    bool ok;
    std::string printerName;
  };
  struct ModalExpectation {
    std::string formName;
    std::function<void(Form&)> action;
  };
  struct PopupExpectation {
    std::string menuName;
    std::string itemName;
    int itemIndex;
  };
  std::deque<BoxExpectation> expected_;
  std::deque<InputExpectation> inputs_;
  std::deque<FileExpectation> files_;
  std::deque<PrinterExpectation> printers_;
  std::deque<ModalExpectation> modalsExpected_;
  std::deque<PopupExpectation> popups_;
  std::vector<ShownBox> shown_;
  std::vector<FileDialogRequest> fileDialogs_;
  std::vector<std::string> modals_;
  std::vector<std::string> problems_;
  std::vector<HelpRequest> helpCalls_;
  int beeps_ = 0;
};

// The scripted front end that the test main installs for every test.
ScriptedFrontEnd& TestFrontEnd();

}  // namespace ui
