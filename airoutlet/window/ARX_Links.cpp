// Catalogue documents from the KATALOG folder beside the program and the
// maker's web addresses, opened with the programs the desktop has for them.
#include "airoutlet/window/ARX.h"
#include "foundation/DIVERS.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SafeLinks.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbstring.h"

void ARX::ZeigeKatalog(std::string& name) {
  if (name.empty()) {
    ShowInfo(vb::Replace(LngText("ErrNoCat"), "%s", name));
    return;
  }
  OpenCatalogueDocument(os::AppPath() + "\\KATALOG\\" + name);
}

void ARX::OpenWebLink(std::string& key) { OpenWebLinkOfKey(key); }

void ARX::mnuwww_Click() {
  std::string key = "urlhttp";
  OpenWebLink(key);
}

void ARX::mnuOnlDocs_Click() {
  std::string key = "urldocs";
  OpenWebLink(key);
}
