#include "tendertext/window/frmTndText.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>
#include <filesystem>

#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/Repricing.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SmallIcons.h"
#include "platform/clipboard.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"
#include "foundation/modIniIO.h"
#include "foundation/modPosSort.h"
#include "foundation/modProfile.h"
#include "tendertext/core/modDatanorm.h"
#include "tendertext/core/modExport.h"
#include "tendertext/core/modGaeb.h"
#include "tendertext/core/modPriceList.h"
#include "tendertext/core/modTemplate.h"
#include "tendertext/core/modTextList.h"

std::string gTndCommandLine;

namespace {

bool IsWindowStart(const std::string& commandLine) { return vb::Left(commandLine, 4) == "-vy "; }

// The launcher's re-pricing hand-shake: this program has nothing to
// re-price, so it only answers by emptying the clipboard.
void AnswerRepricing() {
  if (ui::Clipboard().GetText() == "*") ui::Clipboard().Clear();
}

// The reason of a failed output as the message quotes it.
std::string ReasonOf(const std::exception& e) {
  if (const auto* v = dynamic_cast<const vb::Error*>(&e)) return v->Description();
  return e.what();
}

const int kSaveFlags = ui::cdlOFNOverwritePrompt | ui::cdlOFNHideReadOnly | ui::cdlOFNPathMustExist |
                       ui::cdlOFNNoReadOnlyReturn;

}  // namespace

void InstallTenderTextProgram() {
  gAppTitle = "TNDTEXT";
  SetCurrentProgram(SuiteProgram::TenderText);
}

bool TndStart(const std::string& commandLine, int& exitCode) {
  gTndCommandLine = commandLine;
  // The shared reading of the command line: "-pu" only answers the
  // hand-shake here (the tool holds no prices).
  const std::string usage =
      "usage: TNDTEXT -vy <project file>   opens the project in the tender text window\n"
      "       TNDTEXT -pu <project file>   answers the launcher's re-pricing (nothing to re-price)\n";
  return ReadStartCommand(commandLine, "TNDTEXT", [] { return 0; }, repricing::kFailed, exitCode, usage);
}

bool TndStart(const std::string& commandLine) {
  int exitCode = 0;
  return TndStart(commandLine, exitCode);
}

frmTndText::frmTndText()
    : Form("frmTndText", {.clientWidth = 6255, .clientHeight = 5655, .caption = "txtATXT",
                          .borderStyle = ui::vbFixedSingle}) {
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Check1.Click = [this] { Check1_Click(); };
  txtfilter.KeyPress = [this](int& KeyAscii) { txtfilter_KeyPress(KeyAscii); };
  Check1.SetValue(ui::vbChecked);
  Label1.SetWordWrap(true);
  lblStatus.SetWordWrap(true);
}

void frmTndText::Form_Load() {
  if (!IsWindowStart(gTndCommandLine)) {
    AnswerRepricing();
    ui::Unload(*this);
    return;
  }
  Projekt = vb::Mid(gTndCommandLine, 5);
  SetIcon(smallicons::ProgramIconBeside());
  gSortPositions = true;
  const std::string language =
      ProfileGetValue("GLOBAL", "LANGUAGE", "de", 8, os::AppPath() + "\\VTM_DIM.INI");
  SetLanguage(language, os::AppPath() + "\\TNDTEXT.LNG");
  TranslateFormMenu(hWnd());
  TranslateForm(*this);
  SetCaption(Caption() + " [" + Projekt + "]");
}

void frmTndText::Check1_Click() { gSortPositions = Check1.Value() == ui::vbChecked; }

void frmTndText::txtfilter_KeyPress(int& KeyAscii) {
  const int caret = txtfilter.SelStart();
  const int prev = caret > 0 ? vb::Asc(vb::Mid(txtfilter.Text(), caret, 1)) : 0;
  // A blank separates two entries as a comma does.
  const bool separator = KeyAscii == '-' || KeyAscii == '.' || KeyAscii == ',' || KeyAscii == ' ';
  if (separator && KeyAscii == prev) {
    ui::Beep();
    KeyAscii = 0;
    return;
  }
  const bool accepted = KeyAscii == ui::vbKeyBack || separator || (KeyAscii >= '0' && KeyAscii <= '9') ||
                        (KeyAscii >= 'A' && KeyAscii <= 'Z') || (KeyAscii >= 'a' && KeyAscii <= 'z');
  if (!accepted) {
    ui::Beep();
    KeyAscii = 0;
  }
}

