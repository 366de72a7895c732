// The accessories dialog through the window model: opened from the main
// window on a fixture project, its rows, pipe diameters, row states and
// sum, the store of a row as a position and its restore.
#include "firedamper/installation/frmZUBEH.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "firedamper/core/FDX_Zubeh.h"
#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/core/fdx_testutil.h"
#include "firedamper/installation/AccessoryHost.h"
#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallRules.h"
#include "foundation/DIVERS.h"
#include "platform/fonts.h"
#include "platform/forms_input.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "testsupport/typing.h"

namespace {

using fdx::frmZUBEH;

class ZubehTest : public FdxTest {
 protected:
  // The main window on the type the project opens with (24), or on `type`
  // chosen where a list offers it, the dialog open on it; `action` plays
  // the user while the dialog is open, then the dialog is closed.
  void WithDialog(const std::function<void(frmZUBEH&)>& action, int type = 24) {
    FDX_DIM& w = Start();
    if (type != DamperTypeData.TypeIndex) OfferType(w, type);
    ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) {
      auto& z = static_cast<frmZUBEH&>(f);
      action(z);
      if (ui::LoadedDefault<frmZUBEH>()) z.cmdDone.Click();
    });
    w.cmdZubeh.Click();
  }
  // Picks the entry `text` from a drop-down list as a person does: the
  // size and pipe boxes take no typing.
  static void Pick(ui::ComboBox& combo, const std::string& text) {
    const std::vector<std::string> items = combo.Items();
    const auto at = std::find(items.begin(), items.end(), text);
    if (at == items.end()) throw std::runtime_error(combo.Name() + " offers no " + text);
    ui::user::SelectItem(combo, static_cast<int>(at - items.begin()));
  }
  // Chooses a size of its own in the dialog.
  static void ChooseSize(frmZUBEH& z, const std::string& width, const std::string& height) {
    if (z.chkwiemain.Value() == 1) ui::user::Click(z.chkwiemain);  // "as the main damper" off
    ASSERT_EQ(z.chkwiemain.Value(), 0);
    Pick(z.cmbBreit, width);
    Pick(z.cmbHoch, height);
  }
  static int RowOf(frmZUBEH& z, int kind) { return z.RowOfKind[static_cast<size_t>(kind)]; }
  // The project's price list becomes a copy of the sample list whose
  // extensions (kind 40) of height 200 begin with `prices` (in cents).
  void UseListWithExtensionPrices(const std::string& prices) {
    std::ifstream in(dir / "PLSAMPLE.DAT", std::ios::binary);
    std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string row = "\r\n200=4400 4600 ";
    const size_t at = list.find(row, list.find("[QA91VER]"));
    ASSERT_NE(at, std::string::npos);
    list.replace(at, row.size(), "\r\n200=" + prices + " ");
    dir.Write("PLTEST.DAT", list);
    UsePriceList("PLTEST.DAT");
  }
  // The row of the main window's position list that shows `section`.
  static int ListRowOf(FDX_DIM& w, const std::string& section) {
    for (int r = w.FGPoslist.FixedRows(); r < w.FGPoslist.Rows(); ++r)
      if (w.FGPoslist.TextMatrix(r, 17) == section) return r;
    return -1;
  }
  std::string Value(const std::string& section, const std::string& key) {
    return IniGetValue(section, key, "<none>", 0, project);
  }
  bool HasSection(const std::string& section) {
    IniReload(project);
    const std::string names = "\r\n" + IniGetSectionNames(project);
    return names.find("\r\n" + section + "\r\n") != std::string::npos;
  }
};

// Where a label's text stands, in twips from the dialog's left edge.
struct TextSpan {
  double from, to;
};
TextSpan SpanOf(const ui::Label& l) {
  const double w = gfx::TextWidthTwips(l.Font(), l.Caption());
  const double from = l.Alignment() == ui::vbRightJustify ? l.Left() + l.Width() - w
                      : l.Alignment() == ui::vbCenter     ? l.Left() + (l.Width() - w) / 2
                                                          : l.Left();
  return {from, from + w};
}

