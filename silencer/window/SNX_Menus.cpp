// The menu bar of the main window: the design options and the
// installation (kept in SilencerOptions), the commands, documents and help.
#include "foundation/DIVERS.h"
#include "foundation/Hilfe.h"
#include "foundation/MATH.h"
#include "foundation/PARALIST.h"
#include "foundation/ProgramContext.h"
#include "foundation/ResizeFG.h"
#include "foundation/SPRACHEN.h"
#include "foundation/SafeLinks.h"
#include "foundation/SharedHelpers.h"
#include "foundation/frmAbout.h"
#include "foundation/frmCSVEx.h"
#include "foundation/frmSort.h"
#include "foundation/modIniIO.h"
#include "platform/frontend.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"
#include "silencer/engine/CandidateSize.h"
#include "silencer/engine/DampingTables.h"
#include "silencer/engine/ProgramState.h"
#include "silencer/engine/SNX_START.h"
#include "silencer/window/SNX_DIM.h"
#include "silencer/window/SnxDialogs.h"
#include "silencer/window/TOPOSLIS.h"

namespace snx {

namespace {

constexpr const char* kProfileKeys[5] = {"mnu33mmStd", "mnu33mmDiii", "mnu33mmD2", "mnu20mm", "mnu40mm"};
constexpr const char* kInstallationKeys[4] = {"mnuKanal", "mnuFreiZu", "mnuFreiAb", "mnuGanzFr"};
// Menu bar positions of the design options and the installation menus.
constexpr int kDesignMenuPosition = 2;
constexpr int kInstallationMenuPosition = 3;

void HideResultLevels() {
  if (frmErgebnis* f = ui::LoadedDefault<frmErgebnis>()) f->Hide();
}

}  // namespace

// ---- Design options -----------------------------------------------------------------

void SNX_DIM::mnuBrdr_Click(int Index) {
  SilencerOptionsRecord& o = SilencerOptions;
  o.SealClass3 = Index == 1 ? -1 : 0;
  o.PressureClass2 = Index == 2 ? -1 : 0;
  o.ProfileNumber = ParaInt(static_cast<std::int16_t>(Index), {33, 30, 33, 20, 40});
  if (mnuBrdr[Index].Checked()) return;
  for (int i : mnuBrdr.Indexes()) mnuBrdr[i].SetChecked(false);
  mnuBrdr[Index].SetChecked(true);
  ui::CheckMenuRadioItem(ui::GetSubMenu(ui::GetMenu(hWnd()), kDesignMenuPosition), 2, 6, Index + 2,
                         ui::MF_BYPOSITION);
  HideResultLevels();
  LeereGrid(FGErgebnis);
  cmdTOerg.SetEnabled(false);
  o.ProfileText = vb::Replace(LngText(kProfileKeys[Index]), "&", "");
  StatusBar1.Panels(1).SetText(o.ProfileText);
  mnuGegRahm.SetEnabled(o.ProfileNumber / 10 == 3);
  for (ui::Menu* m : {&mnuTeilE, &mnuTeilB, &mnuTeilH}) m->SetChecked(false);
  o.SplitBoth = o.SplitWidth = o.SplitHeight = 0;
  o.CounterFrame = mnuGegRahm.Checked() && mnuGegRahm.Enabled() ? -1 : 0;
  RefreshSketch();
  SetInputLimits();
}

void SNX_DIM::SplitEntry(ui::Menu& entry) {
  const bool was = entry.Checked();
  // A forced split needs the 40 mm profile.
  mnuBrdr_Click(4);
  SilencerOptionsRecord& o = SilencerOptions;
  struct Split {
    ui::Menu* menu;
    std::int16_t* flag;
  } splits[3] = {{&mnuTeilE, &o.SplitBoth}, {&mnuTeilB, &o.SplitWidth}, {&mnuTeilH, &o.SplitHeight}};
  for (const Split& s : splits) {
    const bool chosen = s.menu == &entry;
    s.menu->SetChecked(chosen ? !was : false);
    *s.flag = chosen && !was ? -1 : 0;
  }
  SetInputLimits();
  RefreshSketch();
}

void SNX_DIM::mnuTeilE_Click() { SplitEntry(mnuTeilE); }
void SNX_DIM::mnuTeilB_Click() { SplitEntry(mnuTeilB); }
void SNX_DIM::mnuTeilH_Click() { SplitEntry(mnuTeilH); }

void SNX_DIM::mnuEinbau_Click(int Index) {
  if (mnuEinbau[Index].Checked()) return;
  for (int i : mnuEinbau.Indexes()) mnuEinbau[i].SetChecked(false);
  mnuEinbau[Index].SetChecked(true);
  ui::CheckMenuRadioItem(ui::GetSubMenu(ui::GetMenu(hWnd()), kInstallationMenuPosition), 0, 3, Index,
                         ui::MF_BYPOSITION);
  // The language text is "menu text\tshort label"; the label shows beside
  // the pressure-drop field.
  std::string text = LngText(kInstallationKeys[Index]);
  SplitFirst(text, "\\t");
  lblDrkv.SetCaption(text);
  lblDrkv.SetBackColor(Index > 0 ? 255 : BackColor());
  SilencerOptions.FreeInlet = (Index & 1) ? -1 : 0;
  SilencerOptions.FreeOutlet = (Index & 2) ? -1 : 0;
  HideResultLevels();
  LeereGrid(FGErgebnis);
  cmdTOerg.SetEnabled(false);
}

void SNX_DIM::mnuLochBl_Click() {
  mnuLochBl.SetChecked(!mnuLochBl.Checked());
  SilencerOptions.PerforatedSheet = mnuLochBl.Checked() ? -1 : 0;
  RepriceResultRows();
  FitGridColumns(FGErgebnis);
}

void SNX_DIM::mnuUkappen_Click() {
  SilencerOptions.UCaps = SilencerOptions.UCaps ? 0 : -1;
  mnuUkappen.SetChecked(SilencerOptions.UCaps != 0);
  RepriceResultRows();
  FGErgebnis_SelChange();
}

void SNX_DIM::mnuGegRahm_Click() {
  SilencerOptions.CounterFrame = SilencerOptions.CounterFrame ? 0 : -1;
  mnuGegRahm.SetChecked(SilencerOptions.CounterFrame != 0);
  FGErgebnis_SelChange();
}

// ---- Commands ------------------------------------------------------------------------

void SNX_DIM::mnuPriAnge_Click() {
  // The offer list beside the program, on the open project; started
  // without a shell, so a path with blanks stays one argument. It has no
  // window of its own: its boxes stand over this one.
  const std::string exe = os::AppPath() + "\\SNXLIST";
  if (os::StartProgram(exe, {"-vy", gProjectFile}, false, ui::FrameOnScreen(*this)) == 0)
    ShowInfo(vb::Replace(LngText("ErrFnF"), "%s", os::MapPath(exe)));
}

void SNX_DIM::mnuQuit_Click() { ui::Unload(*this); }

void SNX_DIM::mnuPossa_Click() { cmdToPos_Click(); }

void SNX_DIM::mnuRelPg_Click() {
  const std::string shown = lblErg[12].Caption();
  std::string text = vb::Replace(vb::Replace(LngText("lblRelPgl"), "\\n", "\r\n"), "%d", shown);
  // The bands come from the flow noise of the chosen size itself: the
  // caption is rounded and reads "<20" below 20 dB.
  const double level = CandidateSize.Lw;
  for (std::int16_t b = 0; b < 8; ++b) {
    const double L = OctaveSpectrumCorr(b) + level;
    const std::string value = L >= 20 ? vb::Format(L, "  00") : "<20";
    text += "\t" + vb::Mid(LngText(std::to_string(b) + "Okt"), 2) + " [Hz] : " + value + " [dB]\r\n";
  }
  ui::MsgBox(text, ui::vbOKOnly);
}

void SNX_DIM::mnuGrMe_Click() { ToggleValueKind(); }

void SNX_DIM::mnuDelIn_Click() { cmdRst_Click(); }

void SNX_DIM::ZeigeKatalog(const std::string& name) { OpenCatalogueDocument(os::AppPath() + "\\KATALOG\\" + name); }

void SNX_DIM::mnuQN_Click() { ZeigeKatalog(HandbookFile()); }

void SNX_DIM::mnuVerW_Click() { ZeigeKatalog(FindCatalogFile(LngText("txtABPName"))); }

void SNX_DIM::mnuHyList_Click(int Index) { ZeigeKatalog(mnuHyList[Index].Tag()); }

void SNX_DIM::mnuSort_Click() {
  frmSort& sort = ui::Default<frmSort>();
  sort.Show();
  sort.ZOrder();
  // The dialog is not modal: window events (the poll among them) run
  // until it hides itself.
  ui::Current().RunLoop([] {
    frmSort* shown = ui::LoadedDefault<frmSort>();
    if (shown && shown->Visible()) shown->ZOrder();
    return shown && shown->Visible();
  });
  if (sort.Cancelled) return;
  SortResultGrid();
}

void SNX_DIM::mnuOptions_Click() { ui::Default<frmOptions>().Show(); }

void SNX_DIM::mnuCSVExport_Click() {
  frmCSVEx& csv = ui::Default<frmCSVEx>();
  csv.FGausgabe = &FGPosList;
  csv.SetIcon(Icon());
  csv.Show(ui::vbModal);
}

void SNX_DIM::mnuVTMT_Click() { WhatsThisMode(); }
void SNX_DIM::mnuwww_Click() { OpenWebLinkOfKey("urlhttp"); }
void SNX_DIM::mnuOnlDocs_Click() { OpenWebLinkOfKey("urldocs"); }
void SNX_DIM::mnuInhalt_Click() { HelpContents(); }
void SNX_DIM::mnuIndex_Click() { HelpIndex(); }
void SNX_DIM::mnuAbout_Click() { ui::Default<frmAbout>().Show(); }

// ---- Buttons --------------------------------------------------------------------------

void SNX_DIM::cmdRst_Click() {
  // The question names the command, not the window with its project path.
  const std::string title = vb::Replace(LngText("mnuDelIn"), "&", "");
  if (ui::MsgBox(LngText("lblSureDI"), ui::vbOKCancel | ui::vbInformation, title) != ui::vbOK) return;
  SetInputDefaults();
  // The inlet requirement is an input as well: it goes with the others
  // (its cover over the octave boxes and the green button with it).
  if (frmAnforderung* req = ui::LoadedDefault<frmAnforderung>(); req && !RequirementOff) req->cmdCancel_Click();
  RefreshSketch();
}

void SNX_DIM::cmdToPos_Click() {
  if (FGErgebnis.Row() < 2) {
    ShowInfo("txtNoLine");
    return;
  }
  if (!ResultsMayBeUsed(hWnd(), FGErgebnis.ForeColor() != 0)) return;
  ui::Default<TOPOSLIS>().Show(ui::vbModal);
}

void SNX_DIM::cmdToAnf_Click() { ui::Default<frmAnforderung>().Show(); }

void SNX_DIM::cmdTOerg_Click() { ui::Default<frmErgebnis>().Show(); }

}  // namespace snx
