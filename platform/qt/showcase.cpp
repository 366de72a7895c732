#include "platform/qt/showcase.h"

#include "platform/surface.h"

namespace ui::qt {

frmShowcase::frmShowcase()
    : Form("frmShowcase", {.width = 7320, .height = 6030, .caption = "Bestellung"}) {
  txtName.Change = [this] { log.push_back("txtName_Change " + txtName.Text()); };
  cmdOK.Click = [this] { log.push_back("cmdOK_Click"); };
  cmdCancel.Click = [this] {
    log.push_back("cmdCancel_Click");
    Hide();
  };
  cmdCancel.SetCancel(true);
  cmdOK.SetDefault(true);
  chkPrices.Click = [this] { log.push_back("chkPrices_Click " + std::to_string(chkPrices.Value())); };
  optUp.Click = [this] { log.push_back("optUp_Click"); };
  optDown.Click = [this] { log.push_back("optDown_Click"); };
  cboSize.Click = [this] { log.push_back("cboSize_Click " + std::to_string(cboSize.ListIndex())); };
  lstTypes.Click = [this] { log.push_back("lstTypes_Click " + std::to_string(lstTypes.ListIndex())); };
  tabPages.Click = [this](int previous) { log.push_back("tabPages_Click " + std::to_string(previous)); };
  sldZoom.Change = [this] { log.push_back("sldZoom_Change " + std::to_string(sldZoom.Value())); };
  mnuAbout.Click = [this] { log.push_back("mnuAbout_Click"); };
  grdPos.Click = [this] { log.push_back("grdPos_Click " + std::to_string(grdPos.Row()) + "," + std::to_string(grdPos.Col())); };
  tmrClock.Tick = [this] { log.push_back("tmrClock_Timer"); };
}

void frmShowcase::Form_Load() {
  txtRemark.SetMultiLine(true);
  cboSize.SetStyle(vbComboDropdownList);
  for (const char* s : {"200 x 100", "300 x 150", "400 x 200"}) cboSize.AddItem(s);
  cboSize.SetListIndex(1);
  for (const char* s : {"Drallauslass", "Schlitzauslass", "Weitwurfdüse", "Bodenauslass"}) lstTypes.AddItem(s);
  optUp.SetValue(true);

  picPlan.SetBackColor(0xFFFFFF);
  gfx::Surface& s = picPlan.Surface();
  s.SetForeColor(gfx::RGB(0, 0, 160));
  s.Line(120, 120, 1440, 1080, -1, gfx::Surface::LineKind::Box);
  s.Line(120, 120, 1440, 1080);
  s.Circle(780, 600, 300, gfx::RGB(200, 0, 0));
  s.SetCurrentX(180);
  s.SetCurrentY(840);
  s.Print("Raum 3");

  imgLogo.SetPicture(gfx::SolidPicture(32, 32, gfx::RGB(0, 128, 96)));
  imgLogo.SetStretch(true);
  linSep.SetBorderColor(gfx::RGB(128, 128, 128));
  shpMark.SetShapeKind(3);
  shpMark.SetFillStyle(0);
  shpMark.SetFillColor(gfx::RGB(255, 200, 0));

  tabPages.SetTabs(2);
  tabPages.SetTabCaption(0, "Bemerkung");
  tabPages.SetTabCaption(1, "Optionen");
  tbsView.AddTab(0, "list", "Liste");
  tbsView.AddTab(0, "plan", "Plan");
  tbsView.SetSelectedIndex(1);
  sldZoom.SetMax(10);
  sldZoom.SetValue(4);

  imlColours.Add(0, "RAL9010", gfx::SolidPicture(16, 16, gfx::RGB(250, 250, 240)));
  imlColours.Add(0, "RAL3000", gfx::SolidPicture(16, 16, gfx::RGB(171, 31, 28)));
  icbColour.SetImageList(&imlColours);
  icbColour.AddItem(0, "RAL9010", "9010 Reinweiß", 1);
  icbColour.AddItem(0, "RAL3000", "3000 Feuerrot", 2);
  icbColour.SetSelectedIndex(2);

  grdPos.SetCols(4);
  grdPos.SetRows(5);
  grdPos.SetFormatString("^Pos|<Typ|>Anzahl|>Preis");
  grdPos.SetColWidth(0, 600);
  grdPos.SetColWidth(1, 2400);
  grdPos.SetColWidth(2, 960);
  grdPos.SetColWidth(3, 1200);
  const char* rows[][4] = {{"1", "Drallauslass", "12", "1.234,00"},
                           {"2", "Schlitzauslass", "3", "456,50"},
                           {"3", "Weitwurfdüse", "1", "99,90"},
                           {"4", "Bodenauslass", "8", "720,00"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) grdPos.SetTextMatrix(r + 1, c, rows[r][c]);
  grdPos.SetRow(2);
  grdPos.SetCol(3);
  grdPos.SetCellForeColor(gfx::RGB(200, 0, 0));
  grdPos.SetCellFontBold(true);
  grdPos.SetRow(1);
  grdPos.SetCol(1);

  sbStatus.AddPanel(0, "msg", "Bereit");
  sbStatus.Panels(1).SetWidth(3600);
  sbStatus.AddPanel(0, "date", "");
  sbStatus.Panels(2).SetStyle(sbrDate);
  tmrClock.SetInterval(1000);
}

}  // namespace ui::qt