TEST_F(ZubehTest, TheSizeNamesStandApartFromTheUnitBeforeThemAndFitTheirLabels) {
  WithDialog([](frmZUBEH& z) {
    const std::pair<const ui::Label*, const ui::Label*> rows[] = {
        {&z.lblmm1, &z.lblHoch}, {&z.lblmm2, &z.lblLang}, {&z.lblmm2, &z.lblDxDN}};
    for (const auto& [unit, name] : rows) {
      ASSERT_FALSE(name->Caption().empty());
      const TextSpan u = SpanOf(*unit), n = SpanOf(*name);
      // Four pixels at least between "mm" and the next name.
      EXPECT_GE(n.from - u.to, 60) << unit->Caption() << " | " << name->Caption();
      EXPECT_GE(n.from, name->Left()) << name->Caption() << " is wider than its label";
    }
    // Each unit shows whole.
    for (const ui::Label* unit : {&z.lblmm1, &z.lblmm2, &z.lblmm3})
      EXPECT_LE(gfx::TextWidthTwips(unit->Font(), unit->Caption()), unit->Width()) << unit->Name();
  });
}

TEST_F(ZubehTest, ListsTheFittingKindsWithQuantityUnitPriceAndSum) {
  WithDialog([&](frmZUBEH& z) {
    ChooseSize(z, "400", "400");
    int rows = 0;
    double sum = 0;
    for (int k = 0; k <= 93; ++k) {
      const int row = RowOf(z, k);
      std::int32_t kind = k;
      EXPECT_EQ(row >= 0, AccessoryForType(kind)) << k;
      if (row < 0) continue;
      ++rows;
      EXPECT_EQ(z.KindOfRow[static_cast<size_t>(row)], k);
      EXPECT_TRUE(z.lblbesch[row].Visible());
      EXPECT_EQ(z.lblbesch[row].Caption(), "&" + LngText(AccessoryKey(kind)));
      EXPECT_EQ(z.lblEinh[row].Caption(), AccessoryUnit(kind));
      EXPECT_EQ(z.txtANZ[row].Top(), z.txtANZ[0].Top() + 330 * row);
      if (z.lblPreis[row].Enabled()) sum += vb::Val(z.txtANZ[row].Text()) * StrToDbl(z.lblPreis[row].Caption());
    }
    // Type 24 as the project opens it (no built-in frame, no revision
    // opening): kinds 40 to 44, 47 to 49, 85, 86, 88 and 89.
    EXPECT_EQ(rows, 12);
    EXPECT_EQ(z.lblSumme.Caption(), vb::Format(sum, gPriceFormat));
    EXPECT_EQ(z.lblSum.Top(), z.txtANZ[rows - 1].Top() + 330);
    // The sample list prices the extension (kind 40) of 400 × 400 at
    // 66,00 (QA91VER, row 400, ninth width) and the pipe frame (kind 43)
    // with the first diameter, 100, at 84,00 (QA91RAS, row 400, first
    // column): two and one of them, 2 × 66 + 84 = 216.
    testsupport::TypeOver(z.txtANZ[RowOf(z, 40)], "2");
    testsupport::TypeOver(z.txtANZ[RowOf(z, 43)], "1");
    EXPECT_EQ(z.lblPreis[RowOf(z, 40)].Caption(), "66,00");
    EXPECT_EQ(z.lblPreis[RowOf(z, 43)].Caption(), "84,00");
    EXPECT_EQ(z.lblSumme.Caption(), "216,00");
    // A row without a quantity cannot be stored and does not count.
    testsupport::TypeOver(z.txtANZ[RowOf(z, 40)], "");
    EXPECT_FALSE(z.cmdSave[RowOf(z, 40)].Enabled());
    EXPECT_EQ(z.lblSumme.Caption(), "84,00");
  });
}

struct PipeCase {
  const char* width;
  const char* height;
  std::vector<std::string> offered;
};

class PipeTest : public ZubehTest, public ::testing::WithParamInterface<PipeCase> {};

