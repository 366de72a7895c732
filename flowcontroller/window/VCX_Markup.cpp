#include "flowcontroller/window/VCX_Markup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/modIniIO.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

// What one call remembers while it draws.
struct MarkupState {
  double savedX = 0, savedY = 0;
  // The corrections the end of a sub- or superscript applies.
  double sizeCorrection = 0, yCorrection = 0;
  double right = 0, bottom = 0;
};

std::string Field(const std::vector<std::string>& fields, size_t n) { return n < fields.size() ? fields[n] : ""; }

// The smallest font a shrink leaves: a size must stay above 0.
constexpr double kSmallestFontSize = 1;

void EndScript(gfx::Surface& s, MarkupState& m) {
  s.SetFontSize(s.FontSize() + m.sizeCorrection);
  s.SetCurrentY(s.CurrentY() + m.yCorrection);
  m.sizeCorrection = 0;
  m.yCorrection = 0;
}

void ApplyTag(gfx::Surface& s, MarkupState& m, const std::string& tag) {
  const std::vector<std::string> fields = vb::Split(tag, ":");
  const std::string name = Field(fields, 0);
  const std::string kind = vb::Left(name, 1);
  if (kind == "F") {
    if (!Field(fields, 1).empty()) s.SetFontName(Field(fields, 1));
    if (!Field(fields, 2).empty()) s.SetFontSize(vb::Val(Field(fields, 2)));
    const std::string style = Field(fields, 3);
    s.SetFontBold(vb::InStr(style, "B") > 0);
    s.SetFontItalic(vb::InStr(style, "I") > 0);
    s.SetFontUnderline(vb::InStr(style, "U") > 0);
    s.SetFontStrikethru(vb::InStr(style, "S") > 0);
    // A new font drops what a script would have put back.
    m.sizeCorrection = 0;
    m.yCorrection = 0;
  } else if (kind == "P") {
    const std::string second = vb::Mid(name, 2, 1);
    if (second == "S") {
      m.savedX = s.CurrentX();
      m.savedY = s.CurrentY();
    } else if (second == "R") {
      s.SetCurrentX(m.savedX);
      s.SetCurrentY(m.savedY);
    } else {
      // Pixels on a surface in twips.
      s.SetCurrentX(vb::Val(Field(fields, 1)) * 15);
      s.SetCurrentY(vb::Val(Field(fields, 2)) * 15);
    }
  } else if (kind == "S") {
    const std::string which = Field(fields, 1);
    EndScript(s, m);
    if (which == "SUB" || which == "SUP") {
      const bool shrunk = s.FontSize() - 3 >= kSmallestFontSize;
      if (shrunk) s.SetFontSize(s.FontSize() - 3);
      s.SetCurrentX(s.CurrentX() + 15);
      if (which == "SUB") s.SetCurrentY(s.CurrentY() + 75);
      m.sizeCorrection = shrunk ? 3 : 0;
      m.yCorrection = which == "SUB" ? -60 : 0;
    }
  } else if (kind == "C") {
    s.SetForeColor(vb::CLng(vb::Val("&H" + Field(fields, 1))));
  }
}

