#include "foundation/LvxShared.h"

#include <unordered_map>

#include "foundation/PriceListHeader.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "foundation/Repricing.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/clipboard.h"
#include "platform/console.h"
#include "platform/controls.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vbformat.h"
#include "platform/vberror.h"
#include "platform/vbstring.h"

namespace lvx {

namespace {

std::string GlobalValue(const std::string& key, const std::string& def) {
  return IniGetValue("GLOBAL", key, def, 0, gPriceFile);
}

int DatePart(const std::string& text) {
  if (!vb::IsNumeric(text)) vb::Raise(vb::errTypeMismatch);
  return vb::CInt(vb::CDbl(text));
}

}  // namespace

int Main(const std::string& arguments, bool startedAsServer, const ProgramEntry& program) {
  if (startedAsServer) return 0;
  const auto reprice = [&program] {
    // A list that is no file (a project naming none names the program
    // folder) or whose head the run refuses is not read here: reading it
    // would stop at a box about the folder or an overflow of DECIMALS
    // before the run could name it.
    const std::string list = repricing::ProjectPriceFile();
    if (program.SetPriceFile && os::FileExists(list) && !CheckPriceListFile(list, nullptr))
      program.SetPriceFile(list);
    else
      gPriceFile = list;
    return program.UpdatePrices ? program.UpdatePrices() : static_cast<int>(repricing::kDone);
  };
  // The launcher waits until the marker goes: the shared reading of the
  // command line clears it also after a run that failed.
  int exitCode = 0;
  if (!ReadStartCommand(arguments, program.Name.empty() ? os::ExeName() : program.Name, reprice, repricing::kFailed,
                        exitCode))
    return exitCode;
  return program.StartProgram ? program.StartProgram() : 0;
}

double SetField(ui::TextBox& box, double value, double divisor, double lower, double upper, FieldStyle style) {
  if (value == 0) {
    box.SetText("");
    return 0;
  }
  const bool fixed = value < 0;
  double shown = vb::Div(fixed ? -value : value, divisor);
  // The limits are whole numbers where a whole number is written, so
  // holding before rounding shows what rounding first would, and a
  // magnitude beyond the limit cannot overflow the rounding.
  if (shown < lower && lower > 0) shown = lower;
  if (shown > upper && upper > 0) shown = upper;
  if (style.wholeNumber) shown = vb::CLng(shown);
  const std::string text = style.strFormat ? vb::Str(shown) : vb::Replace(vb::CStr(shown), ",", ".");
  box.SetText(text + (fixed ? "=" : ""));
  return shown;
}

void SetField(ui::TextBox& box, std::int32_t& value, std::int32_t divisor, std::int32_t lower,
              std::int32_t upper) {
  value = static_cast<std::int32_t>(SetField(box, static_cast<double>(value), divisor, lower, upper, FieldStyle{}));
}

std::string PriceModeText() {
  const std::string oldSurcharge = GlobalValue("ALTER_TZ", "");
  const std::string newSurcharge = GlobalValue("NEUER_TZ", "");
  const std::string from = GlobalValue("TZ_DATUM", "");
  double date = 0;  // unset: day zero of the date scale
  if (vb::Len(from) == 10)
    date = vb::DateSerial(DatePart(vb::Mid(from, 1, 4)), DatePart(vb::Mid(from, 6, 2)),
                          DatePart(vb::Mid(from, 9, 2)));
  std::string mode;
  if (newSurcharge.empty())
    mode = GlobalValue("MODUS", "NETTO");
  else
    mode = oldSurcharge.empty() ? "NETTOTZ1" : "NETTOTZ2";
  std::string text = IniGetValue(GetLanguage(), mode, "?Preismodus?", 0, os::AppPath() + "\\VTM_DIM.LNG");
  // "%nb" and "%db" first, before "%n" and "%d" could take their start.
  text = vb::Replace(text, "%nb", oldSurcharge);
  text = vb::Replace(text, "%db", vb::FormatDate(date - 1, "Short Date"));
  text = vb::Replace(text, "%n", newSurcharge);
  text = vb::Replace(text, "%d", vb::FormatDate(date, "Short Date"));
  return text;
}

std::int32_t NthNumber(std::int16_t n, std::string_view text) {
  // Tabs count as blanks, and a run of blanks as one; a field is read as
  // its characters other than blanks, which is how Val reads it anyway.
  // The price lists are read field by field for every position, so the
  // text is walked where it stands, without a copy.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  // No field at all: the first character alone.
  if (n < 0) return vb::CLng(vb::Val(text.substr(0, 1)));
  const size_t size = text.size();
  std::string_view last;
  size_t i = 0;
  for (int index = 0;; ++index) {
    while (i < size && blank(text[i])) ++i;
    if (i >= size) break;
    size_t j = i;
    while (j < size && !blank(text[j])) ++j;
    last = text.substr(i, j - i);
    if (index == n) return vb::CLng(vb::Val(last));
    i = j;
  }
  // Beyond the last field: that field, or nothing behind a trailing blank.
  if (size > 0 && blank(text[size - 1])) last = {};
  return vb::CLng(vb::Val(last));
}

const ListEntries& SplitListOnce(const std::string& list) {
  static std::unordered_map<std::string, ListEntries> cache;
  auto found = cache.find(list);
  if (found != cache.end()) return found->second;
  if (cache.size() > 512) cache.clear();
  ListEntries out;
  std::string entry;
  auto take = [&] {
    if (entry.empty()) return;
    out.values.push_back(vb::Val(entry));
    out.texts.push_back(entry);
    entry.clear();
  };
  for (char ch : list) {
    if (ch == ' ' || ch == '\t')
      take();
    else
      entry += ch;
  }
  take();
  return cache.emplace(list, std::move(out)).first->second;
}

std::size_t EntryAtLeast(const ListEntries& entries, double value) {
  std::size_t i = 0;
  while (i + 1 < entries.values.size() && entries.values[i] < value) ++i;
  return i;
}

}  // namespace lvx
