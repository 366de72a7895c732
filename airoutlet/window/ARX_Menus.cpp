// The main window's menus: storing a result, its octave-band levels,
// deleting the inputs, the handbooks and hygiene documents, sorting the
// results, the calculation settings, the CSV export of the position list,
// What's-This help, the help file and the about box.
#include "airoutlet/window/ListFunctions.h"
#include "airoutlet/window/ARX_Menus.h"

#include "airoutlet/core/Start.h"
#include "airoutlet/model/Formulas.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/model/TypeSetup.h"
#include "airoutlet/window/ARX.h"
#include "airoutlet/window/EINSTELL.h"
#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/SPRACHEN.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmSort.h"
#include "platform/frontend.h"
#include "platform/help.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

// The viewers' commands for the search page and help on help.
constexpr int kWinHelpFinder = 11;
constexpr int kWinHelpOnHelp = 4;
constexpr int kHtmlHelpSearch = 3;

bool IsWinHelpFile() { return vb::UCase(vb::Right(gHelpFile, 3)) == "HLP"; }

std::int16_t CellInt(const ui::FlexGrid& g, int r, int c) { return vb::CInt(CellNumber(g.TextMatrix(r, c))); }

}  // namespace

void HelpSearch() {
  if (!HelpFilePresent()) return;
  if (IsWinHelpFile())
    ui::WinHelp(gHelpFile, kWinHelpFinder, "");
  else
    ui::HtmlHelp(gHelpFile, kHtmlHelpSearch);
}

void HelpOnHelp() {
  if (!HelpFilePresent()) return;
  if (IsWinHelpFile()) ui::WinHelp(gHelpFile, kWinHelpOnHelp, "");
}

void ARX::WireMenus() {
  mnuRelPg.Click = [this] { mnuRelPg_Click(); };
  mnuDelIn.Click = [this] { mnuDelIn_Click(); };
  mnuKatXA.Click = [this] { mnuKatXA_Click(); };
  mnuKatXF.Click = [this] { mnuKatXF_Click(); };
  mnuKatXB.Click = [this] { mnuKatXB_Click(); };
  mnuKatXC.Click = [this] { mnuKatXC_Click(); };
  mnuKatXE.Click = [this] { mnuKatXE_Click(); };
  mnuKatXK.Click = [this] { mnuKatXK_Click(); };
  mnuKatXGQ.Click = [this] { mnuKatXGQ_Click(); };
  mnuHyList.Click = [this](int Index) { mnuHyList_Click(Index); };
  mnuSort.Click = [this] { mnuSort_Click(); };
  mnuOptions.Click = [this] { mnuOptions_Click(); };
  mnuCSVExport.Click = [this] { mnuCSVExport_Click(); };
  mnuVTMT.Click = [this] { mnuVTMT_Click(); };
  mnuwww.Click = [this] { mnuwww_Click(); };
  mnuOnlDocs.Click = [this] { mnuOnlDocs_Click(); };
  mnuCONT.Click = [this] { mnuCONT_Click(); };
  mnuINDEX.Click = [this] { mnuINDEX_Click(); };
  mnuHFIND.Click = [this] { mnuHFIND_Click(); };
  mnuUSEHLP.Click = [this] { mnuUSEHLP_Click(); };
  mnuABOUT.Click = [this] { mnuABOUT_Click(); };
}

// ---- Edit menu --------------------------------------------------------------

