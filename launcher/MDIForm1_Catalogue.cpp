// The catalogue menu of the launcher's main window, built once at start
// from the catalogue list beside the program, and the items that open
// documents and addresses with the desktop: the catalogue documents, the
// tender texts, the program history, the maker's web and documents
// addresses and the support mail.
#include <cmath>

#include "foundation/SPRACHEN.h"
#include "foundation/SafeLinks.h"
#include "foundation/modIniIO.h"
#include "launcher/LauncherStart.h"
#include "launcher/MDIForm1.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

std::string CatalogueList() { return os::AppPath() + "\\KATALOG.INI"; }
std::string CatalogueFolder() { return os::AppPath() + "\\KATALOG\\"; }

// The group of a catalogue line: the number before the first comma,
// taken to the nearest whole number (halves to the even one); 0 for
// anything that is no group 1 to 9.
int GroupOf(const std::string& text) {
  const double g = vb::Round(vb::Val(text));
  return g >= 1 && g <= 9 ? static_cast<int>(g) : 0;
}

// An address as a person reads it in a box: a mail link as the mail
// address alone, without "mailto:" and the encoded subject behind "?"
// ("subject=VTM%20Projektzentrale"); a web address as it is.
std::string ShownAddress(const std::string& address) {
  if (vb::LCase(vb::Left(address, 7)) != "mailto:") return address;
  const std::string to = vb::Mid(address, 8);
  const int query = vb::InStr(to, "?");
  return query > 0 ? vb::Left(to, query - 1) : to;
}

}  // namespace

std::array<ui::ControlArray<ui::Menu>*, 9> MDIForm1::CatalogueGroups() {
  return {&mnuKat1, &mnuKat2, &mnuKat3, &mnuKat4, &mnuKat5, &mnuKat6, &mnuKat7, &mnuKat8, &mnuKat9};
}

void MDIForm1::BuildCatalogueMenus() {
  const std::string list = CatalogueList();
  std::string body = IniGetSection("KATALOGE", list);
  const auto entries = CatalogueGroups();
  std::string line = SplitFirst(body, "\r\n");
  while (!line.empty()) {
    const std::size_t comma = line.find(',');
    const std::string key = comma == std::string::npos ? "" : line.substr(comma + 1);
    const int g = GroupOf(comma == std::string::npos ? line : line.substr(0, comma));
    if (g != 0) {
      std::string caption = LngText("txtunknown");
      if (!key.empty()) caption = IniGetValue(GetLanguage(), key, caption, 0, list);
      ui::ControlArray<ui::Menu>& array = *entries[g - 1];
      ui::Menu& item = array.Load(array.UBound() + 1);
      item.SetTag(key);
      item.SetCaption(caption);
      item.SetVisible(true);
    }
    line = SplitFirst(body, "\r\n");
  }
  mnuKatalog.SetEnabled(false);
  for (int g = 1; g <= 9; ++g) mnuGROUP[g - 1].SetVisible(entries[g - 1]->Count() > 1);
  for (int g = 1; g <= 9; ++g) (*entries[g - 1])[0].SetVisible(entries[g - 1]->Count() == 1);
  mnuKatalog.SetEnabled(true);
}

void MDIForm1::mnuKat_Click(int group, int Index) { ZeigeKatalog((*CatalogueGroups()[group - 1])[Index].Tag()); }

void MDIForm1::ZeigeKatalog(const std::string& name) {
  std::string p = CatalogueFolder() + name;
  if (!os::FileExists(p)) {
    // Another edition of the document: the last file of the folder whose
    // name begins as the entry's does.
    p = vb::Replace(vb::UCase(p), ".PDF", "*.PDF");
    for (const std::string& match : os::Dir(p)) p = CatalogueFolder() + match;
  }
  int result = os::kShellFileNotFound;
  if (vb::InStr(p, "*") == 0) {
    // A name that leads out of the catalogue folder, or to something that
    // is no document, is refused as a missing one.
    const std::string document = DocumentInside(CatalogueFolder(), p);
    if (!document.empty()) result = os::ShellOpen(document);
  }
  if (result == os::kShellFileNotFound)
    InfoBox(vb::Replace(LngText("ErrFnF"), "%s", UserPath(p)));
  else if (result == os::kShellNoAssociation)
    InfoBox(vb::Replace(LngText("ErrNoProg"), "%s", UserPath(p)));
}

void MDIForm1::OpenDocument(const std::string& address) {
  // Only web and mail addresses: anything else (a local file, a program,
  // another scheme) is refused as an address nothing can open.
  const int result = IsSafeWebAddress(address) ? os::ShellOpen(address) : os::kShellNoAssociation;
  if (result == os::kShellNoAssociation)
    ui::MsgBoxOwned(hWnd(), vb::Replace(LngText("lblnoHTML"), "%s", ShownAddress(address)), ui::vbInformation,
                    LngText("lblInfo"));
}

void MDIForm1::mnuTexts_Click() {
  // The tender texts are a document or a folder, opened as they are; a
  // missing one (or a desktop entry) is left alone without a word.
  const std::string target = DocumentOrFolder(TextPath);
  if (target.empty()) return;
  // Found, but nothing on the desktop shows it: say so.
  if (os::ShellOpen(target) == os::kShellNoAssociation) InfoBox(vb::Replace(LngText("ErrNoProg"), "%s", target));
}

void MDIForm1::mnuwww_Click() { OpenDocument(LngText("urlhttp")); }

void MDIForm1::mnuOnlDocs_Click() { OpenDocument(LngText("urldocs")); }

void MDIForm1::mnuema_Click() {
  // The menu's boxes stand over the launcher, whose menu was used, not
  // over the project window that happens to be active.
  ui::MsgBoxOwned(hWnd(),
                  "Bitte geben Sie folgende Informationen an:\r\n - Programmversion\r\n - letzte Aktionen\r\n"
                  "Vielen Dank fuer Ihre Muehe.",
                  ui::vbOKOnly, "Hinweis:");
  const std::string address = LngText("urlmailto");
  // No mail program on the desktop is said as a refused address is.
  if (!IsSafeWebAddress(address) || os::ShellOpen(address) == os::kShellNoAssociation)
    ui::MsgBoxOwned(hWnd(), vb::Replace(LngText("lblnoHTML"), "%s", ShownAddress(address)), ui::vbInformation,
                    LngText("lblInfo"));
}

void MDIForm1::mnuProgHistory_Click() {
  // The history lies beside the program (the classic launcher found it in
  // its current folder, which was the program's).
  // A missing one is left alone; one that nothing on the desktop shows is
  // said so.
  const std::string document = DocumentInside(os::AppPath(), os::AppPath() + "\\HISTORY.HTM");
  if (!document.empty() && os::ShellOpen(document) == os::kShellNoAssociation)
    InfoBox(vb::Replace(LngText("ErrNoProg"), "%s", document));
}
