#include "foundation/modPosNr.h"

#include <algorithm>
#include <cmath>

#include <string_view>
#include <vector>

#include "foundation/DIVERS.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/fileio.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/grid.h"
#include "platform/os.h"
#include "platform/vbruntime.h"

namespace {

constexpr std::int32_t kGreyRow = 0x808080;      // rows of other programs
constexpr std::int32_t kHasTextColour = 0xFF0000;  // blue: the position has a free text
constexpr std::string_view kNumberChanged = kPosNrChangedKey;
// The form TakePosNr's last refusal of a number asked for.
std::string gRefusedForm;

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t p = text.find(separator, start);
    parts.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) return parts;
    start = p + 1;
  }
}

std::string JoinWith(const std::vector<std::string>& parts, char separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.push_back(separator);
    out += parts[i];
  }
  return out;
}

// The number written at the start of a field, as its digits ("" for 0).
std::string LeadingDigits(const std::string& field) {
  size_t n = 0;
  while (n < field.size() && field[n] >= '0' && field[n] <= '9') ++n;
  return field.substr(0, n);
}

bool IsZero(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

// Sum of two runs of decimal digits (either may be empty), without leading
// zeros ("" for 0). Fields may be longer than any machine integer.
std::string AddDigits(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  for (size_t i = 0; i < a.size() || i < b.size() || carry; ++i) {
    int d = carry;
    if (i < a.size()) d += a[a.size() - 1 - i] - '0';
    if (i < b.size()) d += b[b.size() - 1 - i] - '0';
    sum.insert(sum.begin(), static_cast<char>('0' + d % 10));
    carry = d / 10;
  }
  const size_t first = sum.find_first_not_of('0');
  return first == std::string::npos ? std::string() : sum.substr(first);
}

std::string ProjectValue(const std::string& section, const std::string& key, const std::string& def) {
  return IniGetValue(section, key, def, 128, gProjectFile);
}

bool StructuredNumbering() { return ProjectValue("ABOUT", "SortTyp", "GAEB") == "GAEB"; }

// Brings the cached project file up to the state on disk when another
// program wrote it since it was read, keeping this program's own
// unwritten changes (a flush takes the other program's contents and
// replays them). Without this the check of the proposal would look at the
// project as it was before the other program stored its position.
void RefreshFromDisk() {
  IniEngine& engine = TheIniEngine();
  const std::int32_t slot = engine.IniSlot(gProjectFile);
  const IniCacheSlot& entry = engine.IniCache[static_cast<size_t>(slot)];
  if (fsys::Current().Stat(gProjectFile) == entry.DiskId) return;
  if (entry.Dirty)
    engine.gIniFlush(gProjectFile);
  else
    engine.IniReload(gProjectFile);
}

bool OwnVersion(const std::string& version, PositionListLayout::OwnVersion test) {
  switch (test) {
    case PositionListLayout::OwnVersion::UpToV11:
      return vb::StrComp(version, "V1.1") <= 0;
    case PositionListLayout::OwnVersion::ExactlyV10:
      break;
  }
  return version == "V1.0";
}

// The project's last number as this program last read or wrote it: a
// different one on file means that another program stored since.
std::string gProposalBase;

bool NumberInList(const std::string& number) {
  const ui::FlexGrid& grid = Windows().PositionGrid();
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
    if (grid.TextMatrix(r, 0) == number) return true;
  return false;
}

// NextPosNr after LastPosNr, passing over the numbers the list holds (a
// position stored below another program's proposal leaves the project's
// last number where it was); LastPosNr becomes the number it follows.
void PassTakenNumbers() {
  NextPosNr = IncPosNr();
  for (int guard = 0; guard < 1000 && !PosNrFormOf(NextPosNr).empty() && NumberInList(NextPosNr); ++guard) {
    LastPosNr = NextPosNr;
    NextPosNr = IncPosNr();
  }
}

void ProposeFromProject(ProgramWindows& w) {
  LastPosNr = ProjectValue("ABOUT", "LASTPOS", "");
  gProposalBase = LastPosNr;
  PassTakenNumbers();
  w.PositionField().SetText(NextPosNr);
}

// Step 7 of the list load: the proposal for the next position, as each
// program refreshes it.
void RefreshProposal(ProgramWindows& w) {
  switch (CurrentProgram()) {
    case SuiteProgram::AirOutlet:
      // Only the first load of a project proposes; later loads leave the
      // numbering to the store window.
      if (!LastPosNr.empty()) return;
      if (w.PositionField().Text() == NextPosNr || w.StorePositionBox().Text().empty())
        ProposeFromProject(w);
      else
        LastPosNr = w.StorePositionBox().Text();
      return;
    default:
      // The proposal stays the program's own while its field shows one: a
      // list load after another program's store (the poll, the reload of
      // TakePosNr) must not turn the number about to be stored into a
      // stale one, which the store would then refuse although nobody took
      // it. The store window follows the project before it proposes.
      if (w.PositionField().Text().empty()) {
        ProposeFromProject(w);
      } else {
        const bool proposalShown = w.PositionField().Text() == NextPosNr;
        NextPosNr = IncPosNr();
        // A proposal shown that a position holds now (another program
        // stored under it) moves on; TakePosNr then refuses the number.
        std::string proposal = NextPosNr;
        if (proposalShown && NumberInList(proposal) && FollowProjectProposal(proposal))
          w.PositionField().SetText(proposal);
      }
      return;
  }
}

// Sets the colours of a cell of the current row without moving the current
// cell: a list whose selection handler selects whole rows would put every
// colour into column 0.
void SetCellColours(ui::FlexGrid& g, int col, std::int32_t back, std::int32_t fore) {
  if (back) g.SetCellBackColorAt(g.Row(), col, back);
  if (fore) g.SetCellForeColorAt(g.Row(), col, fore);
}

}  // namespace

