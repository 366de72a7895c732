/*
 * Tests a value against a wildcard condition, and a key against a list of prefixes and ranges.
 * EvalCondition calls itself on the parts around an operator that BracketDepth places outside
 * parentheses, until WildMatch can judge a single pattern. InRange works apart from these,
 * splitting at commas, then at a dash.
 */
#include "foundation/modCondition.h"

#include "platform/vbruntime.h"

namespace {

// Position (1-based) of the first `op` outside parentheses, 0 when none.
int FirstOutsideBrackets(const std::string& expression, const std::string& op) {
  for (int at = vb::InStr(expression, op); at > 0; at = vb::InStr(at + 1, expression, op)) {
    if (BracketDepth(expression, at) == 0) return at;
  }
  return 0;
}

}  // namespace

bool WildMatch(const std::string& pattern, const std::string& value) {
  bool result = !value.empty();
  const int n = vb::Len(pattern);
  for (int p = 1; p <= n; ++p) {
    const std::string c = vb::Mid(pattern, p, 1);
    // Past the end of the value Mid gives an empty string, so a literal fails there while "?"
    // passes.
    const std::string v = vb::Mid(value, p, 1);
    if (v != c && c != "*" && c != "?") return false;
    if (c == "*") break;
  }
  return result;
}

int BracketDepth(const std::string& text, int n) {
  int depth = 0;
  const std::string head = vb::Left(text, n);
  for (char c : head) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
  }
  return depth;
}

bool EvalCondition(const std::string& expression, const std::string& value) {
  for (const char* op : {"|", "&"}) {
    const int at = FirstOutsideBrackets(expression, op);
    if (at > 0) {
      const std::string left = vb::Left(expression, at - 1);
      const std::string right = vb::Mid(expression, at + 1);
      if (*op == '|') return EvalCondition(left, value) || EvalCondition(right, value);
      return EvalCondition(left, value) && EvalCondition(right, value);
    }
  }
  const bool enclosed = vb::Left(expression, 1) == "(" && vb::Right(expression, 1) == ")";
  if (!enclosed) {
    // No operator outside parentheses is left here, so in "!Q*&1*" the negation covers "Q*" alone.
    if (vb::Left(expression, 1) == "!") return !EvalCondition(vb::Mid(expression, 2), value);
    return WildMatch(expression, value);
  }
  return EvalCondition(vb::Mid(expression, 2, vb::Len(expression) - 2), value);
}

bool InRange(const std::string& key, const std::string& filter) {
  const int comma = vb::InStr(filter, ",");
  if (comma > 0) {
    if (InRange(key, vb::Left(filter, comma - 1))) return true;
    return InRange(key, vb::Mid(filter, comma + 1));
  }
  const int dash = vb::InStr(filter, "-");
  // An empty item compares two empty strings and so accepts any key.
  if (dash == 0) return vb::Left(key, vb::Len(filter)) == filter;
  const std::string low = vb::Left(filter, dash - 1);
  const std::string high = vb::Mid(filter, dash + 1);
  if (vb::StrComp(vb::Left(key, vb::Len(low)), low) < 0) return false;
  // Cutting the key to the bound's length keeps longer keys in: "010031" passes "01-01" because
  // "01" equals "01".
  return vb::StrComp(vb::Left(key, vb::Len(high)), high) <= 0;
}
