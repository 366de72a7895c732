#include "foundation/SPRACHEN.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <string_view>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "platform/profile.h"
#include "platform/vbruntime.h"

std::string CurrentLanguage;
std::string gLanguageFilePath;

namespace {

// The tool programs read their language file through the profile
// functions rather than the cache.
bool UsesProfileFunctions() {
  const SuiteProgram p = CurrentProgram();
  return p == SuiteProgram::TenderText || p == SuiteProgram::SilencerList ||
         p == SuiteProgram::Update;
}

// Marks a missing key: NUL never occurs in a language file's text.
const std::string kMissing(1, '\0');

LngLookupObserver& Observer() {
  static LngLookupObserver observer;
  return observer;
}

// The keys of the language's section, found in one pass over the section
// as the INI engine holds it. A language file has one section of about a
// thousand keys, of which a run asks for a few dozen: the engine's own
// index of a section that large costs several times more to make than
// this one, which keeps no more than each key's hash and where its line
// starts. It answers what IniGetValue answers: the first line whose text
// before its first "=" is the key, ASCII letters matched without regard
// to case. A key asked for that is not plain ASCII (a letter beyond ASCII,
// which folds by the engine's rules, an "=" or a NUL) goes to the engine;
// a line whose key holds more than ASCII is in the table but never
// matches a plain key, as in the engine (its bytes beyond ASCII differ
// from every byte of the key asked for).
class LanguageKeys {
 public:
  // The text of the key in the language's section of the language file;
  // kMissing when there is none.
  std::string Text(const std::string& key) {
    if (!Plain(key) || gLanguageFilePath.empty()) return Engine(key);
    if (!Current()) Make();
    if (k_ <= 0) return kMissing;
    const std::uint32_t hash = Hash(key);
    const size_t mask = table_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const Entry& e = table_[i];
      if (e.line == 0) return kMissing;
      if (e.hash == hash && KeyAt(e.line - 1, key)) {
        // The line's text ends at the NUL behind it.
        return std::string(body_.data() + (e.line - 1) + key.size() + 1);
      }
    }
  }

 private:
  struct Entry {
    std::uint32_t hash = 0;
    std::uint32_t line = 0;  // start + 1 of the key's line; 0: a free place
  };

  static constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  static constexpr std::uint64_t kHigh = 0x8080808080808080ULL;

  static unsigned char Upper(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
  }

  // Upper case of eight ASCII bytes at once: each byte from "a" to "z"
  // loses its 0x20 (no byte below 0x80 carries into the next).
  static std::uint64_t Upper8(std::uint64_t w) {
    const std::uint64_t fromA = w + kOnes * (0x80 - 'a');
    const std::uint64_t beyondZ = w + kOnes * (0x80 - 'z' - 1);
    return w ^ (((fromA & ~beyondZ) & kHigh) >> 2);
  }

  // ASCII without "=" or NUL, at least one byte of it.
  static bool Plain(std::string_view key) {
    if (key.empty()) return false;
    for (unsigned char c : key)
      if (c >= 0x80 || c == '=' || c == '\0') return false;
    return true;
  }

  // Hash of the key with its ASCII letters upper-cased, from its length and
  // its first and last eight bytes (fewer: all of them, with zeros). The
  // keys of a language file share long beginnings ("shomot", "txtmot")
  // and differ at their ends. `Hash` reads the key's bytes one by one,
  // `HashInBody` (a key of the body, which goes on behind the key at least
  // up to its line's NUL) eight at a time; both give the same hash.
  static std::uint32_t HashOf(size_t n, std::uint64_t first, std::uint64_t last) {
    std::uint64_t h = (0x9E3779B97F4A7C15ULL ^ n) + Upper8(first);
    h = (h ^ (h >> 29)) * 0xFF51AFD7ED558CCDULL + Upper8(last);
    h = (h ^ (h >> 32)) * 0xC4CEB9FE1A85EC53ULL;
    return static_cast<std::uint32_t>(h ^ (h >> 29));
  }

  static std::uint64_t Bytes(const char* p, size_t n) {
    std::uint64_t w = 0;
    for (size_t j = 0; j < n && j < 8; ++j) w |= std::uint64_t{static_cast<unsigned char>(p[j])} << (8 * j);
    return w;
  }

  static std::uint32_t Hash(std::string_view key) {
    const size_t n = key.size();
    const std::uint64_t first = Bytes(key.data(), n);
    return HashOf(n, first, n >= 8 ? Bytes(key.data() + n - 8, 8) : first);
  }

