#include "airoutlet/window/ListFunctions.h"

#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"

bool IsListItemSelected(const std::string& text, const ui::ListBox& list) {
  bool result = false;
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == text) result = result || list.Selected(i);
  return result;
}

std::string FmtStrDec2(const std::string& text) { return vb::Format(vb::Val(text), "#0.00"); }

std::string ShownDecimal(const std::string& pointText) {
  return vb::Replace(pointText, ".", vb::UserFormat().decimal);
}

double CellNumber(const std::string& cell) {
  const std::string& mark = vb::UserFormat().decimal;
  return vb::Val(mark == "." ? cell : vb::Replace(cell, mark, "."));
}

std::string StoredCell(const std::string& cell) {
  const std::string& mark = vb::UserFormat().decimal;
  if (mark == "." || vb::InStr(cell, mark) == 0) return cell;
  // Only a number with its marks: digits, one decimal mark, "<", ">", "-".
  int marks = 0;
  for (char c : cell) {
    if (std::string(1, c) == mark) {
      ++marks;
    } else if (!((c >= '0' && c <= '9') || c == '<' || c == '>' || c == '-')) {
      return cell;
    }
  }
  return marks == 1 ? vb::Replace(cell, mark, ".") : cell;
}