TEST_P(PipeTest, OffersThePipeDiametersOfTheSquareSize) {
  const PipeCase& c = GetParam();
  WithDialog([&](frmZUBEH& z) {
    ChooseSize(z, c.width, c.height);
    EXPECT_EQ(z.cmbRohrDM.Items(), c.offered);
    EXPECT_EQ(z.cmbRohrDM.Enabled(), !c.offered.empty());
    EXPECT_EQ(z.chkLippDicht.Enabled(), !c.offered.empty());
    EXPECT_EQ(z.lblRohrDM.Enabled(), !c.offered.empty());
  });
}

// The sample list prices type 24's pipe frame (QA91RAS) for the square
// sizes 200, 250, 315, 400, 500 and 630, each with the diameters 100 to
// 315; 300 × 300 and 800 × 800 are not among them, 400 × 300 is no square.
const std::vector<std::string> kAllDiameters = {"100 mm", "125 mm", "160 mm", "200 mm", "250 mm", "315 mm"};
INSTANTIATE_TEST_SUITE_P(Sizes, PipeTest,
                         ::testing::Values(PipeCase{"250", "250", kAllDiameters},
                                           PipeCase{"200", "200", kAllDiameters},
                                           PipeCase{"300", "300", {}},
                                           PipeCase{"800", "800", {}},
                                           PipeCase{"400", "300", {}}));

TEST_F(ZubehTest, APriceBelowOneCountsAndCanBeStoredAndARowWithoutPriceCannot) {
  // The extension (kind 40) of 200 × 200 at 0,50 and of 225 × 200 without
  // a price (the list's -1).
  UseListWithExtensionPrices("50 -1");
  WithDialog([&](frmZUBEH& z) {
    const int row = RowOf(z, 40);
    ChooseSize(z, "200", "200");
    EXPECT_EQ(z.lblPreis[row].Caption(), "0,50");
    testsupport::TypeOver(z.txtANZ[row], "3");
    EXPECT_TRUE(z.cmdSave[row].Enabled());
    EXPECT_TRUE(z.lblPreis[row].Enabled());
    EXPECT_EQ(z.lblSumme.Caption(), "1,50");  // 3 × 0,50, the only row with a quantity
    testsupport::TypeOver(z.txtPos, "01.005");
    ui::user::Click(z.cmdSave[row]);
    ChooseSize(z, "225", "200");
    testsupport::TypeOver(z.txtANZ[row], "3");
    EXPECT_FALSE(z.lblPreis[row].Visible());
    EXPECT_FALSE(z.cmdSave[row].Enabled());
  });
  EXPECT_EQ(Value("FDXD001", "Prei1"), "0.50");
  EXPECT_EQ(Value("FDXD001", "Preis"), "1.5");
}

TEST_F(ZubehTest, ThePositionNumberTakesNoCaretAndACommaArrivesAsAPoint) {
  WithDialog([&](frmZUBEH& z) {
    testsupport::TypeOver(z.txtPos, "");
    z.txtPos.SetFocus();
    ui::user::Type(z.txtPos, "01^,7");
    EXPECT_EQ(z.txtPos.Text(), "01.7");
  });
}

TEST_F(ZubehTest, StoresARowAsANewPositionInTheFirstFreeSection) {
  WithDialog([&](frmZUBEH& z) {
    ChooseSize(z, "250", "250");
    if (z.chkLippDicht.Value() == 0) ui::user::Click(z.chkLippDicht);
    ASSERT_EQ(z.chkLippDicht.Value(), 1);
    Pick(z.cmbRohrDM, "160 mm");
    const int row = RowOf(z, 43);
    testsupport::TypeOver(z.txtANZ[row], "2");
    testsupport::TypeOver(z.txtPos, "01.005");
    z.cmdSave[row].Click();
    // The dialog proposes the next number.
    EXPECT_EQ(z.txtPos.Text(), "01.006");
  });
  ASSERT_TRUE(HasSection("FDXD001"));  // between FDXD000 and FDXD002
  EXPECT_EQ(Value("FDXD001", "Version"), "V1.0");
  EXPECT_EQ(Value("FDXD001", "Position"), "01.005^N");
  EXPECT_EQ(Value("FDXD001", "Anzahl"), "2");
  EXPECT_EQ(Value("FDXD001", "Typ"), "Rohrst.");
  EXPECT_EQ(Value("FDXD001", "Hm"), "250");
  EXPECT_EQ(Value("FDXD001", "BM"), "250");
  EXPECT_EQ(Value("FDXD001", "SORT"), "3");  // after the three positions listed
  EXPECT_NE(Value("FDXD001", "BEST"), "<none>");
  const std::string einga2 = Value("FDXD001", "Einga2");
  // Lip seal, the first actuator place, the diameter, width, length and
  // height, then every row's kind and quantity, the stored kind last.
  EXPECT_EQ(einga2.substr(0, 16), "2:0:160 mm:,250,") << einga2;
  EXPECT_NE(einga2.find(",250,*40:"), std::string::npos) << einga2;
  EXPECT_NE(einga2.find(",43:2,"), std::string::npos) << einga2;
  EXPECT_EQ(einga2.substr(einga2.size() - 3), "*43") << einga2;
  EXPECT_EQ(Value("ABOUT", "LastPos"), "01.005");
}