  std::uint32_t HashInBody(size_t at, size_t n) const {
    const char* const p = body_.data() + at;
    if (n >= 8) {
      std::uint64_t first, last;
      std::memcpy(&first, p, 8);
      std::memcpy(&last, p + n - 8, 8);
      return HashOf(n, first, last);
    }
    if (body_.size() - at < 8) return Hash(std::string_view(p, n));
    std::uint64_t w;
    std::memcpy(&w, p, 8);  // little-endian: the key's bytes are the low ones
    w &= n == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * n);
    return HashOf(n, w, w);
  }

  static std::string Engine(const std::string& key) {
    return IniGetValue(CurrentLanguage, key, kMissing, 0, gLanguageFilePath);
  }

  // Whether the line at `at` begins with the key and an "=".
  bool KeyAt(size_t at, std::string_view key) const {
    if (body_.size() - at <= key.size() || body_[at + key.size()] != '=') return false;
    for (size_t i = 0; i < key.size(); ++i)
      if (Upper(static_cast<unsigned char>(body_[at + i])) != Upper(static_cast<unsigned char>(key[i]))) return false;
    return true;
  }

  // Whether the table still shows the section: the same file and language,
  // and the engine's entry unchanged since (every read and every change of
  // an entry gives it a new generation).
  bool Current() const {
    if (slot_ == nullptr || path_ != gLanguageFilePath || language_ != CurrentLanguage) return false;
    return slot_->Generation == generation_ && slot_->FilePath == path_;
  }

  void Make() {
    IniEngine& engine = TheIniEngine();
    // Loads the file as IniGetValue would (a missing file is an empty one).
    const std::int32_t slot = engine.IniSlot(gLanguageFilePath);
    slot_ = &engine.IniCache[static_cast<size_t>(slot)];
    path_ = gLanguageFilePath;
    language_ = CurrentLanguage;
    k_ = engine.IniFindSection(CurrentLanguage, slot);
    generation_ = slot_->Generation;
    body_ = {};
    table_.assign(16, Entry{});
    if (k_ <= 0) return;
    // Each line of the body is followed by a NUL, and one more NUL ends it.
    body_ = slot_->SectionBodies[static_cast<size_t>(k_)];
    if (body_.size() >= 0xFFFFFFFFu) {
      k_ = 0;  // beyond the table's offsets: the engine answers
      return;
    }
    std::vector<Entry> keys;
    keys.reserve(body_.size() / 16);
    // The lines' starts and their first "=", found sixteen bytes at a time
    // among the NULs and "="s of the body.
    const char* const p = body_.data();
    const size_t n = body_.size();
    size_t line = 0;
    bool keyed = false;
    const auto mark = [&](size_t at) {
      if (p[at] == '\0') {
        line = at + 1;
        keyed = false;
      } else if (!keyed) {
        keyed = true;
        if (at > line) keys.push_back({HashInBody(line, at - line), static_cast<std::uint32_t>(line + 1)});
      }
    };
    size_t i = 0;
#ifdef __SSE2__
    const __m128i nul = _mm_setzero_si128(), eq = _mm_set1_epi8('=');
    for (; i + 16 <= n; i += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      for (unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, nul), _mm_cmpeq_epi8(v, eq))));
           m != 0; m &= m - 1)
        mark(i + static_cast<size_t>(__builtin_ctz(m)));
    }
#endif
    for (; i < n; ++i)
      if (p[i] == '\0' || p[i] == '=') mark(i);

    size_t size = 16;
    while (size < 2 * keys.size()) size *= 2;
    table_.assign(size, Entry{});
    for (const Entry& key : keys) Add(key);
  }

  // Every key line enters in the order of the lines, a later line of the
  // same key too: it finds its place further along the run of places that
  // its key's hash begins, so a lookup meets the first line first.
  void Add(const Entry& key) {
    const size_t mask = table_.size() - 1;
    size_t i = key.hash & mask;
    while (table_[i].line != 0) i = (i + 1) & mask;
    table_[i] = key;
  }

  const IniCacheSlot* slot_ = nullptr;
  std::uint64_t generation_ = 0;
  std::string path_, language_;
  std::int32_t k_ = 0;
  std::string_view body_;
  std::vector<Entry> table_;
};

std::string LookupInFile(const std::string& key) {
  if (UsesProfileFunctions()) {
    // At most 127 characters; an empty or missing text counts as missing.
    std::string text = ui::GetPrivateProfileString(CurrentLanguage, key, "", 128, gLanguageFilePath);
    return text.empty() ? kMissing : text;
  }
  static LanguageKeys keys;
  return keys.Text(key);
}