std::int16_t CheckPosNr(const std::string& number) {
  const int n = vb::Len(vb::Trim(number));
  const int lastDot = vb::InStrRev(number, ".");
  const std::string group = lastDot > 0 ? vb::Left(number, lastDot - 1) : std::string();

  if (!StructuredNumbering() || n == 0) return n == 0 ? -1 : 0;
  if (vb::Right(number, 1) == ".") return 1;

  const ui::FlexGrid& grid = Windows().PositionGrid();
  std::int16_t result = 0;
  for (int r = grid.FixedRows(); r < grid.Rows() && result == 0; ++r) {
    const std::string& t = grid.TextMatrix(r, 0);
    if (vb::Mid(t, n + 1, 1) == "." && vb::Left(t, n) == number) result = 1;
    if (t == group) result = -1;
  }
  return result;
}

std::string PosNrFormOf(const std::string& number) {
  std::string form = number;
  bool digitBefore = false;
  for (char& c : form) {
    if (c >= '0' && c <= '9') {
      c = '0';
      digitBefore = true;
    } else if (c == '.' && digitBefore) {
      digitBefore = false;
    } else {
      return "";
    }
  }
  return digitBefore ? form : "";
}

std::string PosNrExpectedForm(const std::string& number) {
  if (!StructuredNumbering()) return "";
  const std::string form = PosNrFormOf(number);
  // The project's last number names the form; a project whose last number
  // was damaged still has the forms of its positions.
  std::string expected = PosNrFormOf(ProjectValue("ABOUT", "LASTPOS", ""));
  if (!form.empty() && form == expected) return "";
  const ui::FlexGrid& grid = Windows().PositionGrid();
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
    const std::string other = PosNrFormOf(grid.TextMatrix(r, 0));
    if (other.empty()) continue;
    if (!form.empty() && form == other) return "";
    if (expected.empty()) expected = other;
  }
  if (!expected.empty()) return expected;
  // Nothing numbered yet: digit fields, as many as the increment lines up
  // with at least.
  const std::string increment = PosNrFormOf(ProjectValue("ABOUT", "INCPOS", ""));
  const auto fields = [](const std::string& f) { return std::count(f.begin(), f.end(), '.') + 1; };
  if (!form.empty() && (increment.empty() || fields(form) >= fields(increment))) return "";
  if (increment.empty() || fields(increment) == 1) return "0";
  std::string shown;
  for (long i = 0; i < fields(increment); ++i) shown += i ? ".0" : "0";
  return shown;
}

std::string PosNrFormMessage(const std::string& form) { return vb::Replace(LngTextML(kPosNrFormKey), "%s", form); }

void ShowStoreRefusal(const std::string& refusal) {
  if (refusal != kPosNrFormKey) return ShowInfo(refusal);
  ui::MsgBox(PosNrFormMessage(gRefusedForm), ui::vbInformation | ui::vbOKOnly, LngText("lblInfo"));
}

