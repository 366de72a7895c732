// The accessory dialog through the window model: opened from the main
// window's accessory button after a calculation, its rows and prices for
// a number of controllers, a row stored as a position of its own, the
// stored position loaded back, and the dialog as it shows with the
// shipped texts.
#include "flowcontroller/window/frmZUBEH.h"

#include <gtest/gtest.h>

#include <functional>

#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/window/TOPOSLIS_testutil.h"
#include "platform/forms_captions.h"
#include "platform/forms_input.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vblocale.h"
#include "platform/vbstring.h"
#include "testsupport/typing.h"

namespace {

using vcx::frmZUBEH;
using vcx::VCX_DIM;
using vcxtest::SectionText;

class AccessoryDialogTest : public vcxtest::VcxStoreTest {
 protected:
  static void ChooseType(VCX_DIM& w, std::int32_t type) {
    ui::user::ClickTab(w.SSTab1, 0);
    for (int g = 0; g < w.cmbGruppe.ListCount(); ++g) {
      if (w.cmbGruppe.ListIndex() != g) w.cmbGruppe.SetListIndex(g);
      for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
        if (w.TypeListMap[static_cast<size_t>(i)] == type) {
          if (w.cmbTypen.ListIndex() != i) ui::user::SelectItem(w.cmbTypen, i);
          return;
        }
    }
    FAIL() << "type " << type << " not listed";
  }
  // The type calculated for a fixed diameter, the first result row chosen,
  // and the number of controllers in the quantity box.
  static void Calculate(VCX_DIM& w, std::int32_t type, const std::string& diameter, const std::string& count) {
    ChooseType(w, type);
    ui::user::ClickTab(w.SSTab1, 1);
    w.Text1[0].SetText("150");
    w.Text1[1].SetText("100");
    w.Text1[5].SetText(diameter + "=");
    w.Text1[7].SetText(count);
    ui::user::Click(w.cmdCALC);
    ASSERT_GT(w.FGErgebnis.Rows(), 2) << "no " << diameter << " mm size for 150 m³/h";
    ui::user::ClickCell(w.FGErgebnis, 2, 1);
    ASSERT_EQ(vcx::ControllerSizeData.B, vb::Val(diameter));
  }
  // Opens the dialog from the accessory button; `action` plays the user,
  // then the dialog is closed.
  static void WithDialog(VCX_DIM& w, const std::function<void(frmZUBEH&)>& action) {
    ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) {
      auto& z = static_cast<frmZUBEH&>(f);
      action(z);
      if (ui::LoadedDefault<frmZUBEH>()) ui::user::Click(z.cmdDone);
    });
    ui::user::ClickTab(w.SSTab1, 0);
    ui::user::Click(w.cmdAddOn);
  }
  static std::string Quantities(frmZUBEH& z) {
    std::string s;
    for (int r = 0; r < z.RowCount; ++r) s += z.txtAnz[r].Text() + " ";
    return s;
  }
  static void ChooseWidth(frmZUBEH& z, const std::string& width) {
    ui::user::Click(z.chkwiemain);  // off: the lists take the choice
    for (int i = 0; i < z.cmbBreit.ListCount(); ++i)
      if (z.cmbBreit.List(i) == width) ui::user::SelectItem(z.cmbBreit, i);
    ASSERT_EQ(z.cmbBreit.Text(), width);
  }
  std::string Value(const std::string& section, const std::string& key) {
    IniReload(project);
    return IniGetValue(section, key, "<none>", 0, project);
  }
  // The price as the dialog shows it for a list price.
  static std::string Shown(std::int32_t listPrice) { return vb::Format(vcx::ConvertPrice(listPrice), gPriceFormat); }
};

