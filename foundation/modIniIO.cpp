#include "foundation/modIniIO.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/codec.h"
#include "platform/frontend.h"
#include "platform/vberror.h"

namespace {

constexpr char kNul = '\0';
constexpr std::string_view kCrLf = "\r\n";
constexpr size_t npos = std::string_view::npos;

// Sections of up to this many lines are searched line by line.
constexpr size_t kFewLines = 64;

// Upper case of one character as the classic UCase has it for the ANSI
// code page: ASCII and the letters of Windows-1252 ("ß" stays).
char32_t UpperChar(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  switch (c) {
    case 0xFF: return 0x178;   // ÿ
    case 0x161: return 0x160;  // š
    case 0x153: return 0x152;  // œ
    case 0x17E: return 0x17D;  // ž
    default: return c;
  }
}

inline unsigned char AsciiUpper(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
}

// Whether the n bytes at a and b are the same; for the short texts of
// keys and names, without a call.
// Whether the first and the last sizeof(Word) bytes of a and b agree: for
// sizeof(Word) <= n <= 2 * sizeof(Word) the two overlapping loads from each
// end cover all n bytes.
template <class Word>
[[gnu::always_inline]] inline bool SameEnds(const char* a, const char* b, size_t n) {
  Word x0, y0, x1, y1;
  std::memcpy(&x0, a, sizeof(Word));
  std::memcpy(&y0, b, sizeof(Word));
  std::memcpy(&x1, a + n - sizeof(Word), sizeof(Word));
  std::memcpy(&y1, b + n - sizeof(Word), sizeof(Word));
  return ((x0 ^ y0) | (x1 ^ y1)) == 0;
}

[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, size_t n) {
  // Short texts in two overlapping loads from each end (or three single
  // bytes, which for up to three bytes cover them all).
  if (n < 8) {
    if (n >= 4) return SameEnds<std::uint32_t>(a, b, n);
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
  }
  if (n <= 16) return SameEnds<std::uint64_t>(a, b, n);
#ifdef __SSE2__
  // Longer texts (a file's path) sixteen bytes at a time, the last sixteen
  // overlapping the ones compared already.
  auto same16 = [](const char* x, const char* y) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x));
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(v, w)) == 0xFFFF;
  };
  for (size_t i = 0; i + 16 < n; i += 16)
    if (!same16(a + i, b + i)) return false;
  return same16(a + n - 16, b + n - 16);
#else
  for (size_t i = 0; i + 8 < n; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return false;
  }
  std::uint64_t x, y;
  std::memcpy(&x, a + n - 8, 8);
  std::memcpy(&y, b + n - 8, 8);
  return x == y;
#endif
}

// When `text` holds `word` at `pos` without regard to case, the position
// behind it; npos otherwise. Lookups run through here, so it allocates
// nothing and compares ASCII a word at a time.
size_t MatchNoCase(std::string_view text, size_t pos, std::string_view word);
bool EqualNoCase(std::string_view a, std::string_view b);

// Upper case of a text into `out`, reusing its storage.
void UpperInto(std::string& out, std::string_view s);

std::string Upper(std::string_view s) {
  std::string out;
  UpperInto(out, s);
  return out;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHigh = 0x8080808080808080ULL;

// The high bit of each zero byte of x up to the first one (the classic
// test: a borrow can mark bytes above the first zero byte, never below it,
// so the lowest mark is exact).
inline std::uint64_t ZeroBytes(std::uint64_t x) { return (x - kOnes) & ~x & kHigh; }

// Index of the byte of the lowest mark of a non-zero mask.
inline size_t FirstMarked(std::uint64_t m) { return static_cast<size_t>(__builtin_ctzll(m)) >> 3; }

[[gnu::always_inline]] inline std::uint64_t Load8(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// UTF-8 of each Windows-1252 byte above ASCII: up to three bytes.
struct Cp1252Table {
  char bytes[128][3];
  unsigned char size[128];
  Cp1252Table() {
    for (int b = 0x80; b < 0x100; ++b) {
      const char one = static_cast<char>(b);
      const std::string u = codec::Cp1252ToUtf8(std::string_view(&one, 1));
      size[b - 0x80] = static_cast<unsigned char>(std::min<size_t>(u.size(), 3));
      std::memcpy(bytes[b - 0x80], u.data(), size[b - 0x80]);
    }
  }
};
const Cp1252Table& Cp1252() {
  static const Cp1252Table table;
  return table;
}

#ifdef __SSE2__
// The number of bytes of [p, p + n) that `mark` marks (all ones), sixteen
// at a time: each lane counts its bytes down from zero for at most 255
// rounds before the lanes are summed. `i` ends where the last whole
// sixteen end; the caller counts the rest.
template <class Mark>
size_t CountMarked(const char* p, size_t n, size_t& i, Mark mark) {
  size_t count = 0;
  i = 0;
  while (i + 16 <= n) {
    __m128i lanes = _mm_setzero_si128();
    for (int round = 0; round < 255 && i + 16 <= n; ++round, i += 16)
      lanes = _mm_sub_epi8(lanes, mark(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))));
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    count += static_cast<size_t>(_mm_cvtsi128_si32(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
  }
  return count;
}
#endif

// Appends Windows-1252 bytes as UTF-8.
void AppendFromCp1252(std::string& out, const char* p, size_t n) {
  const Cp1252Table& t = Cp1252();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(p[i]);
    if (c < 0x80)
      out.push_back(static_cast<char>(c));
    else
      out.append(t.bytes[c - 0x80], t.size[c - 0x80]);
  }
}

// Room a body is given beyond its text when it is read or has to grow:
// enough for a few keys more, or for an eighth of a text read to be bytes
// above ASCII.
size_t Slack(size_t size) { return size / 8 + 32; }

// Where the lines of a body being read start, as long as they are few
// (see BuildKeys): the parser gathers them while it writes the lines.
struct LineStarts {
  std::uint32_t at[kFewLines];
  size_t count = 0;
  bool many = false;  // more lines than the list holds
};

// Where the parser writes the lines of a section before they go to its
// body: it keeps its room from section to section, and growing it writes
// nothing into the new room (a string resized zeroes it, and a body made
// by growing would be allocated and zeroed once for each section).
class LineScratch {
 public:
  size_t size() const { return size_; }
  char* data() { return data_.get(); }
  void clear() { size_ = 0; }
  // Room for `n` bytes, the present ones kept; new ones are not written.
  void resize(size_t n) {
    if (n > capacity_) {
      const size_t room = std::max(n, 2 * capacity_);
      std::unique_ptr<char[]> more(new char[room]);
      if (size_ > 0) std::memcpy(more.get(), data_.get(), size_);
      data_ = std::move(more);
      capacity_ = room;
    }
    size_ = n;
  }

 private:
  std::unique_ptr<char[]> data_;
  size_t size_ = 0, capacity_ = 0;
};

// Appends the lines of [p, p + n) (Windows-1252) to a body: each with its
// leading blanks removed, decoded to UTF-8 and followed by a NUL. Lines
// end at CR LF, CR or LF; a last line without a line end counts too. NUL
// bytes are no text (a file whose size reached the disk before its data
// is padded with them after a power loss): they are left out of a line,
// and a line of nothing else is no line at all. The body is written
// through a pointer, eight or sixteen bytes at a time where a stretch
// holds no line end, no NUL and nothing above ASCII. Each line's start in
// the body goes to `starts`.
template <class Out>
void AppendLines(Out& out, const char* p, size_t n, LineStarts& starts) {
  if (n == 0) return;
  const Cp1252Table& t = Cp1252();
  const size_t at = out.size();
  // A byte gives at most one byte (a line end its NUL), and the last line
  // may need a NUL of its own; a byte above ASCII gives up to two bytes
  // more. The body gets its slack for such bytes: more room is made for
  // the rest of the text when that is used up, rather than the bytes being
  // counted in a pass of their own.
  size_t spare = Slack(n);
  out.resize(at + n + 1 + spare);
  char* base = out.data();
  char* o = base + at;
  const char* q = p;
  const char* const end = p + n;
  constexpr std::uint64_t kCr = kOnes * '\r', kLf = kOnes * '\n';
  // The count in a local: the compiler cannot tell that the bytes written
  // through `o` leave it alone.
  size_t lines = starts.count;
  while (q < end) {
    if (*q == kNul) [[unlikely]] {
      const char* text = q;
      while (text < end && *text == kNul) ++text;
      if (text == end || *text == '\r' || *text == '\n') {
        q = text;
        if (q < end) q += (*q == '\r' && q + 1 < end && q[1] == '\n') ? 2 : 1;
        continue;
      }
    }
    if (lines < kFewLines)
      starts.at[lines] = static_cast<std::uint32_t>(o - base);
    ++lines;
    while (q < end && (*q == ' ' || *q == kNul)) ++q;
    for (;;) {
#ifdef __SSE2__
      // Sixteen bytes at a time where the machine has it.
      if (end - q >= 16) {
        // One signed comparison marks every byte up to CR (NUL, LF and CR
        // among them) and, as they are negative, all above ASCII. The
        // other control bytes it marks are kept one by one below.
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8('\r' + 1))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);  // the bytes up to the first mark are kept
        if (m == 0) {
          o += 16;
          q += 16;
          continue;
        }
        const size_t plain = static_cast<size_t>(__builtin_ctz(m));
        o += plain;
        q += plain;
      } else
#endif
      if (end - q >= 8) {
        const std::uint64_t v = Load8(q);
        const std::uint64_t m = (v & kHigh) | ZeroBytes(v ^ kCr) | ZeroBytes(v ^ kLf) | ZeroBytes(v);
        std::memcpy(o, &v, 8);  // the bytes up to the first mark are kept
        if (m == 0) {
          o += 8;
          q += 8;
          continue;
        }
        const size_t plain = FirstMarked(m);
        o += plain;
        q += plain;
      } else if (q >= end) {
        break;
      }
      const unsigned char c = static_cast<unsigned char>(*q);
      if (c == '\r' || c == '\n') {
        // The line end is taken here, where its first byte is known.
        q += (c == '\r' && q + 1 < end && q[1] == '\n') ? 2 : 1;
        break;
      }
      if (c == 0) {
        // left out
      } else if (c < 0x80) {
        *o++ = static_cast<char>(c);
      } else {
        if (spare < 2) [[unlikely]] {
          // Enough for every byte left to be above ASCII.
          const size_t used = static_cast<size_t>(o - base), more = 2 * static_cast<size_t>(end - q);
          out.resize(out.size() + more);
          base = out.data();
          o = base + used;
          spare += more;
        }
        const unsigned char size = t.size[c - 0x80];
        std::memcpy(o, t.bytes[c - 0x80], 3);  // room for three: see the spare above
        o += size;
        spare -= size - 1u;
      }
      ++q;
    }
    *o++ = kNul;
  }
  out.resize(static_cast<size_t>(o - out.data()));
  if (lines > kFewLines) starts.many = true;
  starts.count = std::min(lines, kFewLines);
}

// Writes UTF-8 text as Windows-1252 from `o` on, each NUL (a line end in a
// body) as CR LF, eight or sixteen bytes at a time where a stretch holds
// neither a NUL nor anything above ASCII; returns the end. A line of a body
// that begins with "[" gets a blank in front (see BodyLines). Needs room for
// 2 * size + 16 bytes: a NUL gives two bytes, three with the blank of a "["
// behind it, any other byte at most one, and the last stretch is stored
// whole.
char* EncodeForDisk(char* o, std::string_view utf8) {
  const char* p = utf8.data();
  const size_t n = utf8.size();
  size_t pos = 0;
  while (pos < n) {
#ifdef __SSE2__
    if (n - pos >= 16) {
      // One signed comparison marks NUL and, as they are negative, all
      // bytes above ASCII.
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + pos));
      const unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(1))));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);  // the bytes up to the first mark are kept
      if (m == 0) {
        o += 16;
        pos += 16;
        continue;
      }
      const size_t plain = static_cast<size_t>(__builtin_ctz(m));
      o += plain;
      pos += plain;
    } else