namespace {

// The exports that take the currency from the project's price list take
// it only from a list the programs would price from: a damaged one is
// named before the save dialog, and nothing is written.
bool PriceListTaken(const std::string& project) {
  const std::string refusal = PriceListRefusal(project);
  if (refusal.empty()) return true;
  ui::MsgBox(refusal + "\r\n\r\nEs wird nichts geschrieben.", ui::vbExclamation, gAppTitle);
  return false;
}

// The positions the last export left out, each with its reason, on lines
// of their own below what the status line says.
void SayRefusals(ui::Label& status) {
  for (const std::string& refusal : ExportRefusals())
    status.SetCaption(status.Caption() + "\r\nNicht geschrieben: Position " + refusal);
  std::string cleaned;
  for (const std::string& number : ExportCleanings()) cleaned += (cleaned.empty() ? "" : ", ") + number;
  if (!cleaned.empty()) status.SetCaption(status.Caption() + "\r\n" + LngText("txtCleaned") + " " + cleaned);
}

// The positions whose type the templates do not know: every output gives
// them the placeholder text, and the status line names them.
// The first ten are named, the others counted: the line stays short
// enough for the status.
void SayWithoutTemplate(ui::Label& status, const std::string& project) {
  const std::vector<std::string> positions = PositionsWithoutTemplate(project);
  if (positions.empty()) return;
  std::string numbers;
  for (size_t i = 0; i < positions.size() && i < 10; ++i) numbers += (i ? ", " : "") + positions[i];
  if (positions.size() > 10)
    numbers += " " + vb::Replace(LngText("txtMoreNo"), "%s", std::to_string(positions.size() - 10));
  status.SetCaption(status.Caption() + "\r\n" + LngText("txtNoTpl") + " " + numbers);
}

}  // namespace

bool frmTndText::AskForFile(const std::string& filter, const std::string& initialName, bool folderMayBeNew) {
  CommonDialog1.SetCancelError(true);
  CommonDialog1.SetFilter(filter);
  CommonDialog1.SetFileName(initialName);
  CommonDialog1.SetDefaultExt("");
  CommonDialog1.SetFlags(folderMayBeNew ? kSaveFlags & ~ui::cdlOFNPathMustExist : kSaveFlags);
  try {
    CommonDialog1.ShowSave();
  } catch (const vb::Error& e) {
    if (e.Number() == vb::errCancel) return false;  // a cancelled dialog says nothing
    throw;
  }
  OutputPath = CommonDialog1.FileName();
  return true;
}

bool frmTndText::RunOutput(ui::CommandButton& button, const std::string& failureText,
                           const std::string& file, const std::function<void()>& output) {
  button.SetEnabled(false);
  lblStatus.SetCaption("");
  try {
    output();
    SayWritten(LngText("txtWrit"), file);
  } catch (const std::exception& e) {
    std::string prompt = failureText + "\r\n\r\n" + ReasonOf(e);
    if (!file.empty()) prompt += "\r\n" + file;
    ui::MsgBox(prompt, ui::vbInformation, "Information");
    button.SetEnabled(true);
    return false;
  }
  button.SetEnabled(true);
  return true;
}