TEST_F(ZubehTest, AStoreHidesTheDamperStoreWindowAndTakesItsNumber) {
  // The damper's store window still standing open: the accessory takes the
  // number typed there, and once stored the window is gone.
  WithDialog([&](frmZUBEH& z) {
    fdx::TOPOSLIS& store = ui::Default<fdx::TOPOSLIS>();
    store.Show(ui::vbModeless);
    testsupport::TypeOver(store.txtPos, "01.007");
    ChooseSize(z, "250", "250");
    const int row = RowOf(z, 43);
    testsupport::TypeOver(z.txtANZ[row], "1");
    testsupport::TypeOver(z.txtPos, "01.007");
    z.cmdSave[row].Click();
    EXPECT_FALSE(store.Visible());
  });
  ASSERT_TRUE(HasSection("FDXD001"));
  EXPECT_EQ(Value("FDXD001", "Position"), "01.007^N");
}

TEST_F(ZubehTest, TheInputsStringHoldsSettingsSizesAndEveryRowsQuantity) {
  WithDialog([&](frmZUBEH& z) {
    ChooseSize(z, "400", "400");
    Pick(z.cmbLang, "500");
    ui::user::Click(z.chkLippDicht);
    ASSERT_EQ(z.chkLippDicht.Value(), 1);
    Pick(z.cmbRohrDM, "100 mm");
    testsupport::TypeOver(z.txtANZ[RowOf(z, 40)], "2");
    // Lip seal (2), the first actuator place, the diameter; width, length
    // and height; each of type 24's twelve rows with its quantity; the
    // kind of the row stored. The rows open with the quantity 0.
    const std::string rows = "41:0,42:0,43:0,44:0,47:0,48:0,49:0,85:0,86:0,88:0,89:0,";
    EXPECT_EQ(z.AccessoryInputs(RowOf(z, 40)), "2:0:100 mm:,400,500,400,*40:2," + rows + "*40");
    // A German "2,5" would break the separators: the number is stored.
    testsupport::TypeOver(z.txtANZ[RowOf(z, 40)], "2,5");
    testsupport::TypeOver(z.txtANZ[RowOf(z, 41)], "1.5*");
    EXPECT_EQ(z.AccessoryInputs(RowOf(z, 41)),
              "2:0:100 mm:,400,500,400,*40:2,41:1.5," + rows.substr(5) + "*41");
  });
}

TEST_F(ZubehTest, WritesTheDisplayedPriceWithAPointAndTheTotalFromIt) {
  // The extension of 200 × 200 at 1.234,50, of 225 × 200 at 56,20.
  UseListWithExtensionPrices("123450 5620");
  WithDialog([&](frmZUBEH& z) {
    const int row = RowOf(z, 40);
    ChooseSize(z, "200", "200");
    testsupport::TypeOver(z.txtANZ[row], "2");
    EXPECT_EQ(z.lblPreis[row].Caption(), "1.234,50");
    testsupport::TypeOver(z.txtPos, "01.005");
    ui::user::Click(z.cmdSave[row]);
    ChooseSize(z, "225", "200");
    testsupport::TypeOver(z.txtANZ[row], "2.5");
    EXPECT_EQ(z.lblPreis[row].Caption(), "56,20");
    testsupport::TypeOver(z.txtPos, "01.006");
    ui::user::Click(z.cmdSave[row]);
  });
  // 2 × 1234,50 and 2,5 × 56,20.
  EXPECT_EQ(Value("FDXD001", "Prei1"), "1234.50");
  EXPECT_EQ(Value("FDXD001", "Preis"), "2469");
  EXPECT_EQ(Value("FDXD003", "Anzahl"), "2.5");
  EXPECT_EQ(Value("FDXD003", "Prei1"), "56.20");
  EXPECT_EQ(Value("FDXD003", "Preis"), "140.5");
}

