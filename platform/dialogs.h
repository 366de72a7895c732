#pragma once
// The common dialogs (open, save, printer) as the classic common dialog
// control offers them, and the input box. The front end asks the person;
// tests script every answer (scripted_frontend.h).
#include <string>

#include "platform/forms.h"

namespace ui {

// Flags of the file dialogs.
inline constexpr int cdlOFNReadOnly = 0x1;
inline constexpr int cdlOFNOverwritePrompt = 0x2;
inline constexpr int cdlOFNHideReadOnly = 0x4;
inline constexpr int cdlOFNNoChangeDir = 0x8;
inline constexpr int cdlOFNAllowMultiselect = 0x200;
inline constexpr int cdlOFNExtensionDifferent = 0x400;
inline constexpr int cdlOFNPathMustExist = 0x800;
inline constexpr int cdlOFNFileMustExist = 0x1000;
inline constexpr int cdlOFNCreatePrompt = 0x2000;
inline constexpr int cdlOFNNoReadOnlyReturn = 0x8000;
inline constexpr int cdlOFNExplorer = 0x80000;
// Flags of the printer dialog.
inline constexpr int cdlPDAllPages = 0x0;
inline constexpr int cdlPDSelection = 0x1;
inline constexpr int cdlPDPageNums = 0x2;
inline constexpr int cdlPDNoSelection = 0x4;
inline constexpr int cdlPDNoPageNums = 0x8;
inline constexpr int cdlPDPrintSetup = 0x40;
inline constexpr int cdlPDReturnDC = 0x100;

UI_EVENT_SET(CommonDialog, UI_NO_EVENTS)

// The common dialog control. Each Show... asks the front end; when the
// person cancels and CancelError is set, error 32755 (vb::errCancel) is
// raised; without CancelError the properties stay as they were.
class CommonDialog : public Control, public CommonDialogEvents {
 public:
  using Events = CommonDialogEvents;
  using ArrayEvents = CommonDialogArrayEvents;
  CommonDialog(Form* form, std::string name, const Design& design = {});

  void ShowOpen();
  void ShowSave();
  void ShowPrinter();
  // The help call of the control: nothing to show headless; recorded.
  void ShowHelp();

  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& v) { fileName_ = v; }
  // The name without its folder, after a dialog.
  const std::string& FileTitle() const { return fileTitle_; }
  // "Description|pattern|Description|pattern".
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& v) { filter_ = v; }
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int v) { filterIndex_ = v; }
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& v) { defaultExt_ = v; }
  const std::string& DialogTitle() const { return dialogTitle_; }
  void SetDialogTitle(const std::string& v) { dialogTitle_ = v; }
  const std::string& InitDir() const { return initDir_; }
  void SetInitDir(const std::string& v) { initDir_ = v; }
  int Flags() const { return flags_; }
  void SetFlags(int v) { flags_ = v; }
  bool CancelError() const { return cancelError_; }
  void SetCancelError(bool v) { cancelError_ = v; }
  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& v) { helpFile_ = v; }
  int HelpCommand() const { return helpCommand_; }
  void SetHelpCommand(int v) { helpCommand_ = v; }
  // Printer dialog values.
  int Copies() const { return copies_; }
  void SetCopies(int v) { copies_ = v; }
  int FromPage() const { return fromPage_; }
  void SetFromPage(int v) { fromPage_ = v; }
  int ToPage() const { return toPage_; }
  void SetToPage(int v) { toPage_ = v; }
  int Min() const { return min_; }
  void SetMin(int v) { min_ = v; }
  int Max() const { return max_; }
  void SetMax(int v) { max_ = v; }
  // The printer the person chose in the printer dialog ("" when none).
  const std::string& PrinterName() const { return printerName_; }
  int HelpCalls() const { return helpCalls_; }

 protected:
  void Describe(PropertyList& list) const override;

 private:
  void FileDialog(FileDialogRequest::Kind kind);
  std::string fileName_, fileTitle_, filter_, defaultExt_, dialogTitle_, initDir_, helpFile_;
  std::string printerName_;
  int filterIndex_ = 1;
  int flags_ = 0;
  bool cancelError_ = false;
  int helpCommand_ = 0;
  int copies_ = 1, fromPage_ = 0, toPage_ = 0, min_ = 0, max_ = 0;
  int helpCalls_ = 0;
};

// The input box: the typed text, or "" when the person cancels.
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");

}  // namespace ui