void ARX::mnuRelPg_Click() {
  const ui::FlexGrid& g = FGErgebnis;
  const int r = g.Row();
  if (r < 2) return;
  double rel[8] = {};
  try {
    SetupType(CellInt(g, r, 1), CellInt(g, r, 2), CellInt(g, r, 3), OutletOptions.Supply, OutletOptions.DamperClosed,
              CellInt(g, r, 4));
    OctaveSpectrum(rel, VelocityFromFlow(CellNumber(g.TextMatrix(r, 15))));
  } catch (const vb::Error&) {
    return;  // a row whose spectrum cannot be computed has no levels to show
  }
  const std::string lwCell = g.TextMatrix(r, 20);
  const double lw = vb::Val(lwCell);
  std::string text = vb::Replace(vb::Replace(LngText("lblRelPgl"), "\\n", "\r\n"), "%d", lwCell);
  for (int k = 0; k < 8; ++k) {
    const double level = lw + rel[k];
    text += "\t" + vb::Mid(LngText("Okt" + std::to_string(k)), 2) + " [Hz] : " +
            (level < 20 ? std::string("<20") : vb::Format(level, "  00")) + " [dB]\r\n";
  }
  ui::MsgBox(text, ui::vbOKOnly, gAppTitle);
}

void ARX::mnuDelIn_Click() {
  switch (SSTab2.Tab()) {
    case 0: cmdRstPg1_Click(); break;
    case 1: cmdRstPg2_Click(); break;
    case 2: Command1_Click(); break;
    default: break;
  }
}

// ---- Extras menu: handbooks and hygiene documents ------------------------------

namespace {

void ShowHandbook(ARX& w, std::int16_t typeId) {
  std::string file = HandbookFile(typeId);
  w.ZeigeKatalog(file);
}

}  // namespace

void ARX::mnuKatXA_Click() { ShowHandbook(*this, 15); }
void ARX::mnuKatXF_Click() { ShowHandbook(*this, 6); }
void ARX::mnuKatXB_Click() { ShowHandbook(*this, 2); }
void ARX::mnuKatXC_Click() { ShowHandbook(*this, 3); }
void ARX::mnuKatXE_Click() { ShowHandbook(*this, 11); }
void ARX::mnuKatXK_Click() { ShowHandbook(*this, 4); }
void ARX::mnuKatXGQ_Click() { ShowHandbook(*this, 14); }

void ARX::mnuHyList_Click(int Index) {
  std::string file = mnuHyList[Index].Tag();
  ZeigeKatalog(file);
}

// ---- Extras menu: sort, settings, export ---------------------------------------

void ARX::mnuSort_Click() {
  frmSort& sort = ui::Default<frmSort>();
  sort.Show();
  sort.ZOrder();
  // The dialog is not modal: window events run until it hides itself,
  // confirmed, cancelled or left.
  ui::Current().RunLoop([] {
    const frmSort* shown = ui::LoadedDefault<frmSort>();
    return shown && shown->Visible();
  });
  // Cancel changes nothing, not even the order of rows that were never
  // sorted by the levels shown.
  if (sort.Cancelled) return;
  SortResultGrid();
}

void ARX::mnuOptions_Click() {
  EINSTELL& settings = ui::Default<EINSTELL>();
  // Each showing starts from the settings in effect, not from what a
  // cancelled showing left in the boxes.
  settings.ZeigeEinstellungen();
  settings.ZeigeSpalten();
  ui::FlexGrid& g = FGErgebnis;
  const int row = g.Row(), top = g.TopRow();
  settings.Show(ui::vbModal, this);
  AdjustFGErgebnis();
  // The settings change the columns shown, never the rows: the result row
  // chosen before stays the chosen one (the column set-up moved the
  // current row to the heading).
  if (row >= 2 && row < g.Rows()) {
    g.SetRow(row);
    g.SetTopRow(top);
    FGErgebnis_SelChange();
  }
}

void ARX::mnuCSVExport_Click() {
  frmCSVEx& csv = ui::Default<frmCSVEx>();
  csv.FGausgabe = &FGPosList;
  csv.SetIcon(Icon());
  csv.Show(ui::vbModal);
}

// ---- Help menu -------------------------------------------------------------------

void ARX::mnuVTMT_Click() { WhatsThisMode(); }
void ARX::mnuCONT_Click() { HelpContents(); }
void ARX::mnuINDEX_Click() { HelpIndex(); }
void ARX::mnuHFIND_Click() { HelpSearch(); }
void ARX::mnuUSEHLP_Click() { HelpOnHelp(); }
void ARX::mnuABOUT_Click() { ui::Default<frmAbout>().Show(); }
