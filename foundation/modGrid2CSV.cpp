#include "foundation/modGrid2CSV.h"

#include <cctype>
#include <cmath>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modIniIO.h"
#include "platform/codec.h"
#include "platform/fileio.h"
#include "platform/frontend.h"
#include "platform/grid.h"
#include "platform/vbruntime.h"

namespace {

// A whole number read from the start of a piece (0 when it has none);
// nullopt when it is no whole number a grid column could have.
std::optional<int> ColumnNumber(const std::string& piece) {
  double v = 0;
  try {
    v = vb::Val(piece);
  } catch (const vb::Error&) {
    return std::nullopt;
  }
  if (v < 0 || v > 32767) return std::nullopt;
  return vb::CInt(v);
}

// A text field: in double quotes, with every double quote inside doubled,
// so that a spreadsheet reads the field whole.
std::string Quoted(const std::string& text) { return "\"" + vb::Replace(text, "\"", "\"\"") + "\""; }

// The part of an order code before its first "-" (the whole code without one).
std::string OrderCodeStem(const std::string& code) {
  const size_t dash = code.find('-');
  return dash == std::string::npos ? code : code.substr(0, dash);
}

class CsvWriter {
 public:
  CsvWriter(const ui::FlexGrid& grid, std::vector<int> columns, bool ownRowsOnly, bool withHeader,
            bool fullOrderCode)
      : grid_(grid),
        layout_(ProgramLayout()),
        columns_(std::move(columns)),
        ownRowsOnly_(ownRowsOnly),
        withHeader_(withHeader),
        fullOrderCode_(fullOrderCode) {}

  // The whole file as it goes to disk.
  std::string Build() {
    numeric_.clear();
    for (int c : columns_) numeric_.push_back(IsNumericColumn(c));
    std::string out;
    if (withHeader_) out += HeaderLine() + "\r\n";
    for (int r = grid_.FixedRows(); r < grid_.Rows(); ++r) {
      const bool own = IsOwnRow(r);
      if (ownRowsOnly_ && !own) continue;
      out += RowLine(r, own) + "\r\n";
    }
    return codec::Utf8ToCp1252(out);
  }

 private:
  std::string Cell(int r, int c) const { return grid_.TextMatrix(r, c); }

  // A bound such as "<20.0" or "<7.6" belongs to a column of numbers (it
  // goes as text, the column's numbers stay numbers), in every program
  // whose grid shows such bounds.
  static bool CountsAsNumber(const std::string& text) { return vb::IsNumeric(vb::Replace(text, "<", "")); }

  // Numeric unless a data cell of it (in any row, exported or not) holds
  // a text that is no number. The position number is always text.
  bool IsNumericColumn(int c) const {
    if (c == 0) return false;
    for (int r = grid_.FixedRows(); r < grid_.Rows(); ++r) {
      const std::string& t = Cell(r, c);
      if (!t.empty() && !CountsAsNumber(t)) return false;
    }
    return true;
  }

  bool IsOwnRow(int r) const {
    const int sc = layout_.sectionColumn;
    if (sc < 0 || sc >= grid_.Cols()) return false;
    const std::string& prefix = layout_.sectionPrefix;
    return !prefix.empty() && Cell(r, sc).compare(0, prefix.size(), prefix) == 0;
  }

  std::string HeaderLine() const {
    const int captionRow = grid_.FixedRows() - 1;
    std::string line;
    for (size_t i = 0; i < columns_.size(); ++i) {
      if (i > 0) line += ";";
      line += Quoted(captionRow >= 0 ? Cell(captionRow, columns_[i]) : std::string());
    }
    for (const auto& band : layout_.csvBandKeys)
      for (int i = 0; i <= 7; ++i) line += ";" + Quoted(band.captionPrefix + std::to_string(BandFrequency(i)));
    return line;
  }

  // Mid frequency of octave band i (63 Hz ... 8 kHz) as a whole number.
  static int BandFrequency(int i) { return vb::CLng(8000.0 / std::pow(2.0, 7 - i) + 0.1); }

  std::string RowLine(int r, bool own) const {
    std::string line;
    for (size_t i = 0; i < columns_.size(); ++i) {
      if (i > 0) line += ";";
      line += Field(r, columns_[i], numeric_[i]);
    }
    if (own) {
      const std::string section = SectionOf(r);
      for (const auto& band : layout_.csvBandKeys) {
        std::string parts = IniGetValue(section, band.key, "", 128, gProjectFile);
        for (int i = 0; i <= 7; ++i) line += ";" + BandField(SplitFirst(parts, " "));
      }
    }
    return line;
  }