std::string Lookup(const std::string& key) {
  std::string text = LookupInFile(key);
  if (Observer()) Observer()(key, text != kMissing);
  return text;
}

}  // namespace

void SetLanguage(const std::string& language, const std::string& languageFile) {
  CurrentLanguage = language;
  gLanguageFilePath = languageFile;
  if (CurrentProgram() == SuiteProgram::TenderText) {
    // The tender text tool falls back to German when the file has no
    // section of that name (a plain substring test of the names).
    std::string names;
    for (const auto& n : ui::GetPrivateProfileSectionNames(languageFile)) names += n + "\r\n";
    if (names.find(language) == std::string::npos) CurrentLanguage = "de";
  }
}

std::string GetLanguage() { return CurrentLanguage; }

void SetLngLookupObserver(LngLookupObserver observer) { Observer() = std::move(observer); }

std::string LngText(const std::string& key) {
  // Returned as found, not copied: most texts are looked up once each.
  std::string text = Lookup(key);
  if (text == kMissing) return key;
  return text;
}

std::string LngTextOrEmpty(const std::string& key) {
  std::string text = Lookup(key);
  if (text == kMissing) return std::string();
  return text;
}

std::string LngTextDefault(const std::string& key, const std::string& defaultText) {
  std::string text = Lookup(key);
  if (text == kMissing) return defaultText;
  return text;
}

std::string LngTextML(const std::string& key) {
  std::string text = LngText(key);
  text = vb::Replace(text, "\\n", "\r\n");
  return vb::Replace(text, "\\t", "\t");
}

std::string LngTextPadded(const std::string& key, std::int32_t width) {
  std::string text = LngText(key);
  const std::int32_t len = static_cast<std::int32_t>(vb::Len(text));
  if (len >= width) return vb::Left(text, width < 0 ? 0 : width);
  return text + vb::Space(width - len);
}

// ---- Window translation ---------------------------------------------------

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/forms.h"
#include "platform/grid.h"

namespace {

// How a program's windows are translated.
struct TranslationRules {
  bool menuTextAsIs = false;       // "\t" kept; set whenever text + accelerator is not empty
  bool lockedTextBoxText = false;  // a locked text box's Text is translated too
  bool listBoxes = true;
  bool captionsOnly = false;       // only captions, combo items and non-empty text box tips
};

TranslationRules Rules() {
  TranslationRules r;
  switch (CurrentProgram()) {
    case SuiteProgram::Louvre:
    case SuiteProgram::FireDamper:
    case SuiteProgram::FlowController:
    case SuiteProgram::SilencerList:
      r.lockedTextBoxText = true;
      break;
    case SuiteProgram::Silencer:
    case SuiteProgram::Launcher:
      break;
    case SuiteProgram::AirOutlet:
      r.menuTextAsIs = true;
      r.listBoxes = false;
      break;
    case SuiteProgram::TenderText:
      r.menuTextAsIs = true;
      r.captionsOnly = true;
      break;
    case SuiteProgram::Update:
      r.captionsOnly = true;
      break;
  }
  return r;
}

template <class C>
void TranslateCaption(C& c, bool toolTip) {
  c.SetCaption(LngText(c.Caption()));
  if (toolTip) c.SetToolTipText(LngText(c.ToolTipText()));
}

template <class L>
void TranslateItems(L& list) {
  for (int i = 0; i < list.ListCount(); ++i) list.SetList(i, LngText(list.List(i)));
}

void TranslateGrid(ui::FlexGrid& grid) {
  for (int r = 0; r < grid.FixedRows(); ++r)
    for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, LngText(grid.TextMatrix(r, c)));
  for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
    for (int c = 0; c < grid.FixedCols(); ++c) grid.SetTextMatrix(r, c, LngText(grid.TextMatrix(r, c)));
  if (grid.Rows() == 0 || grid.Cols() == 0) return;
  const int row = grid.FixedRows() < grid.Rows() ? grid.FixedRows() : grid.Rows() - 1;
  const int col = grid.FixedCols() < grid.Cols() ? grid.FixedCols() : grid.Cols() - 1;
  grid.SetRow(row);
  grid.SetCol(col);
  if (grid.SelectionMode() == ui::flexSelectionByRow) {
    grid.SetColSel(grid.Cols() - 1);
  } else if (grid.SelectionMode() == ui::flexSelectionByColumn) {
    grid.SetRowSel(grid.Rows() - 1);
  }
  grid.Refresh();
}