TEST_F(ZubehTest, CancelToTheTakenNumberStoresNothing) {
  WithDialog([&](frmZUBEH& z) {
    const int row = RowOf(z, 40);
    testsupport::TypeOver(z.txtANZ[row], "1");
    testsupport::TypeOver(z.txtPos, "01.002");  // the air outlet's number
    ui::TestFrontEnd().ExpectMsgBox("bereits vergeben", ui::vbCancel);
    z.cmdSave[row].Click();
  });
  EXPECT_FALSE(HasSection("FDXD001"));
  EXPECT_EQ(Value("ARX001", "BEST"), "XBQ0-400-400-ST-K1-200-L-VK-");
}

TEST_F(ZubehTest, OkToTheTakenNumberReplacesTheOtherProgramsPosition) {
  WithDialog([&](frmZUBEH& z) {
    const int row = RowOf(z, 40);
    testsupport::TypeOver(z.txtANZ[row], "1");
    testsupport::TypeOver(z.txtPos, "01.002");
    ui::TestFrontEnd().ExpectMsgBox("bereits vergeben", ui::vbOK);
    z.cmdSave[row].Click();
  });
  // The air outlet program's position goes with its free text; the
  // accessory is a position of this program at the same place.
  EXPECT_FALSE(HasSection("ARX001"));
  EXPECT_FALSE(HasSection("ARX001T1"));
  ASSERT_TRUE(HasSection("FDXD001"));
  EXPECT_EQ(Value("FDXD001", "Position"), "01.002^N");
  EXPECT_EQ(Value("FDXD001", "SORT"), "1");
}

