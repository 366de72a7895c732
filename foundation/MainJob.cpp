/*
 * Runs a program's job from end to end with nobody at its windows. MakeJobFolder comes first and
 * KeepJobInside then redirects the environment into that folder; the steps report through Say and
 * fail through Check, whose exception RunJobReporting turns into exit code 1. Stored prices and
 * PDF files are collected before and after a step and compared to see what it did. JobPerson
 * answers the dialogs: RunModal hands a shown window to AnswerModal and leaves it to the base
 * front end only if it is still visible afterwards.
 */
#include "foundation/MainJob.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "foundation/frmText.h"
#include "platform/console.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace fs = std::filesystem;

std::string MakeJobFolder(const std::string& wanted, const std::string& prefix) {
  if (!wanted.empty()) {
    fs::create_directories(wanted);
    return fs::absolute(wanted).lexically_normal().string();
  }
  // An unset variable, or one that names no folder, falls back to the temporary folder.
  // KeepJobInside changes this variable, so a later call without `wanted` makes its folder inside
  // the job's runtime folder.
  std::string base = os::GetEnv("XDG_RUNTIME_DIR");
  if (base.empty() || !fs::is_directory(base)) base = os::TempFolder();
  std::string pattern = base + "/" + prefix + "-XXXXXX";
  // mkdtemp writes the chosen letters over the six X in place, so it needs a writable buffer that
  // ends in NUL.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a work folder under " + base);
  return buf.data();
}

// Replaces the variables for the whole process. Programs inherit them only if they are started
// after this call.
std::string KeepJobInside(const std::string& folder) {
  const std::string settings = folder + "/settings", runtime = folder + "/runtime", documents = folder + "/documents";
  for (const std::string& d : {settings, runtime, documents}) fs::create_directories(d);
  ::chmod(runtime.c_str(), 0700);
  ::setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  std::ofstream(settings + "/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << documents << "\"\n";
  return settings;
}

// Each entry is the header directly followed by the line, such as "[ARX1]Preis=5". Lines ahead of
// the first header have an empty section and so match no prefix but an empty one.
std::vector<std::string> StoredPrices(const std::string& project, const std::string& sectionPrefix) {
  std::vector<std::string> out;
  std::ifstream in(project, std::ios::binary);
  std::string line, section;
  while (std::getline(in, line)) {
    // getline removes only the '\n', so the '\r' of a CRLF file is taken off here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') section = line;
    if (vb::Left(section, vb::Len(sectionPrefix)) == sectionPrefix &&
        (vb::Left(line, 6) == "Prei1=" || vb::Left(line, 6) == "Preis="))
      out.push_back(section + line);
  }
  return out;
}

std::vector<std::string> StoredSections(const std::string& project, const std::string& sectionPrefix) {
  std::vector<std::string> sections;
  for (const std::string& line : StoredPrices(project, sectionPrefix)) {
    // In "[SNXD1]Preis=5" the bracket is at index 6, so five characters from index 1 give "SNXD1".
    const std::string name = line.substr(1, line.find(']') - 1);
    // Compares with the last name only, which is enough because the price lines of one section
    // follow each other.
    if (sections.empty() || sections.back() != name) sections.push_back(name);
  }
  return sections;
}

// From {a, b} to {a, c, d} two values changed. Entries that `after` no longer has are not counted.
int ChangedValues(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  int changed = 0;
  for (size_t i = 0; i < after.size(); ++i)
    if (i >= before.size() || before[i] != after[i]) ++changed;
  return changed;
}

void Say(const std::string& line) {
  con::Out(line + "\n");
  // Flushed line by line so that the report shows how far the job has come while it still runs.
  con::Flush();
}

void Check(bool ok, const std::string& what) {
  if (!ok) throw JobFailed(what);
}

// JobFailed derives from std::exception, so its handler must stand before the general one.
// Something thrown that is none of these three types passes through to the caller.
int RunJobReporting(const std::string& name, const std::function<int()>& job) {
  try {
    return job();
  } catch (const JobFailed& e) {
    con::Err(name + ": FAILED: " + e.what() + "\n");
  } catch (const vb::Error& e) {
    con::Err(name + ": FAILED with a runtime error: " + e.what() + "\n");
  } catch (const std::exception& e) {
    con::Err(name + ": FAILED: " + e.what() + "\n");
  }
  return 1;
}

// Looks at the folder itself and not below it; the extension must be ".pdf" in small letters.
std::set<std::string> PdfFiles(const std::string& folder) {
  std::set<std::string> files;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".pdf") files.insert(e.path().string());
  return files;
}

