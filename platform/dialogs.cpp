#include "platform/dialogs.h"

#include "platform/vberror.h"

namespace ui {

CommonDialog::CommonDialog(Form* form, std::string name, const Design& design)
    : Control(form, std::move(name), ControlKind::CommonDialog, design) {
  InitTabStop(false);
}

void CommonDialog::FileDialog(FileDialogRequest::Kind kind) {
  FileDialogRequest request;
  request.kind = kind;
  request.title = dialogTitle_;
  request.fileName = fileName_;
  request.filter = filter_;
  request.filterIndex = filterIndex_;
  request.initDir = initDir_;
  request.defaultExt = defaultExt_;
  request.flags = flags_;
  FileDialogAnswer answer;
  {
    detail::EventScope scope;
    answer = Current().FileDialog(request);
  }
  if (!answer.ok) {
    if (cancelError_) vb::Raise(vb::errCancel);
    return;
  }
  fileName_ = answer.fileName;
  // A name without an extension gets the default one, as the classic
  // dialog adds it.
  const size_t slash = fileName_.find_last_of("/\\");
  const std::string base = slash == std::string::npos ? fileName_ : fileName_.substr(slash + 1);
  if (!defaultExt_.empty() && !base.empty() && base.find('.') == std::string::npos) {
    fileName_ += "." + defaultExt_;
  }
  const size_t s2 = fileName_.find_last_of("/\\");
  fileTitle_ = s2 == std::string::npos ? fileName_ : fileName_.substr(s2 + 1);
  filterIndex_ = answer.filterIndex;
}

void CommonDialog::ShowOpen() { FileDialog(FileDialogRequest::Open); }
void CommonDialog::ShowSave() { FileDialog(FileDialogRequest::Save); }

void CommonDialog::ShowPrinter() {
  PrinterDialogRequest request;
  request.flags = flags_;
  request.copies = copies_;
  request.fromPage = fromPage_;
  request.toPage = toPage_;
  request.minPage = min_;
  request.maxPage = max_;
  PrinterDialogAnswer answer;
  {
    detail::EventScope scope;
    answer = Current().PrinterDialog(request);
  }
  if (!answer.ok) {
    if (cancelError_) vb::Raise(vb::errCancel);
    return;
  }
  copies_ = answer.copies;
  fromPage_ = answer.fromPage;
  toPage_ = answer.toPage;
  printerName_ = answer.printerName;
}

void CommonDialog::ShowHelp() { ++helpCalls_; }

void CommonDialog::Describe(PropertyList& l) const {
  Control::Describe(l);
  l.push_back({"FileName", fileName_});
  l.push_back({"Filter", filter_});
  l.push_back({"DefaultExt", defaultExt_});
  l.push_back({"DialogTitle", dialogTitle_});
  l.push_back({"InitDir", initDir_});
  l.push_back({"Flags", std::int64_t{flags_}});
  l.push_back({"CancelError", cancelError_});
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
  detail::EventScope scope;
  InputBoxAnswer a = Current().InputBox(prompt, title, defaultText);
  return a.ok ? a.text : std::string();
}

}  // namespace ui