#endif
    if (n - pos >= 8) {
      const std::uint64_t v = Load8(p + pos);
      const std::uint64_t m = (v & kHigh) | ZeroBytes(v);
      std::memcpy(o, &v, 8);  // the bytes up to the first mark are kept
      if (m == 0) {
        o += 8;
        pos += 8;
        continue;
      }
      const size_t plain = FirstMarked(m);
      o += plain;
      pos += plain;
    } else if (n - pos >= 4) {
      // The last four to seven bytes (a section's name, the end of its
      // lines) in two loads of four that overlap, when they hold neither a
      // NUL nor anything above ASCII.
      std::uint32_t a, b;
      std::memcpy(&a, p + pos, 4);
      std::memcpy(&b, p + n - 4, 4);
      const std::uint64_t w = a | (static_cast<std::uint64_t>(b) << 32);
      if (!(w & kHigh) && !ZeroBytes(w)) {
        std::memcpy(o + (n - 4 - pos), &b, 4);
        std::memcpy(o, &a, 4);
        o += n - pos;
        pos = n;
        break;
      }
    }
    const unsigned char c = static_cast<unsigned char>(p[pos]);
    if (c == 0) {
      *o++ = '\r';
      *o++ = '\n';
      ++pos;
      if (pos < n && p[pos] == '[') *o++ = ' ';
    } else if (c == 0xC3 && pos + 1 < n && (static_cast<unsigned char>(p[pos + 1]) & 0xC0) == 0x80) {
      // U+00C0..U+00FF (the umlauts, "ß"): tried first, as they are the
      // most of what a German text holds above ASCII.
      *o++ = static_cast<char>(static_cast<unsigned char>(p[pos + 1]) | 0x40);
      pos += 2;
    } else if (c < 0x80) {
      *o++ = static_cast<char>(c);
      ++pos;
    } else if ((c == 0xC2 || c == 0xC3) && pos + 1 < n &&
               (static_cast<unsigned char>(p[pos + 1]) & 0xC0) == 0x80 &&
               (c == 0xC3 || static_cast<unsigned char>(p[pos + 1]) >= 0xA0)) {
      // U+00A0..U+00FF: the same byte in Windows-1252.
      *o++ = static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(p[pos + 1]) & 0x3F));
      pos += 2;
    } else {
      // Up to the next byte that starts a character: one character, which
      // gives one byte ("?" when Windows-1252 has no place for it).
      size_t from = pos;
      codec::NextCodePoint(std::string_view(p, n), from);
      const std::string b = codec::Utf8ToCp1252(std::string_view(p + pos, from - pos));
      std::memcpy(o, b.data(), b.size());
      o += b.size();
      pos = from;
    }
  }
  return o;
}

// Blanks only, as the classic Trim.
std::string_view TrimBlanks(std::string_view s) {
  if (s.empty() || (s.front() != ' ' && s.back() != ' ')) return s;
  const size_t a = s.find_first_not_of(' ');
  if (a == npos) return {};
  const size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// Start of the first line of `body` that begins with key= (case ignored),
// and in `behindKey` the position of that "=". npos when there is none.
size_t FindKeyLine(std::string_view body, std::string_view key, size_t& behindKey) {
  // Most lines differ from the key in their first letter: look at it first.
  const unsigned char k0 = key.empty() ? '=' : static_cast<unsigned char>(key[0]);
  const bool asciiFirst = k0 < 0x80;
  const unsigned char upper0 = AsciiUpper(k0);
  const unsigned char lower0 = (upper0 >= 'A' && upper0 <= 'Z') ? upper0 + 32 : upper0;
  size_t pos = 0;
  while (pos < body.size()) {
    const unsigned char c = static_cast<unsigned char>(body[pos]);
    if (!asciiFirst || c == upper0 || c == lower0) {
      const size_t end = MatchNoCase(body, pos, key);
      if (end != npos && end < body.size() && body[end] == '=') {
        behindKey = end;
        return pos;
      }
    }
    const size_t nul = body.find(kNul, pos);
    if (nul == npos) break;
    pos = nul + 1;
  }
  return npos;
}

// ---- The key index of a section ------------------------------------------

// Upper case of eight ASCII bytes at once: each byte from "a" to "z"
// loses its 0x20. No byte carries into the next, as all are below 0x80.
[[gnu::always_inline]] inline std::uint64_t AsciiUpper8(std::uint64_t w) {
  const std::uint64_t fromA = w + kOnes * (0x80 - 'a');
  const std::uint64_t beyondZ = w + kOnes * (0x80 - 'z' - 1);
  return w ^ (((fromA & ~beyondZ) & kHigh) >> 2);
}

// Hash of a key as MatchNoCase compares it: every letter upper-cased, so
// that two spellings that match have the same hash. A key of ASCII alone
// (which matches only keys of ASCII alone) is hashed eight bytes at a time.
// `plain` tells whether the key holds neither "=" nor a NUL.
std::uint32_t KeyHashLong(std::string_view key, bool& plain);

// A key of one to seven bytes in one word without a byte-wise loop: two
// overlapping loads of four (from four bytes on), or the first, the middle
// and the last byte with 0x01 above them (which for up to three bytes
// cover them all). With the length the word tells the key; its low bytes
// are the key's first ones.
[[gnu::always_inline]] inline std::uint64_t ShortKeyWord(const char* p, size_t n) {
  if (n >= 4) {
    std::uint32_t lo, hi;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + n - 4, 4);
    return lo | (static_cast<std::uint64_t>(hi) << 32);
  }
  return static_cast<unsigned char>(p[0]) | (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
         (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16) | (kOnes << 24);
}

size_t MatchNoCase(std::string_view text, size_t pos, std::string_view word) {
  const size_t n = word.size();
  if (pos <= text.size() && text.size() - pos >= n) {
    const char* t = text.data() + pos;
    const char* w = word.data();
    // Most keys are asked for as the file spells them.
    if (SameBytes(t, w, n)) return pos + n;
    // Otherwise, as long as both are ASCII, eight bytes at a time with
    // their letters upper-cased; the last eight overlap those compared.
    auto same = [](std::uint64_t a, std::uint64_t b) { return AsciiUpper8(a) == AsciiUpper8(b); };
    bool ascii = true, equal = true;
    if (n >= 8) {
      for (size_t j = 0; j + 8 < n && equal; j += 8) {
        const std::uint64_t a = Load8(t + j), b = Load8(w + j);
        ascii = ((a | b) & kHigh) == 0;
        if (!ascii) break;
        equal = same(a, b);
      }
      if (ascii && equal) {
        const std::uint64_t a = Load8(t + n - 8), b = Load8(w + n - 8);
        ascii = ((a | b) & kHigh) == 0;
        equal = same(a, b);
      }
    } else if (n > 0) {
      const std::uint64_t a = ShortKeyWord(t, n), b = ShortKeyWord(w, n);
      ascii = ((a | b) & kHigh) == 0;
      equal = same(a, b);
    }
    if (ascii) return equal ? pos + n : npos;
  }
  size_t i = pos, j = 0;
  while (j < word.size()) {
    if (i >= text.size()) return npos;
    const unsigned char a = static_cast<unsigned char>(text[i]);
    const unsigned char b = static_cast<unsigned char>(word[j]);
    if (a < 0x80 && b < 0x80) {
      if (a != b && AsciiUpper(a) != AsciiUpper(b)) return npos;
      ++i;
      ++j;
      continue;
    }
    if (a < 0x80 || b < 0x80) return npos;  // no letter above ASCII folds into ASCII
    if (UpperChar(codec::NextCodePoint(text, i)) != UpperChar(codec::NextCodePoint(word, j)))
      return npos;
  }
  return i;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return MatchNoCase(a, 0, b) == a.size();
}

// Upper case of a text into `out`, reusing its storage.
void UpperInto(std::string& out, std::string_view s) {
  // A name of ASCII alone (nearly every one) is upper-cased as it is
  // copied, eight bytes at a time.
  const size_t n = s.size();
  out.resize(n);
  char* const o = out.data();
  const char* const p = s.data();
  if (n >= 4 && n <= 8) {
    // A section name such as a position's, in two loads of four that
    // overlap, upper-cased together.
    std::uint32_t lo, hi;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + n - 4, 4);
    const std::uint64_t w = lo | (static_cast<std::uint64_t>(hi) << 32);
    if (!(w & kHigh)) {
      const std::uint64_t upper = AsciiUpper8(w);
      lo = static_cast<std::uint32_t>(upper);
      hi = static_cast<std::uint32_t>(upper >> 32);
      std::memcpy(o + n - 4, &hi, 4);
      std::memcpy(o, &lo, 4);
      return;
    }
  }
  size_t pos = 0;
  for (; pos + 8 <= n; pos += 8) {
    const std::uint64_t w = Load8(p + pos);
    if (w & kHigh) break;
    const std::uint64_t upper = AsciiUpper8(w);
    std::memcpy(o + pos, &upper, 8);
  }
  for (; pos < n; ++pos) {
    const unsigned char c = static_cast<unsigned char>(p[pos]);
    if (c >= 0x80) break;
    o[pos] = static_cast<char>(AsciiUpper(c));
  }
  if (pos == n) return;
  out.resize(pos);
  while (pos < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(AsciiUpper(c)));
      ++pos;
    } else {
      codec::AppendUtf8(out, UpperChar(codec::NextCodePoint(s, pos)));
    }
  }
}

// Whether the word of a short key (ShortKeyWord) holds neither a NUL nor "=".
[[gnu::always_inline]] inline bool PlainWord(std::uint64_t w) { return !ZeroBytes(w) && !ZeroBytes(w ^ (kOnes * '=')); }

// Whether a key of one to sixteen bytes holds neither a NUL nor "=": in
// one word up to seven bytes, from eight on in two that overlap.
[[gnu::always_inline]] inline bool ShortPlainKey(const char* p, size_t n) {
  if (n < 8) return PlainWord(ShortKeyWord(p, n));
  return PlainWord(Load8(p)) && PlainWord(Load8(p + n - 8));
}

// The short keys of the files (most are under eight bytes) are hashed here
// in line; the rest in KeyHashLong.
[[gnu::always_inline]] inline std::uint32_t KeyHash(std::string_view key, bool& plain) {
  const char* p = key.data();
  const size_t n = key.size();
  if (n >= 1 && n < 8) {
    const std::uint64_t w = ShortKeyWord(p, n);
    if (!(w & kHigh)) {
      plain = PlainWord(w);
      std::uint64_t h = ((0x9E3779B97F4A7C15ULL ^ n) ^ AsciiUpper8(w)) * 0xFF51AFD7ED558CCDULL;
      h ^= h >> 33;
      return static_cast<std::uint32_t>(h ^ (h >> 29));
    }
  }
  return KeyHashLong(key, plain);
}

std::uint32_t KeyHashLong(std::string_view key, bool& plain) {
  constexpr std::uint64_t kEq = kOnes * '=';
  const char* p = key.data();
  const size_t n = key.size();
  size_t i = 0;
  std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ n;
  std::uint64_t marks = 0;
  bool ascii = true;
  // KeyHash has hashed the short keys of ASCII alone: a short one here
  // holds more than ASCII.
  if (n >= 1 && n < 8) ascii = false;
  for (; ascii && i + 8 <= n; i += 8) {
    const std::uint64_t w = Load8(p + i);
    marks |= ZeroBytes(w) | ZeroBytes(w ^ kEq);
    if (w & kHigh) {
      ascii = false;
      break;
    }
    h = (h ^ AsciiUpper8(w)) * 0xFF51AFD7ED558CCDULL;
  }
  if (ascii && i < n) {
    std::uint64_t w = 0;
    for (size_t k = 0; i + k < n; ++k) {
      const unsigned char c = static_cast<unsigned char>(p[i + k]);
      if (c == 0 || c == '=') marks = 1;
      w |= static_cast<std::uint64_t>(c) << (8 * k);
    }
    if (w & kHigh)
      ascii = false;
    else
      h = (h ^ AsciiUpper8(w)) * 0xFF51AFD7ED558CCDULL;
  }
  if (ascii) {
    plain = marks == 0;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h ^ (h >> 29));
  }
  plain = key.find('=') == npos && key.find(kNul) == npos;
  std::uint32_t g = 2166136261u;
  i = 0;
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(p[i]);
    std::uint32_t v;
    if (c < 0x80) {
      v = AsciiUpper(c);
      ++i;
    } else {
      v = static_cast<std::uint32_t>(UpperChar(codec::NextCodePoint(key, i)));
    }
    g = (g ^ v) * 16777619u;
  }
  return g;
}

// Bodies whose line starts fit the index's entries.
constexpr size_t kMaxIndexedBody = 0x00FFFFF0u;

// Keys the index answers: a key that holds "=" can match a line only in
// part of its key, and one that holds a NUL would reach into the next line;
// those (and the empty key), and bodies too long for the index's offsets,
// are searched line by line.
bool Indexable(std::string_view key, bool plain, std::string_view body) {
  return plain && !key.empty() && body.size() < kMaxIndexedBody;
}
bool Indexable(std::string_view key, std::string_view body) {
  bool plain = false;
  KeyHash(key, plain);
  return Indexable(key, plain, body);
}

// An entry: the top eight bits of the key's hash as a tag, and the line's
// start + 1 in the low 24 bits (0 is a free place). Four bytes, so that the
// table of a section of thirty keys fills four cache lines.
constexpr std::uint32_t kLineBits = 0x00FFFFFFu;

std::uint32_t KeyEntry(std::uint32_t hash, size_t line) {
  return (hash & ~kLineBits) | static_cast<std::uint32_t>(line + 1);
}
size_t LineOf(std::uint32_t entry) { return static_cast<size_t>(entry & kLineBits) - 1; }
bool SameTag(std::uint32_t entry, std::uint32_t hash) { return ((entry ^ hash) & ~kLineBits) == 0; }

