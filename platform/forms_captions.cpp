#include "platform/forms_captions.h"

#include <string>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/vbstring.h"

namespace ui {
namespace {

// A label's "&x" marks its mnemonic; "&&" is one ampersand.
std::string WithoutMnemonic(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

bool SymbolFace(const gfx::Font& f) {
  const std::string n = vb::LCase(f.name);
  return n == "marlett" || n == "symbol" || n.starts_with("wingdings");
}

bool FitsOneLine(const gfx::Font& font, const std::string& text, double room) {
  return gfx::TextWidthTwips(font, text) <= room;
}

// Greedy wrapping at blanks, as a label shows a caption that is wider than
// itself; a word wider than the label is cut.
bool FitsWrapped(const gfx::Font& font, const std::string& text, double width, double height) {
  const double lineHeight = gfx::TextHeightTwips(font);
  const int lines = std::max(1, static_cast<int>((height + 0.5) / lineHeight));
  int used = 1;
  std::string line;
  size_t at = 0;
  while (at <= text.size()) {
    size_t blank = text.find(' ', at);
    if (blank == std::string::npos) blank = text.size();
    const std::string word = text.substr(at, blank - at);
    at = blank + 1;
    if (gfx::TextWidthTwips(font, word) > width) return false;
    const std::string joined = line.empty() ? word : line + " " + word;
    if (gfx::TextWidthTwips(font, joined) <= width) {
      line = joined;
    } else {
      line = word;
      if (++used > lines) return false;
    }
  }
  return true;
}

}  // namespace

std::vector<const Control*> CutCaptions(const Form& form) {
  std::vector<const Control*> cut;
  for (const Control* c : form.Controls()) {
    if (!c->Visible() || SymbolFace(c->Font())) continue;
    const double w = c->WidthTwips(), h = c->HeightTwips();
    bool fits = true;
    if (auto* l = dynamic_cast<const Label*>(c)) {
      const std::string text = l->UseMnemonic() ? WithoutMnemonic(l->Caption()) : l->Caption();
      if (l->AutoSize() || text.empty()) continue;
      fits = FitsWrapped(l->Font(), text, w, h);  // a label of fixed size wraps its caption
    } else if (auto* k = dynamic_cast<const CheckBox*>(c)) {
      fits = k->Caption().empty() || FitsOneLine(k->Font(), WithoutMnemonic(k->Caption()), w - kIndicatorRoomTwips);
    } else if (auto* o = dynamic_cast<const OptionButton*>(c)) {
      fits = o->Caption().empty() || FitsOneLine(o->Font(), WithoutMnemonic(o->Caption()), w - kIndicatorRoomTwips);
    } else if (auto* b = dynamic_cast<const CommandButton*>(c)) {
      fits = b->Caption().empty() || FitsOneLine(b->Font(), WithoutMnemonic(b->Caption()), w - kButtonRoomTwips);
    } else if (auto* cb = dynamic_cast<const ComboBox*>(c)) {
      for (const std::string& item : cb->Items())
        if (!FitsOneLine(cb->Font(), item, w - kComboRoomTwips)) fits = false;
    }
    if (!fits) cut.push_back(c);
  }
  return cut;
}

}  // namespace ui