// The question before a store over a taken number names the position
// that would go, as the store window's does, and Enter keeps it.
TEST_F(ZubehTest, TheTakenNumberQuestionNamesThePositionThatWouldGo) {
  WithDialog([&](frmZUBEH& z) {
    const int row = RowOf(z, 40);
    testsupport::TypeOver(z.txtANZ[row], "1");
    testsupport::TypeOver(z.txtPos, "01.002");
    ui::TestFrontEnd().ExpectMsgBox("bereits vergeben", ui::vbCancel);
    ui::user::Click(z.cmdSave[row]);
    const ui::ShownBox& box = ui::TestFrontEnd().Shown().back();
    EXPECT_NE(box.prompt.find("01.002, ARX_DIM, XBQ0"), std::string::npos) << box.prompt;
    EXPECT_EQ(box.style & ui::vbDefaultButton2, ui::vbDefaultButton2) << "Enter keeps the other position";
  });
  EXPECT_FALSE(HasSection("FDXD001"));
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// Quantities the person typed stay when the number of dampers changes;
// the rows left alone follow the new number. Another size computes every
// row afresh.
TEST_F(ZubehTest, TypedQuantitiesStayWhenTheNumberOfDampersChanges) {
  WithDialog([&](frmZUBEH& z) {
    ChooseSize(z, "400", "400");
    const int typed = RowOf(z, 40);
    ASSERT_GE(typed, 0);
    const std::string computed = z.txtANZ[typed].Text();
    ASSERT_NE(computed, "7");
    testsupport::TypeOver(z.txtANZ[typed], "7");
    testsupport::TypeOver(z.txtAnzKla, "3");
    EXPECT_EQ(z.txtANZ[typed].Text(), "7");
    EXPECT_TRUE(z.cmdSave[typed].Enabled());
    testsupport::TypeOver(z.txtAnzKla, "1");
    EXPECT_EQ(z.txtANZ[typed].Text(), "7");
    testsupport::TypeOver(z.txtPos, "01.005");
    ui::user::Click(z.cmdSave[typed]);
    ChooseSize(z, "500", "400");
    EXPECT_EQ(z.txtANZ[typed].Text(), computed) << "another size computes the rows afresh";
  });
  EXPECT_EQ(Value("FDXD001", "Anzahl"), "7");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(ZubehTest, YesOverwritesTheLoadedPositionAndNoStoresANewOne) {
  // A damper calculated and stored under 01.005, then loaded again by its
  // double click: an accessory stored as an alternative under its number
  // asks whether the loaded position is to go.
  FDX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 2);
  testsupport::TypeOver(w.Text1[0], "2000");
  ui::user::Click(w.cmdCALC);
  ui::DoEvents();
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::user::ClickCell(w.FGErgebnis, 2, 2);
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& store = static_cast<fdx::TOPOSLIS&>(f);
    testsupport::TypeOver(store.txtPos, "01.005");
    ui::user::Click(store.cmdNorm);
  });
  ui::user::Click(w.cmdToPos);
  ASSERT_EQ(Value("FDXD001", "Position"), "01.005^N");
  ASSERT_EQ(Value("FDXD001", "SORT"), "3");  // after the three positions listed
  // Loaded, then the accessory dialog opened, and a row stored as an
  // alternative under the loaded number; `answer` to the question.
  auto storeAlternative = [&](int answer) {
    ui::user::ClickTab(w.SSTab2, 1);
    const int r = ListRowOf(w, "FDXD001");
    ASSERT_GE(r, 0);
    ui::user::DblClickCell(w.FGPoslist, r, 0);
    ui::user::ClickTab(w.SSTab1, 1);
    ASSERT_TRUE(w.cmdZubeh.Enabled());
    ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) {
      auto& z = static_cast<frmZUBEH&>(f);
      ui::user::SelectItem(z.cmbPosArt, 2);  // "a", an alternative
      const int row = RowOf(z, 40);
      testsupport::TypeOver(z.txtANZ[row], "4");
      testsupport::TypeOver(z.txtPos, "01.005");
      ui::TestFrontEnd().ExpectMsgBox("bereits vergeben", answer);
      ui::user::Click(z.cmdSave[row]);
      ui::user::Click(z.cmdDone);
    });
    ui::user::Click(w.cmdZubeh);
  };
  storeAlternative(ui::vbNo);
  EXPECT_EQ(Value("FDXD001", "Position"), "01.005^N") << "the damper stays";
  EXPECT_EQ(Value("FDXD003", "Position"), "01.005^a");
  EXPECT_EQ(Value("FDXD003", "Anzahl"), "4");
  storeAlternative(ui::vbYes);
  EXPECT_EQ(Value("FDXD001", "Position"), "01.005^a");
  EXPECT_EQ(Value("FDXD001", "Anzahl"), "4");
  EXPECT_EQ(Value("FDXD001", "Typ"), "Verl.");
  EXPECT_EQ(Value("FDXD001", "SORT"), "3") << "the overwritten position keeps its place";
  for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
}

TEST_F(ZubehTest, WithEveryNumberTakenNothingIsStored) {
  for (int i = 0; i < 1000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "FDXD%03d", i);
    if (i == 0 || i == 2) continue;
    IniPutValue(name, "Typ", "x", project);
  }
  IniPutValue("FDXD001", "Typ", "x", project);
  ASSERT_TRUE(gIniFlush(project));
  WithDialog([&](frmZUBEH& z) {
    const int row = RowOf(z, 40);
    testsupport::TypeOver(z.txtANZ[row], "1");
    testsupport::TypeOver(z.txtPos, "01.005");
    ui::TestFrontEnd().ExpectMsgBox("1000 Positionen");
    z.cmdSave[row].Click();
  });
  EXPECT_FALSE(HasSection("FDXD1000"));
  EXPECT_EQ(Value("FDXD999", "Typ"), "x");
}