// Whether the line at `line` begins with `key` followed by "=".
[[gnu::always_inline]] inline bool KeyAt(std::string_view body, size_t line, std::string_view key, size_t& behindKey) {
  // Most keys are asked for as the file spells them: the bytes and the "="
  // behind them, before the comparison that folds case.
  const size_t n = key.size();
  if (line + n < body.size() && body[line + n] == '=') {
    if (SameBytes(body.data() + line, key.data(), n)) {
      behindKey = line + n;
      return true;
    }
    // A short key of ASCII alone against the same number of ASCII bytes
    // (two keys of one print that differ behind it): told here with the
    // letters upper-cased, as MatchNoCase would, without its call.
    if (n >= 1 && n < 8) {
      const std::uint64_t a = ShortKeyWord(body.data() + line, n), b = ShortKeyWord(key.data(), n);
      if (!((a | b) & kHigh)) {
        if (AsciiUpper8(a) != AsciiUpper8(b)) return false;
        behindKey = line + n;
        return true;
      }
    }
  }
  const size_t end = MatchNoCase(body, line, key);
  if (end == npos || end >= body.size() || body[end] != '=') return false;
  behindKey = end;
  return true;
}

// Puts the line of a key into the table unless a line of the same key
// (case ignored) is there already: the first one counts, and the section's
// keys are no longer unique.
void AddKey(IniKeyIndex& ix, std::string_view body, std::string_view key, size_t line) {
  bool plain = false;
  const std::uint32_t h = KeyHash(key, plain);
  const size_t mask = ix.table.size() - 1;
  for (size_t i = h & mask;; i = (i + 1) & mask) {
    const std::uint32_t e = ix.table[i];
    if (e == 0) {
      ix.table[i] = KeyEntry(h, line);
      ++ix.used;
      return;
    }
    size_t behind = 0;
    if (SameTag(e, h) && KeyAt(body, LineOf(e), key, behind)) {
      ix.unique = false;
      return;
    }
  }
}

// Whether a key holds neither "=" nor a NUL, byte by byte: keys are short,
// and a call of the library's search for each of the two would cost more
// than the whole check.
inline bool PlainKey(std::string_view key) {
  for (const char c : key)
    if (c == '=' || c == kNul) return false;
  return true;
}

// Position of the first NUL or `other` in [from, n), n when there is none.
size_t FindNulOr(const char* p, size_t from, size_t n, char other) {
  const std::uint64_t pattern = kOnes * static_cast<unsigned char>(other);
  size_t i = from;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t v = Load8(p + i);
    const std::uint64_t m = ZeroBytes(v) | ZeroBytes(v ^ pattern);
    if (m) return i + FirstMarked(m);
  }
  while (i < n && p[i] != kNul && p[i] != other) ++i;
  return i;
}

// Whether [from, to) of the body holds neither a NUL nor "=": read in
// words where the body has the bytes, the part behind `to` masked off.
bool PlainStretch(std::string_view body, size_t from, size_t to) {
  constexpr std::uint64_t kEq = kOnes * '=';
  while (to - from >= 8) {
    const std::uint64_t v = Load8(body.data() + from);
    if (ZeroBytes(v) | ZeroBytes(v ^ kEq)) return false;
    from += 8;
  }
  if (from == to) return true;
  if (body.size() - from >= 8) {
    const std::uint64_t v = Load8(body.data() + from);
    // Only the marks of the bytes before `to` count; the lowest mark of
    // ZeroBytes is exact, so a mark below `to` is a real one.
    const std::uint64_t keep = (std::uint64_t{1} << (8 * (to - from))) - 1;
    const std::uint64_t m = ZeroBytes(v) | ZeroBytes(v ^ kEq);
    return (m & keep) == 0;
  }
  return FindNulOr(body.data(), from, to, '=') == to;
}

// The high bit of every zero byte of x, exactly.
inline std::uint64_t EachZeroByte(std::uint64_t x) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}


// The print of a line's key: its first four bytes up to and with the
// line's first "=" (nothing after it, so that a new value leaves it as it
// was), ASCII letters upper-cased, zeros for the rest. A plain key whose
// first four bytes are ASCII matches a line only where the line's print is
// the print of key + "=": KeyPrint of the key with its "=" behind it.
[[gnu::always_inline]] inline std::uint32_t KeyPrint(const char* p, size_t n) {
  if (n >= 4) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    if ((w & 0x80808080u) == 0) {
      // Four ASCII bytes at once: keep them up to the first NUL (not kept)
      // or "=" (kept); the lowest marks of ZeroBytes are exact.
      const std::uint64_t word = w;
      const std::uint64_t nul = ZeroBytes(word | 0xFFFFFFFF00000000ULL);
      const std::uint64_t eq = ZeroBytes((word ^ (kOnes * '=')) | 0xFFFFFFFF00000000ULL);
      size_t keep = 4;
      if (nul) keep = FirstMarked(nul);
      if (eq) keep = std::min(keep, FirstMarked(eq) + 1);
      const std::uint32_t upper = static_cast<std::uint32_t>(AsciiUpper8(word));
      return keep >= 4 ? upper : upper & ((1u << (8 * keep)) - 1);
    }
  }
  std::uint32_t print = 0;
  for (size_t i = 0; i < n && i < 4; ++i) {
    const unsigned char c = static_cast<unsigned char>(p[i]);
    if (c == 0) break;
    print |= static_cast<std::uint32_t>(AsciiUpper(c)) << (8 * i);
    if (c == '=') break;
  }
  return print;
}

// The print a line of the key (plain, not empty) has: KeyPrint of key=.
inline std::uint32_t QueryPrint(std::string_view key) {
  char head[4] = {0, 0, 0, 0};
  if (key.size() >= 4) {
    std::memcpy(head, key.data(), 4);
    return KeyPrint(head, 4);
  }
  for (size_t i = 0; i < key.size(); ++i) head[i] = key[i];
  head[key.size()] = '=';
  return KeyPrint(head, key.size() + 1);
}

// Number of NULs in [p, p + n): the lines of a body, end mark included.
size_t CountNuls(const char* p, size_t n) {
  size_t count = 0, i = 0;
#ifdef __SSE2__
  count = CountMarked(p, n, i, [](__m128i v) { return _mm_cmpeq_epi8(v, _mm_setzero_si128()); });
#endif
  for (; i + 8 <= n; i += 8)
    count += static_cast<size_t>((((EachZeroByte(Load8(p + i)) >> 7) * kOnes) >> 56));
  for (; i < n; ++i) count += p[i] == kNul;
  return count;
}

// The key of the line at `line`: its text before the first "=", or
// nothing when the line has no "=" (it has no key then).
bool KeyOfLine(std::string_view body, size_t line, std::string_view& key) {
  const size_t end = FindNulOr(body.data(), line, body.size(), '=');
  if (end >= body.size() || body[end] != '=') return false;
  key = body.substr(line, end - line);
  return true;
}

// The place of a print in a table of 1 << bits places.
inline size_t PrintPlace(std::uint32_t print, unsigned bits) {
  return static_cast<size_t>((print * 0x9E3779B1u) >> (32 - bits));
}

// Whether no two lines of a section of few lines begin with the same key
// (case ignored), told from the prints: lines of different prints have
// different keys, and only the keys of lines of one print are compared
// (through a small table of the prints seen). A print with more than ASCII
// in it tells nothing (case folds there beyond the print): not unique.
bool FewKeysUnique(const IniKeyIndex& ix, std::string_view body) {
  // Each line checked (index + 1) in the place of its print's hash or the
  // first free one behind it; at most half of the places are taken.
  constexpr unsigned kBits = 7;
  static_assert(2 * kFewLines <= size_t{1} << kBits);
  constexpr size_t kMask = (size_t{1} << kBits) - 1;
  std::uint8_t seen[size_t{1} << kBits] = {};
  const std::uint32_t* prints = ix.prints.data();
  for (size_t i = 0; i < ix.prints.size(); ++i) {
    const std::uint32_t print = prints[i];
    if (print & 0x80808080u) return false;
    for (size_t at = PrintPlace(print, kBits);; at = (at + 1) & kMask) {
      if (seen[at] == 0) {
        seen[at] = static_cast<std::uint8_t>(i + 1);
        break;
      }
      const size_t j = seen[at] - 1u;
      if (prints[j] != print) continue;
      std::string_view a, b;
      if (KeyOfLine(body, ix.starts[i], a) && KeyOfLine(body, ix.starts[j], b) && EqualNoCase(a, b)) return false;
    }
  }
  return true;
}

// The index of a section of few lines from where they start (the end mark
// standing as a line of its own behind the last one).
void FewKeys(IniKeyIndex& ix, std::string_view body, const std::uint32_t* starts, size_t lines) {
  ix.used = 0;
  ix.next = 0;
  ix.nextLine = 0;
  ix.table.clear();
  // Room for a few keys more: a run that adds a key to every position
  // would otherwise move both lists of every section to a larger block.
  constexpr size_t kSpare = 4;
  ix.starts.reserve(lines + kSpare);
  ix.prints.reserve(lines + kSpare);
  ix.starts.assign(starts, starts + lines);
  // The prints are made here and copied into the list in one go: a list
  // grown to their number first would zero each of them on the way.
  std::uint32_t prints[kFewLines + 1];
  assert(lines <= kFewLines + 1);
  const char* p = body.data();
  const size_t n = body.size();
  size_t line = 0;
#ifdef __SSE2__
  // Four lines at a time, where each has four bytes to read (the starts
  // grow, so the fourth tells): the bytes from the first NUL on and those
  // behind the first "=" are cut, then ASCII letters upper-cased, as
  // KeyPrint does one line at a time.
  for (; line + 4 <= lines && starts[line + 3] + 4 <= n; line += 4) {
    std::uint32_t four[4];
    for (size_t j = 0; j < 4; ++j) std::memcpy(&four[j], p + starts[line + j], 4);
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
    __m128i cut = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()),
                               _mm_slli_epi32(_mm_cmpeq_epi8(v, _mm_set1_epi8('=')), 8));
    cut = _mm_or_si128(cut, _mm_slli_epi32(cut, 8));
    cut = _mm_or_si128(cut, _mm_slli_epi32(cut, 16));
    const __m128i kept = _mm_andnot_si128(cut, v);
    // Signed bytes: those above ASCII are below 'a' and stay as they are.
    const __m128i lower = _mm_and_si128(_mm_cmpgt_epi8(kept, _mm_set1_epi8('a' - 1)),
                                        _mm_cmpgt_epi8(_mm_set1_epi8('z' + 1), kept));
    const __m128i upper = _mm_sub_epi8(kept, _mm_and_si128(lower, _mm_set1_epi8(0x20)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(prints + line), upper);
  }
#endif
  for (; line < lines; ++line) prints[line] = KeyPrint(p + starts[line], n - starts[line]);
  ix.prints.assign(prints, prints + lines);
  // Told when a lookup first asks (Unique).
  ix.uniqueKnown = false;
  ix.built = true;
}

// Whether the keys of a built index are unique, told for a section of few
// lines at the first ask.
inline bool Unique(IniKeyIndex& ix, std::string_view body) {
  if (!ix.uniqueKnown) [[unlikely]] {
    ix.unique = FewKeysUnique(ix, body);
    ix.uniqueKnown = true;
  }
  return ix.unique;
}

// The index of a section: each line that holds a "=" enters with the text
// before its first "=" as key, found in one pass over the NULs and "="s
// of the body a word at a time. The table is sized by the number of
// lines, which no number of keys exceeds.
void BuildKeys(IniKeyIndex& ix, std::string_view body) {
  const char* p = body.data();
  const size_t n = body.size();
  ix.used = 0;
  ix.next = 0;
  ix.nextLine = 0;
  ix.table.clear();
  ix.starts.clear();
  ix.prints.clear();
  {
    // A position section and the like, of few lines: its line starts with
    // the print of each line's key. Hashing the keys would cost more than
    // comparing the prints at each lookup. The starts are gathered here
    // first, so that the lists are sized once and the body is gone through
    // once; more than a few lines make a section for the table below.
    // One entry for the first line and one behind each NUL, the end mark's
    // included (taken off again below).
    constexpr size_t kMost = kFewLines + 1;
    std::uint32_t starts[kMost];
    size_t count = 0;
    bool few = true;
    auto add = [&](size_t start) {
      if (count == kMost) {
        few = false;
        return;
      }
      starts[count++] = static_cast<std::uint32_t>(start);
    };
    add(0);
    size_t i = 0;
#ifdef __SSE2__
    for (; few && i + 16 <= n; i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      for (unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128()))); m;
           m &= m - 1)
        add(i + static_cast<size_t>(__builtin_ctz(m)) + 1);
    }