// The DATANORM files keep their usual name; another one is written all
// the same, after a notice. Both formats have the same name, so each is
// proposed in a folder of its own beside the project ("DATANORM4",
// "DATANORM5"), made when it is chosen: the second export does not
// replace the first.
void frmTndText::Datanorm(ui::CommandButton& button, const std::string& filter, const std::string& folder,
                          void (*write)(const std::string&, const std::string&)) {
  lblStatus.SetCaption("");
  if (!TakeFilterAndPositions() || !PriceListTaken(Projekt)) return;
  const int folderEnd = std::max(vb::InStrRev(Projekt, "\\"), vb::InStrRev(Projekt, "/"));
  const std::string initial = vb::Left(Projekt, folderEnd) + folder + "/DATANORM.001";
  if (!AskForFile(filter, initial, true)) return;
  const std::string path = OutputPath;
  {
    std::error_code ignored;  // a folder that cannot be made fails the write, which says so
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  }
  const std::string name = vb::UCase(vb::Mid(path, std::max(vb::InStrRev(path, "\\"), vb::InStrRev(path, "/")) + 1));
  if (name != "DATANORM.001")
    ui::MsgBox(vb::Replace(LngText("txtFiNa"), "%s", "DATANORM.001"), ui::vbInformation, LngText("txtINFO"));
  if (!RunOutput(button, "Beim schreiben trat ein Fehler auf...", path, [&] { write(path, Projekt); })) return;
  // A position the templates give no text, article or dimension text
  // number becomes no article: the status line names it.
  std::string skipped;
  const TemplateSession session;
  for (const std::string& section : SectionsOfList(ExportSections(Projekt))) {
    if (!GetTextNo(Projekt, section).empty() && !GetArtNo(Projekt, section).empty() &&
        !GetDimTextNo(Projekt, section).empty())
      continue;
    const std::string value = ProfileGetValue(section, "Position", "", 32, Projekt);
    skipped += (skipped.empty() ? "" : ", ") + value.substr(0, value.find('^'));
  }
  if (!skipped.empty()) lblStatus.SetCaption(lblStatus.Caption() + "\r\n" + LngText("txtNoArt") + " " + skipped);
  for (const std::string& notice : DatanormNotices(Projekt)) lblStatus.SetCaption(lblStatus.Caption() + "\r\n" + notice);
  SayRefusals(lblStatus);
}

namespace {

// A position number as the list writes it: fields of letters and digits
// between single dots (at most six levels).
bool IsPositionNumber(const std::string& entry) {
  if (entry.empty()) return false;
  int fields = 1;
  char last = '.';
  for (char c : entry) {
    if (c == '.') {
      if (last == '.') return false;
      ++fields;
    } else if (!std::isalnum(static_cast<unsigned char>(c))) {
      return false;
    }
    last = c;
  }
  return last != '.' && fields <= 6;
}

}  // namespace

bool frmTndText::TakeFilterAndPositions() {
  // Blanks are commas; empty entries between separators drop out.
  std::string text = vb::Replace(vb::Trim(txtfilter.Text()), " ", ",");
  std::vector<std::string> entries;
  for (std::string rest = text; !rest.empty();) {
    const std::string entry = SplitFirst(rest, ",");
    if (!entry.empty()) entries.push_back(entry);
  }
  std::string filter;
  for (const std::string& e : entries) filter += (filter.empty() ? "" : ",") + e;
  SetPosFilter(filter, Projekt);
  // What the filter cannot mean is named, not read as a filter that lets
  // nothing (or something else) through. A number is digits between dots
  // ("01.013"); a field of letters ("xyz") is a number only where a
  // position of the project (free numbering) has it.
  std::set<std::string> numbers;
  for (const std::string& section : SectionsOfList(ProfileSectionNames(Projekt))) {
    const std::string value = ProfileGetValue(section, "Position", "", 32, Projekt);
    if (!value.empty()) numbers.insert(vb::LCase(value.substr(0, value.find('^'))));
  }
  const auto number = [&](const std::string& e) {
    return IsPositionNumber(e) && (e.find_first_not_of("0123456789.") == std::string::npos ||
                                   numbers.count(vb::LCase(e)) > 0);
  };
  std::string wrong, reversed;
  for (const std::string& e : entries) {
    const size_t dash = e.find('-');
    const std::string from = e.substr(0, dash);
    const std::string to = dash == std::string::npos ? std::string() : e.substr(dash + 1);
    const bool ok = dash == std::string::npos
                        ? number(e)
                        : to.find('-') == std::string::npos && (from.empty() || number(from)) &&
                              (to.empty() || number(to)) && !(from.empty() && to.empty());
    if (!ok) {
      wrong += (wrong.empty() ? "" : ", ") + std::string("\"") + e + "\"";
      continue;
    }
    if (!from.empty() && !to.empty() && PosSortKey(to) < PosSortKey(from))
      reversed += (reversed.empty() ? "" : ", ") + e;
  }
  if (!wrong.empty() || !reversed.empty()) {
    std::string prompt;
    if (!wrong.empty()) prompt = vb::Replace(LngTextML("txtFiltNoPosNr"), "%s", wrong);
    if (!reversed.empty())
      prompt += (prompt.empty() ? "" : "\r\n\r\n") + vb::Replace(LngTextML("txtFiltReversed"), "%s", reversed);
    ui::MsgBox(prompt, ui::vbInformation, LngText("txtINFO"));
    return false;
  }
  // Without a position every output would be headers alone: none is made.
  if (ExportSections(Projekt).empty()) {
    ui::MsgBox(LngText("txtNoPos"), ui::vbInformation, LngText("txtINFO"));
    return false;
  }
  return true;
}