  std::string SectionOf(int r) const {
    const int sc = layout_.sectionColumn;
    return sc >= 0 && sc < grid_.Cols() ? Cell(r, sc) : std::string();
  }

  std::string Field(int r, int c, bool numeric) const {
    const std::string text = Cell(r, c);
    if (numeric) {
      // The displayed price carries thousands marks and a decimal comma;
      // the unit stands in the caption, not in the field, so that a
      // spreadsheet reads the amount as a number.
      if (c == layout_.unitPriceColumn || c == layout_.totalPriceColumn) return vb::Replace(text, ".", "");
      return NumberField(text);
    }
    if (c == layout_.orderCodeColumn) {
      const std::string code = IniGetValue(SectionOf(r), "BEST", "", 128, gProjectFile);
      return Quoted(fullOrderCode_ ? code : OrderCodeStem(code));
    }
    return Quoted(text);
  }

  // A number as a German spreadsheet reads it: decimal comma, no grouping,
  // as many decimals as the value shows (a count stays a whole number). A
  // bound such as "<20" is no number: it goes as text, so the spreadsheet
  // neither drops it nor reads it as a formula.
  static std::string NumberField(const std::string& text) {
    const std::string t = vb::Trim(text);
    if (t.empty()) return t;
    // Values in the project file keep the point, the screen shows the
    // comma; with a comma present any point is a thousands mark.
    const std::string comma = t.find(',') != std::string::npos ? vb::Replace(t, ".", "") : vb::Replace(t, ".", ",");
    if (comma[0] == '<') return Quoted(comma);
    const size_t mark = comma.find(',');
    size_t decimals = 0;
    if (mark != std::string::npos)
      while (mark + 1 + decimals < comma.size() && std::isdigit(static_cast<unsigned char>(comma[mark + 1 + decimals])))
        ++decimals;
    double v = 0;
    try {
      v = vb::Val(vb::Replace(comma, ",", "."));
    } catch (const vb::Error&) {
      return Quoted(comma);
    }
    std::string s = vb::Format(v, decimals == 0 ? std::string("0") : "0." + std::string(decimals, '0'));
    const std::string& decimal = vb::UserFormat().decimal;
    if (decimal != ",") s = vb::Replace(s, decimal, ",");
    return s;
  }

  // One octave-band value of the position section: stored with the point,
  // written like the numbers of the grid.
  static std::string BandField(const std::string& stored) {
    if (stored.empty()) return stored;
    const std::string t = stored[0] == '<' ? stored.substr(1) : stored;
    bool digit = false, mark = false, plain = !t.empty();
    for (size_t i = 0; i < t.size() && plain; ++i) {
      const char ch = t[i];
      if (std::isdigit(static_cast<unsigned char>(ch)))
        digit = true;
      else if ((ch == '.' || ch == ',') && !mark)
        mark = true;
      else if (!(ch == '-' && i == 0))
        plain = false;
    }
    if (!plain || !digit) return Quoted(stored);
    return NumberField(stored);
  }

  const ui::FlexGrid& grid_;
  const PositionListLayout& layout_;
  std::vector<int> columns_;
  std::vector<bool> numeric_;
  bool ownRowsOnly_, withHeader_, fullOrderCode_;
};

}  // namespace

std::vector<int> VisibleGridColumns(const ui::FlexGrid& grid) {
  std::vector<int> columns;
  for (int c = 0; c < grid.Cols(); ++c)
    if (grid.ColWidth(c) > 0) columns.push_back(c);
  return columns;
}

bool Grid2CSV(const ui::FlexGrid& grid, const std::string& fileName, const std::string& columnList,
              bool ownRowsOnly, bool withHeader, bool fullOrderCode) {
  std::vector<int> columns;
  std::string rest = columnList;
  while (!rest.empty()) {
    // A column the grid does not have (a stale list) is left out.
    const std::optional<int> c = ColumnNumber(SplitFirst(rest, ","));
    if (c && *c < grid.Cols()) columns.push_back(*c);
  }
  if (columns.empty()) columns = VisibleGridColumns(grid);
  if (columns.empty()) return false;

  CsvWriter writer(grid, std::move(columns), ownRowsOnly, withHeader, fullOrderCode);
  while (true) {
    try {
      // The file is written whole and replaces the old one only when it is
      // complete, so a failure never leaves half a file behind.
      fsys::ReplaceFile(fileName, writer.Build());
      return true;
    } catch (const vb::Error& e) {
      const int answer = ui::MsgBox(std::to_string(e.Number()) + ": " + e.Description(),
                                    ui::vbRetryCancel | ui::vbExclamation | ui::vbDefaultButton2,
                                    LngText("lblERR"));
      if (answer != ui::vbRetry) return false;
    }
  }
}