#endif
    for (; few && i + 8 <= n; i += 8)
      for (std::uint64_t m = EachZeroByte(Load8(p + i)); m; m &= m - 1) add(i + FirstMarked(m) + 1);
    for (; few && i < n; ++i)
      if (p[i] == kNul) add(i + 1);
    if (few) {
      // The end mark's NUL opens no line.
      FewKeys(ix, body, starts, count - 1);
      return;
    }
  }
  const size_t lines = CountNuls(p, n);
  size_t size = 8;
  while (size < 2 * lines) size *= 2;
  ix.table.assign(size, 0);
  ix.unique = true;
  ix.uniqueKnown = true;
  size_t line = 0;
  bool keyed = false;
  auto mark = [&](size_t at) {
    if (p[at] == kNul) {
      line = at + 1;
      keyed = false;
    } else if (!keyed) {
      AddKey(ix, body, body.substr(line, at - line), line);
      keyed = true;
    }
  };
  constexpr std::uint64_t kEq = kOnes * '=';
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t v = Load8(p + i);
    for (std::uint64_t m = EachZeroByte(v) | EachZeroByte(v ^ kEq); m; m &= m - 1) mark(i + FirstMarked(m));
  }
  for (; i < n; ++i)
    if (p[i] == kNul || p[i] == '=') mark(i);
  ix.built = true;
}

inline IniKeyIndex& KeysOf(IniCacheSlot& s, size_t k) {
  // Room for every section at once: a run that looks into each section in
  // turn would otherwise grow the list one section at a time.
  if (s.SectionKeys.size() <= k) [[unlikely]] s.SectionKeys.resize(std::max(k + 1, s.SectionNames.size()));
  return s.SectionKeys[k];
}

// The section's lines are no longer where the index has them.
void DropKeys(IniCacheSlot& s, size_t k) {
  if (k < s.SectionKeys.size()) {
    s.SectionKeys[k].built = false;
    s.SectionKeys[k].next = 0;
    s.SectionKeys[k].nextLine = 0;
    s.SectionKeys[k].table.clear();
    s.SectionKeys[k].starts.clear();
    s.SectionKeys[k].prints.clear();
  }
}

// Start of the first line of section k that begins with key= (case
// ignored), and in `behindKey` the position of that "="; npos when there
// is none. As FindKeyLine, through the index where it can answer. `plain`
// tells whether the key holds neither "=" nor a NUL.
// The first line of a section of few lines that begins with key=, as
// FindKeyLine finds it: only a line of the key's print can, and four
// prints are compared at once. A key with more than ASCII in its first
// four bytes is compared with every line.
[[gnu::always_inline]] inline size_t FewLinesKeyIndex(const IniKeyIndex& ix, std::string_view body,
                                                      std::string_view key, std::uint32_t want, size_t& behindKey) {
  const std::uint32_t* prints = ix.prints.data();
  const size_t count = ix.prints.size();
  size_t i = 0;
  if ((want & 0x80808080u) != 0) {
    for (; i < count; ++i)
      if (KeyAt(body, ix.starts[i], key, behindKey)) return i;
    return npos;
  }
#ifdef __SSE2__
  const __m128i wanted = _mm_set1_epi32(static_cast<int>(want));
  // Eight prints at a time: the two comparisons packed to one mask of two
  // bits per print.
  for (; i + 8 <= count; i += 8) {
    const __m128i a = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(prints + i)), wanted);
    const __m128i b = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(prints + i + 4)), wanted);
    for (unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi32(a, b))); m; m &= m - 1, m &= m - 1) {
      const size_t j = i + static_cast<size_t>(__builtin_ctz(m)) / 2;
      if (KeyAt(body, ix.starts[j], key, behindKey)) return j;
    }
  }
  for (; i + 4 <= count; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prints + i));
    for (int m = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, wanted))); m; m &= m - 1) {
      const size_t j = i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(m)));
      if (KeyAt(body, ix.starts[j], key, behindKey)) return j;
    }
  }
#endif
  for (; i < count; ++i)
    if (prints[i] == want && KeyAt(body, ix.starts[i], key, behindKey)) return i;
  return npos;
}
// The same as the line's start.
size_t FewLinesKeyLine(const IniKeyIndex& ix, std::string_view body, std::string_view key, std::uint32_t want,
                       size_t& behindKey) {
  const size_t i = FewLinesKeyIndex(ix, body, key, want, behindKey);
  return i == npos ? npos : ix.starts[i];
}

// For a key of one to sixteen ASCII bytes without "=" or NUL (nearly every
// key asked for), its print; false for any other key.
[[gnu::always_inline]] inline bool ShortPlainPrint(std::string_view key, std::uint32_t& print) {
  const size_t n = key.size();
  if (n == 0 || n > 16) return false;
  if (n >= 8) {
    const std::uint64_t lo = Load8(key.data()), hi = Load8(key.data() + n - 8);
    if (((lo | hi) & kHigh) || !PlainWord(lo) || !PlainWord(hi)) return false;
    print = static_cast<std::uint32_t>(AsciiUpper8(lo));
    return true;
  }
  const std::uint64_t w = ShortKeyWord(key.data(), n);
  if ((w & kHigh) || !PlainWord(w)) return false;
  const std::uint32_t upper = static_cast<std::uint32_t>(AsciiUpper8(w));
  // Four bytes and more: the first four; fewer: the key and its "=".
  print = n >= 4 ? upper : (upper & ((1u << (8 * n)) - 1)) | (static_cast<std::uint32_t>('=') << (8 * n));
  return true;
}

size_t KeyLine(IniCacheSlot& s, size_t k, std::string_view key, size_t& behindKey, bool& plain,
               size_t* lineEnd = nullptr) {
  const std::string& body = s.SectionBodies[k];
  if (k < s.SectionKeys.size()) {
    IniKeyIndex& few = s.SectionKeys[k];
    std::uint32_t print = 0;
    if (few.built && few.table.empty() && body.size() < kMaxIndexedBody && ShortPlainPrint(key, print)) {
      plain = true;
      // The line behind the last one found: with the keys unique, a line
      // of the key's print that begins with the key is its only one.
      const size_t count = few.starts.size();
      size_t i = few.nextLine;
      if (!(i != 0 && i - 1 < count && few.prints[i - 1] == print &&
            KeyAt(body, few.starts[i - 1], key, behindKey) && Unique(few, body)))
        i = FewLinesKeyIndex(few, body, key, print, behindKey) + 1;  // 0 when none
      if (i == 0) return npos;
      few.nextLine = static_cast<std::uint32_t>(i + 1);
      // The line ends at the NUL before the next line's start (the end
      // mark stands as a line of its own, so every line has a next one).
      if (lineEnd && i < count) *lineEnd = few.starts[i] - 1;
      return few.starts[i - 1];
    }
    // The line behind the last one found. It begins with the key when the
    // key matches up to the line's first "=", which also tells that the
    // key is plain; with the section's keys unique it is the first such
    // line.
    IniKeyIndex& ix = s.SectionKeys[k];
    if (ix.next != 0 && ix.built && !key.empty() && body.size() < kMaxIndexedBody) {
      const size_t line = ix.next - 1;
      const size_t end = MatchNoCase(body, line, key);
      if (end != npos && end < body.size() && body[end] == '=' && PlainStretch(body, line, end) && Unique(ix, body)) {
        behindKey = end;
        plain = true;
        return line;
      }
    }
  }
  plain = false;
  const std::uint32_t h = KeyHash(key, plain);
  if (!Indexable(key, plain, body)) return FindKeyLine(body, key, behindKey);
  IniKeyIndex& ix = KeysOf(s, k);
  if (!ix.built) BuildKeys(ix, body);
  if (ix.table.empty()) return FewLinesKeyLine(ix, body, key, QueryPrint(key), behindKey);
  const size_t mask = ix.table.size() - 1;
  for (size_t i = h & mask;; i = (i + 1) & mask) {
    const std::uint32_t e = ix.table[i];
    if (e == 0) return npos;
    if (SameTag(e, h) && KeyAt(body, LineOf(e), key, behindKey)) return LineOf(e);
  }
}

// The lines from `from` on moved by `delta` bytes.
void ShiftKeys(IniKeyIndex& ix, size_t from, std::ptrdiff_t delta) {
  if (delta == 0) return;
  ix.next = 0;
  ix.nextLine = 0;
  // The starts stand in the order of the lines: those from `from` on are
  // the last ones, gone through from the end (a changed price stands near
  // the end of a position).
  std::uint32_t* const starts = ix.starts.data();
  const auto by = static_cast<std::uint32_t>(delta);  // added modulo 2^32: a move back too
  for (size_t i = ix.starts.size(); i > 0 && starts[i - 1] >= from; --i) starts[i - 1] += by;
  for (std::uint32_t& e : ix.table) {
    if (e == 0) continue;
    const size_t line = LineOf(e);
    if (line >= from) e = (e & ~kLineBits) | static_cast<std::uint32_t>(line + delta + 1);
  }
}

// The last Generation given to any entry.
std::uint64_t gGenerations = 0;

void Changed(IniCacheSlot& s) { s.Generation = ++gGenerations; }

void Empty(IniCacheSlot& s) {
  Changed(s);
  s.SectionNames.assign(1, std::string());
  s.SectionBodies.assign(1, std::string());
  s.SectionIndex.Clear();
  s.SectionKeys.clear();
  s.LastSection.clear();
  s.LastSectionIndex = 0;
  s.ReadSectionIndex = 0;
  s.Dirty = false;
  s.AppendFrom = 1;
  s.DiskId = fsys::FileId{};
  s.OpenLastLine = false;
  s.Edits.clear();
}

// Start of the first line at or after `from` (itself a line start) that
// begins with "[" (behind NUL bytes, which are no text), n when there is
// none.
size_t NextHeader(const char* p, size_t n, size_t from) {
  size_t at = from;
  while (at < n) {
    const void* hit = std::memchr(p + at, '[', n - at);
    if (!hit) return n;
    at = static_cast<size_t>(static_cast<const char*>(hit) - p);
    size_t line = at;
    while (line > from && p[line - 1] == kNul) --line;
    if (line == from || p[line - 1] == '\r' || p[line - 1] == '\n') return line;
    ++at;
  }
  return n;
}

// Splits the file's bytes (Windows-1252) into the entry as they come, in
// pieces that each end at a line end: the lines between two headers are
// decoded straight into their section's body, so there is neither a
// decoded copy of the file nor one per line, and the section index grows
// as the headers come. Lines end at CR LF, CR or LF (a file edited or
// checked out on Linux has LF alone); a line beginning with "[" opens a
// section.
class Parser {
 public:
  explicit Parser(IniCacheSlot& s) : s_(s), body_(&s.SectionBodies[0]) {}

  // Takes the whole lines at the front of `bytes`: up to the last line end
  // that is surely whole (a CR as the last byte may be the first half of a
  // CR LF), all of them at the file's end. Returns how many bytes it took.
  size_t Take(std::string_view bytes, bool atEnd) {
    const char* p = bytes.data();
    size_t n = bytes.size();
    if (!atEnd) {
      n = WholeLines(p, n);
      if (n == 0) return 0;
    }
    if (n > 0) {
      last_ = p[n - 1];
      any_ = true;
    }
    Lines(p, n);
    return n;
  }

  // After the last piece: the end mark of the last body and what the
  // entry keeps about the file's end. Whatever the last byte is (a NUL
  // too), unless it ends a line, an append starts on a new line.
  void Finish() {
    body_->push_back(kNul);
    IndexSection();
    s_.AppendFrom = static_cast<std::int32_t>(s_.SectionNames.size());
    s_.OpenLastLine = any_ && last_ != '\r' && last_ != '\n';
  }

 private:
  static size_t WholeLines(const char* p, size_t n) {
    const void* lf = memrchr(p, '\n', n);
    if (lf) return static_cast<size_t>(static_cast<const char*>(lf) - p) + 1;
    // No LF: the lines end at CR, and one followed by a byte is whole.
    const void* cr = n > 1 ? memrchr(p, '\r', n - 1) : nullptr;
    return cr ? static_cast<size_t>(static_cast<const char*>(cr) - p) + 1 : 0;
  }

  void Lines(const char* p, size_t n) {
    size_t pos = 0;
    for (;;) {
      const size_t header = NextHeader(p, n, pos);
      AppendBody(p + pos, header - pos);
      if (header >= n) break;
      // The header line: the name runs to the first "]" or to the line end.
      size_t open = header;
      while (p[open] == kNul) ++open;
      // In one pass: the line end, the first "]", and whether the name
      // before it holds a NUL or a byte above ASCII.
      size_t lineEnd = open, close = npos;
      unsigned char bits = 0;
      bool nul = false;
      for (; lineEnd < n; ++lineEnd) {
        const unsigned char c = static_cast<unsigned char>(p[lineEnd]);
        if (c == '\r' || c == '\n') break;
        if (close != npos) continue;
        if (c == ']') close = lineEnd;
        bits |= c;
        nul |= c == 0;
      }
      const char* line = p + open;
      const size_t nameLen = (close != npos ? close : lineEnd) - open - 1;
      body_->push_back(kNul);
      IndexSection();
      std::string& name = s_.SectionNames.emplace_back();
      if (bits & 0x80)
        AppendFromCp1252(name, line + 1, nameLen);
      else
        name.append(line + 1, nameLen);  // into the new, empty name: cheaper than an assign
      if (nul) std::erase(name, kNul);
      s_.SectionBodies.emplace_back();
      UpperInto(upper_, name);
      s_.SectionIndex.Set(upper_, static_cast<std::int32_t>(s_.SectionNames.size() - 1));
      body_ = &s_.SectionBodies.back();
      pos = lineEnd;
      if (pos < n) pos += (p[pos] == '\r' && pos + 1 < n && p[pos + 1] == '\n') ? 2 : 1;
    }
  }

