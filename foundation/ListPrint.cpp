// The shared frame of the printed position lists.
#include "foundation/ListPrint.h"

#include <algorithm>
#include <cmath>

#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modDruck.h"
#include "foundation/modIniIO.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbdate.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace listprint {

namespace {

template <typename Step>
void Ignoring(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
    // The set-up goes on with what the printer has.
  }
}

std::string About(const char* key) { return IniGetValue("ABOUT", key, "", 0, gProjectFile); }

// s right-aligned in n characters; a longer s keeps its last n.
std::string Right(int n, const std::string& s) { return vb::Right(vb::Space(n) + s, n); }

}  // namespace

std::string ErrorText(const std::exception& e) {
  if (const auto* v = dynamic_cast<const vb::Error*>(&e)) return v->Description();
  return e.what();
}

void ReportFailedJob(gfx::Printer& printer, const std::exception& e) {
  ui::MsgBox(vb::Replace(LngText("txtPrErr"), "\\n", "\r\n") + "\"" + ErrorText(e) + "\"", ui::vbExclamation,
             LngText("lblWARN"));
  try {
    printer.KillDoc();
  } catch (const std::exception&) {
    // No job to drop: the message has been shown.
  }
}

void RunPrintCommand(ui::Form& window, ui::CommandButton& button, const std::function<void(gfx::Printer&)>& print,
                     const std::function<void()>& done) {
  button.SetEnabled(false);
  window.SetMousePointer(11);
  SelectSavedPrinter();
  gfx::Printer& printer = gfx::CurrentPrinter();
  bool printed = true;
  try {
    print(printer);
  } catch (const std::exception& e) {
    ReportFailedJob(printer, e);
    printed = false;
  }
  if (printed && done) done();
  button.SetEnabled(true);
  window.SetMousePointer(1);
}

std::string EndJob(gfx::Printer& printer, const JobObserver& observer, const std::string& jobName) {
  if (observer) {
    std::vector<gfx::PrintedPage> pages = printer.Pages();
    pages.push_back(printer.CurrentPage());
    observer(pages);
  }
  printer.SetJobName(jobName);
  return printer.EndDoc();
}

std::vector<std::string> PathPieces(std::string s, int limit, double half) {
  std::vector<std::string> pieces;
  while (!s.empty()) {
    const int length = vb::Len(s);
    int p = 0;
    for (int i = std::min(limit, length); i >= 1; --i) {
      const std::string c = vb::Mid(s, i, 1);
      if (c == "\\" || c == "/") {
        p = i;
        break;
      }
    }
    if (p < half) p = limit;
    if (p > length) p = length;
    if (p < 1) p = length;  // a line too narrow for the rule takes the rest
    pieces.push_back(vb::Left(s, p));
    s = vb::Mid(s, p + 1);
  }
  return pieces;
}

bool CountsInSum(const std::string& kind) { return kind == "N" || kind == "A"; }

void PriceSum::Add(const std::string& kind, const std::string& price) {
  if (!CountsInSum(kind)) return;
  units_ += std::llround(vb::CDbl(price) * scale_ * 10000.0);
}

double PriceSum::Value() const { return static_cast<double>(units_) / 10000.0 / scale_; }

ListPage::ListPage(gfx::Printer& printer, int fontSize, int marginChars)
    : p_(printer), fontSize_(fontSize), marginChars_(marginChars), margin_(vb::Space(marginChars)) {}

void ListPage::SetUp() {
  Ignoring([&] { p_.SetOrientation(gfx::vbPRORLandscape); });
  Ignoring([&] { p_.SetFontName("Courier New"); });
  Ignoring([&] { p_.SetFontSize(fontSize_); });
  Ignoring([&] { p_.SetFontBold(false); });
  Ignoring([&] { p_.SetFontItalic(false); });
  Ignoring([&] { p_.SetFontUnderline(false); });
  Ignoring([&] { p_.SetFontStrikethru(false); });
  Ignoring([&] { p_.SetScaleMode(gfx::vbTwips); });
  Ignoring([&] { cellWidth_ = std::max<std::int32_t>(1, vb::CLng(p_.TextWidth("W"))); });
  Ignoring([&] { cellHeight_ = vb::CLng(p_.TextHeight("W")); });
  Ignoring([&] { lineChars_ = vb::CLng(p_.ScaleWidth() / cellWidth_ - 1 - marginChars_); });
}