bool FollowProjectProposal(std::string& number) {
  const bool empty = vb::Trim(number).empty();
  if (!empty && number != NextPosNr) return false;  // the user's own number
  const std::string projectLast = ProjectValue("ABOUT", "LASTPOS", "");
  const bool projectNumbered = !PosNrFormOf(projectLast).empty();
  std::string from;  // the number the new proposal follows
  if (empty) {
    if (!projectNumbered) return false;
    from = projectLast;
  } else if (projectNumbered && projectLast != gProposalBase && vb::StrComp(projectLast, number) >= 0) {
    from = projectLast;  // another program stored on it or past it
  } else if (NumberInList(number)) {
    from = number;  // stored without moving the project's last number
  } else {
    return false;
  }
  const std::string keptLast = LastPosNr, keptNext = NextPosNr;
  LastPosNr = from;
  PassTakenNumbers();
  const std::string next = NextPosNr;
  if (PosNrFormOf(next).empty() || next == number || NumberInList(next)) {
    LastPosNr = keptLast;
    NextPosNr = keptNext;
    return false;
  }
  // LastPosNr is the number the proposal follows, so that TakePosNr (and
  // the list loads before it) find the proposal where it is.
  if (projectNumbered) gProposalBase = projectLast;
  number = next;
  return true;
}

std::string IncPosNr() {
  std::vector<std::string> fields = SplitAt(LastPosNr, '.');
  const std::vector<std::string> increment = SplitAt(PosNrIncrement, '.');
  if (increment.size() > fields.size())
    fields.insert(fields.begin(), increment.size() - fields.size(), std::string());
  const size_t offset = fields.size() - increment.size();

  // From the last field to the first; a sum that does not fit its field
  // carries into the field before it. The first field has nothing before
  // it and grows instead, so the next number is always a new one.
  std::string carry;
  for (size_t k = fields.size(); k-- > 0;) {
    const std::string step = k >= offset ? LeadingDigits(increment[k - offset]) : std::string();
    if (IsZero(step) && IsZero(carry)) continue;
    std::string& field = fields[k];
    const size_t width = static_cast<size_t>(vb::Len(field));
    if (width == 0) {  // an empty field stays empty
      carry.clear();
      continue;
    }
    std::string sum = AddDigits(AddDigits(LeadingDigits(field), step), carry);
    if (sum.size() < width) sum.insert(0, width - sum.size(), '0');
    if (sum.size() > width && k > 0) {
      carry = sum.substr(0, sum.size() - width);
      field = sum.substr(sum.size() - width);
    } else {
      carry.clear();
      field = sum;
    }
  }
  return JoinWith(fields, '.');
}

bool TakePosNr(std::string* refusal) {
  ProgramWindows& w = Windows();
  const std::string t = w.StorePositionBox().Text();
  // A number of another form would become the project's last number and
  // break the numbering of every program.
  if (const std::string form = PosNrExpectedForm(t); !form.empty() && !t.empty()) {
    gRefusedForm = form;
    if (refusal)
      *refusal = kPosNrFormKey;
    else
      ShowStoreRefusal(kPosNrFormKey);
    return false;
  }
  const bool silencer = CurrentProgram() == SuiteProgram::Silencer;
  const bool proposed = silencer ? !LastPosNr.empty() : !NextPosNr.empty();

  if (proposed && vb::StrComp(t, NextPosNr) < 0) {
    // A number below the proposal fills a gap; the project's numbering
    // goes on from where it was.
    gProposalBase = ProjectValue("ABOUT", "LASTPOS", "");
    LastPosNr = t;
    NextPosNr = IncPosNr();
    w.PositionField().SetText(NextPosNr);
    return true;
  }
  if (t == NextPosNr) {
    if (silencer)
      IniReload(gProjectFile);
    else
      RefreshFromDisk();
    LoadPositionList();
    // Refused only when the proposal is gone: the numbering moved (the
    // list load proposed anew), or another program stored a position
    // under the number meanwhile. A number nobody took is stored, however
    // far another program moved the project's last number.
    if (NextPosNr != t || NumberInList(t)) {
      std::string next = t;
      if (NextPosNr == t && FollowProjectProposal(next)) w.PositionField().SetText(NextPosNr);
      if (silencer) w.StorePositionBox().SetText(NextPosNr);
      if (refusal)
        *refusal = kNumberChanged;
      else
        ShowInfo(std::string(kNumberChanged));
      return false;
    }
  }
  IniPutValue("ABOUT", "LastPos", t, gProjectFile);
  gProposalBase = t;
  LastPosNr = t;
  NextPosNr = IncPosNr();
  w.PositionField().SetText(NextPosNr);
  return true;
}