void frmTndText::SayWritten(const std::string& heading, const std::string& path) {
  const int slash = std::max(vb::InStrRev(path, "/"), vb::InStrRev(path, "\\"));
  lblStatus.SetCaption(heading + "\r\n" + vb::Left(path, slash) + "\r\n" + vb::Mid(path, slash + 1));
}

// GAEB DA 1990 files of phase 84 are named .D84, GAEB 2000 files of
// phase 81 .P81: the readers tell formats and phases by it.
void frmTndText::Gaeb(ui::CommandButton& button, const std::string& extension,
                      void (*write)(const std::string&, const std::string&)) {
  lblStatus.SetCaption("");
  // GAEB DA 1990 names the list's currency; GAEB 2000 reads no list.
  const bool readsList = write == WriteGaeb90;
  if (!TakeFilterAndPositions() || (readsList && !PriceListTaken(Projekt))) return;
  const std::string initial = vb::Left(Projekt, vb::InStrRev(Projekt, ".")) + extension;
  if (!AskForFile(LngText("ftD81") + " (*." + extension + ")|*." + extension, initial)) return;
  const std::string path = OutputPath;
  if (!RunOutput(button, "Beim schreiben trat ein Fehler auf...", path, [&] { write(Projekt, path); })) return;
  SayWithoutTemplate(lblStatus, Projekt);
  // An alternative that no normal position of its program stands in front
  // of is written without a base: the status line names it.
  std::string alone;
  for (const std::string& number : AlternativesWithoutBase(Projekt)) alone += (alone.empty() ? "" : ", ") + number;
  if (!alone.empty()) lblStatus.SetCaption(lblStatus.Caption() + "\r\nAlternative ohne Grundposition: " + alone);
  if (readsList)
    for (const std::string& notice : Gaeb90Notices(Projekt)) lblStatus.SetCaption(lblStatus.Caption() + "\r\n" + notice);
  SayRefusals(lblStatus);
}

void frmTndText::Command1_Click() {
  Datanorm(Command1, "Datanorm 4 (DATANORM.001)|DATANORM.001", "DATANORM4", WriteDatanorm4);
}
void frmTndText::Command2_Click() {
  Datanorm(Command2, "Datanorm 5 (DATANORM.001)|DATANORM.001", "DATANORM5", WriteDatanorm5);
}
void frmTndText::Command3_Click() { Gaeb(Command3, std::string("D") + kGaeb90Phase, WriteGaeb90); }
void frmTndText::Command6_Click() { Gaeb(Command6, "P81", WriteGaeb2000); }

void frmTndText::Command4_Click() {
  lblStatus.SetCaption("");
  // A list without positions would be a page with the date alone.
  if (!TakeFilterAndPositions()) return;
  Command4.SetEnabled(false);
  PrintTextList(Projekt);
  // A list that became a PDF names its file; a failed one has told its
  // error, one sent to a print queue comes out of the printer.
  // The folder and the file name on lines of their own: a path has no
  // blank to wrap at.
  const std::string& pdf = LastTextListPdf();
  if (!pdf.empty()) SayWritten(LngText("txtPDFOrt"), pdf);
  if (!pdf.empty()) SayWithoutTemplate(lblStatus, Projekt);
  Command4.SetEnabled(true);
}

void frmTndText::Command5_Click() {
  lblStatus.SetCaption("");
  if (!TakeFilterAndPositions()) return;
  const int dot = vb::InStrRev(Projekt, ".");
  const std::string initial = vb::Left(Projekt, dot) + "TXT";
  if (!AskForFile(LngText("ftTXT") + " (*.TXT)|*.TXT", initial)) return;
  const std::string path = OutputPath;
  if (RunOutput(Command5, "Beim schreiben trat ein Fehler auf...", path, [&] { WriteTextList(Projekt, path); }))
    SayWithoutTemplate(lblStatus, Projekt);
}