// Draws as DruckeMarkup does; gives the drawn extent, which the scratch
// box took when neither side is 0.
MarkupState DrawMarkup(ui::PictureBox& scratch, ui::PictureBox& target, const std::string& text,
                       std::int32_t backColour) {
  gfx::Surface& s = scratch.Surface();
  // The first pass measures, the second draws on a scratch box of just the
  // drawn extent, so that the picture holds the caption and no more (a
  // picture as large as the scratch box would cover the neighbouring
  // header cells). Both start from the same font and colour.
  const std::string fontName = s.FontName();
  const double fontSize = s.FontSize();
  const bool bold = s.FontBold(), italic = s.FontItalic(), underline = s.FontUnderline(),
             strike = s.FontStrikethru();
  const std::int32_t fore = s.ForeColor();
  MarkupState m;
  auto draw = [&](bool measuring) {
    s.SetFontName(fontName);
    s.SetFontSize(fontSize);
    s.SetFontBold(bold);
    s.SetFontItalic(italic);
    s.SetFontUnderline(underline);
    s.SetFontStrikethru(strike);
    s.SetForeColor(fore);
    scratch.SetBackColor(backColour);
    s.SetCurrentX(0);
    s.SetCurrentY(0);
    scratch.Cls();
    MarkupState pass;
    std::string rest = text;
    while (!rest.empty()) {
      const std::string part = SplitFirst(rest, "[");
      if (!part.empty()) {
        s.PrintSameLine(part);
        pass.right = std::max(pass.right, std::round(s.CurrentX()));
        pass.bottom = std::max(pass.bottom, std::round(s.CurrentY() + s.TextHeight(part)));
      }
      if (rest.empty()) break;
      ApplyTag(s, pass, SplitFirst(rest, "]"));
    }
    // Each call leaves the scratch box 2 pt smaller; a caption without a
    // font tag of its own (no language loaded yet, as for an automation
    // client that opened no project) would soon reach no size at all.
    if (s.FontSize() - 2 >= kSmallestFontSize) s.SetFontSize(s.FontSize() - 2);
    s.SetCurrentX(s.CurrentX() + 15);
    s.SetCurrentY(s.CurrentY() + 60);
    if (measuring) m = pass;
  };
  draw(true);
  if (m.right > 0 && m.bottom > 0) {
    scratch.SetBorderStyle(0);
    scratch.SetWidth(m.right);
    scratch.SetHeight(m.bottom);
    draw(false);
  }
  target.SetWidth(m.right);
  target.SetHeight(m.bottom);
  target.Cls();
  target.SetPicture(scratch.Image());
  return m;
}

// True when the caption's first tag sets a font size: then the size and
// style the scratch box starts with are replaced before anything is
// measured or drawn.
bool SetsItsOwnFont(const std::string& text) {
  if (text.empty() || text[0] != '[') return false;
  const size_t close = text.find(']');
  const std::vector<std::string> fields =
      vb::Split(std::string_view(text).substr(1, close == std::string::npos ? std::string::npos : close - 1), ":");
  return vb::Left(Field(fields, 0), 1) == "F" && !Field(fields, 2).empty();
}

}  // namespace

void DruckeMarkup(ui::PictureBox& scratch, ui::PictureBox& target, std::string text, std::int32_t backColour) {
  DrawMarkup(scratch, target, text, backColour);
}

bool MarkupPictures::Drawn::SameStart(const std::string& caption, std::int32_t back, const gfx::Surface& s) const {
  if (caption != text || back != backColour || s.Font().name != font.name || s.ForeColor() != fore) return false;
  return ownFont || s.Font() == font;
}

void MarkupPictures::Draw(ui::PictureBox& scratch, ui::PictureBox& target, const std::string& text,
                          std::int32_t backColour) {
  gfx::Surface& s = scratch.Surface();
  for (const Drawn& d : drawn_) {
    if (!d.SameStart(text, backColour, s)) continue;
    // The boxes as the drawing left them the first time.
    scratch.SetBackColor(backColour);
    scratch.SetBorderStyle(0);
    scratch.SetWidth(d.width);
    scratch.SetHeight(d.height);
    s = d.after;
    target.SetWidth(d.width);
    target.SetHeight(d.height);
    target.Cls();
    target.SetPicture(d.picture);
    return;
  }
  Drawn d;
  d.text = text;
  d.backColour = backColour;
  d.ownFont = SetsItsOwnFont(text);
  d.font = s.Font();
  d.fore = s.ForeColor();
  const MarkupState m = DrawMarkup(scratch, target, text, backColour);
  // A caption that drew nothing left the scratch box at its size before.
  if (!(m.right > 0 && m.bottom > 0)) return;
  d.width = m.right;
  d.height = m.bottom;
  d.after = s;
  d.picture = target.Picture();
  drawn_.push_back(std::move(d));
}

}  // namespace vcx