void ShowProjectAndLoadPositions(ui::Form& window, const ui::FlexGrid& positions) {
  if (positions.Rows() != positions.FixedRows() || gProjectFile.empty()) return;
  gAppTitle = "[" + gProjectFile + "] - " + window.Caption();
  window.SetCaption(window.Caption() + " - [" + gProjectFile + "]");
  LoadPositionList();
}

namespace {

// The leading number of a stored text as the list reads it (Val); false
// for one beyond the range of a number, which the list shows as text.
bool ListNumber(const std::string& text, double& value) {
  try {
    value = vb::Val(text);
  } catch (const vb::Error&) {
    return false;
  }
  return std::isfinite(value);
}

// A price cell read back in the user's number format (CDbl); false when it
// cannot be.
bool ListCellNumber(const std::string& text, double& value) {
  try {
    value = vb::CDbl(text);
  } catch (const vb::Error&) {
    return false;
  }
  return std::isfinite(value);
}

}  // namespace

void LoadPositionList() {
  ProgramWindows& w = Windows();
  const PositionListLayout& layout = ProgramLayout();
  ui::FlexGrid& g = w.PositionGrid();

  const std::string names = IniGetSectionNames(gProjectFile);
  try {
    gProjectFileTime = os::FileDateTime(gProjectFile);
  } catch (const vb::Error&) {
    gProjectFileTime = 0;  // no file: nothing for the timer to watch
  }

  const int oldRow = g.Row();
  const int oldTop = g.TopRow();
  // The highlight stays on its position when others were stored before it.
  const std::string oldSection =
      oldRow >= g.FixedRows() && oldRow < g.Rows() ? g.TextMatrix(oldRow, layout.sectionColumn) : std::string();
  const bool oldRedraw = g.Redraw();
  g.SetRedraw(false);
  g.SetRows(g.FixedRows());

  for (const std::string& name : SplitAt(names, '\n')) {
    const std::string section = name.size() && name.back() == '\r' ? name.substr(0, name.size() - 1) : name;
    if (section.empty()) continue;
    const std::string best = ProjectValue(section, "BEST", "");
    if (best.empty()) continue;  // not a position
    const std::string position = ProjectValue(section, "Position", "");

    g.SetRows(g.Rows() + 1);
    const int r = g.Rows() - 1;
    g.SetRow(r);

    const size_t caret = position.find('^');
    const bool hasKind = caret != std::string::npos && caret + 1 < position.size();
    const std::string kind = hasKind ? position.substr(caret + 1) : std::string(1, 'N');
    g.SetTextMatrix(r, 0, position.substr(0, caret));
    g.SetTextMatrix(r, 1, kind);
    g.SetTextMatrix(r, layout.sectionColumn, section);
    g.SetTextMatrix(r, 2, ProjectValue(section, "Anzahl", ""));
    g.SetTextMatrix(r, 3, best.substr(0, best.find('-')));

    // A damaged number (beyond the range of a number, "1e400") shows as it
    // is stored: the list shows what it can and the project opens.
    // A position stored without a price (none in the list, or none the
    // window could read) shows none, not 0,00.
    const std::string storedTotal = ProjectValue(section, "Preis", "");
    double totalValue = 0;
    const bool totalRead = !vb::Trim(storedTotal).empty() && ListNumber(storedTotal, totalValue);
    g.SetTextMatrix(r, layout.totalPriceColumn,
                    totalRead ? vb::Format(totalValue, gPriceFormat) : storedTotal);
    double quantity = 0;
    if (totalRead && ListNumber(g.TextMatrix(r, 2), quantity) && quantity > 0) {
      double total = 0;
      if (ListCellNumber(g.TextMatrix(r, layout.totalPriceColumn), total))
        g.SetTextMatrix(r, layout.unitPriceColumn, vb::Format(total / quantity, gPriceFormat));
    }
    g.SetTextMatrix(r, layout.sortColumn, ProjectValue(section, "SORT", ""));

    if (section.compare(0, layout.sectionPrefix.size(), layout.sectionPrefix) == 0) {
      if (OwnVersion(ProjectValue(section, "Version", ""), layout.ownVersion)) {
        for (size_t i = 0; i < layout.valueKeys.size(); ++i) {
          const std::string stored = ProjectValue(section, layout.valueKeys[i], "");
          g.SetTextMatrix(r, layout.firstValueColumn + static_cast<int>(i),
                          layout.valuesInUserFormat ? ShownCell(stored) : stored);
        }
      }
    } else {
      for (int c = 0; c < g.Cols(); ++c) SetCellColours(g, c, kGreyRow, 0);
      if (layout.otherProgramsOrderCodeColumn >= 0)
        g.SetTextMatrix(r, layout.otherProgramsOrderCodeColumn, best);
    }

    if (!IniGetSection(section + "T1", gProjectFile).empty()) {
      SetCellColours(g, 0, 0, kHasTextColour);
      SetCellColours(g, 1, 0, kHasTextColour);
    }
    if (vb::InStr("NAaE", kind) > 2) g.SetTextMatrix(r, layout.totalPriceColumn, "");

    // Width store: row 1 keeps the widest text of each column.
    for (int c = 0; c < g.Cols(); ++c) WidenColumnWidth(g, c, w.TextWidth(g.TextMatrix(r, c)));
  }

  g.SetRow(g.Rows() - 1);
  if (StructuredNumbering()) {
    g.SetCol(0);
    g.SetSort(ui::flexSortCustom);
  } else {
    g.SetCol(layout.sortColumn);
    g.SetSort(ui::flexSortNumericAscending);
  }

  int row = oldRow;
  if (!oldSection.empty())
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
      if (g.TextMatrix(r, layout.sectionColumn) == oldSection) {
        row = r;
        break;
      }
  if (row < g.Rows()) g.SetRow(row);
  g.SetRedraw(oldRedraw);
  FitGridColumns(g);
  if (oldTop < g.Rows()) g.SetTopRow(oldTop);
  w.PositionGridSelChange();

  PosNrIncrement = ProjectValue("ABOUT", "INCPOS", "");
  RefreshProposal(w);
}