void TranslateControl(ui::Control& control, const TranslationRules& rules) {
  using K = ui::ControlKind;
  const bool tips = !rules.captionsOnly;
  switch (control.Kind()) {
    case K::Label:
      TranslateCaption(static_cast<ui::Label&>(control), tips);
      break;
    case K::CommandButton:
      TranslateCaption(static_cast<ui::CommandButton&>(control), tips);
      break;
    case K::CheckBox:
      TranslateCaption(static_cast<ui::CheckBox&>(control), tips);
      break;
    case K::OptionButton:
      TranslateCaption(static_cast<ui::OptionButton&>(control), tips);
      break;
    case K::Frame:
      TranslateCaption(static_cast<ui::Frame&>(control), tips);
      break;
    case K::SSTab: {
      if (rules.captionsOnly) break;
      auto& tab = static_cast<ui::SSTab&>(control);
      const int previous = tab.Tab();
      for (int t = 0; t < tab.Tabs(); ++t) {
        tab.SetTab(t);
        tab.SetCaption(LngText(tab.Caption()));
      }
      if (tab.Tabs() > 0) tab.SetTab(previous);
      tab.SetToolTipText(LngText(tab.ToolTipText()));
      break;
    }
    case K::TabStrip: {
      if (rules.captionsOnly) break;
      auto& strip = static_cast<ui::TabStrip&>(control);
      for (int t = 1; t <= strip.TabCount(); ++t) {
        ui::StripTab& tab = strip.Tabs(t);
        tab.SetCaption(LngText(tab.Caption()));
        tab.SetToolTipText(LngText(tab.ToolTipText()));
      }
      break;
    }
    case K::FlexGrid:
      if (!rules.captionsOnly) TranslateGrid(static_cast<ui::FlexGrid&>(control));
      break;
    case K::ListBox: {
      if (rules.captionsOnly || !rules.listBoxes) break;
      auto& list = static_cast<ui::ListBox&>(control);
      TranslateItems(list);
      list.SetToolTipText(LngText(list.ToolTipText()));
      break;
    }
    case K::ComboBox: {
      auto& combo = static_cast<ui::ComboBox&>(control);
      TranslateItems(combo);
      if (tips) combo.SetToolTipText(LngText(combo.ToolTipText()));
      break;
    }
    case K::TextBox: {
      auto& box = static_cast<ui::TextBox&>(control);
      if (rules.captionsOnly) {
        if (!box.ToolTipText().empty()) box.SetToolTipText(LngText(box.ToolTipText()));
        break;
      }
      box.SetToolTipText(LngText(box.ToolTipText()));
      if (rules.lockedTextBoxText && box.Locked()) box.SetText(LngText(box.Text()));
      break;
    }
    default:
      break;  // pictures, images, timers, sliders, menus and the like
  }
}

}  // namespace

void TranslateMenu(ui::MenuHandle menu) {
  if (menu == 0) return;
  const bool asIs = Rules().menuTextAsIs;
  const int count = ui::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    const std::string text = ui::GetMenuString(menu, i, 31);
    const size_t tab = text.find('\t');
    const std::string key = tab == std::string::npos ? text : text.substr(0, tab);
    const std::string accelerator = tab == std::string::npos ? std::string() : text.substr(tab);
    std::string translated = LngText(key);
    const ui::MenuHandle sub = ui::GetSubMenu(menu, i);
    const bool set = asIs ? !(translated + accelerator).empty() : !translated.empty();
    if (set) {
      if (!asIs) translated = vb::Replace(translated, "\\t", "\t");
      if (sub != 0)
        ui::ModifyMenu(menu, i, ui::MF_BYPOSITION | ui::MF_POPUP, sub, translated + accelerator);
      else
        ui::ModifyMenu(menu, i, ui::MF_BYPOSITION | ui::MF_STRING, ui::GetMenuItemID(menu, i),
                       translated + accelerator);
    }
    TranslateMenu(sub);
  }
}

void TranslateFormMenu(std::int32_t hWnd) {
  TranslateMenu(ui::GetMenu(hWnd));
  ui::DrawMenuBar(hWnd);
}

void TranslateForm(ui::Form& form) {
  const TranslationRules rules = Rules();
  form.SetCaption(LngText(form.Caption()));
  for (ui::Control* control : form.Controls()) TranslateControl(*control, rules);
}
