/*
 * Implements the classic string functions on UTF-8 text, with lengths and 1-based positions
 * counted in characters. The cutting functions turn a position into a byte offset and slice the
 * original bytes, so malformed sequences pass through them unchanged. Searches work on bytes where
 * byte and character matches agree; otherwise they decode to UTF-32, fold case for vbTextCompare
 * and map matches back through CharOffsets. Both routes must give the same answers, so a change to
 * one needs the same change in the other. Invalid arguments end in Raise, and the code after it
 * relies on Raise not returning.
 */
#include "platform/vbstring.h"

#include <algorithm>

#include "platform/codec.h"
#include "platform/vberror.h"

namespace vb {

namespace {

constexpr int errInvalidPattern = 93;

// Whether a text is ASCII alone: then each character is one byte, and the
// functions below count and cut bytes.
bool Ascii(std::string_view s) {
  // The unsigned type matters: where plain char is signed, bytes from 0x80 up would be negative
  // and pass the test as ASCII.
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// What one pass over the bytes of a text tells a binary search: whether it
// is ASCII alone, and whether a byte of it could lead an overlong sequence
// (C0, C1, E0 80.., F0 80..), the only bytes that read as an ASCII
// character from other bytes. Without one, the characters of the text
// match an ASCII `find` exactly where its bytes do, so a search in a long
// text with umlauts needs no decoding of it.
struct Bytes {
  bool ascii = true;
  bool overlongLead = false;
};

Bytes BytesOf(std::string_view s) {
  Bytes b;
  for (unsigned char c : s) {
    if (c < 0x80) continue;
    b.ascii = false;
    // E0 and F0 also lead valid sequences. Flagging them without a look at the next byte costs
    // such a text the byte path but never gives a wrong match.
    if (c == 0xC0 || c == 0xC1 || c == 0xE0 || c == 0xF0) {
      b.overlongLead = true;
      // Both flags have their final value here, so the rest of the text needs no look.
      break;
    }
  }
  return b;
}

bool BytesMatchAsCharacters(const Bytes& s, std::string_view find) { return !s.overlongLead && Ascii(find); }

// Byte offset of the character with 0-based index `chars`, or the size of
// the text when it has fewer characters.
size_t ByteOffset(std::string_view s, int chars) {
  // Up to the wanted character, a text of ASCII alone has one byte per
  // character, whatever follows: only that part needs looking at.
  const size_t wanted = std::min(s.size(), static_cast<size_t>(std::max(chars, 0)));
  if (Ascii(s.substr(0, wanted))) return wanted;
  size_t pos = 0;
  // Stopping at the end keeps the result within the text, so callers can hand it to substr, which
  // throws for an offset beyond the size.
  for (int i = 0; i < chars && pos < s.size(); ++i) codec::NextCodePoint(s, pos);
  return pos;
}

// Gives one element per NextCodePoint step, the same steps CharOffsets takes, so an index into
// this result is also an index into the offsets.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (pos < s.size()) out.push_back(codec::NextCodePoint(s, pos));
  return out;
}

// The byte offset of each character, plus the size at the end, so that a
// match found on decoded characters is cut from the original bytes.
std::vector<size_t> CharOffsets(std::string_view s) {
  std::vector<size_t> offsets;
  offsets.reserve(s.size() + 1);
  size_t pos = 0;
  while (pos < s.size()) {
    offsets.push_back(pos);
    codec::NextCodePoint(s, pos);
  }
  // The closing entry lets a caller cut up to the end of the last character. "aä" gives {0, 1, 3}:
  // "ä" is the bytes from 1 up to 3.
  offsets.push_back(s.size());
  return offsets;
}

// Maps one character to one character, so "ß" (0xDF), whose capital form is two letters, stays as
// it is.
char32_t ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  // 0xF7 is the division sign, which sits among the small letters without being one.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  // The capital of "ÿ" lies outside Latin-1, so the fixed distance of 32 does not reach it.
  if (c == 0xFF) return 0x178;
  // Latin Extended-A: pairs of capital and small letter.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~char32_t{1};
  // In these two ranges the capital has the odd code, the reverse of the ranges above: 0x17E goes
  // to 0x17D.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
  // 0x3C2 is the final sigma; 32 below it lies 0x3A2, which is no letter.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
  if (c >= 0x430 && c <= 0x44F) return c - 32;                // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

// Case folding for vbTextCompare rests on this function. It must keep giving one character for
// one, or positions found in folded text would no longer fit the original.
char32_t ToLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | char32_t{1};
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

char32_t Fold(char32_t c, Compare compare) { return compare == vbTextCompare ? ToLower(c) : c; }

std::u32string Folded(std::string_view s, Compare compare) {
  std::u32string out = Decode(s);
  if (compare == vbTextCompare) {
    for (char32_t& c : out) c = ToLower(c);
  }
  return out;
}

std::string MapCase(std::string_view s, char32_t (*map)(char32_t)) {
  std::string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t start = pos;
    const char32_t c = codec::NextCodePoint(s, pos);
    const char32_t m = map(c);
    if (m == c) {
      out.append(s.substr(start, pos - start));  // keeps malformed bytes as they are
    } else {
      codec::AppendUtf8(out, m);
    }
  }
  return out;
}

// Index of the first occurrence of `find` in `s` at or after `from`, or npos.
size_t Search(const std::u32string& s, const std::u32string& find, size_t from) {
  // Callers settle an empty `find` beforehand. It would match at every position, and the loops in
  // Replace and Split would never advance.
  if (from > s.size()) return std::u32string::npos;
  return s.find(find, from);
}

// The base letter (or letters) of a lower-case Windows-1252 letter, so that
// text comparison sorts "ä" beside "a" rather than after "z".
std::u32string_view BaseLetters(char32_t c) {
  // Expects a folded character: capitals such as "Ä" have no entry here. An empty result means
  // that the character stands for itself.
  switch (c) {
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: return U"a";
    case 0xE6: return U"ae";
    case 0xE7: return U"c";
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: return U"e";
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return U"i";
    case 0xF0: return U"d";
    case 0xF1: return U"n";
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: case 0xF8: return U"o";
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: return U"u";
    case 0xFD: case 0xFF: return U"y";
    case 0xFE: return U"th";
    case 0xDF: return U"ss";
    case 0x161: return U"s";
    case 0x17E: return U"z";
    case 0x153: return U"oe";
    default: return {};
  }
}

// Builds the key for the first round of a text comparison: "straße" becomes "strasse". The key can
// be longer than the text, so its indexes say nothing about positions in it.
std::u32string PrimaryKey(const std::u32string& folded) {
  std::u32string key;
  key.reserve(folded.size());
  for (char32_t c : folded) {
    const std::u32string_view base = BaseLetters(c);
    if (base.empty()) {
      key.push_back(c);
    } else {
      key.append(base);
    }
  }
  return key;
}

std::u16string Utf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (pos < s.size()) {
    const char32_t c = codec::NextCodePoint(s, pos);
    // Characters above U+FFFF become a surrogate pair. For U+1F600 the rest is 0xF600; its upper
    // bits give 0xD83D and its lower ten bits 0xDE00.
    if (c >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

template <typename S>
int Order(const S& a, const S& b) {
  // compare promises only a sign, while StrComp returns exactly -1, 0 or 1.
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// One element of a Like pattern.
struct LikeToken {
  enum Kind { kChar, kAny, kStar, kDigit, kSet } kind = kChar;
  // `ch` counts for kChar alone, `negated` and `ranges` for kSet alone.
  char32_t ch = 0;
  bool negated = false;
  std::vector<std::pair<char32_t, char32_t>> ranges;
};

// Takes the pattern unfolded and folds its literals and range ends one by one, so under
// vbTextCompare "[A-Z]" becomes a to z and fits the folded text in Like.
std::vector<LikeToken> ParseLike(const std::u32string& p, Compare compare) {
  std::vector<LikeToken> tokens;
  for (size_t i = 0; i < p.size(); ++i) {
    const char32_t c = p[i];
    LikeToken t;
    if (c == '?') {
      t.kind = LikeToken::kAny;
    } else if (c == '*') {
      t.kind = LikeToken::kStar;
    } else if (c == '#') {
      t.kind = LikeToken::kDigit;
    } else if (c == '[') {
      // The first "]" closes the set, so a set cannot contain one. A "]" outside a set is an
      // ordinary character.
      const size_t close = p.find(']', i + 1);
      if (close == std::u32string::npos) Raise(errInvalidPattern);
      t.kind = LikeToken::kSet;
      size_t j = i + 1;
      // Only a "!" directly after the bracket negates; further on it is a member of the set.
      if (j < close && p[j] == '!') {
        t.negated = true;
        ++j;
      }
      for (; j < close; ++j) {
        char32_t lo = Fold(p[j], compare);
        char32_t hi = lo;
        // A range needs a character on both sides of the hyphen before the bracket closes. In
        // "[a-]" the hyphen is therefore a member of its own, stored like other single characters
        // with equal ends.
        if (j + 2 < close && p[j + 1] == '-') {
          hi = Fold(p[j + 2], compare);
          j += 2;
          // The order is checked after folding: "[Z-a]" is a valid range in a binary comparison
          // but runs from z to a in a text comparison and raises.
          if (hi < lo) Raise(errInvalidPattern);
        }
        t.ranges.emplace_back(lo, hi);
      }
      // Leaves `i` on the closing bracket; the loop's own step moves past it.
      i = close;
    } else {
      t.ch = Fold(c, compare);
    }
    tokens.push_back(std::move(t));
  }
  return tokens;
}

// `c` must have been folded with the same compare mode as the tokens.
bool TokenMatches(const LikeToken& t, char32_t c) {
  switch (t.kind) {
    case LikeToken::kChar: return t.ch == c;
    case LikeToken::kAny: return true;
    case LikeToken::kDigit: return c >= '0' && c <= '9';
    case LikeToken::kSet: {
      bool in = false;
      for (const auto& [lo, hi] : t.ranges) {
        if (c >= lo && c <= hi) in = true;
      }
      // "[]" matches the empty string only, so it never matches a character.
      if (t.ranges.empty()) return false;
      return in != t.negated;
    }
    // Like deals with a star before it asks here, so this case only completes the switch.
    case LikeToken::kStar: return true;
  }
  return false;
}

}  // namespace

int Len(std::string_view s) {
  if (Ascii(s)) return static_cast<int>(s.size());
  int n = 0;
  size_t pos = 0;
  while (pos < s.size()) {
    codec::NextCodePoint(s, pos);
    ++n;
  }
  return n;
}

std::string Left(std::string_view s, int length) {
  if (length < 0) Raise(errInvalidCall);
  // A length beyond the text gives the whole text, because ByteOffset stops at the end.
  return std::string(s.substr(0, ByteOffset(s, length)));
}

std::string Right(std::string_view s, int length) {
  if (length < 0) Raise(errInvalidCall);
  const int n = Len(s);
  if (length >= n) return std::string(s);
  // Counts from the front: the last 2 of 6 characters start after the first 4.
  return std::string(s.substr(ByteOffset(s, n - length)));
}

std::string Mid(std::string_view s, int start) {
  if (start < 1) Raise(errInvalidCall);
  // A start beyond the end gives an empty string rather than an error.
  return std::string(s.substr(ByteOffset(s, start - 1)));
}

std::string Mid(std::string_view s, int start, int length) {
  if (start < 1 || length < 0) Raise(errInvalidCall);
  // The second offset is measured within `rest`, so `length` counts from the start position.
  // Mid("März", 2, 2) first cuts "ärz", then its first two characters, three bytes, for "är".
  const std::string_view rest = s.substr(ByteOffset(s, start - 1));
  return std::string(rest.substr(0, ByteOffset(rest, length)));
}

int InStr(std::string_view s, std::string_view find, Compare compare) {
  return InStr(1, s, find, compare);
}

int InStr(int start, std::string_view s, std::string_view find, Compare compare) {
  if (start < 1) Raise(errInvalidCall);
  if (s.empty()) return 0;
  // A text comparison skips the scan and takes the flags that rule out both shortcuts below, since
  // bytes cannot be compared without regard to case.
  const Bytes bytes = compare == vbBinaryCompare ? BytesOf(s) : Bytes{false, true};
  if (compare == vbBinaryCompare && bytes.ascii) {
    // An empty `find` matches at `start` itself, as long as that is a position within the text.
    if (find.empty()) return static_cast<size_t>(start) <= s.size() ? start : 0;
    if (static_cast<size_t>(start - 1) > s.size()) return 0;
    const size_t at = s.find(find, static_cast<size_t>(start - 1));
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
  }
  // Here bytes can only prove that there is no match. A hit gives a byte offset, which is no
  // character position once wider characters precede it, so it still needs the decoded search.
  if (compare == vbBinaryCompare && !find.empty() && BytesMatchAsCharacters(bytes, find) &&
      s.find(find) == std::string_view::npos)
    return 0;
  const std::u32string hay = Folded(s, compare);
  if (find.empty()) return static_cast<size_t>(start) <= hay.size() ? start : 0;
  const size_t at = Search(hay, Folded(find, compare), static_cast<size_t>(start - 1));
  return at == std::u32string::npos ? 0 : static_cast<int>(at) + 1;
}

// `start` is the last character a match may cover, and -1 means the end of the text.
// InStrRev("abcabc", "bc", 5) is 2, because the later match covers characters 5 and 6.
int InStrRev(std::string_view s, std::string_view find, int start, Compare compare) {
  if (start == 0 || start < -1) Raise(errInvalidCall);
  const std::u32string hay = Folded(s, compare);
  const int n = static_cast<int>(hay.size());
  if (start == -1) start = n;
  if (n == 0 || start > n) return 0;
  if (find.empty()) return start;
  const std::u32string needle = Folded(find, compare);
  const int m = static_cast<int>(needle.size());
  // Without this test `start - m` could turn negative and become a huge size_t, which would lift
  // the limit from rfind.
  if (m > start) return 0;
  // The match must lie wholly within the first `start` characters.
  const size_t at = hay.rfind(needle, static_cast<size_t>(start - m));
  return at == std::u32string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with, int start,
                    int count, Compare compare) {
  if (start < 1 || count < -1) Raise(errInvalidCall);
  // The result begins at `start`; the text before it is dropped, not copied.
  const std::string_view rest = s.substr(ByteOffset(s, start - 1));
  if (find.empty() || count == 0) return std::string(rest);
  // Bytes and characters find the same matches here, and what lies between
  // them is copied as bytes either way.
  const Bytes bytes = compare == vbBinaryCompare ? BytesOf(rest) : Bytes{false, true};
  if (compare == vbBinaryCompare && (bytes.ascii || BytesMatchAsCharacters(bytes, find))) {
    std::string out;
    size_t from = 0;
    int done = 0;
    while (count == -1 || done < count) {
      const size_t at = rest.find(find, from);
      if (at == std::string_view::npos) break;
      out.append(rest.substr(from, at - from));
      out.append(with);
      // Going on behind the match keeps the inserted text out of the search, so a `with` that
      // contains `find` cannot loop. Replacing "aa" in "aaa" by "b" gives "ba".
      from = at + find.size();
      ++done;
    }
    out.append(rest.substr(from));
    return out;
  }
  const std::u32string hay = Folded(rest, compare);
  const std::u32string needle = Folded(find, compare);
  const std::vector<size_t> offsets = CharOffsets(rest);
  std::string out;
  size_t from = 0;  // in characters
  int done = 0;
  while (count == -1 || done < count) {
    const size_t at = Search(hay, needle, from);
    if (at == std::u32string::npos) break;
    // `from` and `at` count characters, and only the offsets turn them into places in `rest`.
    // Cutting there keeps the original case, although the search ran on folded text.
    out.append(rest.substr(offsets[from], offsets[at] - offsets[from]));
    out.append(with);
    from = at + needle.size();
    ++done;
  }
  out.append(rest.substr(offsets[from]));
  return out;
}

std::string UCase(std::string_view s) { return MapCase(s, ToUpper); }

std::string LCase(std::string_view s) { return MapCase(s, ToLower); }

std::string LTrim(std::string_view s) {
  // Only the space is trimmed; tabs, line ends and no-break spaces stay.
  const size_t first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
  const size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string Space(int n) {
  if (n < 0) Raise(errInvalidCall);
  return std::string(static_cast<size_t>(n), ' ');
}

std::string String(int n, std::string_view ch) {
  if (n < 0 || ch.empty()) Raise(errInvalidCall);
  // Only the first character of `ch` is repeated, with all its bytes: String(3, "äb") is "äää".
  const std::string_view first = ch.substr(0, ByteOffset(ch, 1));
  std::string out;
  out.reserve(first.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.append(first);
  return out;
}

std::string String(int n, int code) {
  if (n < 0) Raise(errInvalidCall);
  // Chr runs even when `n` is 0, so a code outside 0..255 raises in that case too.
  return String(n, Chr(code));
}

int Asc(std::string_view s) {
  if (s.empty()) Raise(errInvalidCall);
  const std::string byte = codec::Utf8ToCp1252(s.substr(0, ByteOffset(s, 1)));
  // The cast keeps bytes from 0x80 up positive: "€" gives 128.
  return static_cast<unsigned char>(byte[0]);
}

int AscW(std::string_view s) {
  if (s.empty()) Raise(errInvalidCall);
  size_t pos = 0;
  const char32_t c = codec::NextCodePoint(s, pos);
  // A character above U+FFFF has no single 16-bit code, so its high surrogate is returned: 0xD83D
  // for U+1F600.
  if (c >= 0x10000) return static_cast<int>(0xD800 + ((c - 0x10000) >> 10));
  return static_cast<int>(c);
}

std::string Chr(int code) {
  if (code < 0 || code > 255) Raise(errInvalidCall);
  return codec::Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
}

std::string ChrW(int code) {
  if (code < -32768 || code > 65535) Raise(errInvalidCall);
  // Negative codes are the signed reading of a 16-bit value: -1 stands for 65535.
  if (code < 0) code += 65536;
  char32_t c = static_cast<char32_t>(code);
  // A surrogate has no UTF-8 form of its own, so two calls with the halves of a pair give two
  // replacement characters, not the character they encode.
  if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
  std::string out;
  codec::AppendUtf8(out, c);
  return out;
}

int StrComp(std::string_view a, std::string_view b, Compare compare) {
  // UTF-16 units put characters above U+FFFF before those from U+E000 to U+FFFF, an order that
  // UTF-8 bytes or code points would not give.
  if (compare == vbBinaryCompare) return Order(Utf16(a), Utf16(b));
  const std::u32string fa = Folded(a, vbTextCompare);
  const std::u32string fb = Folded(b, vbTextCompare);
  // Base letters decide first and the exact folded letters only break a tie. "Äpfel" and "Apfel"
  // share the key "apfel"; then "ä" has the higher code, so the result is 1 and not 0.
  const int primary = Order(PrimaryKey(fa), PrimaryKey(fb));
  if (primary != 0) return primary;
  return Order(fa, fb);
}

bool Like(std::string_view s, std::string_view pattern, Compare compare) {
  const std::vector<LikeToken> tokens = ParseLike(Decode(pattern), compare);
  const std::u32string text = Folded(s, compare);
  // Greedy matching with one back-tracking point per "*".
  size_t ti = 0, pi = 0;
  // `starP` is the latest star and `starT` the text position up to which it has taken characters.
  size_t starP = std::string::npos, starT = 0;
  while (ti < text.size()) {
    if (pi < tokens.size() && tokens[pi].kind == LikeToken::kStar) {
      starP = pi++;
      starT = ti;
    } else if (pi < tokens.size() && TokenMatches(tokens[pi], text[ti])) {
      ++pi;
      ++ti;
    } else if (starP != std::string::npos) {
      // After a mismatch the latest star takes one more character and the tokens behind it start
      // afresh. For "abcbd" with "a*bd" the "b" at index 1 leads to a dead end at "c", and the
      // retry from index 3 matches. Earlier stars need no second try.
      pi = starP + 1;
      ti = ++starT;
    } else {
      return false;
    }
  }
  while (pi < tokens.size() && tokens[pi].kind == LikeToken::kStar) ++pi;
  // Tokens left over that are not stars still want a character, so the text was too short.
  return pi == tokens.size();
}

std::vector<std::string> Split(std::string_view s, std::string_view delimiter, int limit,
                               Compare compare) {
  if (limit < -1) Raise(errInvalidCall);
  std::vector<std::string> parts;
  // An empty text gives no parts at all, not one empty part.
  if (s.empty() || limit == 0) return parts;
  if (delimiter.empty() || limit == 1) {
    parts.emplace_back(s);
    return parts;
  }
  // An ASCII delimiter compared binary is found byte for byte: every
  // byte of a longer UTF-8 sequence lies above 0x7F, and a byte that is no
  // valid sequence is one character of its own, so the byte matches stand
  // where the character matches stand, without decoding the text.
  if (compare == vbBinaryCompare &&
      std::all_of(delimiter.begin(), delimiter.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    size_t from = 0;
    // Stops one short of `limit`, because the undivided rest is added as the last part: "a;b;c"
    // with limit 2 gives "a" and "b;c".
    while (limit == -1 || static_cast<int>(parts.size()) < limit - 1) {
      const size_t at = s.find(delimiter, from);
      if (at == std::string_view::npos) break;
      parts.emplace_back(s.substr(from, at - from));
      from = at + delimiter.size();
    }
    parts.emplace_back(s.substr(from));
    return parts;
  }
  const std::u32string hay = Folded(s, compare);
  const std::u32string needle = Folded(delimiter, compare);
  const std::vector<size_t> offsets = CharOffsets(s);
  size_t from = 0;
  while (limit == -1 || static_cast<int>(parts.size()) < limit - 1) {
    const size_t at = Search(hay, needle, from);
    if (at == std::u32string::npos) break;
    parts.emplace_back(s.substr(offsets[from], offsets[at] - offsets[from]));
    from = at + needle.size();
  }
  // Appended even when empty, so a text that ends in the delimiter yields a final empty part.
  // `from` may then equal the character count, which the closing offset covers.
  parts.emplace_back(s.substr(offsets[from]));
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.append(delimiter);
    out.append(parts[i]);
  }
  return out;
}

std::string StrReverse(std::string_view s) {
  const std::vector<size_t> offsets = CharOffsets(s);
  std::string out;
  out.reserve(s.size());
  // Moves each character as a whole slice, so its bytes keep their order. An empty text has only
  // the closing offset, and the loop does not run.
  for (size_t i = offsets.size() - 1; i > 0; --i) {
    out.append(s.substr(offsets[i - 1], offsets[i] - offsets[i - 1]));
  }
  return out;
}

std::string CutAtNul(std::string s) {
  const size_t nul = s.find('\0');
  if (nul != std::string::npos) s.erase(nul);
  return s;
}

// The views point into `text`, so its buffer has to outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      // A CR directly followed by LF is one break; without this step it would add an empty line.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // The rest after the last break counts as a line, so a text ending in a break gives a final
  // empty one, and an empty text gives one line where Split gives none.
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace vb