namespace {

std::string NextNumberField(std::string& number) {
  const size_t dot = number.find('.');
  std::string field = number.substr(0, dot);
  number = dot == std::string::npos ? std::string() : number.substr(dot + 1);
  return field;
}

void PadNumberField(std::string& field, int length) {
  const int missing = length - vb::Len(field);
  if (missing <= 0) return;
  if (vb::Val(field) > 0)
    field = vb::Space(missing) + field;
  else
    field += vb::Space(missing);
}

int KindRank(const std::string& kind) {
  if (kind.empty()) return 1;
  return vb::InStr("NAaE", kind);
}

}  // namespace

int GaebPositionCompare(const ui::FlexGrid& grid, int row1, int row2, int sectionColumn) {
  std::string a = grid.TextMatrix(row1, 0);
  std::string b = grid.TextMatrix(row2, 0);
  for (;;) {
    if (a.empty()) {
      if (!b.empty()) return -1;
      const int rank1 = KindRank(grid.TextMatrix(row1, 1));
      const int rank2 = KindRank(grid.TextMatrix(row2, 1));
      if (rank1 != rank2) return rank1 < rank2 ? -1 : 1;
      return grid.TextMatrix(row1, sectionColumn) < grid.TextMatrix(row2, sectionColumn) ? -1 : 1;
    }
    std::string fa = NextNumberField(a);
    std::string fb = NextNumberField(b);
    const int length = std::max(vb::Len(fa), vb::Len(fb));
    PadNumberField(fa, length);
    PadNumberField(fb, length);
    const int c = vb::StrComp(fa, fb);
    if (c != 0) return c < 0 ? -1 : 1;
  }
}

namespace {
bool reloadingChangedProject = false;
}  // namespace

bool ReloadingChangedProject() { return reloadingChangedProject; }

void ReloadChangedProject() {
  struct Flag {
    Flag() { reloadingChangedProject = true; }
    ~Flag() { reloadingChangedProject = false; }
  } flag;
  LoadPositionList();
}

void PollProjectFile() {
  double now = 0;
  try {
    now = os::FileDateTime(gProjectFile);
  } catch (const vb::Error&) {
    return;  // removed or unreachable for now: the next look tries again
  }
  if (gProjectFileTime == 0 || gProjectFileTime == now) return;
  gProjectFileTime = 0;
  try {
    IniReload(gProjectFile);
    ReloadChangedProject();
  } catch (const vb::Error&) {
    // Another program may be in the middle of its write; the list is read
    // again at the next look.
    gProjectFileTime = 0;
  }
  // A list that remembered no time keeps the poll comparing.
  gProjectFileTime = gProjectFileTime == 0 ? 1 : now;
}

void PositionNumberKeyPress(int& KeyAscii) {
  if (KeyAscii == ',') {
    KeyAscii = '.';
  } else if (KeyAscii == '^') {
    KeyAscii = 0;
    ui::Beep();
  }
}
