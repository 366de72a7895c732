// The menu bar of the main window: the file and edit commands (most of
// them duplicates of buttons), the octave-band level display, documents,
// export, sort, limits, legend, web links and help.
#include <cstdint>
#include <string>

#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/OrderKey.h"
#include "flowcontroller/window/EINSTELL.h"
#include "flowcontroller/window/VCX_DIM.h"
#include "foundation/Hilfe.h"
#include "foundation/MainMenus.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SafeLinks.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmSort.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace vcx {

namespace {

// The number a result label shows (a decimal comma read as a point).
double LabelNumber(const std::string& caption) { return vb::Val(vb::Replace(caption, ",", ".")); }

}  // namespace

void VCX_DIM::WireMenus() {
  WireCommonMenus(*this);
  mnuToPos.Click = [this] { cmdToPos_Click(); };
}

// ---- File and edit menus ------------------------------------------------------

void VCX_DIM::mnuQuit_Click() { ui::Unload(*this); }

void VCX_DIM::mnuDelIn_Click() { cmdRstPg1_Click(); }

std::string VCX_DIM::OctaveLevelMessage() {
  // Only for a chosen result row: both labels show its values then.
  if (lblErg[2].Caption().empty() || lblErg[1].Caption().empty()) return "";
  struct Part {
    double va, dp;
    bool inDuct;
    std::string shown;
    const char* nameKey;
  } parts[2] = {
      {LabelNumber(lblErg[2].Caption()), LabelNumber(lblErg[1].Caption()), true, lblErg[3].Caption(), "txtLW"},
      // The radiated sound comes from the controller's own share of the
      // pressure difference, as the size evaluation found it.
      {Evaluated.va, Evaluated.dP, false, lblErg[4].Caption(), "txtLx"},
  };
  std::string message;
  for (const Part& p : parts) {
    OctaveLevels levels{};
    std::string caption;
    OctaveLevelText(p.va, p.dp, p.inDuct, levels, caption);
    if (caption == "???") continue;
    if (!message.empty()) message += "\r\n\r\n";
    std::string text = vb::Replace(LngText("lblRelPgl"), "\\n", "\r\n");
    text = vb::Replace(text, "%d", p.shown);
    text = vb::Replace(text, "%s", caption);
    text = vb::Replace(text, "%t", LngText(p.nameKey));
    message += text;
    // A level shown as "<20" is below 20 as well.
    const bool below = vb::Left(p.shown, 1) == "<" || LabelNumber(p.shown) < 20;
    if (below) {
      message += LngText("txtAtLeast20");
      continue;
    }
    for (int k = 0; k < 8; ++k) {
      const double L = levels[static_cast<size_t>(k)];
      const std::string value = L >= 20 ? vb::Format(L, "  00") : "<20";
      // The band names are four characters wide, as the prints use them.
      message += "\t" + LngText("Okt" + std::to_string(k)) + " [Hz] : " + value + " [dB]\r\n";
    }
  }
  return message;
}

void VCX_DIM::mnuRelPg_Click() {
  const std::string message = OctaveLevelMessage();
  if (message.empty()) return;
  ui::MsgBox(message, ui::vbOKOnly);
}

// ---- Extras -----------------------------------------------------------------------

void VCX_DIM::mnuKat_Click(int Index) {
  ZeigeKatalog(HandbookFile(static_cast<std::int32_t>(vb::Val(mnuKat[Index].Tag()))));
}

void VCX_DIM::mnuHyList_Click(int Index) { ZeigeKatalog(mnuHyList[Index].Tag()); }

void VCX_DIM::mnuCSVExport_Click() {
  frmCSVEx& csv = ui::Default<frmCSVEx>();
  csv.FGausgabe = &FGPoslist;
  csv.SetIcon(Icon());
  csv.Show(ui::vbModal, this);
}

void VCX_DIM::mnuOptions_Click() { ui::Default<EINSTELL>().Show(ui::vbModal, this); }

void VCX_DIM::mnuSort_Click() {
  ui::Default<frmSort>().Show(ui::vbModal, this);
  // A cancelled dialog left the order as it was: sorting again keeps it.
  if (FGErgebnis.Rows() > FGErgebnis.FixedRows()) FGErgebnis.SetSort(ui::flexSortCustom);
  ZeigeSortierung();
  FGErgebnis_SelChange();
}

// ---- Help -------------------------------------------------------------------------

void VCX_DIM::mnuVTMT_Click() { WhatsThisMode(); }

// The address is a language text, and language files arrive through the
// update program: only web and mail addresses are opened.
void VCX_DIM::OpenLink(const std::string& key) { OpenWebLinkOfKey(key); }

void VCX_DIM::mnuwww_Click() { OpenLink("urlhttp"); }
void VCX_DIM::mnuOnlDocs_Click() { OpenLink("urldocs"); }
void VCX_DIM::mnuInhalt_Click() { HelpContents(); }
void VCX_DIM::mnuIndex_Click() { HelpIndex(); }
void VCX_DIM::mnuAbout_Click() { ui::Default<frmAbout>().Show(ui::vbModal, this); }

}  // namespace vcx