TEST_F(ZubehTest, ARowWithoutAQuantityOrNumberIsNotStored) {
  WithDialog([&](frmZUBEH& z) {
    const int row = RowOf(z, 40);
    testsupport::TypeOver(z.txtANZ[row], "0");
    testsupport::TypeOver(z.txtPos, "01.005");
    z.cmdSave[row].Click();
    testsupport::TypeOver(z.txtANZ[row], "1");
    testsupport::TypeOver(z.txtPos, "");
    ui::TestFrontEnd().ExpectMsgBox("Falsche Positionsnummer");
    z.cmdSave[row].Click();
  });
  EXPECT_FALSE(HasSection("FDXD001"));
}

struct SizeRuleCase {
  std::int32_t kind;
  std::int32_t width;
  std::int32_t air;
  const char* text;
  bool withHeight;
};

class SizeRuleTest : public ::testing::TestWithParam<SizeRuleCase> {};

TEST_P(SizeRuleTest, GivesTheStoredSizeText) {
  const SizeRuleCase& c = GetParam();
  DamperTypeData = {};
  DamperSelection = {};
  DamperTypeData.TypeIndex = 24;  // a rectangular type the type list offers
  DamperTypeData.B = c.width;
  DamperTypeData.H = 300;
  DamperTypeData.L = 500;
  DamperSelection.AirDirection = c.air;
  bool withHeight = true;
  EXPECT_EQ(fdx::AccessorySizeText(c.kind, withHeight), c.text);
  EXPECT_EQ(withHeight, c.withHeight);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SizeRuleTest,
                         ::testing::Values(SizeRuleCase{26, 650, 0, "625", false},
                                           SizeRuleCase{26, 800, 1, "A 625-800", false},
                                           SizeRuleCase{24, 450, 1, "A 400", false},
                                           SizeRuleCase{27, 900, 0, "600-900", false},
                                           SizeRuleCase{8, 400, 0, "140", false},
                                           SizeRuleCase{21, 400, 0, "500", false},
                                           SizeRuleCase{83, 400, 0, "", false},
                                           SizeRuleCase{3, 400, 0, "400", true}));

TEST_F(ZubehTest, AStoredPositionOpensTheDialogRestoredByItsDoubleClick) {
  WithDialog([&](frmZUBEH& z) {
    ChooseSize(z, "250", "250");
    if (z.chkLippDicht.Value() == 0) ui::user::Click(z.chkLippDicht);
    ASSERT_EQ(z.chkLippDicht.Value(), 1);
    Pick(z.cmbRohrDM, "200 mm");
    const int row = RowOf(z, 43);
    testsupport::TypeOver(z.txtANZ[row], "2");
    testsupport::TypeOver(z.txtPos, "01.005");
    ui::user::Click(z.cmdSave[row]);
  });
  ASSERT_TRUE(HasSection("FDXD001"));
  FDX_DIM& w = ui::Default<FDX_DIM>();
  // The main window's damper has no lip seal: the tick comes from the
  // position.
  ASSERT_EQ(w.chkLippD.Value(), 0);
  ui::user::ClickTab(w.SSTab2, 1);
  const int r = ListRowOf(w, "FDXD001");
  ASSERT_GE(r, 0);
  bool shown = false;
  ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) {
    auto& z = static_cast<frmZUBEH&>(f);
    shown = true;
    EXPECT_EQ(z.txtPos.Text(), "01.005");
    EXPECT_EQ(z.cmbBreit.Text(), "250");
    EXPECT_EQ(z.cmbHoch.Text(), "250");
    EXPECT_EQ(z.chkLippDicht.Value(), 1);
    EXPECT_EQ(z.cmbRohrDM.Text(), "200 mm");
    EXPECT_EQ(z.txtANZ[RowOf(z, 43)].Text(), "2");
    EXPECT_FALSE(z.chkwiemain.Visible());
    EXPECT_EQ(z.chkwiemain.Value(), 0);
    ui::user::Click(z.cmdDone);
  });
  ui::user::DblClickCell(w.FGPoslist, r, 0);
  EXPECT_TRUE(shown);
  for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
}

