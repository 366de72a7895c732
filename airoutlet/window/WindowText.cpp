/*
 * Renders a form as text in one pass: a title line, the visible menus, then a line for each shown
 * control. List boxes, tab strips, grids and status bars add indented lines for content that a
 * single caption or text cannot carry. Everything is read through const references, so taking the
 * picture changes nothing in the form.
 */
#include "airoutlet/window/WindowText.h"

#include <sstream>

#include "platform/controls.h"
#include "platform/controls_common.h"
#include "platform/grid.h"
#include "platform/menu.h"

namespace {

// A missing property and one holding another type both give an empty string, so any control can be
// asked without checking its kind first.
std::string Text(const ui::PropertyList& props, const char* name) {
  const ui::PropertyValue* v = ui::FindProperty(props, name);
  if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
  return {};
}

// Elements of a control array share one name, so the index is added: element 15 of Text1 becomes
// "Text1(15)".
std::string Name(const ui::Control& c) {
  return c.IsArrayElement() ? c.Name() + "(" + std::to_string(c.Index()) + ")" : c.Name();
}

}  // namespace

std::string WindowText(const ui::Form& form) {
  std::ostringstream out;
  out << "Window " << form.Name() << ": \"" << form.Caption() << "\" (" << form.Width() << " x "
      << form.Height() << " twips)\n";
  out << "Menu bar:";
  for (const ui::Menu* m : form.MenuBar())
    if (m->Visible()) out << "  " << m->Caption();
  out << "\n";
  for (const ui::Control* c : form.Controls()) {
    if (c->Kind() == ui::ControlKind::Menu || !c->IsShown()) continue;
    const ui::PropertyList props = c->Properties();
    std::string text = Text(props, "Caption");
    // Caption wins; Text is consulted only when the caption is absent or empty.
    if (text.empty()) text = Text(props, "Text");
    out << "  " << c->KindName() << " " << Name(*c) << " at " << c->LeftTwips() << "," << c->TopTwips()
        << " size " << c->WidthTwips() << "x" << c->HeightTwips();
    if (!text.empty()) out << ": \"" << text << "\"";
    out << "\n";
    if (c->Kind() == ui::ControlKind::ListBox) {
      const auto& list = static_cast<const ui::ListBox&>(*c);
      if (list.ListCount() > 0) {
        out << "    items:";
        for (const std::string& item : list.Items()) out << " " << item;
        out << "\n";
      }
    }
    if (c->Kind() == ui::ControlKind::SSTab) {
      const auto& tab = static_cast<const ui::SSTab&>(*c);
      for (int t = 0; t < tab.Tabs(); ++t)
        out << "    tab " << t << (t == tab.Tab() ? " (shown)" : "") << ": \"" << tab.TabCaption(t) << "\"\n";
    }
    if (c->Kind() == ui::ControlKind::FlexGrid) {
      const auto& grid = static_cast<const ui::FlexGrid&>(*c);
      for (int r = 0; r < grid.Rows(); ++r) {
        // Zero height or width means hidden here; fixed heading rows are included because r starts
        // at 0.
        if (grid.RowHeight(r) == 0) continue;
        out << "    |";
        for (int col = 0; col < grid.Cols(); ++col)
          if (grid.ColWidth(col) != 0) out << " " << grid.TextMatrix(r, col) << " |";
        out << "\n";
      }
    }
    if (c->Kind() == ui::ControlKind::StatusBar) {
      const auto& bar = static_cast<const ui::StatusBar&>(*c);
      // Panels are numbered from 1, unlike the tabs and grid rows above.
      for (int p = 1; p <= bar.PanelCount(); ++p) out << "    panel " << p << ": \"" << bar.Panels(p).Text() << "\"\n";
    }
  }
  return out.str();
}