  // The lines of [p, p + n) behind those of the body: written to the
  // scratch first, then into a body made with the room AppendLines would
  // have given it (beyond its text, for the keys a run adds).
  void AppendBody(const char* p, size_t n) {
    if (n == 0) return;
    scratch_.clear();
    AppendLines(scratch_, p, n, starts_);
    std::string& body = *body_;
    const size_t at = body.size();
    // Line starts are counted from the start of the body.
    if (at > 0)
      for (size_t i = first_; i < starts_.count; ++i) starts_.at[i] += static_cast<std::uint32_t>(at);
    first_ = starts_.count;
    body.reserve(at + n + 1 + Slack(n));
    body.append(scratch_.data(), scratch_.size());
  }

  // The body just ended (its end mark written) gets the index of a section
  // of few lines from the starts gathered while its lines were written,
  // as its first lookup would build it; a section of more lines gets its
  // table then.
  void IndexSection() {
    const std::string& body = *body_;
    const size_t k = s_.SectionBodies.size() - 1;
    if (!starts_.many && starts_.count > 0 && starts_.count < kFewLines && body.size() < kMaxIndexedBody) {
      starts_.at[starts_.count] = static_cast<std::uint32_t>(body.size() - 1);
      if (s_.SectionKeys.size() <= k) s_.SectionKeys.resize(k + 1);
      FewKeys(s_.SectionKeys[k], body, starts_.at, starts_.count + 1);
    }
    starts_.count = 0;
    starts_.many = false;
    first_ = 0;
  }

  IniCacheSlot& s_;
  std::string* body_;
  std::string upper_;
  LineStarts starts_;
  // The first of the starts that AppendBody has not yet placed in the body.
  size_t first_ = 0;
  LineScratch scratch_;
  char last_ = 0;
  bool any_ = false;  // the file has a byte
};

void Parse(IniCacheSlot& s, std::string_view bytes) {
  Parser parser(s);
  parser.Take(bytes, true);
  parser.Finish();
}

// Where a flush puts the bytes it writes: a buffer of about a piece that
// goes to the sink whenever it is nearly full, so the text of a large
// file never stands in memory whole. Room is made before each write into
// it, and nothing is zeroed first.
class RenderBuffer {
 public:
  explicit RenderBuffer(const fsys::ByteSink& sink) : sink_(sink) {}

  // A pointer to at least `room` free bytes.
  char* Room(size_t room) {
    if (size_ - used_ < room) {
      if (used_ > 0) Out();
      if (size_ < room) {
        size_ = std::max(room, kPiece);
        data_.reset(new char[size_]);
      }
    }
    return data_.get() + used_;
  }
  void Wrote(char* end) { used_ = static_cast<size_t>(end - data_.get()); }
  // The rest of the bytes, also when there are none: a file is written in
  // at least one write.
  void Finish() { Out(); }

 private:
  static constexpr size_t kPiece = 64 * 1024;
  void Out() {
    sink_(std::string_view(data_.get(), used_));
    used_ = 0;
  }
  const fsys::ByteSink& sink_;
  std::unique_ptr<char[]> data_;
  size_t size_ = 0, used_ = 0;
};

// Writes the lines of a body (without the last one's NUL and the end
// mark) as EncodeForDisk does. A line that begins with "[" was read with
// blanks in front of it (a line of its section, as blanks before "[" make
// it) or put so: written as it stands it would be a header, and what
// follows it would fall into a section of its name. The blank keeps it in
// its section, and the next read drops it again.
char* BodyLines(char* o, std::string_view lines) {
  if (!lines.empty() && lines.front() == '[') *o++ = ' ';
  return EncodeForDisk(o, lines);
}

// The bytes a flush writes for sections from..n, handed to `sink`; from 0
// the lines before the first header too.
void RenderTo(const IniCacheSlot& s, size_t from, const fsys::ByteSink& sink) {
  RenderBuffer out(sink);
  if (from == 0) {
    // The lines before the first header stand as they were, without one.
    const std::string& body = s.SectionBodies[0];
    if (body.size() > 1) {
      char* o = out.Room(2 * body.size() + 16 + 3);
      o = BodyLines(o, std::string_view(body.data(), body.size() - 2));
      *o++ = '\r';
      *o++ = '\n';
      out.Wrote(o);
    }
    from = 1;
  }
  for (size_t k = from; k < s.SectionNames.size(); ++k) {
    const std::string& name = s.SectionNames[k];
    const std::string& body = s.SectionBodies[k];
    // A section without a name (read from a line "[") is written as "[]":
    // read again it is the same section no lookup reaches.
    if (body.empty()) continue;
    // See EncodeForDisk for the room each text needs.
    char* o = out.Room(2 * name.size() + 16 + 4 + 2 * body.size() + 16 + 3);
    *o++ = '[';
    o = EncodeForDisk(o, name);
    *o++ = ']';
    *o++ = '\r';
    *o++ = '\n';
    if (body.size() > 1) {  // else the end mark alone: a header without lines
      // The lines without the last one's NUL and the end mark; each NUL
      // between them becomes a line end, and the last line gets one too.
      o = BodyLines(o, std::string_view(body.data(), body.size() - 2));
      *o++ = '\r';
      *o++ = '\n';
    }
    out.Wrote(o);
  }
  out.Finish();
}

// The bytes a flush writes for sections from..n, as one text.
std::string Render(const IniCacheSlot& s, size_t from) {
  std::string text;
  RenderTo(s, from, [&text](std::string_view bytes) { text.append(bytes); });
  return text;
}

// Files from this size on get the heap made ready before they are read.
constexpr std::int64_t kLargeFile = 64 * 1024;

#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_POPULATE_WRITE)
// Grows the heap by a block of `want` bytes whose pages are all filled in
// now, and keeps the freed block for the allocations that follow. Where the
// system has large pages for memory that asks for them, the block is moved
// to start on a large page's boundary and asks for them. Measured on a
// virtual machine with a 400 KB project: filling 2 MB in small pages took
// 0.5 to 1 ms, and each small page then still cost a slow first touch of
// about 5 us; one large page took 0.15 ms (up to 3 ms when the system had
// to get fresh memory for it) and its touches cost nothing.
// The bytes skipped to reach the boundary are held by a block that is never
// used (nor touched beyond its header), so that the allocations after it
// start in the large pages rather than below them.
//
// The system makes a large page only of a range in which no page was ever
// used: one used page gives the range a table of small pages, and the
// range is then filled with small pages only. So the boundary lies above
// the heap's end before the probe (memory below it may have been used),
// and the free block the skip leaves behind begins kRoom bytes below the
// boundary, as the heap writes a free block's header and list links (up
// to six words) into its start.
void ReadyHeapBlock(size_t want) {
  constexpr size_t kLargePage = size_t{2} << 20;
  constexpr size_t kRoom = 8 * sizeof(size_t);
  auto fill = [](std::uintptr_t from, std::uintptr_t to) {
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
  };
  want = (want + kLargePage - 1) & ~(kLargePage - 1);
  const auto usedEnd = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  // Where a new block lands: at the heap's top, as nothing freed is that
  // large yet. The probe grows the heap past the boundary by `want`.
  void* probe = std::malloc(want + 2 * kLargePage);
  if (!probe) return;
  const auto at = reinterpret_cast<std::uintptr_t>(probe);
  const auto heapEnd = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  const std::uintptr_t boundary = (std::max(at + kRoom, usedEnd) + kLargePage - 1) & ~(kLargePage - 1);
  std::free(probe);
  if (boundary + want <= heapEnd) {
    void* skip = std::malloc(boundary - at - kRoom);
    if (skip == probe) {
      // The heap's free top now starts just below the boundary and reaches
      // past boundary + want. Nothing is allocated before the range asks
      // for large pages: a block from the free top could reach past the
      // boundary.
      ::madvise(reinterpret_cast<void*>(boundary), want, MADV_HUGEPAGE);
      fill(boundary, boundary + want);
      static std::vector<void*> skipped;  // held for the life of the process
      skipped.push_back(skip);
      return;
    }
    std::free(skip);  // the heap did not hand out what the probe said
  }
  // No boundary to be had: the block is filled in small pages where it lands.
  void* block = std::malloc(want);
  if (!block) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto b = reinterpret_cast<std::uintptr_t>(block);
  fill((b + page - 1) & ~(page - 1), (b + want) & ~(page - 1));
  std::free(block);
}
#endif

// The first touch of a page of new memory is a fault that the system
// handles one page at a time, and on a virtual machine one fault can take
// tens of microseconds: a large file's bytes, its bodies, its key index,
// the journal of its edits and the text a flush writes would touch
// hundreds of new pages that way, which costs more than all the reading
// itself. Before such a file is read, the heap is grown once by a
// multiple of the file's size with all its pages filled in one call, and
// what is freed is kept for the next use: blocks of any size then come
// from the heap rather than from mappings of their own that are made and
// dropped each time. Nothing here changes what is read; where the system
// lacks the calls, memory is simply faulted in as before.
void ReadyHeapFor(std::int64_t fileSize) {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_POPULATE_WRITE)
  static size_t ready = 0;
  if (fileSize < kLargeFile) return;
  constexpr size_t kMost = size_t{64} << 20;
  const size_t want = std::min(kMost, static_cast<size_t>(fileSize) * 4);
  if (want <= ready) return;
  if (ready == 0) {
    // Blocks up to the largest this allows come from the heap, and a freed
    // top of the heap is kept up to the most this makes ready.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * kMost));
  }
  ReadyHeapBlock(want);
  ready = want;
#else
  (void)fileSize;
#endif
}

// Room in the lists of an entry for about as many sections as a large file
// has (a position takes a few hundred bytes, a small one about 250), so
// that they do not grow while it is read: a growth moves every section
// read so far and places every name anew.
void ReserveSectionsFor(IniCacheSlot& s, std::int64_t fileSize) {
  if (fileSize < kLargeFile) return;
  const size_t sections = static_cast<size_t>(std::min<std::int64_t>(fileSize / 240, 1 << 20));
  // The first block taken after the heap was made ready begins just below
  // its large pages: the key index's list, looked into section by section,
  // takes it, and the names and bodies that every lookup goes through lie
  // in large pages from their start.
  s.SectionKeys.reserve(sections);
  s.SectionNames.reserve(sections);
  s.SectionBodies.reserve(sections);
  s.SectionIndex.Reserve(sections);
}

// The error box of the engine: number, ":", text, CR LF, path.
// The box of a failed read or write; `holder`, when known, is who holds
// the lock that could not be had.
void ShowError(const vb::Error& e, const std::string& path, const char* title, const std::string& holder = {}) {
  ui::MsgBox(std::to_string(e.Number()) + ":" + e.Description() + "\r\n" + path +
                 (holder.empty() ? std::string() : "\r\nThe file is held by " + holder + "."),
             ui::vbOKOnly | ui::vbInformation, title);
}

// Marks an entry busy for the life of the object.
class BusyMark {
 public:
  explicit BusyMark(IniCacheSlot& s) : s_(s) { s_.Busy = true; }
  ~BusyMark() { s_.Busy = false; }
  BusyMark(const BusyMark&) = delete;
  BusyMark& operator=(const BusyMark&) = delete;

 private:
  IniCacheSlot& s_;
};

// The value of the first line of section k (> 0) that begins with key=
// (case ignored) where it stands in the body; false when there is none.
bool ValueOf(IniCacheSlot& s, std::int32_t k, std::string_view key, std::string_view& value) {
  const std::string& body = s.SectionBodies[k];
  size_t eq = 0, lineEnd = npos;
  bool plain = false;
  const size_t line = KeyLine(s, static_cast<size_t>(k), key, eq, plain, &lineEnd);
  if (line == npos) return false;
  // The value starts behind the first "=" of the match (a key may hold
  // one; one that does not ends at it).
  const size_t first = plain || key.find('=') == npos ? eq : body.find('=', line);
  const size_t end = lineEnd != npos ? lineEnd : FindNulOr(body.data(), first + 1, body.size(), kNul);
  if (static_cast<size_t>(k) < s.SectionKeys.size()) {
    IniKeyIndex& ix = s.SectionKeys[static_cast<size_t>(k)];
    if (ix.built && end + 1 < body.size()) ix.next = static_cast<std::uint32_t>(end + 2);
  }
  value = std::string_view(body.data() + first + 1, end - first - 1);
  return true;
}

// ---- Operations on one entry ---------------------------------------------
// The public operations and the replay of a journal run through these, so a
// replayed edit does exactly what the original did.

std::int32_t FindSectionSearch(IniCacheSlot& s, std::string_view section);

[[gnu::always_inline]] inline std::int32_t FindSectionIn(IniCacheSlot& s, std::string_view section) {
  // Asked for again as the memo holds it (upper case, no blanks around).
  if (!s.LastSection.empty() && section.size() == s.LastSection.size() &&
      SameBytes(section.data(), s.LastSection.data(), section.size()))
    return s.LastSectionIndex;
  return FindSectionSearch(s, section);
}