// The set is sorted, so of several new files the first by path is given. A file written again
// under its old name does not count as new.
std::string NewPdf(const std::set<std::string>& before, const std::string& folder) {
  for (const std::string& f : PdfFiles(folder))
    if (!before.count(f)) return f;
  return "";
}

ui::FileDialogAnswer JobPerson::FileDialog(const ui::FileDialogRequest& request) {
  if (request.kind == ui::FileDialogRequest::Open && !openPath.empty()) {
    Say("  open dialog: " + openPath);
    return {true, openPath, request.filterIndex};
  }
  if (request.kind == ui::FileDialogRequest::Save && !saveAs.empty()) {
    Say("  save dialog: " + saveAs);
    return {true, saveAs, request.filterIndex};
  }
  return FrontEnd::FileDialog(request);
}

ui::PrinterDialogAnswer JobPerson::PrinterDialog(const ui::PrinterDialogRequest& request) {
  Say("  printer dialog: OK");
  return {true, request.copies, request.fromPage, request.toPage, ""};
}

// `boxes` keeps the prompt as it was; only the report has its line breaks made " / ", to stay on
// one line.
int JobPerson::MsgBox(const std::string& prompt, int style, const std::string& title) {
  boxes.push_back("[" + title + "] " + prompt);
  Say("  message box [" + title + "] " + vb::Replace(prompt, "\r\n", " / ") + " -> default button");
  return ui::DefaultAnswer(style);
}

void JobPerson::RunModal(ui::Form& form) {
  // Pending events run first, and they may already hide or unload the window; then there is
  // nothing left to answer.
  ui::DoEvents();
  if (!form.IsLoaded() || !form.Visible()) return;
  AnswerModal(form);
  if (form.IsLoaded() && form.Visible()) FrontEnd::RunModal(form);
}

// Chooses by the form's name. A window not named here is left alone and so goes on to the base
// front end's RunModal.
void JobPerson::AnswerModal(ui::Form& form) {
  const std::string name = form.Name();
  if (name == "TOPOSLIS") {
    // Every program's store window has the number, the quantity and the
    // kind buttons under the same names.
    Say("  store window: number " + BoxText(form, "txtPos") + ", quantity " + BoxText(form, "txtANZ") + ", kind N");
    if (auto* normal = FindButton(form, "cmdNorm")) Press(*normal);
  } else if (name == "frmCSVEx") {
    if (auto* ok = FindButton(form, "cmdOK")) Press(*ok);
  } else if (name == "frmText") {
    // The cast is unchecked and relies on the name: a form named "frmText" must be a frmText.
    auto& t = static_cast<frmText&>(form);
    if (positionText.empty()) return Press(t.cmdCancel);
    ui::user::Focus(t.Text1);
    ui::user::Type(t.Text1, positionText);
    Press(t.cmdOK);
    textWritten = true;
  }
}

// Without a drawing front end this does nothing.
void JobPerson::ProcessEvents() {
  if (drawing_) drawing_->ProcessEvents();
}

void JobPerson::Changed(ui::Form& form, ui::Control* control, std::string_view property) {
  if (drawing_) drawing_->Changed(form, control, property);
}

void JobPerson::Press(ui::CommandButton& b) {
  if (!b.IsEnabledInContext()) {
    Say("  (" + b.Name() + " is disabled)");
    return;
  }
  ui::user::Click(b);
}

std::string JobPerson::BoxText(ui::Form& form, const std::string& name) {
  // A control with the right name but another type is passed over and the search goes on.
  for (ui::Control* c : form.Controls())
    if (c->Name() == name)
      if (auto* t = dynamic_cast<ui::TextBox*>(c)) return t->Text();
  return "";
}

ui::CommandButton* JobPerson::FindButton(ui::Form& form, const std::string& name) {
  for (ui::Control* c : form.Controls())
    if (c->Name() == name)
      if (auto* b = dynamic_cast<ui::CommandButton*>(c)) return b;
  return nullptr;
}
