// The main window's menus: storing a result, its sound data, deleting the
// inputs, the product documents, the wall designer, the CSV export, the
// limits, sorting, the legend, help, the maker's web addresses and the
// about box.
#include <string>

#include "firedamper/core/FDX_DIM.h"
#include "firedamper/core/FDX_Wall.h"
#include "firedamper/core/FdxProgram.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallSound.h"
#include "firedamper/model/Vocabulary.h"
#include "foundation/DIVERS.h"
#include "foundation/Hilfe.h"
#include "foundation/MainMenus.h"
#include "foundation/NumberTexts.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SafeLinks.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmLGND.h"
#include "foundation/frmSort.h"
#include "platform/frontend.h"
#include "platform/vbconvert.h"
#include "platform/vberror.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

void FDX_DIM::WireMenus() {
  WireCommonMenus(*this);
  mnuToPos.Click = [this] { mnuToPos_Click(); };
  mnuZul.Click = [this](int Index) { mnuZul_Click(Index); };
  mnuEGZ.Click = [this](int Index) { mnuEGZ_Click(Index); };
  mnuCPRList.Click = [this](int Index) { mnuCPRList_Click(Index); };
  mnuBetr.Click = [this](int Index) { mnuBetr_Click(Index); };
  mnuWallHelp.Click = [this] { mnuWallHelp_Click(); };
}

// ---- File and edit menus ------------------------------------------------------

void FDX_DIM::mnuQuit_Click() { ui::Unload(*this); }

void FDX_DIM::mnuToPos_Click() { cmdToPos_Click(); }

void FDX_DIM::mnuDelIn_Click() {
  // An automation request may have restricted the shapes; new inputs may
  // use both again.
  DamperSelection.AllowRound = -1;
  DamperSelection.AllowRect = -1;
  // The inputs no longer belong to the stored position that was loaded:
  // a later store must not overwrite it.
  PositionLoaded = 0;
  CurrentSection.clear();
  if (SSTab1.Tab() == 0 || SSTab1.Tab() == 1) {
    SSTab1.SetTab(0);
    cmdRstPg1_Click();
  } else {
    cmdRstPg2_Click();
  }
}

std::string FDX_DIM::SoundListingLines(const OctaveSpectrum& levels) {
  std::string text;
  for (size_t i = 0; i < levels.size(); ++i) {
    const double level = levels[i];
    // The format would round 19.6 up to "20": a band below 20 dB says so.
    text += "\t" + vb::Mid(LngText("Okt" + std::to_string(i)), 2) + " [Hz] : " +
            (level < 20 ? std::string("<20") : vb::Format(level, "  00")) + " [dB]\r\n";
  }
  return text;
}

void FDX_DIM::mnuRelPg_Click() {
  if (FGErgebnis.Rows() == FGErgebnis.FixedRows()) {
    ShowInfo("txtNoLine");
    return;
  }
  try {
    SetupType(DamperTypeData.TypeIndex, DamperTypeData.WidthIndex, DamperTypeData.HeightIndex);
  } catch (const vb::Error&) {
    return;  // no size of the type selected: there are no data to list
  }
  // The labels show the numbers with the user's decimal comma.
  OctaveSpectrum levels{};
  std::string description;
  InstallVariantSound(CellNumber(lblErg[3].Caption()), levels, description);
  if (description == "???") return;
  std::string text = vb::Replace(LngText("lblRelPgl"), "\\n", "\r\n");
  text = vb::Replace(text, "%d", vb::CStr(CellNumber(lblErg[4].Caption())));
  text = vb::Replace(text, "%s", description);
  ui::MsgBox(text + SoundListingLines(levels), ui::vbOKOnly, gAppTitle);
}

// ---- Documents ------------------------------------------------------------------

namespace {

std::int32_t TagNumber(const ui::Menu& item) { return vb::CLng(vb::Val(item.Tag())); }

}  // namespace

void FDX_DIM::mnuKat_Click(int Index) { ZeigeKatalog(ManualPdfName(TagNumber(mnuKat[Index]))); }

void FDX_DIM::mnuZul_Click(int Index) {
  const std::string name = ApprovalPdfName(TagNumber(mnuZul[Index]));
  // No name, or one that is only an extension: the type has no approval
  // document (an empty name would open the catalogue folder's path).
  if (name.empty() || vb::InStr(name, ".") == 1) {
    ShowInfo("ErrNoBZ");
    return;
  }
  ZeigeKatalog(name);
}

void FDX_DIM::mnuEGZ_Click(int Index) { ZeigeKatalog(mnuEGZ[Index].Tag()); }
void FDX_DIM::mnuCPRList_Click(int Index) { ZeigeKatalog(mnuCPRList[Index].Tag()); }
void FDX_DIM::mnuBetr_Click(int Index) { ZeigeKatalog(mnuBetr[Index].Tag()); }
void FDX_DIM::mnuHyList_Click(int Index) { ZeigeKatalog(mnuHyList[Index].Tag()); }

// ---- Extras ---------------------------------------------------------------------

void FDX_DIM::mnuWallHelp_Click() { RunWallCommand(*this); }

void FDX_DIM::mnuCSVExport_Click() {
  frmCSVEx& csv = ui::Default<frmCSVEx>();
  csv.FGausgabe = &FGPoslist;
  csv.SetIcon(Icon());
  csv.Show(ui::vbModal, this);
}

void FDX_DIM::mnuOptions_Click() { ShowLimitSettings(); }

void FDX_DIM::mnuSort_Click() {
  ui::Default<frmSort>().Show(ui::vbModal, this);
  // A cancelled dialog left the order as it was: sorting again keeps it.
  SortResultGrid();
  FGErgebnis_SelChange();
}

void FDX_DIM::mnuLGND_Click() {
  // Not modal: the user keeps working in the main window beside it.
  ui::Default<frmLGND>().Show(ui::vbModeless, this);
}

// ---- Help -------------------------------------------------------------------------

void FDX_DIM::mnuVTMT_Click() { WhatsThisMode(); }

void FDX_DIM::OpenWebLink(const std::string& key) { OpenWebLinkOfKey(key); }

void FDX_DIM::mnuwww_Click() { OpenWebLink("urlhttp"); }
void FDX_DIM::mnuOnlDocs_Click() { OpenWebLink("urldocs"); }
void FDX_DIM::mnuInhalt_Click() { HelpContents(); }
void FDX_DIM::mnuIndex_Click() { HelpIndex(); }
void FDX_DIM::mnuAbout_Click() { ui::Default<frmAbout>().Show(ui::vbModal, this); }