std::int32_t FindSectionSearch(IniCacheSlot& s, std::string_view section) {
  const std::string_view name = TrimBlanks(section);
  // No lookup reaches a section without a name (a line "[" or "[]"): its
  // lines are as far out of reach as those before the first header, and
  // the rewrite keeps them as it keeps those.
  if (name.empty()) {
    s.LastSection.clear();
    s.LastSectionIndex = 0;
    return 0;
  }
  if (EqualNoCase(name, s.LastSection)) return s.LastSectionIndex;
  UpperInto(s.LastSection, name);
  s.LastSectionIndex = 0;
  const std::int32_t found = s.SectionIndex.Find(s.LastSection);
  if (found > 0)
    s.LastSectionIndex = found;
  else
    s.LastSection.clear();
  return found;
}

std::int32_t AddSectionIn(IniCacheSlot& s, std::string_view section) {
  std::string name;
  if (section.find('[') != npos) {
    const std::string_view upTo = section.substr(0, section.find(']'));
    for (char c : upTo)
      if (c != '[') name.push_back(c);
  } else {
    name = TrimBlanks(section);
  }
  for (size_t k = 1; k < s.SectionNames.size(); ++k)
    if (s.SectionNames[k] == name) return static_cast<std::int32_t>(k);
  const auto k = static_cast<std::int32_t>(s.SectionNames.size());
  Changed(s);
  s.SectionIndex.Set(Upper(name), k);
  s.SectionNames.push_back(std::move(name));
  s.SectionBodies.emplace_back();
  return k;
}

// Makes room for `more` bytes in a body. A string that grows doubles its
// room, and a run that puts a slightly longer price into every section
// would double every body of the file; the room given here is a little
// more than the body needs.
void MakeRoom(std::string& body, size_t more) {
  if (body.size() + more <= body.capacity()) return;
  std::string grown;
  grown.reserve(body.size() + more + Slack(body.size()));
  grown.append(body);
  body.swap(grown);
}

// Whether `text` lies in the room of `body`.
bool WithinBody(const std::string& body, std::string_view text) {
  const auto from = reinterpret_cast<std::uintptr_t>(body.data()), at = reinterpret_cast<std::uintptr_t>(text.data());
  return !text.empty() && at < from + body.capacity() + 1 && at + text.size() > from;
}

// body.replace(at, old, value) for a value outside the body, where the
// room is made (MakeRoom): the general replace, with its checks for a value
// within the string, cost more for each price a run puts.
void ReplaceBytes(std::string& body, size_t at, size_t old, std::string_view value) {
  const size_t n = value.size();
  if (body.size() - old + n > body.capacity()) {
    body.replace(at, old, value);
    return;
  }
  const size_t tail = body.size() - at - old;
  if (n > old) {
    // The longer length first: the bytes it adds are written over by the
    // tail moved behind the value.
    body.append(value.data() + old, n - old);
    if (tail > 0) std::memmove(body.data() + at + n, body.data() + at + old, tail);
  } else if (n < old) {
    // The tail first: the shorter length ends the text within it.
    if (tail > 0) std::memmove(body.data() + at + n, body.data() + at + old, tail);
    body.resize(body.size() - (old - n));
  }
  if (n > 0) std::memcpy(body.data() + at, value.data(), n);
}

// Sets the key in section k (> 0, with a body) whose line has its "=" at
// `eq` (npos: no line has the key, a line is put in front); `section` is
// the name the edit is logged under. The caller tells the next flush
// whether to rewrite (AppendFrom).
void PutValueAt(IniCacheSlot& s, std::int32_t k, std::string_view section, std::string_view key,
                std::string_view value, size_t eq, size_t oldEnd = npos) {
  std::string& body = s.SectionBodies[k];
  // A value read from this very body (a view's value put into another key
  // of its section) is put as a copy: making room may move the body, and
  // moving its lines may write over the value.
  if (WithinBody(body, value)) [[unlikely]] {
    const std::string own(value);
    PutValueAt(s, k, section, key, own, eq, oldEnd);
    return;
  }
  // A value with a NUL in it brings lines of its own: the index is then
  // made anew at the next lookup.
  const bool plainValue = value.find(kNul) == npos;
  if (eq == npos) {
    const size_t line = key.size() + value.size() + 2;
    MakeRoom(body, line);
    body.insert(0, line, kNul);
    if (!key.empty()) std::memcpy(body.data(), key.data(), key.size());
    body[key.size()] = '=';
    if (!value.empty()) std::memcpy(body.data() + key.size() + 1, value.data(), value.size());
    IniKeyIndex& ix = KeysOf(s, static_cast<size_t>(k));
    const bool indexable = ix.built && plainValue && Indexable(key, body);
    if (indexable && ix.table.empty() && ix.starts.size() < kFewLines) {
      ShiftKeys(ix, 0, static_cast<std::ptrdiff_t>(key.size() + value.size() + 2));
      ix.starts.push_front(0);
      ix.prints.push_front(KeyPrint(body.data(), body.size()));
      // A key that was not there keeps the keys unique, unless its print
      // cannot tell (not yet told: told from all the prints then).
      if (ix.prints.front() & 0x80808080u) ix.unique = false;
    } else if (indexable && !ix.table.empty() && 2 * (ix.used + 1) <= ix.table.size()) {
      ShiftKeys(ix, 0, static_cast<std::ptrdiff_t>(key.size() + value.size() + 2));
      AddKey(ix, body, key, 0);
    } else {
      DropKeys(s, static_cast<size_t>(k));
    }
  } else {
    // The old value's end, where the caller does not know it: the NUL
    // behind it.
    const size_t end = oldEnd != npos ? oldEnd : FindNulOr(body.data(), eq, body.size(), kNul);
    const size_t old = end - eq - 1;
    if (value.size() > old) MakeRoom(body, value.size() - old);
    ReplaceBytes(body, eq + 1, old, value);
    if (plainValue)
      ShiftKeys(KeysOf(s, static_cast<size_t>(k)), eq + 1,
                static_cast<std::ptrdiff_t>(value.size()) - static_cast<std::ptrdiff_t>(old));
    else
      DropKeys(s, static_cast<size_t>(k));
  }
  s.Dirty = true;
  Changed(s);
  s.Edits.Add(IniEdit::Kind::PutValue, section, key, value);
}

// With `unlessSame`, a key whose line holds `value` already is left as it
// is (the file is not marked changed); false then.
bool PutValueIn(IniCacheSlot& s, std::string_view section, std::string_view key,
                std::string_view value, bool unlessSame = false) {
  std::int32_t k = FindSectionIn(s, section);
  // The key's line as the lookup of its value finds it (a plain key's
  // value begins behind the "=" that ends the key), looked for once.
  size_t eq = 0, found = npos;
  bool plainKey = false, looked = false;
  if (unlessSame && k > 0 && !s.SectionBodies[k].empty() && key.find('=') == npos) {
    looked = true;
    found = KeyLine(s, static_cast<size_t>(k), key, eq, plainKey);
    if (found != npos) {
      const std::string& body = s.SectionBodies[k];
      const size_t end = std::min(body.find(kNul, eq), body.size());
      if (std::string_view(body).substr(eq + 1, end - eq - 1) == value) return false;
    }
  }
  if (k > 0) {
    s.AppendFrom = 0;
  } else {
    k = AddSectionIn(s, section);
    // A bracketed name can lead to a section that is already on disk;
    // appending would leave this change out of the file, so rewrite.
    if (k < s.AppendFrom) s.AppendFrom = 0;
  }
  std::string& body = s.SectionBodies[k];
  if (body.empty()) body.push_back(kNul);
  if (!looked) found = KeyLine(s, static_cast<size_t>(k), key, eq, plainKey);
  PutValueAt(s, k, section, key, value, found == npos ? npos : eq);
  return true;
}

void PutSectionIn(IniCacheSlot& s, std::string_view section, std::string_view text) {
  const std::int32_t k = AddSectionIn(s, section);
  std::string& body = s.SectionBodies[k];
  DropKeys(s, static_cast<size_t>(k));
  body.clear();
  body.reserve(text.size() + 2);
  size_t pos = 0;
  for (;;) {
    const size_t cut = text.find(kCrLf, pos);
    body.append(text.substr(pos, cut == npos ? npos : cut - pos));
    body.push_back(kNul);
    if (cut == npos) break;
    pos = cut + kCrLf.size();
  }
  body.push_back(kNul);
  s.Dirty = true;
  Changed(s);
  s.AppendFrom = 0;
  s.Edits.Add(IniEdit::Kind::PutSection, section, {}, text);
}

void DeleteSectionIn(IniCacheSlot& s, std::string_view section) {
  const std::int32_t k = FindSectionIn(s, section);
  if (k <= 0) return;  // nothing to delete, and nothing to replay later
  s.SectionBodies[k].clear();
  DropKeys(s, static_cast<size_t>(k));
  s.Dirty = true;
  Changed(s);
  s.AppendFrom = 0;
  s.Edits.Add(IniEdit::Kind::DeleteSection, section, {}, {});
}

void DeleteKeyIn(IniCacheSlot& s, std::string_view section, std::string_view key) {
  if (key.empty()) return;
  const std::int32_t k = FindSectionIn(s, section);
  if (k <= 0) return;
  std::string& body = s.SectionBodies[k];
  size_t eq = 0;
  bool plainKey = false;
  const size_t line = KeyLine(s, static_cast<size_t>(k), key, eq, plainKey);
  if (line == npos) return;  // no change, and nothing to replay later
  const size_t end = body.find(kNul, eq);
  body.erase(line, end == npos ? npos : end - line + 1);
  // A later line of the same key comes to light.
  DropKeys(s, static_cast<size_t>(k));
  s.Dirty = true;
  Changed(s);
  s.AppendFrom = 0;
  s.Edits.Add(IniEdit::Kind::DeleteKey, section, key, {});
}

void Apply(IniCacheSlot& s, const IniEdit& e) {
  switch (e.kind) {
    case IniEdit::Kind::PutValue: PutValueIn(s, e.section, e.key, e.value); break;
    case IniEdit::Kind::PutSection: PutSectionIn(s, e.section, e.value); break;
    case IniEdit::Kind::DeleteSection: DeleteSectionIn(s, e.section); break;
    case IniEdit::Kind::DeleteKey: DeleteKeyIn(s, e.section, e.key); break;
  }
}

}  // namespace

namespace {

// Copies n bytes without a call for the short texts of a record (names,
// keys, values): from four bytes on in two loads and stores that overlap,
// which stay within the n bytes at either end.
[[gnu::always_inline]] inline char* CopyShort(char* o, std::string_view part) {
  const char* p = part.data();
  const size_t n = part.size();
  if (n > 16) {
    std::memcpy(o, p, n);
  } else if (n >= 8) {
    const std::uint64_t a = Load8(p), b = Load8(p + n - 8);
    std::memcpy(o + n - 8, &b, 8);
    std::memcpy(o, &a, 8);
  } else if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    std::memcpy(o + n - 4, &b, 4);
    std::memcpy(o, &a, 4);
  } else {
    for (size_t i = 0; i < n; ++i) o[i] = p[i];
  }
  return o + n;
}

}  // namespace

IniEditLog& IniEditLog::operator=(const IniEditLog& other) {
  if (this == &other) return *this;
  size_ = 0;
  if (other.size_ > capacity_) Grow(other.size_);
  if (other.size_ > 0) std::memcpy(data_.get(), other.data_.get(), other.size_);
  size_ = other.size_;
  return *this;
}