void ListPage::Head(const std::string& title) {
  ++page_;
  p_.SetCurrentX(0);
  p_.SetCurrentY(216);
  p_.Print();
  const std::string d = vb::FormatDate(vb::Date(), "DD/MMMM YYYY");
  p_.Print(margin_ + vb::Space(std::max(0, lineChars_ - vb::Len(d))) + d);
  if (!About("PRO-NR").empty() || !About("PRO-NAME").empty())
    p_.Print(margin_ + "Projekt:" + Right(20, About("PRO-NR")) + " " + About("PRO-NAME"));
  if (!About("LV-NR").empty() || !About("LV-NAME").empty())
    p_.Print(margin_ + "     LV:" + Right(20, About("LV-NR")) + " " + About("LV-NAME"));
  p_.Print();
  p_.Print(margin_ + title);
}

void ListPage::Foot() {
  const std::string t = vb::Replace(LngText("txtSeite"), "%s", std::to_string(page_));
  p_.SetCurrentY(p_.ScaleHeight() - 1.5 * p_.TextHeight("X"));
  p_.SetCurrentX(vb::IntDiv(vb::CLng(p_.ScaleWidth() - p_.TextWidth(t)), 2));
  p_.PrintSameLine(t);
}

bool ListPage::Full() const { return p_.CurrentY() > p_.ScaleHeight() - 3 * p_.TextHeight("X"); }

void ListPage::Cell(const std::string& t, int width, bool rightAligned) {
  const int pad = width - vb::Len(t);
  if (pad >= 0) {
    if (!vb::IsNumeric(t) && !rightAligned)
      p_.PrintSameLine(t + vb::Space(pad + 1));
    else
      p_.PrintSameLine(vb::Space(pad) + t + " ");
  } else {
    p_.PrintSameLine(t);
    p_.SetCurrentX(p_.CurrentX() + (pad + 1) * p_.TextWidth(" "));
  }
}

void ListPage::EndRow() {
  p_.Print();
  p_.SetCurrentY(p_.CurrentY() + vb::IntDiv(vb::CLng(p_.TextHeight("X")), 4));
}

void ListPage::SymbolChar(const std::string& s) {
  p_.SetFontName("Symbol");
  p_.SetCurrentY(p_.CurrentY() - vb::IntDiv(cellHeight_, 8));
  p_.SetCurrentX(p_.CurrentX() + (cellWidth_ - p_.TextWidth(s)));
  p_.PrintSameLine(s);
  p_.SetCurrentY(p_.CurrentY() + vb::IntDiv(cellHeight_, 8));
  p_.SetFontName("Courier New");
}

void ListPage::Subscript(const std::string& s) {
  p_.SetCurrentY(p_.CurrentY() + p_.TextHeight("X"));
  p_.SetFontSize(6);
  p_.SetCurrentY(p_.CurrentY() - p_.TextHeight("X"));
  p_.PrintSameLine(s);
  p_.SetCurrentY(p_.CurrentY() + p_.TextHeight("X"));
  p_.SetCurrentX(p_.CurrentX() - p_.TextWidth(s));
  p_.SetFontSize(fontSize_);
  p_.SetCurrentY(p_.CurrentY() - p_.TextHeight("X"));
  p_.SetCurrentX(p_.CurrentX() + p_.TextWidth("L") * (vb::Len(s) + 1));
}

void ListPage::SumLine(int tableWidth, double sum) {
  const std::string text = LngText("txtSum") + ": " + vb::Format(sum, gPriceFormat);
  p_.SetFontBold(true);
  p_.Print(margin_ + vb::Space(std::max(0, tableWidth - vb::Len(text) - 1)) + text);
  p_.SetFontBold(false);
}

}  // namespace listprint