TEST_F(AccessoryDialogTest, TwentyThreeControllersOf125mmTakeThreeSinglePacksAndTwoTens) {
  WriteProject();
  VCX_DIM& w = Start();
  Calculate(w, vcx::kXTL1, "125", "23");
  EXPECT_EQ(w.cmdAddOn.BackColor(), 65280);
  WithDialog(w, [&](frmZUBEH& z) {
    EXPECT_EQ(z.Caption(), "Zubehör für XTL1");
    EXPECT_EQ(z.txtAnzKla.Text(), "23");
    EXPECT_EQ(z.chkwiemain.Value(), ui::vbChecked);
    EXPECT_FALSE(z.cmbBreit.Enabled());
    EXPECT_EQ(z.cmbBreit.Text(), "125");
    EXPECT_FALSE(z.cmbHoch.Visible()) << "a round type has no height";
    EXPECT_EQ(z.lblBreit.Caption(), LngText("lblDurch"));
    ASSERT_EQ(z.RowCount, 4);
    EXPECT_EQ(Quantities(z), "3 2 0 0 ");
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(z.RowItem[static_cast<size_t>(r)], r);
      EXPECT_EQ(z.lblbesch[r].Caption(), "&" + LngText(vcx::AccessoryLabelKey(r)));
      EXPECT_EQ(z.lblEinh[r].Caption(), vcx::AccessoryUnitText(r));
      EXPECT_EQ(z.txtAnz[r].Top(), z.txtAnz[0].Top() + 330 * r);
      EXPECT_EQ(z.cmdSave[r].Enabled(), r < 2) << r;
    }
    // B1 19,00 and B3 165,00 of the sample list.
    EXPECT_EQ(z.lblPreis[0].Caption(), Shown(1900));
    EXPECT_EQ(z.lblPreis[1].Caption(), Shown(16500));
    EXPECT_EQ(z.lblSumme.Caption(), vb::Format(3 * vcx::ConvertPrice(1900) + 2 * vcx::ConvertPrice(16500), gPriceFormat));
    EXPECT_EQ(z.lblSum.Top(), z.txtAnz[3].Top() + 330);
    EXPECT_EQ(z.cmdDone.Top(), z.lblSum.Top() + 270);

    // 160 mm chosen in the dialog: the large sets.
    ChooseWidth(z, "160");
    EXPECT_EQ(Quantities(z), "0 0 3 2 ");
    EXPECT_TRUE(z.cmdSave[2].Enabled());
    EXPECT_FALSE(z.cmdSave[0].Enabled());
    z.txtAnzKla.SetText("7");
    EXPECT_EQ(Quantities(z), "0 0 7 0 ");
    // An emptied count means one controller.
    z.txtAnzKla.SetText("");
    EXPECT_EQ(Quantities(z), "0 0 1 0 ");
    ui::user::Type(z.txtAnz[3], "2");
    EXPECT_EQ(z.lblSumme.Caption(), vb::Format(vcx::ConvertPrice(2400) + 2 * vcx::ConvertPrice(21000), gPriceFormat));
  });
  // The main window's size is as it was.
  EXPECT_EQ(vcx::ControllerSizeData.B, 125);
  EXPECT_EQ(vcx::ControllerSizeData.Col, 2);
  EXPECT_FALSE(ui::LoadedDefault<frmZUBEH>());
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(AccessoryDialogTest, RowTwoOfA160mmControllerStoredForThirteenIsAPositionOfItsOwn) {
  WriteProject();
  VCX_DIM& w = Start();
  Calculate(w, vcx::kXTL1, "160", "13");
  const std::string inputs = vcx::gEingaben;
  std::vector<std::string>& events = Events();
  WithDialog(w, [&](frmZUBEH& z) {
    EXPECT_EQ(z.txtPos.Text(), "01.003");
    EXPECT_EQ(Quantities(z), "0 0 3 1 ");
    EXPECT_EQ(z.AccessoryInputsString(2), "0:160,,*0:0,1:0,2:3,3:1,*2");
    ui::user::Click(z.cmdSave[2]);
    EXPECT_TRUE(z.Visible()) << "the dialog stays open for the next row";
    EXPECT_EQ(z.txtPos.Text(), "01.004");
    ui::user::SelectItem(z.cmbPosArt, 3);
    ui::user::Click(z.cmdSave[3]);
  });
  EXPECT_EQ(SectionText(project, "VCX000"),
            "Version=V1.0\r\nPosition=01.003^N\r\nAnzahl=3\r\nTyp=XTL1-00-BG1\r\nBM=160\r\nPrei1=24.00\r\nPreis=72\r\n"
            "SORT=0\r\nEingaben=" + inputs + "\r\nBEST=XTL1-00-BG1\r\nEinga2=0:160,,*0:0,1:0,2:3,3:1,*2\r\n");
  EXPECT_EQ(Value("VCX001", "Position"), "01.004^E");
  EXPECT_EQ(Value("VCX001", "Typ"), "XTL1-00-BG10");
  EXPECT_EQ(Value("VCX001", "Preis"), "210");
  EXPECT_EQ(Value("VCX001", "Einga2"), "0:160,,*0:0,1:0,2:3,3:1,*3");
  EXPECT_TRUE(events.empty()) << "accessory stores raise no change event";
  EXPECT_EQ(vcx::CurrentSection, "");
  EXPECT_EQ(vcx::gEingaben, inputs);
  EXPECT_EQ(w.FGPoslist.TextMatrix(w.FGPoslist.Rows() - 1, 16), "VCX001");
  EXPECT_TRUE(w.Timer1.Enabled());
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// Two rows stored one after the other, then Enter as for OK: the dialog
// closes, and no row is stored a second time. Each stored row says under
// which number it went, its button is off until its quantity changes, and
// the focus has gone on to the next row.
TEST_F(AccessoryDialogTest, AStoredRowSaysSoAndEnterAfterTheLastStoreClosesTheDialog) {
  WriteProject();
  VCX_DIM& w = Start();
  Calculate(w, vcx::kXTL1, "160", "23");
  WithDialog(w, [&](frmZUBEH& z) {
    ASSERT_EQ(Quantities(z), "0 0 3 2 ");
    ui::user::Click(z.cmdSave[2]);
    EXPECT_FALSE(z.cmdSave[2].Enabled());
    EXPECT_EQ(z.cmdSave[2].Caption(), "Pos. 01.003");
    EXPECT_NE(z.cmdSave[2].ToolTipText().find("als Position 01.003 gespeichert"), std::string::npos);
    ui::DoEvents();
    EXPECT_EQ(z.ActiveControl(), &z.txtAnz[3]) << "the focus goes on to the next row";
    EXPECT_TRUE(z.cmdSave[3].Enabled());
    // The shipped text fits the button.
    std::string cut;
    for (const ui::Control* c : ui::CutCaptions(z)) cut += c->Name() + " ";
    EXPECT_EQ(cut, "");

    ui::user::Click(z.cmdSave[3]);
    EXPECT_EQ(z.cmdSave[3].Caption(), "Pos. 01.004");
    ui::DoEvents();
    EXPECT_EQ(z.ActiveControl(), &z.cmdDone) << "after the last row the focus is on OK";
    ui::user::PressKey(z, ui::vbKeyReturn);
    EXPECT_FALSE(ui::LoadedDefault<frmZUBEH>()) << "Enter is the dialog's OK";
  });
  EXPECT_EQ(Value("VCX000", "Typ"), "XTL1-00-BG1");
  EXPECT_EQ(Value("VCX001", "Typ"), "XTL1-00-BG10");
  EXPECT_EQ(SectionText(project, "VCX002"), "<missing>") << "no row stored twice";
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// A stored row typed over is a row to store again; Enter in a quantity box
// is OK, not a store.
TEST_F(AccessoryDialogTest, AStoredRowWithAnotherQuantityMayBeStoredAgainAndEnterInABoxIsOK) {
  WriteProject();
  VCX_DIM& w = Start();
  Calculate(w, vcx::kXTL1, "160", "23");
  WithDialog(w, [&](frmZUBEH& z) {
    const std::string design = z.cmdSave[3].Caption();
    ui::user::Click(z.cmdSave[3]);
    ASSERT_FALSE(z.cmdSave[3].Enabled());
    ui::user::Click(z.txtAnz[3]);
    ui::user::Type(z.txtAnz[3], "5");
    EXPECT_TRUE(z.cmdSave[3].Enabled());
    EXPECT_EQ(z.cmdSave[3].Caption(), design);
    ui::user::Click(z.cmdSave[3]);
    EXPECT_EQ(z.cmdSave[3].Caption(), "Pos. 01.004");
    // Another count computes the rows afresh: none is the one stored.
    ui::user::Click(z.txtAnzKla);
    ui::user::Type(z.txtAnzKla, "1");
    EXPECT_EQ(z.cmdSave[3].Caption(), design);
    ui::user::Click(z.txtAnz[2]);
    ui::user::PressKey(z, ui::vbKeyReturn);
    EXPECT_FALSE(ui::LoadedDefault<frmZUBEH>());
  });
  EXPECT_EQ(Value("VCX001", "Anzahl"), "5");
  EXPECT_EQ(SectionText(project, "VCX002"), "<missing>");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(AccessoryDialogTest, AReloadedAccessoryPositionShowsItsStoredQuantitiesAndDiameter) {
  WriteProject();
  VCX_DIM& w = Start();
  Calculate(w, vcx::kXTL1, "160", "13");
  WithDialog(w, [&](frmZUBEH& z) { ui::user::Click(z.cmdSave[3]); });
  // Elsewhere in the main window meanwhile.
  Calculate(w, vcx::kXTL1, "100", "1");
  ui::user::ClickTab(w.SSTab2, 1);
  int row = -1;
  for (int r = w.FGPoslist.FixedRows(); r < w.FGPoslist.Rows(); ++r)
    if (w.FGPoslist.TextMatrix(r, 16) == "VCX000") row = r;
  ASSERT_GE(row, 0);
  w.FGPoslist.SetRow(row);
  bool shown = false;
  ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) {
    auto& z = static_cast<frmZUBEH&>(f);
    shown = true;
    EXPECT_EQ(Quantities(z), "0 0 3 1 ");
    EXPECT_EQ(z.cmbBreit.Text(), "160");
    EXPECT_TRUE(z.cmbBreit.Enabled());
    EXPECT_FALSE(z.chkwiemain.Visible());
    EXPECT_EQ(z.txtPos.Text(), "01.003");
    EXPECT_EQ(z.txtAnzKla.Text(), "");
    EXPECT_TRUE(z.cmdSave[2].Enabled());
    EXPECT_EQ(z.lblSumme.Caption(), vb::Format(3 * vcx::ConvertPrice(2400) + vcx::ConvertPrice(21000), gPriceFormat));
    ui::user::Click(z.cmdDone);
  });
  const std::string inputs = vcx::gEingaben;
  w.FGPoslist_DblClick();
  EXPECT_TRUE(shown);
  // The accessory position is the loaded one; the results and the inputs
  // string stay those of the last calculation.
  EXPECT_EQ(vcx::CurrentSection, "VCX000");
  EXPECT_EQ(vcx::PositionLoaded, 0);
  EXPECT_EQ(vcx::EditingStoredPosition, 0);
  EXPECT_EQ(vcx::gEingaben, inputs);
  EXPECT_EQ(vcx::ControllerSizeData.Type, vcx::kXTL1);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(AccessoryDialogTest, ANumberTheListRefusesIsNamedAndNothingIsStored) {
  WriteProject("GAEB", "[VCX000]\r\nVersion=V1.0\r\nPosition=01.001^N\r\nAnzahl=1\r\nBEST=XT1-100\r\nSORT=0\r\n");
  VCX_DIM& w = Start();
  Calculate(w, vcx::kXTL1, "125", "1");
  const std::string before = vcxtest::ReadFile(project);
  WithDialog(w, [&](frmZUBEH& z) {
    for (const char* number : {"", "01", "01.001.1."}) {
      testsupport::TypeOver(z.txtPos, number);
      ui::TestFrontEnd().ExpectMsgBox("Falsche Positionsnummer");
      ui::user::Click(z.cmdSave[0]);
      EXPECT_EQ(ui::TestFrontEnd().Shown().back().prompt, "Falsche Positionsnummer") << number;
      EXPECT_EQ(ui::TestFrontEnd().Shown().back().style, ui::vbOKOnly) << number;
    }
  });
  EXPECT_EQ(vcxtest::ReadFile(project), before);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(AccessoryDialogTest, StoredOverAnOwnControllerWithSilencerTheSectionKeepsItsNameAndTextAndLosesItsCompanion) {
  WriteProject("GAEB",
               "[VCX000]\r\nVersion=V1.0\r\nPosition=01.001^N\r\nAnzahl=1\r\nTyp=XT1\r\nSORT=0\r\nBEST=XT1-100-M1\r\n"
               "PART2=VCX000SNX\r\n[VCX000SNX]\r\nTYP=QRW\r\n[VCX000T1]\r\nT0=|Zuluft\r\n");
  VCX_DIM& w = Start();
  Calculate(w, vcx::kXTL1, "125", "1");
  std::vector<std::string>& events = Events();
  WithDialog(w, [&](frmZUBEH& z) {
    testsupport::TypeOver(z.txtPos, "01.001");
    // Cancel keeps the controller.
    ui::TestFrontEnd().ExpectMsgBox("", ui::vbCancel);
    ui::user::Click(z.cmdSave[0]);
    EXPECT_EQ(Value("VCX000", "BEST"), "XT1-100-M1");
    EXPECT_EQ(z.txtPos.Text(), "01.003") << "the next number is proposed again";
    testsupport::TypeOver(z.txtPos, "01.001");
    ui::TestFrontEnd().ExpectMsgBox("", ui::vbOK);
    ui::user::Click(z.cmdSave[0]);
  });
  EXPECT_EQ(Value("VCX000", "BEST"), "XTL1-00-BK1");
  EXPECT_EQ(Value("VCX000", "PART2"), "<none>");
  EXPECT_EQ(SectionText(project, "VCX000SNX"), "<missing>");
  EXPECT_EQ(Value("VCX000T1", "T0"), "|Zuluft");
  EXPECT_TRUE(events.empty());
}

TEST_F(AccessoryDialogTest, PricesAreReadInTheFormatTheyAreShownInAndNoPriceStaysNone) {
  // An English user format shows 19.00: read as the German 1900 it was a
  // hundredfold price.
  vb::UserFormatScope english(vb::EnglishFormat());
  // The sample list without the single large set.
  std::string list = vcxtest::ReadFile(dir / "PLSAMPLE.DAT");
  list = vb::Replace(list, "B2=2400\r\n", "");
  vcxtest::WriteFile(dir / "PLSAMPLE.DAT", list);
  WriteProject();
  VCX_DIM& w = Start();
  Calculate(w, vcx::kXTL1, "160", "13");
  WithDialog(w, [&](frmZUBEH& z) {
    EXPECT_EQ(z.lblPreis[3].Caption(), "210.00");
    EXPECT_EQ(z.lblSumme.Caption(), "210.00") << "the row without price is not summed";
    EXPECT_FALSE(z.lblPreis[2].Visible());
    EXPECT_FALSE(z.cmdSave[2].Enabled());
    ui::user::Click(z.cmdSave[3]);
    // Stored all the same (not through its button), the row has no price.
    z.cmdSave_Click(2);
  });
  EXPECT_EQ(Value("VCX000", "Prei1"), "210.00");
  EXPECT_EQ(Value("VCX000", "Preis"), "210");
  EXPECT_EQ(Value("VCX001", "Prei1"), "");
  EXPECT_EQ(Value("VCX001", "Preis"), "");
}

// A project whose price list the window refused: no row has a price or
// can be stored, and where the sum stands the dialog says that there is no
// price list, rather than hide the prices without a word.
TEST_F(AccessoryDialogTest, ARefusedPriceListIsNamedInEveryRowAndNothingIsStored) {
  const std::vector<std::string> lists = DamagedPriceLists("VCXDIM.LNG");
  for (const std::string& list : {lists.front(), lists.back()}) {
    SCOPED_TRACE(list);
    WriteProject();
    UsePriceList(list);
    ExpectDamagedListBox(list);
    VCX_DIM& w = Start();
    Calculate(w, vcx::kXTL1, "160", "13");
    const std::string before = vcxtest::ReadFile(project);
    WithDialog(w, [&](frmZUBEH& z) {
      ASSERT_GT(z.RowCount, 0);
      for (int r = 0; r < z.RowCount; ++r) {
        EXPECT_FALSE(z.lblPreis[r].Visible()) << r;
        EXPECT_FALSE(z.cmdSave[r].Enabled()) << r;
      }
      EXPECT_EQ(z.lblSum.Caption(), "keine Preisliste");
      EXPECT_EQ(z.lblSumme.Caption(), "");
      // The text fits where the amounts stand.
      std::string cut;
      for (const ui::Control* c : ui::CutCaptions(z)) cut += c->Name() + " ";
      EXPECT_EQ(cut, "");
    });
    EXPECT_EQ(vcxtest::ReadFile(project), before);
    ui::Unload(w);
  }
}

TEST_F(AccessoryDialogTest, TheShippedTextsFitTheirControlsAndNoControlsOverlap) {
  WriteProject();
  VCX_DIM& w = Start();
  for (std::int32_t type : {vcx::kXTL1, vcx::kXPpro, vcx::kXTpro}) {
    ChooseType(w, type);
    ASSERT_TRUE(w.cmdAddOn.Enabled()) << type;
    WithDialog(w, [&](frmZUBEH& z) {
      EXPECT_GT(z.RowCount, 0);
      std::string cut;
      for (const ui::Control* c : ui::CutCaptions(z)) cut += c->Name() + " ";
      EXPECT_EQ(cut, "") << type;
      std::string overlaps;
      for (const auto& [a, b] : ui::OverlappingControls(z)) overlaps += a->Name() + "/" + b->Name() + " ";
      EXPECT_EQ(overlaps, "") << type;
      EXPECT_GE(z.ScaleHeight(), z.cmdDone.Top() + z.cmdDone.Height()) << type;
    });
  }
}

}  // namespace