IniEditLog& IniEditLog::operator=(IniEditLog&& other) noexcept {
  data_ = std::move(other.data_);
  size_ = std::exchange(other.size_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  return *this;
}

void IniEditLog::Grow(size_t more) {
  // Doubling, as appends to a string do.
  const size_t capacity = std::max({2 * capacity_, size_ + more, size_t{256}});
  std::unique_ptr<char[]> grown(new char[capacity]);
  if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
  data_ = std::move(grown);
  capacity_ = capacity;
}

void IniEditLog::Add(IniEdit::Kind kind, std::string_view section, std::string_view key,
                     std::string_view value) {
  const std::uint32_t size[3] = {static_cast<std::uint32_t>(section.size()), static_cast<std::uint32_t>(key.size()),
                                 static_cast<std::uint32_t>(value.size())};
  const size_t total = 1 + sizeof size + section.size() + key.size() + value.size();
  if (capacity_ - size_ < total) Grow(total);
  char* o = data_.get() + size_;
  *o++ = static_cast<char>(kind);
  std::memcpy(o, size, sizeof size);
  o += sizeof size;
  o = CopyShort(o, section);
  o = CopyShort(o, key);
  CopyShort(o, value);
  size_ += total;
}

// ---- Small blocks of the key index ---------------------------------------------

namespace ini_blocks {
namespace {

// Under the address sanitizer every list has a block of the heap's own,
// so that a use of one given back is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKept = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKept = false;
#else
constexpr bool kKept = true;
#endif
#else
constexpr bool kKept = true;
#endif

constexpr std::size_t kGrain = 32, kLargest = 512, kChunk = 64 * 1024;

// Given-back blocks by size class, each holding the next in its first
// bytes, and the rest of the chunk that new ones are cut from. Chunks are
// never given back: they hold at most what the largest file read needed.
struct Pool {
  void* free[kLargest / kGrain] = {};
  char* chunk = nullptr;
  std::size_t left = 0;
};
thread_local Pool pool;

}  // namespace

void* Take(std::size_t bytes) {
  if (!kKept || bytes > kLargest || bytes == 0) return ::operator new(bytes);
  const std::size_t c = (bytes - 1) / kGrain;
  if (void* block = pool.free[c]) {
    std::memcpy(&pool.free[c], block, sizeof(void*));
    return block;
  }
  const std::size_t size = (c + 1) * kGrain;
  if (pool.left < size) {
    pool.chunk = static_cast<char*>(::operator new(kChunk));
    pool.left = kChunk;
  }
  void* block = pool.chunk;
  pool.chunk += size;
  pool.left -= size;
  return block;
}

void Give(void* block, std::size_t bytes) noexcept {
  if (!kKept || bytes > kLargest || bytes == 0) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = (bytes - 1) / kGrain;
  std::memcpy(block, &pool.free[c], sizeof(void*));
  pool.free[c] = block;
}

}  // namespace ini_blocks

void IniLineList::Regrow(std::size_t n) {
  auto* grown = static_cast<std::uint32_t*>(ini_blocks::Take(n * sizeof *data_));
  if (size_ > 0) std::memcpy(grown, data_, size_ * sizeof *data_);
  Release();
  data_ = grown;
  capacity_ = static_cast<std::uint32_t>(n);
}

void IniLineList::Release() noexcept {
  if (data_) ini_blocks::Give(data_, capacity_ * sizeof *data_);
  data_ = nullptr;
  capacity_ = 0;
}

// ---- The index of section names --------------------------------------------

namespace {

// A hash of an upper-cased name, eight bytes at a time (the last eight
// overlapping the ones before, a short name's bytes in one or two
// overlapping loads; the length is hashed too, so every byte counts once
// for a name of a given length); never 0 in the high half, which marks a
// free place.
std::uint64_t NameHash(std::string_view name) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
  const char* p = name.data();
  size_t n = name.size();
  std::uint64_t h = (n + 1) * kMul;
  auto mix = [&h](std::uint64_t w) {
    h = (h ^ w) * kMul;
    h ^= h >> 29;
  };
  if (n >= 8) {
    for (; n > 8; p += 8, n -= 8) mix(Load8(p));
    mix(Load8(p + n - 8));
  } else if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    mix(a | std::uint64_t{b} << 32);
  } else if (n > 0) {
    const auto byte = [p](size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
    mix(byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16);
  }
  h *= 0xBF58476D1CE4E5B9ULL;
  h ^= h >> 32;
  return h | (std::uint64_t{1} << 63);
}

}  // namespace

void IniSectionIndex::Clear() {
  names_.clear();
  places_.assign(16, 0);
  Set(std::string_view(), 0);
}

void IniSectionIndex::Reserve(size_t names) {
  names_.reserve(names);
  size_t want = places_.size();
  while (want < 2 * names) want *= 2;
  if (want == places_.size()) return;
  places_.assign(want, 0);
  for (size_t e = 0; e < names_.size(); ++e)
    Place(static_cast<std::uint32_t>(e), NameHash(names_[e].upper));
}

void IniSectionIndex::Place(std::uint32_t entry, std::uint64_t hash) {
  const size_t mask = places_.size() - 1;
  size_t at = static_cast<size_t>(hash) & mask;
  while (places_[at] != 0) at = (at + 1) & mask;
  places_[at] = (hash & 0xFFFFFFFF00000000ULL) | (entry + 1u);
}

void IniSectionIndex::Set(std::string_view upper, std::int32_t index) {
  const std::uint64_t hash = NameHash(upper);
  const size_t mask = places_.size() - 1;
  for (size_t at = static_cast<size_t>(hash) & mask; places_[at] != 0; at = (at + 1) & mask) {
    const std::uint64_t place = places_[at];
    if ((place ^ hash) >> 32 != 0) continue;
    Name& name = names_[static_cast<std::uint32_t>(place) - 1];
    if (name.upper.size() == upper.size() && SameBytes(name.upper.data(), upper.data(), upper.size())) {
      name.index = index;
      return;
    }
  }
  names_.push_back({std::string(upper), index});
  if (2 * names_.size() > places_.size()) {
    Reserve(names_.size());  // places for twice as many, and every name placed anew
  } else {
    Place(static_cast<std::uint32_t>(names_.size() - 1), hash);
  }
}

std::int32_t IniSectionIndex::Find(std::string_view upper) const {
  const std::uint64_t hash = NameHash(upper);
  const size_t mask = places_.size() - 1;
  for (size_t at = static_cast<size_t>(hash) & mask; places_[at] != 0; at = (at + 1) & mask) {
    const std::uint64_t place = places_[at];
    if ((place ^ hash) >> 32 != 0) continue;
    const Name& name = names_[static_cast<std::uint32_t>(place) - 1];
    if (name.upper.size() == upper.size() && SameBytes(name.upper.data(), upper.data(), upper.size()))
      return name.index;
  }
  return -1;
}

// ---- Entries ---------------------------------------------------------------

[[gnu::always_inline]] inline IniCacheSlot& IniEngine::SlotOf(std::string_view file) {
  // Most calls ask for the file of the call before.
  IniCacheSlot& last = IniCache[lastFound_];
  if (!file.empty() && last.FilePath.size() == file.size() && SameBytes(last.FilePath.data(), file.data(), file.size()))
    [[likely]] return last;
  return IniCache[IniSlot(file)];
}

std::int32_t IniEngine::IniSlot(std::string_view file) {
  // Most calls ask for the file of the call before.
  {
    const std::string& last = IniCache[lastFound_].FilePath;
    if (!file.empty() && last.size() == file.size() && SameBytes(last.data(), file.data(), file.size()))
      return lastFound_;
  }
  for (int i = 0; i < kSlots; ++i) {
    if (IniCache[i].FilePath == file) {
      lastFound_ = i;
      return i;
    }
  }

  // Entries are taken strictly in turn; an entry whose changes cannot be
  // written is passed over while another one can be taken, and one that is
  // being read or written further down the call chain is never taken.
  int taken = -1, fallback = -1;
  for (int step = 1; step <= kSlots && taken < 0; ++step) {
    const int i = (IniLastSlot + step) % kSlots;
    IniCacheSlot& s = IniCache[i];
    if (s.Busy || s.Locked) continue;
    if (fallback < 0) fallback = i;
    if (s.FilePath.empty() || Flush(s)) taken = i;
  }
  if (taken < 0) taken = fallback;  // every candidate failed: the oldest turn loses
  if (taken < 0) vb::Raise(vb::errPermissionDenied);

  IniLastSlot = taken;
  IniCache[taken].FilePath = std::string(file);
  lastFound_ = taken;
  IniRead(taken);
  return taken;
}

void IniEngine::IniRead(std::int32_t slot) {
  IniCacheSlot& s = IniCache.at(static_cast<size_t>(slot));
  if (s.Busy) vb::Raise(vb::errPermissionDenied);
  BusyMark busy(s);
  fsys::FileSystem& fs = fsys::Current();
  for (int attempt = 1;; ++attempt) {
    Empty(s);
    try {
      // The identity is taken first: a change between the two calls then
      // makes the next flush read again rather than miss the change.
      const fsys::FileId id = fs.Stat(s.FilePath);
      ReadyHeapFor(id.size);
      ReserveSectionsFor(s, id.size);
      Parser parser(s);
      fs.ReadPieces(s.FilePath, [&parser](std::string_view bytes, bool atEnd) { return parser.Take(bytes, atEnd); });
      parser.Finish();
      s.DiskId = id;
      return;
    } catch (const vb::Error& e) {
      Empty(s);
      if (e.Number() == vb::errFileNotFound) return;
      if (e.Number() == vb::errPermissionDenied && attempt < kReadAttempts) {
        ui::DoEvents();
        continue;
      }
      ShowError(e, s.FilePath, "Fehler (IniRead):");
      return;
    }
  }
}

std::int32_t IniEngine::IniFindSection(std::string_view section, std::int32_t slot) {
  return FindSectionIn(IniCache.at(static_cast<size_t>(slot)), section);
}

std::int32_t IniEngine::IniAddSection(std::string_view section, std::int32_t slot) {
  return AddSectionIn(IniCache.at(static_cast<size_t>(slot)), section);
}

// ---- Lookups and changes ---------------------------------------------------

std::string IniEngine::IniGetValue(std::string_view section, std::string_view key,
                                   std::string_view def, std::int32_t /*maxLength*/,
                                   std::string_view file) {
  if (key.empty() || file.empty()) return std::string(def);
  IniCacheSlot& s = SlotOf(file);
  const std::int32_t k = FindSectionIn(s, section);
  if (k <= 0) return std::string(def);
  const std::string& body = s.SectionBodies[k];
  if (static_cast<size_t>(k) < s.SectionKeys.size()) {
    // A short section read in the order of its lines: the line behind the
    // last one found begins with the key as spelt, and with the section's
    // keys unique it is the key's only line (a key of one to sixteen plain
    // bytes, as KeyLine's own try of that line asks).
    IniKeyIndex& few = s.SectionKeys[static_cast<size_t>(k)];
    const size_t i = few.nextLine, n = key.size();
    if (i != 0 && i < few.starts.size() && n <= 16 && few.table.empty()) {
      const size_t at = few.starts[i - 1];
      if (at + n < body.size() && body[at + n] == '=' && SameBytes(body.data() + at, key.data(), n) &&
          ShortPlainKey(key.data(), n) && Unique(few, body)) {
        const size_t end = few.starts[i] - 1;
        few.nextLine = static_cast<std::uint32_t>(i + 1);
        if (end + 1 < body.size()) few.next = static_cast<std::uint32_t>(end + 2);
        return std::string(body.data() + at + n + 1, end - at - n - 1);
      }
    }
  }
  return LookUp(s, k, key, def);
}

// A lookup the quick try above does not answer, kept out of line so that
// the quick one stays small.
std::string IniEngine::LookUp(IniCacheSlot& s, std::int32_t k, std::string_view key, std::string_view def) {
  std::string_view value;
  return std::string(ValueOf(s, k, key, value) ? value : def);
}

void IniEngine::IniPutValue(std::string_view section, std::string_view key,
                            std::string_view value, std::string_view file) {
  PutValueIn(SlotOf(file), section, key, value);
}

bool IniEngine::IniPutChangedValue(std::string_view section, std::string_view key,
                                   std::string_view value, std::string_view file) {
  if (key.find('=') != npos) {
    // A key holding "=" is read by the lookup's own rules: ask it.
    if (IniGetValue(section, key, "\n", 0, file) == value) return false;
    IniPutValue(section, key, value, file);
    return true;
  }
  return PutValueIn(SlotOf(file), section, key, value, /*unlessSame=*/true);
}

bool IniEngine::IniReadSection(std::string_view section, std::string_view file, IniSectionView& view) {
  view = IniSectionView();
  if (file.empty()) return false;
  IniCacheSlot& s = SlotOf(file);
  view.slot_ = &s;
  view.seen_ = s.Generation;
  // The section behind the one read last, asked for by its name as the
  // file spells it: where no two sections have one name (case ignored),
  // and the name has no blanks around it that the search would drop, the
  // search would find that very section.
  const size_t next = static_cast<size_t>(s.ReadSectionIndex) + 1;
  if (next < s.SectionNames.size() && s.SectionIndex.size() == s.SectionNames.size() && !section.empty() &&
      section.front() != ' ' && section.back() != ' ' && s.SectionNames[next] == section) {
    view.section_ = static_cast<std::int32_t>(next);
  } else {
    view.section_ = FindSectionIn(s, section);
  }
  s.ReadSectionIndex = std::max(view.section_, 0);
  return view.section_ > 0;
}

std::optional<std::string_view> IniSectionView::Find(std::string_view key) const {
  if (!slot_) return std::nullopt;  // a view of no file
  if (!Current()) vb::Raise(vb::errInvalidCall);
  if (section_ <= 0 || key.empty()) return std::nullopt;
  IniCacheSlot& s = *slot_;
  const size_t k = static_cast<size_t>(section_);
  const std::string& body = s.SectionBodies[k];
  std::uint32_t print = 0;
  if (k < s.SectionKeys.size()) {
    // A section of few lines and a plain key (a position and the keys a
    // program asks for): straight to the lines of the key's print, without
    // the tries of the line behind the last one found, which pay only for
    // keys asked for in the order of the lines.
    const IniKeyIndex& ix = s.SectionKeys[k];
    if (ix.built && ix.table.empty() && body.size() < kMaxIndexedBody && ShortPlainPrint(key, print)) {
      size_t eq = 0;
      const size_t i = FewLinesKeyIndex(ix, body, key, print, eq);
      if (i == npos) return std::nullopt;
      // The line ends at the NUL before the next line's start (the end
      // mark stands as a line of its own, so every line has a next one).
      const size_t end =
          i + 1 < ix.starts.size() ? ix.starts[i + 1] - 1 : FindNulOr(body.data(), eq + 1, body.size(), kNul);
      return std::string_view(body.data() + eq + 1, end - eq - 1);
    }
  }
  std::string_view value;
  if (!ValueOf(s, section_, key, value)) return std::nullopt;
  return value;
}

