/*
 * Checks a form's layout by calculation: which texts need more room than their control leaves
 * them, which controls lie over one another, and which mnemonic letters compete. The three public
 * functions do not depend on each other. Each walks the controls of the form, drops those that
 * cannot matter, compares the rest and returns the offenders, leaving the form as it was. Sizes
 * are in twips throughout, and a text is measured in its control's own font.
 */
#include "platform/forms_captions.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/menu.h"
#include "platform/fonts.h"
#include "platform/vbstring.h"

namespace ui {
namespace {

// A label's "&x" marks its mnemonic; "&&" is one ampersand.
std::string WithoutMnemonic(const std::string& caption) {
  // The character after a "&" is copied without being looked at, so "&Datei" gives "Datei" and "R
  // && D" gives "R & D". A "&" at the very end has nothing to mark and stays in the text.
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

bool SymbolFace(const gfx::Font& f) {
  const std::string n = vb::LCase(f.name);
  // The name is lowered first, and the prefix also takes in names such as "Wingdings 2".
  return n == "marlett" || n == "symbol" || n.starts_with("wingdings");
}

bool FitsOneLine(const gfx::Font& font, const std::string& text, double room) {
  return gfx::TextWidthTwips(font, text) <= room;
}

// Greedy wrapping at blanks, as a label shows a caption that is wider than
// itself; a word wider than the label is cut.
bool FitsWrapped(const gfx::Font& font, const std::string& text, double width, double height) {
  const double lineHeight = gfx::TextHeightTwips(font);
  // Whole lines, but at least one, so a label lower than a line is still judged by its width. The
  // half twip absorbs rounding: a height of 389.9 with lines of 195 gives 390.4 / 195 and so 2
  // lines, not 1.
  const int lines = std::max(1, static_cast<int>((height + 0.5) / lineHeight));
  int used = 1;
  std::string line;
  size_t at = 0;
  while (at <= text.size()) {
    size_t blank = text.find(' ', at);
    if (blank == std::string::npos) blank = text.size();
    const std::string word = text.substr(at, blank - at);
    // After the last word this becomes size + 1, which ends the loop. Two blanks in a row yield an
    // empty word, so the second blank still counts towards the width.
    at = blank + 1;
    if (gfx::TextWidthTwips(font, word) > width) return false;
    const std::string joined = line.empty() ? word : line + " " + word;
    if (gfx::TextWidthTwips(font, joined) <= width) {
      line = joined;
    } else {
      line = word;
      // With room for one line, the first word that has to move down makes this 2 and the caption
      // counts as cut.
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
    // A control that matches none of the casts below keeps this value and is not reported.
    bool fits = true;
    if (auto* l = dynamic_cast<const Label*>(c)) {
      const std::string text = l->UseMnemonic() ? WithoutMnemonic(l->Caption()) : l->Caption();
      if (l->AutoSize() || text.empty()) continue;
      fits = FitsWrapped(l->Font(), text, w, h);  // a label of fixed size wraps its caption
    } else if (auto* k = dynamic_cast<const CheckBox*>(c)) {
      // The test for an empty caption comes first because a box narrower than the indicator's room
      // leaves a negative width, which even an empty text would exceed.
      fits = k->Caption().empty() || FitsOneLine(k->Font(), WithoutMnemonic(k->Caption()), w - kIndicatorRoomTwips);
    } else if (auto* o = dynamic_cast<const OptionButton*>(c)) {
      fits = o->Caption().empty() || FitsOneLine(o->Font(), WithoutMnemonic(o->Caption()), w - kIndicatorRoomTwips);
    } else if (auto* b = dynamic_cast<const CommandButton*>(c)) {
      fits = b->Caption().empty() || FitsOneLine(b->Font(), WithoutMnemonic(b->Caption()), w - kButtonRoomTwips);
    } else if (auto* cb = dynamic_cast<const ComboBox*>(c)) {
      // One entry that is too wide is enough; a combo box without entries fits.
      for (const std::string& item : cb->Items())
        if (!FitsOneLine(cb->Font(), item, w - kComboRoomTwips)) fits = false;
    }
    if (!fits) cut.push_back(c);
  }
  return cut;
}

namespace {

bool HasRectangle(ControlKind k) {
  switch (k) {
    case ControlKind::Timer:
    case ControlKind::Menu:
    case ControlKind::ImageList:
    case ControlKind::CommonDialog:
    case ControlKind::Line:
    case ControlKind::TabStrip: return false;
    // A kind not named above takes part in the overlap test, so a new kind without a rectangle has
    // to be added to the list.
    default: return true;
  }
}

// Whether a control lies at least partly inside what its container (or
// the form's inner area) shows.
bool InSight(const Form& form, const Control& c) {
  // Positions count from the container's corner, so what is in sight runs from 0 to these limits.
  // A control that starts exactly at a limit, or ends exactly at 0, is out of sight.
  double w = 0, h = 0;
  if (const Control* k = c.Container()) {
    w = k->WidthTwips();
    h = k->HeightTwips();
  } else {
    w = form.Width() - form.ChromeWidth();
    h = form.Height() - form.ChromeHeight();
  }
  return c.LeftTwips() < w && c.TopTwips() < h && c.LeftTwips() + c.WidthTwips() > 0 &&
         c.TopTwips() + c.HeightTwips() > 0;
}

}  // namespace

std::vector<std::pair<const Control*, const Control*>> OverlappingControls(const Form& form) {
  std::vector<const Control*> seen;
  for (const Control* c : form.Controls())
    if (c->Visible() && HasRectangle(c->Kind()) && c->WidthTwips() > 0 && c->HeightTwips() > 0 && InSight(form, *c))
      seen.push_back(c);
  std::vector<std::pair<const Control*, const Control*>> over;
  // The second index starts behind the first, so a pair is reported once, in the order in which
  // the form lists its controls.
  for (size_t i = 0; i < seen.size(); ++i)
    for (size_t j = i + 1; j < seen.size(); ++j) {
      const Control& a = *seen[i];
      const Control& b = *seen[j];
      // Positions in different containers have different origins and cannot be compared; two pages
      // of one tab control are not seen together.
      if (a.Container() != b.Container() || a.ContainerPage() != b.ContainerPage()) continue;
      // The shared width is the smaller right edge less the larger left edge: 3000 to 4500 against
      // 2400 to 3100 gives 3100 - 3000 = 100. It is negative when there is a gap.
      const double across = std::min(a.LeftTwips() + a.WidthTwips(), b.LeftTwips() + b.WidthTwips()) -
                            std::max(a.LeftTwips(), b.LeftTwips());
      const double down = std::min(a.TopTwips() + a.HeightTwips(), b.TopTwips() + b.HeightTwips()) -
                          std::max(a.TopTwips(), b.TopTwips());
      // Both must be above 0, so controls that merely touch (0) are not a pair.
      if (across > 0 && down > 0) over.emplace_back(&a, &b);
    }
  return over;
}

namespace {

// The mnemonic letter of a caption, upper case; 0 when it has none.
char MnemonicOf(const std::string& caption) {
  // The first "&" that is not doubled decides. The loop stops one short of the end, so a "&" in
  // last place marks nothing.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(caption[i + 1]);
    return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
  }
  return 0;
}

struct MarkedCaption {
  std::string caption;
  bool shown = false;
  bool menuTitle = false;
};

void AddCaption(std::vector<MarkedCaption>& out, const std::string& caption, bool shown, bool menuTitle = false) {
  // Captions without a mnemonic are dropped here; otherwise two of them would match each other
  // with the letter 0 in the comparison of pairs.
  if (MnemonicOf(caption) != 0) out.push_back({caption, shown, menuTitle});
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ClashingMnemonics(const Form& form) {
  std::vector<MarkedCaption> marked;
  for (const Menu* m : form.MenuBar())
    if (m->Visible()) AddCaption(marked, m->Caption(), true, true);
  for (const Control* c : form.Controls()) {
    if (!c->Visible()) continue;
    // A control can be visible by its own setting and yet not shown, as on a tab page that is not
    // in front. It is kept all the same, since its letter can still collide with a menu title.
    const bool shown = c->IsShown();
    if (auto* l = dynamic_cast<const Label*>(c)) {
      if (l->UseMnemonic()) AddCaption(marked, l->Caption(), shown);
    } else if (auto* k = dynamic_cast<const CheckBox*>(c)) {
      AddCaption(marked, k->Caption(), shown);
    } else if (auto* o = dynamic_cast<const OptionButton*>(c)) {
      AddCaption(marked, o->Caption(), shown);
    } else if (auto* b = dynamic_cast<const CommandButton*>(c)) {
      AddCaption(marked, b->Caption(), shown);
    } else if (auto* f = dynamic_cast<const Frame*>(c)) {
      AddCaption(marked, f->Caption(), shown);
    } else if (auto* t = dynamic_cast<const SSTab*>(c)) {
      // A tab's caption stands on the control whichever page is in front, so it takes the shown
      // state of the whole tab control.
      for (int i = 0; i < t->Tabs(); ++i)
        if (t->TabVisible(i)) AddCaption(marked, t->TabCaption(i), shown);
    }
  }
  std::vector<std::pair<std::string, std::string>> clashes;
  for (size_t i = 0; i < marked.size(); ++i)
    for (size_t j = i + 1; j < marked.size(); ++j) {
      const MarkedCaption& a = marked[i];
      const MarkedCaption& b = marked[j];
      if (MnemonicOf(a.caption) != MnemonicOf(b.caption)) continue;
      // A menu title clashes with the other caption whether or not that one is shown; two other
      // captions need to be on screen together.
      if (a.menuTitle || b.menuTitle || (a.shown && b.shown)) clashes.emplace_back(a.caption, b.caption);
    }
  // Inside an open menu the letter chooses among the items shown together.
  const auto bar = form.MenuBar();
  // This list grows while it is walked: the items of a menu are appended, so submenus of any depth
  // get their turn. The walk goes by index because appending may move the elements.
  std::vector<const Menu*> menus(bar.begin(), bar.end());
  for (size_t k = 0; k < menus.size(); ++k) {
    const std::vector<Menu*> items = menus[k]->VisibleItems();
    for (size_t i = 0; i < items.size(); ++i) {
      menus.push_back(items[i]);
      for (size_t j = i + 1; j < items.size(); ++j) {
        // Items are compared with the others of their own menu, not with the menu titles or the
        // controls.
        const char x = MnemonicOf(items[i]->Caption());
        if (x != 0 && x == MnemonicOf(items[j]->Caption()))
          clashes.emplace_back(items[i]->Caption(), items[j]->Caption());
      }
    }
  }
  return clashes;
}

}  // namespace ui