TEST_F(ZubehTest, ARestoreDropsKindsThisProgramDoesNotKnowAndSizesTheTypeHasNot) {
  // A stored accessory position of type 24 whose sizes and kinds the
  // series no longer has (as another version may have written it), loaded
  // by its double click.
  std::ofstream(project, std::ios::binary | std::ios::app)
      << "[FDXD009]\r\nVersion=V1.0\r\nPosition=01.009^N\r\nAnzahl=4\r\nTyp=Rohrst.\r\nBM=999\r\n"
         "Einga2=0:0::,999,123,888,*43:4,94:7,-1:2,*43\r\n"
         "Eingaben=V1.0:0,0,24,0:0:0:0,100,90:K01,0,0,0,0,0,0,1,1,0,*,-1,0,0,0,0,0,0,2,50,*2000,,,,,,400=,300,,,*\r\n"
         "BEST=Rohrst.-999\r\nSORT=3\r\n";
  FDX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab2, 1);
  const int r = ListRowOf(w, "FDXD009");
  ASSERT_GE(r, 0);
  bool shown = false;
  ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) {
    auto& z = static_cast<frmZUBEH&>(f);
    shown = true;
    EXPECT_EQ(z.cmbBreit.ListIndex(), 0);
    EXPECT_EQ(z.cmbHoch.ListIndex(), 0);
    EXPECT_EQ(z.txtANZ[RowOf(z, 43)].Text(), "4");
    ui::user::Click(z.cmdDone);
  });
  ui::user::DblClickCell(w.FGPoslist, r, 0);
  EXPECT_TRUE(shown);
  for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << p;
}

TEST_F(ZubehTest, ClosingSetsTheMainWindowsDamperUpAgain) {
  DamperTypeDataRecord before;
  WithDialog([&](frmZUBEH& z) {
    before = z.SavedTypeData;
    ChooseSize(z, "800", "800");
    EXPECT_EQ(DamperTypeData.B, 800);
  });
  EXPECT_EQ(DamperTypeData.TypeIndex, before.TypeIndex);
  EXPECT_EQ(DamperTypeData.WidthIndex, before.WidthIndex);
  EXPECT_EQ(DamperTypeData.B, before.B);
}

TEST_F(ZubehTest, EveryKeyTheDialogLooksUpHasAText) {
  std::set<std::string> missing;
  FDX_DIM& w = Start();
  for (int type : {17, 19, 21, 24, 25, 26, 27, 30, 31}) {
    OfferType(w, type);
    ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) { static_cast<frmZUBEH&>(f).cmdDone.Click(); });
    SetLngLookupObserver([&](const std::string& key, bool found) {
      if (!found && !key.empty() && key != "mm" && key.rfind("lblMotLag", 0) != 0) missing.insert(key);
    });
    w.cmdZubeh.Click();
    SetLngLookupObserver(nullptr);
  }
  SetLngLookupObserver(nullptr);
  std::string list;
  for (const auto& k : missing) list += k + " ";
  EXPECT_TRUE(missing.empty()) << list;
}

TEST_F(ZubehTest, TheSampleListPricesTheAccessoriesOfTheOfferedDampers) {
  // Every row of the dialog on the first size of the types the lists
  // offer most, the sealed pipe frame as well as the plain one.
  for (int type : {24, 31}) {
    WithDialog(
        [&](frmZUBEH& z) {
          int sealings = 0;
          for (int seal : {0, 1}) {
            // The seal is for the pipe frames, and can be ticked only
            // where the type and size take one.
            if (z.chkLippDicht.Value() != seal) {
              if (!z.chkLippDicht.IsShown() || !z.chkLippDicht.Enabled()) continue;
              ui::user::Click(z.chkLippDicht);
            }
            ++sealings;
            for (int k = 0; k <= 93; ++k) {
              const int row = RowOf(z, k);
              if (row < 0) continue;
              EXPECT_EQ(z.lblPreis[row].Caption().find('-'), std::string::npos) << type << " kind " << k;
            }
          }
          EXPECT_GT(z.cmbRohrDM.ListCount() + (RowOf(z, 43) < 0 ? 1 : 0), 0) << type;
          // Type 24's first size takes a pipe frame: both of its kinds.
          if (RowOf(z, 43) >= 0) {
            EXPECT_EQ(sealings, 2) << type;
          }
        },
        type);
    ui::Unload(ui::Default<FDX_DIM>());
  }
}

}  // namespace