bool IniSectionView::PutChanged(std::string_view key, std::string_view value) {
  if (!Current() || section_ <= 0 || key.empty() || !PlainKey(key))
    vb::Raise(vb::errInvalidCall);
  IniCacheSlot& s = *slot_;
  const std::optional<std::string_view> now = Find(key);
  if (now && *now == value) return false;
  std::string& body = s.SectionBodies[section_];
  if (body.empty()) body.push_back(kNul);
  s.AppendFrom = 0;
  // The value of a plain key begins behind the "=" that ends it.
  const size_t eq = now ? static_cast<size_t>(now->data() - body.data()) - 1 : npos;
  PutValueAt(s, section_, s.SectionNames[section_], key, value, eq, now ? eq + 1 + now->size() : npos);
  // The section is where it was, and its index in step: the view goes on.
  seen_ = s.Generation;
  return true;
}

std::string IniEngine::IniGetSection(std::string_view section, std::string_view file) {
  IniCacheSlot& s = IniCache[IniSlot(file)];
  const std::int32_t k = FindSectionIn(s, section);
  if (k <= 0) return {};
  std::string_view body = s.SectionBodies[k];
  if (body.size() > 1) body.remove_suffix(2);
  std::string out;
  out.reserve(body.size() + body.size() / 8);
  for (char c : body) {
    if (c == kNul)
      out.append(kCrLf);
    else
      out.push_back(c);
  }
  return out;
}

void IniEngine::IniPutSection(std::string_view section, std::string_view text,
                              std::string_view file) {
  PutSectionIn(IniCache[IniSlot(file)], section, text);
}

void IniEngine::IniDeleteSection(std::string_view section, std::string_view file) {
  DeleteSectionIn(IniCache[IniSlot(file)], section);
}

void IniEngine::IniDeleteKey(std::string_view section, std::string_view key,
                             std::string_view file) {
  DeleteKeyIn(IniCache[IniSlot(file)], section, key);
}

std::string IniEngine::IniGetSectionNames(std::string_view file) {
  const IniCacheSlot& s = IniCache[IniSlot(file)];
  // Sized once and written in place: a run lists the names of a project of
  // a thousand positions, where appending grew the text again and again.
  size_t size = 0;
  for (size_t k = 1; k < s.SectionNames.size(); ++k) size += s.SectionNames[k].size() + kCrLf.size();
  std::string out(size, '\n');
  char* o = out.data();
  for (size_t k = 1; k < s.SectionNames.size(); ++k) {
    const std::string& name = s.SectionNames[k];
    if (!name.empty()) std::memcpy(o, name.data(), name.size());
    o += name.size();
    *o++ = '\r';
    o++;  // the '\n' stands there already
  }
  return out;
}

std::int16_t IniEngine::IniNextFreeNumber(std::string_view prefix, std::string_view file) {
  const std::string names = IniGetSectionNames(file);
  std::string wanted(prefix);
  const size_t digits = wanted.size();
  wanted.append("000");
  std::int16_t n = 0;
  while (n < 1000) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%03d", static_cast<int>(n));
    wanted.replace(digits, 3, buf);
    if (names.find(wanted) == npos) break;
    ++n;
  }
  return n;
}

std::string IniEngine::IniFindSectionByValue(std::int16_t n, std::string_view key,
                                             std::string_view value, std::string_view file) {
  std::string names = IniGetSectionNames(file);
  const std::string_view wanted = TrimBlanks(value);
  int matches = 0;
  while (!names.empty()) {
    std::string name = SplitFirst(names, kCrLf);
    if (TrimBlanks(IniGetValue(name, key, "", 0, file)) == wanted && ++matches == n) return name;
  }
  return {};
}

std::string IniEngine::IniGetLines(std::string_view section, std::string_view key,
                                   std::string_view file) {
  std::string out;
  std::string numbered(key);
  for (int line = 0;; ++line) {
    numbered.resize(key.size());
    numbered.append(std::to_string(line));
    const std::string v = IniGetValue(section, numbered, "", 0, file);
    if (v.empty()) break;
    if (line > 0) out.append(kCrLf);
    if (v != "~") out.append(v);
  }
  return out;
}

void IniEngine::IniReload(std::string_view file) {
  for (int i = 0; i < kSlots; ++i) {
    if (IniCache[i].FilePath == file) {
      IniRead(i);
      return;
    }
  }
  IniSlot(file);  // not cached: loading it is reading it afresh
}

// ---- Writing back ----------------------------------------------------------

bool IniEngine::gIniFlush(std::string_view file) { return Flush(IniCache[IniSlot(file)]); }

bool IniEngine::IniFileRead(std::string_view file) { return IniCache[IniSlot(file)].DiskId.exists; }

std::uint64_t IniEngine::IniGeneration(std::string_view file) { return IniCache[IniSlot(file)].Generation; }

bool IniEngine::Flush(IniCacheSlot& s) {
  if (s.Busy) vb::Raise(vb::errPermissionDenied);
  BusyMark busy(s);
  if (s.Dirty) {
    try {
      WriteBack(s);
    } catch (const vb::Error& e) {
      ShowError(e, s.FilePath, "Fehler (gIniFlush):", std::exchange(lockHolder_, {}));
      return false;
    }
  }
  s.AppendFrom = static_cast<std::int32_t>(s.SectionNames.size());
  s.Dirty = false;
  s.Edits.clear();
  return true;
}

void IniEngine::WriteBack(IniCacheSlot& s) {
  if (s.FilePath.empty()) vb::Raise(vb::errBadFileName);
  fsys::FileSystem& fs = fsys::Current();
  // Under IniUnderLock this process holds the lock already; a second lock
  // of the same file would wait for itself.
  const auto lock = s.Locked ? nullptr : TakeLock(s);
  const fsys::FileId now = fs.Stat(s.FilePath);
  if (!(now == s.DiskId)) Refresh(s, now);
  // Under the lock no other writer of this file is at work: temporaries of
  // it are left over from a writer that was killed.
  fsys::RemoveStaleTemporaries(s.FilePath);
  if (s.AppendFrom > 0) {
    std::string bytes = Render(s, static_cast<size_t>(s.AppendFrom));
    // A last line without its line end would take the new header in.
    if (s.OpenLastLine && !bytes.empty()) bytes.insert(0, kCrLf);
    fsys::AppendToFile(s.FilePath, bytes);
    if (!bytes.empty()) s.OpenLastLine = false;
  } else {
    fsys::ReplaceFileWith(s.FilePath, [&s](const fsys::ByteSink& sink) { RenderTo(s, 0, sink); });
    s.OpenLastLine = false;
  }
  s.DiskId = fs.Stat(s.FilePath);
}

std::unique_ptr<fsys::FileLock> IniEngine::TakeLock(const IniCacheSlot& s) {
  fsys::FileSystem& fs = fsys::Current();
  lockHolder_.clear();
  try {
    return fs.Lock(s.FilePath, lockWait_);
  } catch (const vb::Error& e) {
    if (e.Number() == vb::errPermissionDenied) lockHolder_ = fs.LockHolder(s.FilePath);
    throw;
  }
}

bool IniEngine::IniUnderLock(std::string_view file, const std::function<bool()>& step) {
  IniCacheSlot& s = IniCache[IniSlot(file)];
  if (s.Locked) return step();
  if (s.Busy) vb::Raise(vb::errPermissionDenied);
  fsys::FileSystem& fs = fsys::Current();
  std::unique_ptr<fsys::FileLock> lock;
  try {
    if (s.FilePath.empty()) vb::Raise(vb::errBadFileName);
    lock = TakeLock(s);
    const fsys::FileId now = fs.Stat(s.FilePath);
    if (!(now == s.DiskId)) {
      BusyMark busy(s);
      Refresh(s, now);
    }
  } catch (const vb::Error& e) {
    ShowError(e, s.FilePath, "Fehler (gIniFlush):", std::exchange(lockHolder_, {}));
    return false;
  }
  struct Held {
    IniCacheSlot& s;
    explicit Held(IniCacheSlot& slot) : s(slot) { s.Locked = true; }
    ~Held() { s.Locked = false; }
  } held(s);
  if (!step()) return false;
  return Flush(s);
}

// Another program wrote the file since this entry read it: take its
// contents and do this entry's edits again on them. Until everything is
// read the entry stays as it was, so a failure here loses nothing.
void IniEngine::Refresh(IniCacheSlot& s, const fsys::FileId& now) {
  std::string bytes;
  if (now.exists) {
    try {
      bytes = fsys::Current().ReadAll(s.FilePath);
    } catch (const vb::Error& e) {
      if (e.Number() != vb::errFileNotFound) throw;
    }
  }
  IniCacheSlot fresh;
  fresh.FilePath = s.FilePath;
  Empty(fresh);
  Parse(fresh, bytes);
  fresh.DiskId = now;
  s.Edits.ForEach([&fresh](const IniEdit& e) { Apply(fresh, e); });
  fresh.Busy = s.Busy;
  fresh.Locked = s.Locked;
  s = std::move(fresh);
}

// ---- The process-wide engine -----------------------------------------------

IniEngine& TheIniEngine() {
  static IniEngine engine;
  return engine;
}

std::string IniGetValue(std::string_view section, std::string_view key, std::string_view def,
                        std::int32_t maxLength, std::string_view file) {
  return TheIniEngine().IniGetValue(section, key, def, maxLength, file);
}
void IniPutValue(std::string_view section, std::string_view key, std::string_view value,
                 std::string_view file) {
  TheIniEngine().IniPutValue(section, key, value, file);
}
bool IniPutChangedValue(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view file) {
  return TheIniEngine().IniPutChangedValue(section, key, value, file);
}
std::string IniGetSection(std::string_view section, std::string_view file) {
  return TheIniEngine().IniGetSection(section, file);
}
bool IniReadSection(std::string_view section, std::string_view file, IniSectionView& view) {
  return TheIniEngine().IniReadSection(section, file, view);
}
void IniPutSection(std::string_view section, std::string_view text, std::string_view file) {
  TheIniEngine().IniPutSection(section, text, file);
}
void IniDeleteSection(std::string_view section, std::string_view file) {
  TheIniEngine().IniDeleteSection(section, file);
}
void IniDeleteKey(std::string_view section, std::string_view key, std::string_view file) {
  TheIniEngine().IniDeleteKey(section, key, file);
}
std::string IniGetSectionNames(std::string_view file) {
  return TheIniEngine().IniGetSectionNames(file);
}
std::int16_t IniNextFreeNumber(std::string_view prefix, std::string_view file) {
  return TheIniEngine().IniNextFreeNumber(prefix, file);
}
std::string IniFindSectionByValue(std::int16_t n, std::string_view key, std::string_view value,
                                  std::string_view file) {
  return TheIniEngine().IniFindSectionByValue(n, key, value, file);
}
std::string IniGetLines(std::string_view section, std::string_view key, std::string_view file) {
  return TheIniEngine().IniGetLines(section, key, file);
}
void IniReload(std::string_view file) { TheIniEngine().IniReload(file); }
bool gIniFlush(std::string_view file) { return TheIniEngine().gIniFlush(file); }
bool IniFileRead(std::string_view file) { return TheIniEngine().IniFileRead(file); }
std::uint64_t IniGeneration(std::string_view file) { return TheIniEngine().IniGeneration(file); }
bool IniUnderLock(std::string_view file, const std::function<bool()>& step) {
  return TheIniEngine().IniUnderLock(file, step);
}

std::int32_t IniSlot(std::string_view file) { return TheIniEngine().IniSlot(file); }
void IniRead(std::int32_t slot) { TheIniEngine().IniRead(slot); }
std::int32_t IniFindSection(std::string_view section, std::int32_t slot) {
  return TheIniEngine().IniFindSection(section, slot);
}
std::int32_t IniAddSection(std::string_view section, std::int32_t slot) {
  return TheIniEngine().IniAddSection(section, slot);
}

std::string SplitFirst(std::string& text, std::string_view separator) {
  // The fields cut off this way are short and their separator is mostly a
  // single character near the front: it is looked for byte by byte, which
  // costs less than a call of the general search (a search for the first
  // character and a comparison of the whole separator there).
  const char* const p = text.data();
  const size_t n = text.size();
  size_t at = npos;
  if (separator.size() == 1) {
    const char c = separator[0];
    for (size_t i = 0; i < n; ++i)
      if (p[i] == c) {
        at = i;
        break;
      }
  } else {
    at = std::string_view(text).find(separator);
  }
  if (at == npos) {
    std::string all = std::move(text);
    text.clear();
    return all;
  }
  std::string first(p, at);
  text.erase(0, at + separator.size());
  return first;
}
