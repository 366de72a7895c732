// Storing result rows as positions, the position list's order, deleting
// with renumbering, dragging rows, loading positions back and the batch
// re-pricing of stored positions, on fixture projects.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "airoutlet/core/PositionSection.h"
#include "airoutlet/core/UpdatePrices.h"
#include "airoutlet/model/PriceList.h"
#include "airoutlet/model/TypeTexts.h"
#include "airoutlet/window/ArxCalc.h"
#include "airoutlet/window/TOPOSLIS.h"
#include "airoutlet/window/arx_testutil.h"
#include "foundation/DIVERS.h"
#include "foundation/SPRACHEN.h"
#include "foundation/modRAL_Farben.h"
#include "foundation/store_testutil.h"
#include "platform/clipboard.h"
#include "platform/faultyfs.h"
#include "platform/fileio.h"
#include "platform/forms_input.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"
#include "foundation/SharedHelpers.h"
#include "testsupport/typing.h"

namespace {

const char* kAbout =
    "[ABOUT]\r\nVersion=V1.1\r\nPRFILE=PLSAMPLE.DAT\r\nSortTyp=%s\r\nINCPOS=0.001\r\nLastPos=01.002\r\n";

// A stored position of the demo project (type 7); each line of `changes`
// replaces the line of its key or is added.
std::string DemoPositionText(const std::string& name, const std::string& changes = "") {
  std::string body =
      "Version=V1.1\r\nPosition=01.001^N\r\nAnzahl=4\r\nTyp=7\r\nStut=5\r\nBEST=XBQ0-400-400-ST-K1-200-L-VK-\r\n"
      "Prei1=1.11\r\nPreis=4.44\r\n"
      "Eingaben=2,0,0,1*0,ZU,0*00*1000*0*1000*1**,CL,2,1,2,,,,,,,,,,,,,1,1,2,300,0.15,,,,,,,,1,\r\n";
  size_t pos = 0;
  while (pos < changes.size()) {
    const size_t end = changes.find("\r\n", pos);
    const std::string line = changes.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    const std::string key = line.substr(0, line.find('=') + 1);
    const size_t at = body.find("\r\n" + key);
    if (at != std::string::npos)
      body.replace(at + 2, body.find("\r\n", at + 2) - at - 2, line);
    else if (body.compare(0, key.size(), key) == 0)
      body.replace(0, body.find("\r\n"), line);
    else
      body += line + "\r\n";
    pos = end == std::string::npos ? changes.size() : end + 2;
  }
  return "[" + name + "]\r\n" + body;
}

class ArxPositionsTest : public ArxTest {
 protected:
  void SetUp() override {
    ArxTest::SetUp();
    // The texts these tests look for, behind the fixture's [de] section.
    std::ofstream(dir / "ARX_DIM.LNG", std::ios::binary | std::ios::app)
        << "lblsuredp=Position %s l\xF6schen?\r\n"
        << "txtRecalculate=Bitte zuerst neu berechnen.\r\n";
  }
  void Project(const std::string& sortTyp, const std::string& sections = "") {
    dir.Write("PROJEKT.VYD", vb::Replace(kAbout, "%s", sortTyp) + sections);
  }
  std::string Disk() {
    std::ifstream in(project, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void SelectOnly(ui::ListBox& l, const std::vector<std::string>& texts) {
    for (int i = 0; i < l.ListCount(); ++i) {
      bool want = false;
      for (const std::string& t : texts) want = want || l.List(i) == t;
      l.SetSelected(i, want);
    }
  }
  // Type XBQ0 (id 7), variant K1, size 400, 300 m³/h, calculated;
  // `prepare` chooses further options first.
  ARX& Calculated(bool supply = true, const std::function<void(ARX&)>& prepare = {}) {
    ARX& w = Start();
    arxcalc::FillTypeList(w);
    if (prepare) prepare(w);
    if (!supply) ui::user::Click(w.optAb);
    SelectOnly(w.List1, {TypeCode(7)});
    SelectOnly(w.List2, {"K1"});
    SelectOnly(w.List3, {"400"});
    ui::user::ClickTab(w.SSTab2, 2);
    if (supply)
      for (auto& [i, t] : std::vector<std::pair<int, std::string>>{{3, "1"}, {4, "1"}, {5, "2"}, {6, "300"}})
        w.Text1[i].SetText(t);
    else
      w.Text1[6].SetText("300");
    ui::user::Click(w.cmdCALC);
    if (w.FGErgebnis.Rows() < 3) throw std::runtime_error("no result");
    w.FGErgebnis.SetRow(2);
    return w;
  }
  // The to-position command with the store window answered by `action`.
  void Transfer(ARX& w, std::function<void(TOPOSLIS&)> action) {
    storetest::WhenTheStoreWindowShows<TOPOSLIS>(action);
    w.Command3_Click();
  }
  void Store(ARX& w, ui::CommandButton TOPOSLIS::*button, const std::string& number, const std::string& qty = "") {
    Transfer(w, [&](TOPOSLIS& s) {
      testsupport::TypeOver(s.txtPos, number);
      if (!qty.empty()) testsupport::TypeOver(s.txtANZ, qty);
      ui::user::Click(s.*button);
    });
  }
  // Records the store window's events as "I ARX000".
  std::vector<std::string>& Events() {
    return storetest::RecordStoreEvents<TOPOSLIS>(events_);
  }
  std::vector<std::string> events_;
};

// ---- Storing ----------------------------------------------------------------

TEST_F(ArxPositionsTest, StoredSectionHoldsTheRowInItsKeyOrder) {
  Project("GAEB");
  ARX& w = Calculated();
  auto& events = Events();
  w.txtRaumName.SetText("Büro 1");
  const ui::FlexGrid& g = w.FGErgebnis;
  std::vector<std::string> row;
  for (int c = 0; c < g.Cols(); ++c) row.push_back(g.TextMatrix(2, c));
  const std::string inputs = gEingaben;
  Store(w, &TOPOSLIS::cmdNorm, "01.003", "3");

  EXPECT_EQ(events, std::vector<std::string>{"I ARX000"});
  EXPECT_EQ(gEingaben, inputs);  // the placeholders are back
  const double price = StrToDbl(row[rcPreis]);
  const std::string total = PositionPriceText(price * 3, 2);
  std::string expected = "Version=V1.1\r\nPosition=01.003^N\r\nAnzahl=3";
  const char* keys[] = {"Typ", "Var", "Size", "Stut", "BEST", "NA", "NB", "H1", "DN", "A", "B", "WA",
                        "WB",  "Ym",  "VS",   "V1",   "V2",   "V3", "dP", "LW", "NR", "IN", "dT"};
  // The grid shows the decimal comma; the project file keeps the point.
  EXPECT_EQ(row[rcA], "3,10");
  for (int c = rcTyp; c <= rcTemp; ++c)
    expected += "\r\n" + std::string(keys[c - 1]) + "=" + vb::Replace(row[c], ",", ".");
  expected += "\r\nPrei1=" + FmtDec2(vb::Val(total) / 3) + "\r\nPreis=" + total + "\r\nSORT=0";
  std::string stored = IniGetSection("ARX000", project);
  const size_t tail = stored.find("\r\nEingaben=");
  ASSERT_NE(tail, std::string::npos);
  EXPECT_EQ(stored.substr(0, tail), expected);
  // Inputs with the choices resolved, room name, and eight band levels.
  const std::string eingaben = IniGetValue("ARX000", "Eingaben", "", 0, project);
  EXPECT_EQ(eingaben.find('~'), std::string::npos);
  EXPECT_EQ(InputsField(eingaben, 4), std::to_string(OutletOptions.FrontColourKind) + "*0");
  EXPECT_EQ(IniGetValue("ARX000", "RaumName", "", 0, project), "Büro 1");
  EXPECT_EQ(vb::Split(IniGetValue("ARX000", "LWAex", "", 0, project), " ").size(), 8u);
  // On disk: Windows-1252 with CR LF.
  EXPECT_NE(Disk().find("RaumName=B\xFCro 1\r\n"), std::string::npos);
  // The list shows it.
  ASSERT_EQ(w.FGPosList.Rows(), 3);
  EXPECT_EQ(w.FGPosList.TextMatrix(2, 29), "ARX000");
}

// The stored Position is number, "^", kind: a "^" typed into the number
// would move the kind for every reader.
// The input page of a control of the main window shown, as a person
// goes there before a choice.
template <typename C>
C& OnItsPage(ARX& w, C& c) {
  const ui::Control* x = &c;
  while (x->Container() && x->Container() != &w.SSTab2) x = x->Container();
  if (x->Container()) ui::user::ClickTab(w.SSTab2, x->ContainerPage());
  return c;
}

// A choice the results depend on, changed after the calculation, greys the
// results; then neither the button, nor the store key, nor the print take
// them: the box asks for a new calculation, in front of the main window,
// and nothing is stored or printed. Choices the store takes as they stand
// (lip seal, position number) leave the results usable.
TEST_F(ArxPositionsTest, AChoiceAfterTheCalculationAsksForANewOneBeforeStoringOrPrinting) {
  auto none = [](ARX&) {};
  const struct {
    const char* name;
    std::function<void(ARX&)> prepare, change;
    bool stale;
  } cases[] = {
      {"damper", none, [](ARX& w) { ui::user::Click(OnItsPage(w, w.Check1)); }, true},
      {"damper closed",
       [](ARX& w) {
         ui::user::Click(OnItsPage(w, w.Check1));
         ui::user::Click(w.rdoOpen);
       },
       [](ARX& w) { ui::user::Click(OnItsPage(w, w.rdoClose)); }, true},
      {"layout filter", none, [](ARX& w) { ui::user::Click(OnItsPage(w, w.chkActivateFilter)); }, true},
      {"symmetric layout",
       none,
       [](ARX& w) {
         // Clearing it shows the hint on the layout.
         if (w.chkSymm.Value() == ui::vbChecked) ui::TestFrontEnd().ExpectMsgBox(LngTextML("hlpSymm").substr(0, 10));
         ui::user::Click(OnItsPage(w, w.chkSymm));
       },
       true},
      {"neck choice", none, [](ARX& w) { ui::user::SelectItem(OnItsPage(w, w.cmbStutzen), 1); }, true},
      {"nominal neck size",
       [](ARX& w) {
         // The sizes of the calculation first: the list offers their necks.
         SelectOnly(w.List1, {TypeCode(7)});
         SelectOnly(w.List2, {"K1"});
         SelectOnly(w.List3, {"400"});
         ui::user::SelectItem(OnItsPage(w, w.cmbStutzen), 1);
       },
       [](ARX& w) {
         ui::ComboBox& sizes = OnItsPage(w, w.cmbStutzenDN);
         ASSERT_GT(sizes.ListCount(), 1);
         ui::user::SelectItem(sizes, sizes.ListIndex() == 0 ? 1 : 0);
       },
       true},
      {"another size", none,
       [](ARX& w) {
         ui::ListBox& sizes = OnItsPage(w, w.List3);
         ASSERT_GT(sizes.ListCount(), 1);
         sizes.SetSelected(sizes.Selected(0) ? 1 : 0, true);
       },
       true},
      {"quantity", none, [](ARX& w) { testsupport::TypeOver(w.Text1[14], "7"); }, true},
      {"lip seal", none, [](ARX& w) { ui::user::Click(OnItsPage(w, w.chkLipDicht)); }, false},
      {"position number", none, [](ARX& w) { testsupport::TypeOver(w.Text1[15], "01.009"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Project("GAEB");
    ARX& w = Calculated(true, c.prepare);
    const std::int32_t grey = 0xAAAAAA;
    ASSERT_NE(w.FGErgebnis.ForeColor(), grey);
    c.change(w);
    auto& fe = ui::TestFrontEnd();
    EXPECT_EQ(w.FGErgebnis.ForeColor() == grey, c.stale);
    ui::user::ClickTab(w.SSTab1, 0);
    if (c.stale) {
      const std::string ask = LngTextML("txtRecalculate").substr(0, 12);
      fe.ExpectMsgBox(ask);
      ui::user::Click(w.Command3);
      fe.ExpectMsgBox(ask);
      ui::user::PressKey(w, ui::vbKeyF1 + 4);  // F5
      fe.ExpectMsgBox(ask);
      ui::user::Click(w.cmdPrint);
      ASSERT_TRUE(fe.Problems().empty()) << fe.Problems()[0];
      for (const ui::ShownBox& b : fe.Shown()) {
        if (b.prompt.find(ask) != std::string::npos) {
          EXPECT_EQ(b.owner, w.hWnd());
        }
      }
      EXPECT_TRUE(fe.ModalForms().empty());
      EXPECT_EQ(IniGetSection("ARX000", project), "");
      EXPECT_TRUE(w.cmdPrint.Enabled());
    } else {
      // Each case its own number: the project keeps what the case before stored.
      const std::string number = "01.0" + std::to_string(10 + (&c - cases));
      Store(w, &TOPOSLIS::cmdNorm, number);
      for (const std::string& p : fe.Problems()) ADD_FAILURE() << p;
      EXPECT_NE(IniFindSectionByValue(1, "Position", number + "^N", project), "");
    }
    fe.Reset();
    ui::Unload(w);
  }
}

TEST_F(ArxPositionsTest, TheNumberBoxTakesACommaAsAPointAndRefusesTheCaret) {
  Project("GAEB");
  ARX& w = Calculated();
  Transfer(w, [](TOPOSLIS& s) {
    testsupport::TypeOver(s.txtPos, "");
    ASSERT_TRUE(ui::user::Focus(s.txtPos));
    const int beeps = ui::TestFrontEnd().Beeps();
    ui::user::Type(s.txtPos, "01,0^01");
    EXPECT_EQ(s.txtPos.Text(), "01.001");
    EXPECT_EQ(ui::TestFrontEnd().Beeps() - beeps, 1);
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(IniGetValue("ARX000", "Position", "?", 0, project), "01.001^N");
}

TEST_F(ArxPositionsTest, ExtractAirWritesTheSupplyOnlyKeysEmpty) {
  Project("GAEB");
  ARX& w = Calculated(false);
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  for (const char* key : {"A", "B", "WA", "WB", "Ym", "V1", "V2", "V3", "IN", "dT"}) {
    EXPECT_NE(IniGetSection("ARX000", project).find(std::string("\r\n") + key + "=\r\n"), std::string::npos) << key;
  }
  EXPECT_EQ(IniGetValue("ARX000", "VS", "", 0, project), "300");
}

// A row the price list has no price for says so in its cell; storing it
// asks first, No stores nothing, Yes stores the position without prices.
TEST_F(ArxPositionsTest, ARowWithoutPriceAsksBeforeItIsStoredWithEmptyPriceKeys) {
  Project("GAEB");
  {
    std::ifstream in(dir / "PLSAMPLE.DAT", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // The list's prices of XBQ0 K1.
    const size_t at = text.find("\r\nXBZ0=");
    ASSERT_NE(at, std::string::npos);
    text = text.substr(0, at + 2) + "XBZ0=-1 -1 -1 -1 -1 -1 -1 -1" + text.substr(text.find("\r\n", at + 2));
    std::ofstream(dir / "PLSAMPLE.DAT", std::ios::binary) << text;
  }
  ARX& w = Calculated();
  EXPECT_EQ(w.FGErgebnis.TextMatrix(2, rcPreis), "kein Preis");
  const std::string before = Disk();
  ui::TestFrontEnd().ExpectMsgBox("keinen Preis", ui::vbNo);
  ui::user::Click(w.Command3);
  EXPECT_EQ(Disk(), before);
  EXPECT_FALSE(ui::LoadedDefault<TOPOSLIS>() && ui::Default<TOPOSLIS>().Visible());
  ui::TestFrontEnd().ExpectMsgBox("keinen Preis", ui::vbYes);
  storetest::WhenTheStoreWindowShows<TOPOSLIS>([](TOPOSLIS& s) {
    s.txtPos.SetText("01.003");
    ui::user::Click(s.cmdNorm);
  });
  ui::user::Click(w.Command3);
  EXPECT_EQ(IniGetValue("ARX000", "Prei1", "?", 0, project), "");
  EXPECT_EQ(IniGetValue("ARX000", "Preis", "?", 0, project), "");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty()) << ui::TestFrontEnd().Problems().front();
}

// A start on a project whose price list is refused: the box at the start
// names the list, every price cell says that there is no list, and the
// store (F5) asks first, naming the position; No stores nothing, Yes
// stores it without prices.
TEST_F(ArxPositionsTest, ARefusedPriceListIsNamedInThePriceCellsAndBeforeAPositionIsStored) {
  for (const std::string& list : DamagedPriceLists("ARX_DIM.LNG")) {
    SCOPED_TRACE(list);
    Project("GAEB");
    UsePriceList(list);
    ExpectDamagedListBox(list);
    ARX& w = Calculated();
    for (int r = 2; r < w.FGErgebnis.Rows(); ++r) EXPECT_EQ(w.FGErgebnis.TextMatrix(r, rcPreis), "keine Preisliste") << r;
    // Its head names no currency the list could not give.
    EXPECT_EQ(w.FGErgebnis.TextMatrix(0, rcPreis), "Preis");
    const std::string before = Disk();
    const std::string ask = "Die Position 01.003 wird daher ohne Preis gespeichert.";
    ui::TestFrontEnd().ExpectMsgBox(ask, ui::vbNo);
    storetest::WhenTheStoreWindowShows<TOPOSLIS>([](TOPOSLIS& s) {
      testsupport::TypeOver(s.txtPos, "01.003");
      ui::user::Click(s.cmdNorm);
      // No: the window stays for another number or Cancel.
      EXPECT_TRUE(s.Visible());
      ui::user::Click(s.cmdCancel);
    });
    ui::user::PressKey(w, ui::vbKeyF1 + 4);  // F5
    EXPECT_EQ(Disk(), before);
    // The question names the list as the start did.
    EXPECT_TRUE(ui::TestFrontEnd().Shown().back().prompt.starts_with("Die Preisliste \"" + list + "\" "));
    ui::TestFrontEnd().ExpectMsgBox(ask, ui::vbYes);
    storetest::WhenTheStoreWindowShows<TOPOSLIS>([](TOPOSLIS& s) {
      testsupport::TypeOver(s.txtPos, "01.003");
      ui::user::Click(s.cmdNorm);
    });
    ui::user::PressKey(w, ui::vbKeyF1 + 4);
    EXPECT_EQ(IniGetValue("ARX000", "Position", "?", 0, project), "01.003^N");
    EXPECT_EQ(IniGetValue("ARX000", "BEST", "", 0, project).substr(0, 4), "XBQ0");
    EXPECT_EQ(IniGetValue("ARX000", "Prei1", "?", 0, project), "");
    EXPECT_EQ(IniGetValue("ARX000", "Preis", "?", 0, project), "");
    // The position list shows it without a price, not at 0,00.
    int listed = -1;
    for (int r = w.FGPosList.FixedRows(); r < w.FGPosList.Rows(); ++r)
      if (w.FGPosList.TextMatrix(r, 0) == "01.003") listed = r;
    ASSERT_GE(listed, 0);
    EXPECT_EQ(w.FGPosList.TextMatrix(listed, 26), "");
    EXPECT_EQ(w.FGPosList.TextMatrix(listed, 27), "");
    EXPECT_TRUE(ui::TestFrontEnd().Problems().empty()) << ui::TestFrontEnd().Problems().front();
    ui::Unload(w);
  }
}

TEST_F(ArxPositionsTest, RowWithCountPricesTheWholeRowAndLocksTheQuantity) {
  Project("GAEB");
  ARX& w = Calculated();
  w.FGErgebnis.SetTextMatrix(2, rcNum, "4");
  w.FGErgebnis.SetTextMatrix(2, rcPreis, "1.000,00");
  Transfer(w, [](TOPOSLIS& s) {
    EXPECT_EQ(s.txtANZ.Text(), "4");
    EXPECT_FALSE(s.txtANZ.Enabled());
    testsupport::TypeOver(s.txtPos, "01.003");
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(IniGetValue("ARX000", "Preis", "", 0, project), "1000.00");
  EXPECT_EQ(IniGetValue("ARX000", "Prei1", "", 0, project), "250.00");
}

TEST_F(ArxPositionsTest, KindButtonsFollowTheNumberCheckAndTheQuantity) {
  Project("GAEB", "[FDXD000]\r\nVersion=V1.0\r\nPosition=01.001^N\r\nAnzahl=1\r\nBEST=FDX-K90\r\nSORT=0\r\n");
  ARX& w = Calculated();
  Transfer(w, [](TOPOSLIS& s) {
    struct Case {
      const char* number;
      const char* quantity;
      bool enabled;
    };
    for (const Case& c : {Case{"01.002", "1", true}, Case{"01", "1", false}, Case{"01.001.1", "1", false},
                          Case{"01.", "1", false}, Case{"", "1", false}, Case{"01.002", "0", false},
                          Case{"01.002", "-2", false}, Case{"01.002", "0.4", false}}) {
      testsupport::TypeOver(s.txtPos, c.number);
      testsupport::TypeOver(s.txtANZ, c.quantity);
      for (ui::CommandButton* b : {&s.cmdNorm, &s.cmdAltM, &s.cmdAltO, &s.cmdMay})
        EXPECT_EQ(b->Enabled(), c.enabled) << c.number << " / " << c.quantity;
    }
    ui::user::Click(s.cmdCancel);
  });
  EXPECT_EQ(IniGetSection("ARX000", project), "");
}

TEST_F(ArxPositionsTest, QuantityIsRoundedHalfToEven) {
  Project("GAEB");
  ARX& w = Calculated();
  Store(w, &TOPOSLIS::cmdNorm, "01.003", "2.5");
  Store(w, &TOPOSLIS::cmdNorm, "01.004", "3.5");
  EXPECT_EQ(IniGetValue("ARX000", "Anzahl", "", 0, project), "2");
  EXPECT_EQ(IniGetValue("ARX001", "Anzahl", "", 0, project), "4");
  EXPECT_EQ(IniGetValue("ARX001", "SORT", "", 0, project), "1");
}

TEST_F(ArxPositionsTest, ReplacingAnotherProgramsPositionAsksThenDeletesAndInserts) {
  Project("GAEB",
          "[FDXD000]\r\nVersion=V1.0\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=FDX-K90\r\nSORT=4\r\nPART2=SNXD007\r\n"
          "[FDXD000T1]\r\nT0=Text\r\n[SNXD007]\r\nBEST=\r\n");
  ARX& w = Calculated();
  auto& events = Events();
  ui::TestFrontEnd().ExpectMsgBox("ErrPosUsed", ui::vbOK);
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  EXPECT_EQ(events, (std::vector<std::string>{"D FDXD000", "I ARX000"}));
  const std::string disk = Disk();
  for (const char* gone : {"[FDXD000]", "[FDXD000T1]", "[SNXD007]"}) EXPECT_EQ(disk.find(gone), std::string::npos);
  // The replacement takes the replaced position's place in the free order.
  EXPECT_EQ(IniGetValue("ARX000", "SORT", "", 0, project), "4");
}

TEST_F(ArxPositionsTest, CancelInTheQuestionStoresNothingAndKeepsTheWindowOpen) {
  Project("GAEB", "[FDXD000]\r\nVersion=V1.0\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=FDX-K90\r\nSORT=0\r\n");
  ARX& w = Calculated();
  Transfer(w, [](TOPOSLIS& s) {
    testsupport::TypeOver(s.txtPos, "01.003");
    ui::TestFrontEnd().ExpectMsgBox("ErrPosUsed", ui::vbCancel);
    ui::user::Click(s.cmdNorm);
    EXPECT_TRUE(s.Visible());
    ui::user::Click(s.cmdCancel);
  });
  EXPECT_EQ(IniGetSection("ARX000", project), "");
  EXPECT_NE(IniGetSection("FDXD000", project), "");
}

TEST_F(ArxPositionsTest, AlternativesShareANumberWithoutAQuestion) {
  Project("GAEB", "[FDXD000]\r\nVersion=V1.0\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=FDX-K90\r\nSORT=0\r\n");
  ARX& w = Calculated();
  Store(w, &TOPOSLIS::cmdMay, "01.003");
  EXPECT_EQ(IniGetValue("ARX000", "Position", "", 0, project), "01.003^E");
  EXPECT_NE(IniGetSection("FDXD000", project), "");
}

TEST_F(ArxPositionsTest, ReStoringALoadedPositionUpdatesItAndKeepsItsSort) {
  Project("GAEB");
  ARX& w = Calculated();
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  Store(w, &TOPOSLIS::cmdNorm, "01.004");
  ASSERT_EQ(IniGetValue("ARX000", "SORT", "", 0, project), "0");
  // ARX000 loaded from the position list by its double click.
  int listed = -1;
  for (int r = 1; r < w.FGPosList.Rows(); ++r)
    if (w.FGPosList.TextMatrix(r, 29) == "ARX000") listed = r;
  ASSERT_NE(listed, -1);
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::DblClickCell(w.FGPosList, listed, 1);
  ASSERT_EQ(gPositionSection, "ARX000");
  ASSERT_TRUE(gPositionLoaded);
  auto& events = Events();
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& s = static_cast<TOPOSLIS&>(f);
    testsupport::TypeOver(s.txtPos, "01.003");
    ui::TestFrontEnd().ExpectMsgBox("ErrPosUsed", ui::vbYes);
    ui::user::Click(s.cmdMay);
  });
  w.Command3_Click();
  EXPECT_EQ(events, std::vector<std::string>{"U ARX000"});
  EXPECT_EQ(IniGetValue("ARX000", "Position", "", 0, project), "01.003^E");
  EXPECT_EQ(IniGetValue("ARX000", "SORT", "", 0, project), "0");
  EXPECT_EQ(IniGetValue("ARX001", "SORT", "", 0, project), "1");
}

TEST_F(ArxPositionsTest, NoResultRowSelectedShowsTheHint) {
  Project("GAEB");
  ARX& w = Start();
  ui::TestFrontEnd().ExpectMsgBox("txtNoLine");
  w.Command3_Click();
}

TEST_F(ArxPositionsTest, EmptyNumberDisablesTheKindButtonsEvenUnderFreeNumbering) {
  Project("FREI");
  ARX& w = Calculated();
  Transfer(w, [](TOPOSLIS& s) {
    testsupport::TypeOver(s.txtPos, "");
    EXPECT_FALSE(s.cmdNorm.Enabled());
    testsupport::TypeOver(s.txtPos, "7");
    EXPECT_TRUE(s.cmdNorm.Enabled());
    ui::user::Click(s.cmdCancel);
    EXPECT_EQ(s.txtPos.Text(), "");
  });
  EXPECT_EQ(IniGetSection("ARX000", project), "");
}

TEST_F(ArxPositionsTest, ShippedLanguageFileHasTheTextsOfThePositions) {
  Start();
  SetLanguage("de", SUITE_DATA_DIR "/ARX_DIM.LNG");
  for (const char* k : {"lbl2Pos", "lblNorm", "tltNorm", "lblBeauf", "tltBeauf", "lblAlt", "tltAlt", "lblMay",
                        "tltMay", "lblCancel", "lblPos", "shoNum", "ErrPosUsed", "lblinfo", "txtNoLine",
                        "lblsuredp", "txtSortKo", "txtNotHere", "txtNewVer", "txtOldPos", "txtOldProduct",
                        "txtChgSet", "txtPosCorrupt", "txtProjectFull"})
    EXPECT_NE(LngTextOrEmpty(k), "") << k;
  EXPECT_NE(LngText("lblsuredp").find("%s"), std::string::npos);
}

// ---- Position list ----------------------------------------------------------

TEST_F(ArxPositionsTest, GaebOrderOfNumbersAndKinds) {
  std::string sections;
  const std::vector<std::pair<std::string, std::string>> stored = {
      {"1.10", "N"}, {"01.1", "N"}, {"1.9", "N"}, {"1", "N"}, {"1.2", "N"}, {"01.001", "E"},
      {"01.001", "N"}, {"01.001", "a"}, {"01.001", "A"}, {"1.A", "N"}, {"1.0", "N"}};
  for (size_t i = 0; i < stored.size(); ++i)
    sections += "[FDXD00" + std::to_string(i) + "]\r\nPosition=" + stored[i].first + "^" + stored[i].second +
                "\r\nBEST=FDX\r\nSORT=" + std::to_string(i) + "\r\n";
  sections = vb::Replace(sections, "FDXD0010", "FDXD010");
  Project("GAEB", sections);
  ARX& w = Start();
  std::vector<std::string> order;
  for (int r = 2; r < w.FGPosList.Rows(); ++r)
    order.push_back(w.FGPosList.TextMatrix(r, 0) + w.FGPosList.TextMatrix(r, 1));
  // Numeric fields right-aligned, so 1 before 01 and 9 before 10; a 0 or a
  // letter left-aligned; equal numbers by kind.
  EXPECT_EQ(order, (std::vector<std::string>{"1N", "1.0N", "1.2N", "1.9N", "1.10N", "1.AN", "01.1N", "01.001N",
                                             "01.001A", "01.001a", "01.001E"}));
}

// The list selects whole rows (its selection handler moves the current
// column back to 0): the width store and the grey of other programs' rows
// must still reach every column, and the first column must show.
TEST_F(ArxPositionsTest, PositionListColumnsFitTheirTextsAndTheFirstColumnShows) {
  Project("GAEB",
          "[FDXD001]\r\nPosition=01.0001^N\r\nAnzahl=12\r\nBEST=FDX-500-Brandschutzklappe\r\nSORT=0\r\n");
  ARX& w = Start();
  const ui::FlexGrid& g = w.FGPosList;
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.LeftCol(), 0);  // "Pos." is in view
  for (int c = 0; c < g.Cols(); ++c) {
    if (g.ColWidth(c) <= 0) continue;
    for (int r : {0, 2})
      EXPECT_GE(g.ColWidth(c), vb::CLng(w.TextWidth(g.TextMatrix(r, c))) + 90) << "column " << c << " row " << r;
    EXPECT_EQ(g.Cell(2, c).backColor, 0x808080) << "the other program's row is grey in column " << c;
  }
}

TEST_F(ArxPositionsTest, EqualNumberAndKindGoByTheSectionName) {
  Project("GAEB",
          "[FDXD001]\r\nPosition=2^N\r\nBEST=F\r\n[ARX004]\r\nVersion=V1.1\r\nPosition=2^N\r\nBEST=X\r\n");
  ARX& w = Start();
  EXPECT_EQ(w.FGPosList.TextMatrix(2, 29), "ARX004");
  EXPECT_EQ(w.FGPosList.TextMatrix(3, 29), "FDXD001");
}

TEST_F(ArxPositionsTest, DeleteRenumbersTheFreeOrderOfEveryProgram) {
  std::string sections;
  for (int i = 0; i < 5; ++i)
    sections += std::string(i % 2 ? "[FDXD00" : "[ARX00") + std::to_string(i) + "]\r\nVersion=V1.1\r\nPosition=0" +
                std::to_string(i + 1) + "^N\r\nBEST=X-1\r\nSORT=" + std::to_string(i) + "\r\n";
  sections += "[ARX002T1]\r\nT0=Text\r\n";
  Project("FREI", sections);
  ARX& w = Start();
  auto& events = Events();
  ui::FlexGrid& g = w.FGPosList;
  ASSERT_EQ(g.TextMatrix(4, 29), "ARX002");
  g.SetRow(4);
  ui::TestFrontEnd().ExpectMsgBox("03", ui::vbYes);
  w.cmddelpos_Click();
  EXPECT_EQ(events, std::vector<std::string>{"D ARX002"});
  EXPECT_EQ(Disk().find("[ARX002"), std::string::npos);
  EXPECT_EQ(IniGetValue("FDXD003", "SORT", "", 0, project), "2");
  EXPECT_EQ(IniGetValue("ARX004", "SORT", "", 0, project), "3");
  EXPECT_EQ(IniGetValue("FDXD001", "SORT", "", 0, project), "1");
}

TEST_F(ArxPositionsTest, DeleteAskedNoOrEmptyNumberDeletesNothing) {
  Project("FREI", "[ARX000]\r\nVersion=V1.1\r\nPosition=^N\r\nBEST=X-1\r\nSORT=0\r\n"
                  "[ARX001]\r\nVersion=V1.1\r\nPosition=01^N\r\nBEST=X-1\r\nSORT=1\r\n");
  ARX& w = Start();
  ui::FlexGrid& g = w.FGPosList;
  g.SetRow(2);
  w.cmddelpos_Click();  // empty number: no question at all
  g.SetRow(3);
  ui::TestFrontEnd().ExpectMsgBox("01", ui::vbNo);
  w.cmddelpos_Click();
  EXPECT_NE(IniGetSection("ARX000", project), "");
  EXPECT_NE(IniGetSection("ARX001", project), "");
}

TEST_F(ArxPositionsTest, DraggingARowRenumbersTheFreeOrder) {
  std::string sections;
  for (int i = 0; i < 3; ++i)
    sections += "[ARX00" + std::to_string(i) + "]\r\nVersion=V1.1\r\nPosition=0" + std::to_string(i + 1) +
                "^N\r\nBEST=X-1\r\nSORT=" + std::to_string(i) + "\r\n";
  Project("FREI", sections);
  ARX& w = Start();
  ui::FlexGrid& g = w.FGPosList;
  const double y2 = g.RowPos(2) + 10, y4 = g.RowPos(4) + 10;
  w.FGPosList_MouseMove(ui::vbLeftButton, 0, 100, y2);
  EXPECT_EQ(g.Tag(), "2");
  ui::user::Drop(g, 100, y4);
  EXPECT_EQ(g.Tag(), "");
  EXPECT_EQ(g.TextMatrix(4, 29), "ARX000");
  EXPECT_EQ(IniGetValue("ARX000", "SORT", "", 0, project), "2");
  EXPECT_EQ(IniGetValue("ARX001", "SORT", "", 0, project), "0");
  EXPECT_EQ(IniGetValue("ARX002", "SORT", "", 0, project), "1");
}

TEST_F(ArxPositionsTest, NoDragUnderGaebNumbering) {
  Project("GAEB", "[ARX000]\r\nVersion=V1.1\r\nPosition=01^N\r\nBEST=X-1\r\nSORT=0\r\n");
  ARX& w = Start();
  w.FGPosList_MouseMove(ui::vbLeftButton, 0, 100, w.FGPosList.RowPos(2) + 10);
  EXPECT_EQ(w.FGPosList.Tag(), "");
}

TEST_F(ArxPositionsTest, ChangeByAnotherProgramDuringADragUndoesTheMove) {
  Project("FREI", "[ARX000]\r\nVersion=V1.1\r\nPosition=01^N\r\nBEST=X-1\r\nSORT=0\r\n"
                  "[ARX001]\r\nVersion=V1.1\r\nPosition=02^N\r\nBEST=X-1\r\nSORT=1\r\n");
  ARX& w = Start();
  ui::FlexGrid& g = w.FGPosList;
  w.FGPosList_MouseMove(ui::vbLeftButton, 0, 100, g.RowPos(2) + 10);
  w.DragStartFileTime -= 1;  // as if the file had changed since the drag began
  ui::TestFrontEnd().ExpectMsgBox("txtSortKo");
  ui::user::Drop(g, 100, g.RowPos(3) + 10);
  EXPECT_EQ(g.TextMatrix(2, 29), "ARX000");
  EXPECT_EQ(IniGetValue("ARX000", "SORT", "", 0, project), "0");
}

// ---- Loading ----------------------------------------------------------------

TEST_F(ArxPositionsTest, LoadingAStoredPositionRestoresAndSelectsItsRow) {
  Project("GAEB");
  {
    ARX& w = Calculated();
    w.FGErgebnis.SetRow(w.FGErgebnis.Rows() - 1);  // not the first row
    Store(w, &TOPOSLIS::cmdNorm, "01.003", "2");
    ui::Unload(w);
  }
  const std::string best = IniGetValue("ARX000", "BEST", "", 0, project);
  ResetCalcState();
  OutletOptions = {};
  ARX& w = Start();
  ASSERT_EQ(w.FGPosList.TextMatrix(2, 29), "ARX000");
  w.FGPosList.SetRow(2);
  int enter = 13;
  w.FGPosList_KeyPress(enter);
  EXPECT_EQ(w.Text1[15].Text(), "01.003");
  EXPECT_EQ(w.Text1[6].Text(), "300");
  EXPECT_TRUE(w.optZu.Value());
  for (int i = 0; i < w.List3.ListCount(); ++i) EXPECT_EQ(w.List3.Selected(i), w.List3.List(i) == "400") << i;
  for (int i = 0; i < w.List1.ListCount(); ++i) EXPECT_EQ(w.List1.Selected(i), w.List1.List(i) == TypeCode(7)) << i;
  EXPECT_EQ(gPositionSection, "ARX000");
  EXPECT_TRUE(gPositionLoaded);
  ASSERT_GE(w.FGErgebnis.Rows(), 3);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcBest), best);
  // The state of a fresh program run (each test begins with it) forgets
  // the loaded position and the request.
  ASSERT_GT(InputMax[6], 0);
  ResetCalcState();
  EXPECT_TRUE(gPositionSection.empty());
  EXPECT_FALSE(gPositionLoaded);
  EXPECT_FALSE(gLoadingPosition);
  EXPECT_EQ(InputMax[6], 0);
}

// A position stored with "Sonderfarbe RAL" 1000 comes back as RAL 1000
// (not as "Sonderausführung S3"), with the RAL order codes and prices; the
// quantity comes back as stored.
TEST_F(ArxPositionsTest, ALoadedRalPositionComesBackAsRalWithItsQuantity) {
  Project("GAEB");
  std::string best, price;
  {
    ARX& w = Calculated(true, [](ARX& w) {
      for (int i = 0; i < w.cboSoFarb.ListCount(); ++i)
        if (w.cboSoFarb.ItemData(i) == 6) ui::user::SelectItem(w.cboSoFarb, i);
      for (int i = 1; i <= w.imgCmbRAL.ItemCount() && i <= static_cast<int>(RalTable.size()); ++i)
        if (RalTable[static_cast<size_t>(i - 1)].Number == 1000) ui::user::SelectItem(w.imgCmbRAL, i);
    });
    ASSERT_EQ(OutletOptions.FrontColourKind, 6);
    best = w.FGErgebnis.TextMatrix(2, rcBest);
    price = w.FGErgebnis.TextMatrix(2, rcPreis);
    ASSERT_NE(best.find("FS1000"), std::string::npos) << best;
    Store(w, &TOPOSLIS::cmdNorm, "01.003", "4");
    ui::Unload(w);
  }
  const std::string stored = IniGetSection("ARX000", project);
  ResetCalcState();
  OutletOptions = {};
  ARX& w = Start();
  ui::user::ClickTab(w.SSTab1, 1);
  ASSERT_EQ(w.FGPosList.TextMatrix(2, 29), "ARX000");
  ui::user::DblClickCell(w.FGPosList, 2, 5);
  ASSERT_GE(w.cboSoFarb.ListIndex(), 0);
  EXPECT_EQ(w.cboSoFarb.ItemData(w.cboSoFarb.ListIndex()), 6);
  EXPECT_EQ(OutletOptions.FrontRal, 1000);
  ASSERT_GE(w.FGErgebnis.Rows(), 3);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcBest), best);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcPreis), price);
  // Stored again unchanged: the section stays as it was.
  Transfer(w, [](TOPOSLIS& s) {
    EXPECT_EQ(s.txtANZ.Text(), "4");
    ui::TestFrontEnd().ExpectMsgBox("ErrPosUsed", ui::vbOK);
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(IniGetSection("ARX000", project), stored);
}

// A comma typed into a box stays a comma there and comes back with the
// loaded position; the file keeps the point in its values and its inputs
// string, and the position list read back from it shows the comma.
TEST_F(ArxPositionsTest, ATypedDecimalCommaStaysInItsBoxAndTheListShowsTheCommaWhileTheFileKeepsThePoint) {
  Project("GAEB");
  ARX& w = Start();
  arxcalc::FillTypeList(w);
  SelectOnly(w.List1, {TypeCode(7)});
  SelectOnly(w.List2, {"K1"});
  SelectOnly(w.List3, {"400"});
  ui::user::ClickTab(w.SSTab2, 2);
  for (auto& [i, t] : std::vector<std::pair<int, std::string>>{{3, "1"}, {4, "1"}, {6, "300"}}) w.Text1[i].SetText(t);
  ui::user::Focus(w.Text1[5]);
  ui::user::Type(w.Text1[5], "1,75");
  EXPECT_EQ(w.Text1[5].Text(), "1,75");
  ui::user::Click(w.cmdCALC);
  ASSERT_GE(w.FGErgebnis.Rows(), 3);
  EXPECT_EQ(w.Text1[5].Text(), "1,75");
  w.FGErgebnis.SetRow(w.FGErgebnis.Rows() - 1);  // not the first row: the load has to find it
  Store(w, &TOPOSLIS::cmdNorm, "01.003", "2");
  const std::string best = IniGetValue("ARX000", "BEST", "", 0, project);
  const std::string ym = IniGetValue("ARX000", "Ym", "", 0, project);
  EXPECT_EQ(ym.find(','), std::string::npos) << ym;
  EXPECT_NE(ym.find('.'), std::string::npos) << ym;
  EXPECT_NE(IniGetValue("ARX000", "Eingaben", "", 0, project).find(",1.75,"), std::string::npos);

  int row = -1;
  for (int r = w.FGPosList.FixedRows(); r < w.FGPosList.Rows(); ++r)
    if (w.FGPosList.TextMatrix(r, 29) == "ARX000") row = r;
  ASSERT_GE(row, 0);
  EXPECT_EQ(w.FGPosList.TextMatrix(row, 16), vb::Replace(ym, ".", ","));

  w.Text1[5].SetText("");
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::DblClickCell(w.FGPosList, row, 1);
  EXPECT_EQ(w.Text1[5].Text(), "1,75");
  ASSERT_GE(w.FGErgebnis.Rows(), 3);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcBest), best);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(ArxPositionsTest, RefusedVersionChangesNothing) {
  Project("GAEB", "[ARX000]\r\nVersion=V1.2\r\nPosition=05^N\r\nAnzahl=7\r\nBEST=X-1\r\nEingaben=1,0,0,\r\n"
                  "[ARX001]\r\nVersion=V0.9\r\nPosition=06^N\r\nAnzahl=8\r\nBEST=X-1\r\n"
                  "[FDXD000]\r\nPosition=07^N\r\nBEST=F\r\n");
  ARX& w = Start();
  ui::user::ClickTab(w.SSTab2, 2);
  testsupport::TypeOver(w.Text1[14], "1");
  gEingaben = "current";
  for (int r = 2; r <= 4; ++r) {
    const std::string s = w.FGPosList.TextMatrix(r, 29);
    ui::TestFrontEnd().ExpectMsgBox(s == "ARX000" ? "txtNewVer" : s == "ARX001" ? "txtOldPos" : "txtNotHere");
    w.FGPosList.SetRow(r);
    w.FGPosList_DblClick();
    EXPECT_EQ(gEingaben, "current");
    EXPECT_EQ(w.Text1[14].Text(), "1");
    EXPECT_EQ(gPositionSection, "");
  }
}

// A stored position whose inputs string does not decode (a number beyond
// the range it stands for, a list mask that is none) is reported as one
// that cannot be loaded, and the window keeps everything it had.
TEST_F(ArxPositionsTest, CorruptStoredPositionIsReportedAndChangesNothing) {
  const char* const corrupt[] = {
      "2,0,1e400", "2,0,3000000000", "2,0,0,1*0,ZU,0*0*1000*0*1000*1**,CL,1e300,1,2,",
      "2,0,0,1*0,ZU,0*0*1000*0*1000*1**,CL,2,-1,2,", "70000,0,0,", "2,0,0,3000000000*1,ZU,",
      "2,0,0,1*0,ZU,0*0*9e99*0*1000*1**,CL,2,1,2,", "2,0,0,1*0,ZU,0*0*1000*0*1000*1**,CL,2,1,2,,,,,,,,,,,,,,,,,,,,,,,,,1e20,",
  };
  std::string sections;
  int n = 0;
  for (const char* e : corrupt) {
    char name[8];
    std::snprintf(name, sizeof name, "ARX%03d", n++);
    sections += DemoPositionText(name, std::string("Eingaben=") + e + "\r\nPosition=09.00" + std::to_string(n) + "^N");
  }
  sections += DemoPositionText("ARX099", "Typ=3000000000\r\nPosition=09.099^N");
  sections += DemoPositionText("ARX098", "Version=V1.05e400\r\nPosition=09.098^N");
  Project("GAEB", sections);
  ARX& w = Start();
  ui::user::ClickTab(w.SSTab2, 2);
  testsupport::TypeOver(w.Text1[14], "1");
  w.Text1[6].SetText("250");
  w.Combo2.SetListIndex(1);
  gEingaben = "current";
  const std::string number = w.Text1[15].Text();
  ASSERT_EQ(w.FGPosList.Rows(), 2 + 10);
  for (int r = 2; r < w.FGPosList.Rows(); ++r) {
    const std::string section = w.FGPosList.TextMatrix(r, 29);
    ui::TestFrontEnd().ExpectMsgBox("txtPosCorrupt");
    w.FGPosList.SetRow(r);
    w.FGPosList_DblClick();
    EXPECT_EQ(gEingaben, "current") << section;
    EXPECT_EQ(w.Text1[14].Text(), "1") << section;
    EXPECT_EQ(w.Text1[6].Text(), "250") << section;
    EXPECT_EQ(w.Text1[15].Text(), number) << section;
    EXPECT_EQ(w.Combo2.ListIndex(), 1) << section;
    EXPECT_EQ(gPositionSection, "") << section;
    EXPECT_FALSE(gPositionLoaded) << section;
  }
}

TEST_F(ArxPositionsTest, LoadingAV10PositionReadsItsOlderLayout) {
  // The request of a calculation written in the older layout: the shape
  // option in field 4, a front colour code (1: kind 3) without blades,
  // damper and lip seal only, eight room fields.
  Project("GAEB");
  std::vector<std::string> f;
  {
    ARX& w = Calculated();
    f = vb::Split(gEingaben, ",");
    ui::Unload(w);
  }
  ASSERT_GE(f.size(), 35u);
  std::string v10 = "1," + f[1] + "," + f[2] + "," + std::to_string(static_cast<int>(vb::Val(f[0])) - 1) + ",1," + f[4] +
                    ",1*0*," + "OP," + f[7] + "," + f[8] + "," + f[9] + ",";
  for (int i = 10; i < 18; ++i) v10 += f[i] + ",";
  for (int i = 20; i < 34; ++i) v10 += f[i] + ",";
  v10 += f[34] + ",";
  IniPutSection("ARX000", "Version=V1.0\r\nPosition=01.001^N\r\nAnzahl=2\r\nTyp=7\r\nBEST=X-1\r\nEingaben=" + v10,
                project);
  gIniFlush(project);
  ResetCalcState();
  OutletOptions = {};
  ARX& w = Start();
  w.Text2[8].SetText("5");
  w.FGPosList.SetRow(2);
  // The section keeps no values of its row: the load says it finds none.
  ui::TestFrontEnd().ExpectMsgBox("txtRowNotFound");
  w.FGPosList_DblClick();
  EXPECT_EQ(w.FGErgebnis.Row(), 1);
  EXPECT_TRUE(w.optXeTypen[static_cast<int>(vb::Val(f[0])) - 1].Value());
  EXPECT_EQ(OutletOptions.FrontColourKind, 3);
  EXPECT_TRUE(w.optBlack.Value());
  EXPECT_EQ(w.Check1.Value(), ui::vbChecked);
  EXPECT_TRUE(w.rdoOpen.Value());
  EXPECT_EQ(w.Text2[8].Text(), "");
  EXPECT_EQ(w.Text1[6].Text(), "300");
  EXPECT_EQ(gPositionSection, "ARX000");
  EXPECT_TRUE(gPositionLoaded);
}

// ---- Re-pricing -------------------------------------------------------------

TEST_F(ArxPositionsTest, RepricingFollowsThePriceListAndSkipsWhatItCannotRead) {
  Project("GAEB", "[FDXD000]\r\nVersion=V1.0\r\nPosition=09^N\r\nBEST=FDX-K90\r\nPreis=410.00\r\n"
                  "[ARX099T1]\r\nT0=Text\r\n"
                  "[ARX09]\r\nBEST=X-1\r\nPreis=1\r\n"
                  "[arx098]\r\nBEST=X-1\r\nPreis=2\r\n");
  {
    ARX& w = Calculated();
    Store(w, &TOPOSLIS::cmdNorm, "01.003", "3");
    ui::Unload(w);
  }
  // A position whose order code does not decode (type 15, unknown mounting).
  IniPutSection("ARX050", "Version=V1.1\r\nTyp=15\r\nBEST=XQZ-1\r\nPrei1=5.00\r\nPreis=15.00", project);
  gIniFlush(project);
  const std::string before = Disk();
  const std::string unit = IniGetValue("ARX000", "Prei1", "", 0, project);
  const std::string total = IniGetValue("ARX000", "Preis", "", 0, project);

  // Half the factor doubles every price.
  std::ifstream in(dir / "PLSAMPLE.DAT", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  in.close();
  dir.Write("PLSAMPLE.DAT", vb::Replace(ss.str(), "FAKTOR=100", "FAKTOR=50"));
  IniReload(gPriceFile);
  ui::Clipboard().SetText("*");
  Main("-pu " + project);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
  IniReload(project);
  EXPECT_EQ(IniGetValue("ARX000", "Prei1", "", 0, project), PositionPriceText(vb::Val(unit) * 2, 2));
  EXPECT_EQ(IniGetValue("ARX000", "Preis", "", 0, project), PositionPriceText(vb::Val(total) * 2, 2));
  EXPECT_EQ(IniGetValue("ARX000", "Preis", "", 0, project),
            PositionPriceText(vb::Val(IniGetValue("ARX000", "Prei1", "", 0, project)) * 3, 2));
  EXPECT_EQ(IniGetValue("ARX050", "Preis", "", 0, project), "15.00");
  EXPECT_EQ(IniGetValue("ARX050", "Prei1", "", 0, project), "5.00");
  for (const char* untouched : {"FDXD000", "ARX099T1", "ARX09", "arx098"})
    EXPECT_EQ(IniGetSection(untouched, project), [&] {
      // the same text as before the run
      const std::string head = std::string("[") + untouched + "]\r\n";
      const size_t at = before.find(head) + head.size();
      const size_t end = before.find("\r\n[", at);
      return before.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }()) << untouched;

  // Without a price the position is left without one, never negative.
  std::ifstream again(dir / "PLSAMPLE.DAT", std::ios::binary);
  std::stringstream list;
  list << again.rdbuf();
  again.close();
  ASSERT_NE(list.str().find("K1=0 0 0 0 0"), std::string::npos);
  dir.Write("PLSAMPLE.DAT", vb::Replace(list.str(), "K1=0 0 0 0 0", "K1=-1 -1 -1 -1 -1"));
  IniReload(gPriceFile);
  gProjectFile = project;
  EXPECT_EQ(RepricePositions(), (std::vector<std::string>{"ARX000", "ARX050"}));
  IniReload(project);
  EXPECT_EQ(IniGetValue("ARX000", "Preis", "?", 0, project), "");
  EXPECT_EQ(IniGetValue("ARX000", "Prei1", "?", 0, project), "");
}

TEST_F(ArxPositionsTest, AStoreKeepsWhatAnotherProgramStoredMeanwhile) {
  Project("GAEB");
  ARX& w = Calculated();
  // Another program (its own engine, as another process has) stores a
  // position after this window read the project.
  IniEngine other;
  other.IniPutSection("FDXD005", "Version=V1.0\r\nPosition=02.001^N\r\nBEST=FDX-K90\r\nSORT=0", project);
  other.gIniFlush(project);
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  other.IniPutSection("FDXD006", "Version=V1.0\r\nPosition=02.002^N\r\nBEST=FDX-K90\r\nSORT=2", project);
  other.gIniFlush(project);
  const std::string disk = Disk();
  for (const char* s : {"[FDXD005]", "[ARX000]", "[FDXD006]"}) EXPECT_NE(disk.find(s), std::string::npos) << s;
}

TEST_F(ArxPositionsTest, TwoProgramsStoringAtTheSameTimeLoseNoPosition) {
  Project("GAEB");
  constexpr int kEach = 20;
  // One program storing kEach positions named by its tag in the room name,
  // as a person clicking the "E" button again and again (kind "E" asks no
  // question when the other program took the same number meanwhile).
  storetest::TwoProgramsStoreAtOnce([&](const std::string& tag) {
    ARX& w = Calculated();
    int stored = 0;
    ui::Default<TOPOSLIS>().PositionChanged = [&](const std::string& c, const std::string&) {
      if (c == "I") ++stored;
    };
    // A refused store (a box nobody scripted) is tried again.
    for (int attempt = 0; stored < kEach && attempt < 5 * kEach; ++attempt) {
      w.txtRaumName.SetText(tag + std::to_string(stored));
      Transfer(w, [](TOPOSLIS& s) { ui::user::Click(s.cmdMay); });
    }
    return stored == kEach;
  });

  const storetest::StoredPositions disk = storetest::ReadStoredPositions(project, "ARX", "RaumName");
  EXPECT_EQ(disk.headers, 2 * kEach);
  EXPECT_EQ(disk.sections.size(), 2u * kEach) << "two positions share a section name";
  EXPECT_EQ(disk.values, storetest::BothProgramsTags(kEach));
}

// ---- The window's activation ---------------------------------------------------

TEST_F(ArxPositionsTest, OpenStoreWindowTakesTheFocusBackUntilItIsClosed) {
  Project("GAEB");
  ARX& w = Calculated();
  Transfer(w, [&](TOPOSLIS& s) {
    ASSERT_EQ(ui::ActiveForm(), &s);
    w.SetFocus();
    EXPECT_EQ(ui::ActiveForm(), &s);
    ui::user::Click(s.cmdCancel);
  });
  EXPECT_FALSE(ui::Default<TOPOSLIS>().Visible());
  EXPECT_EQ(ui::ActiveForm(), &w);
  w.SetFocus();
  EXPECT_EQ(ui::ActiveForm(), &w);
}

TEST_F(ArxPositionsTest, DemoProjectIsPricedByTheSamplePriceList) {
  std::filesystem::copy_file(SUITE_DATA_DIR "/DEMO.VYD", project, std::filesystem::copy_options::overwrite_existing);
  const std::string before = Disk();
  ui::Clipboard().SetText("*");
  Main("-pu " + project);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
  // The demo's stored prices are those the sample list gives: nothing moves.
  EXPECT_EQ(Disk(), before);
  ARX& w = Start();
  std::vector<std::string> rows;
  for (int r = 2; r < w.FGPosList.Rows(); ++r) rows.push_back(w.FGPosList.TextMatrix(r, 29));
  EXPECT_EQ(rows, (std::vector<std::string>{"ARX000", "ARX001", "FDXD000", "ARX002", "FDXD001", "SNXD000",
                                            "SNXD001", "SNXD002", "VCX000", "VCX001", "LVX000", "LVX001"}));
}

// Every air outlet position of the demo, loaded by a double click and
// stored again unchanged (F5, its kind's button, Yes to the number in
// use), keeps its section as it was: quantity, prices, inputs and all.
TEST_F(ArxPositionsTest, EveryDemoPositionLoadedAndStoredAgainUnchangedStaysAsItWas) {
  std::filesystem::copy_file(SUITE_DATA_DIR "/DEMO.VYD", project, std::filesystem::copy_options::overwrite_existing);
  ARX& w = Start();
  for (const std::string section : {"ARX000", "ARX001", "ARX002"}) {
    const std::string before = IniGetSection(section, project);
    ASSERT_FALSE(before.empty()) << section;
    const std::string position = IniGetValue(section, "Position", "", 0, project);
    const char kind = position.back();
    ui::user::ClickTab(w.SSTab1, 1);
    int row = -1;
    for (int r = 2; r < w.FGPosList.Rows(); ++r)
      if (w.FGPosList.TextMatrix(r, 29) == section) row = r;
    ASSERT_GE(row, 2) << section;
    ui::user::DblClickCell(w.FGPosList, row, 5);
    ASSERT_EQ(gPositionSection, section);
    ui::TestFrontEnd().ExpectModal("TOPOSLIS", [kind](ui::Form& f) {
      auto& s = static_cast<TOPOSLIS&>(f);
      ui::TestFrontEnd().ExpectMsgBox("ErrPosUsed", ui::vbOK);
      ui::user::Click(kind == 'N' ? s.cmdNorm : kind == 'A' ? s.cmdAltM : kind == 'a' ? s.cmdAltO : s.cmdMay);
    });
    ui::user::PressKey(w, ui::vbKeyF1 + 4);  // F5
    EXPECT_EQ(IniGetSection(section, project), before) << section;
    for (const auto& p : ui::TestFrontEnd().Problems()) ADD_FAILURE() << section << ": " << p;
    ui::TestFrontEnd().Reset();
  }
}

TEST_F(ArxPositionsTest, UntouchedAlternativeTakesTheLastStoredNumber) {
  Project("GAEB");
  ARX& w = Calculated();
  Store(w, &TOPOSLIS::cmdNorm, "01.003");
  ASSERT_EQ(LastPosNr, "01.003");
  Transfer(w, [](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.004");  // the proposal
    EXPECT_EQ(s.lblLast.Caption(), "(" + s.lblPos.Caption() + ": 01.003)");
    ui::user::Click(s.cmdAltO);
  });
  EXPECT_EQ(IniGetValue("ARX001", "Position", "", 0, project), "01.003^a");
}

// ---- Stores that must not happen ------------------------------------------

// With 000 to 999 taken there is no section name left: the store is refused
// with a message instead of replacing the position stored last.
TEST_F(ArxPositionsTest, StoreIntoAProjectWithoutAFreeSectionNameIsRefused) {
  std::string sections;
  for (int i = 0; i < 1000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "ARX%03d", i);
    sections += std::string("[") + name + "]\r\nVersion=V1.1\r\nPosition=02." + (name + 3) + "^N\r\nBEST=X\r\n";
  }
  Project("GAEB", sections);
  ARX& w = Calculated();
  const std::string before = Disk();
  auto& events = Events();
  ui::TestFrontEnd().ExpectMsgBox("txtProjectFull");
  Store(w, &TOPOSLIS::cmdMay, "01.003");
  EXPECT_EQ(Disk(), before);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(LastPosNr, "01.002") << "the number was not taken";
  gIniFlush(project);
  EXPECT_EQ(Disk(), before) << "no change is left in the cache for a later flush";
}

// Another program stored a position under the typed number after this
// window read the project: the check runs again on the file as it is
// under the lock, and the store is refused as when the numbering moved.
TEST_F(ArxPositionsTest, NumberTakenByAnotherProgramMeanwhileIsNotStoredTwice) {
  Project("GAEB");
  ARX& w = Calculated();
  // The other program writes within the second the list was read in, so
  // that the look at the file's time when the store window opens sees no
  // change: the store's own check must find the number taken.
  const auto loaded = std::filesystem::last_write_time(project);
  IniEngine other;
  other.IniPutSection("FDXD000", "Version=V1.0\r\nPosition=01.005^N\r\nAnzahl=1\r\nBEST=FDX-K90\r\nSORT=0",
                      project);
  ASSERT_TRUE(other.gIniFlush(project));
  std::filesystem::last_write_time(project, loaded);
  const std::string before = Disk();
  auto& events = Events();
  ui::TestFrontEnd().ExpectMsgBox("Positionsnummer veraendert");
  Store(w, &TOPOSLIS::cmdNorm, "01.005");
  EXPECT_EQ(Disk(), before);
  EXPECT_TRUE(events.empty());
  // The list shows the other program's position now; storing again asks.
  bool listed = false;
  for (int r = 2; r < w.FGPosList.Rows(); ++r) listed = listed || w.FGPosList.TextMatrix(r, 29) == "FDXD000";
  EXPECT_TRUE(listed);
  ui::TestFrontEnd().ExpectMsgBox("ErrPosUsed", ui::vbCancel);
  Transfer(w, [](TOPOSLIS& s) {
    testsupport::TypeOver(s.txtPos, "01.005");
    ui::user::Click(s.cmdNorm);
    ui::user::Click(s.cmdCancel);
  });
  EXPECT_EQ(Disk(), before);
}

// ---- Re-pricing runs on bad input -------------------------------------------

TEST_F(ArxPositionsTest, RepricingSkipsAndReportsWhatItCannotPriceSoundlyAndPricesTheRest) {
  struct Bad {
    const char* section;
    const char* change;
  };
  const Bad bad[] = {
      {"ARX001", "Eingaben=,,3000000000"},  // a grid index beyond 32 bits
      {"ARX002", "Eingaben=,,3d36"},
      {"ARX003", "Eingaben=2,0,0,5e9*1,ZU,"},  // a front colour beyond a Long
      {"ARX004", "Anzahl=-5"},
      {"ARX005", "Anzahl=1e300"},               // a total beyond the price format
      {"ARX006", "Anzahl=Stück"},
      {"ARX007", "Anzahl=1e400"},
      {"ARX008", "Typ=99"},
      {"ARX009", "BEST=XBQ0-400"},              // a cut order code
      {"ARX010", "Typ=3000000000"},
      {"ARX011", "Stut=1e10"},
      // Types outside 7 to 13 read the front finish from the inputs too:
      // garbage there gave another finish's price.
      {"ARX012", "Typ=15\r\nBEST=XA2R0-160-ST-R-\r\nEingaben=Müll ohne Felder"},
      {"ARX013", "Typ=6\r\nBEST=XFQ-600-ST-K1-200-DL-VK-LD\r\nEingaben=2,0,0,zwei*0,ZU,0"},
      {"ARX014", "Typ=6\r\nBEST=XFQ-600-ST-K1-200-DL-VK-LD\r\nEingaben=2,0,0,77*0,ZU,0"},
  };
  std::string sections = DemoPositionText("ARX000");
  for (const Bad& b : bad) sections += DemoPositionText(b.section, b.change);
  // A position without its quantity: not one piece, but damage.
  sections += vb::Replace(DemoPositionText("ARX016"), "Anzahl=4\r\n", "");
  Project("GAEB", sections);
  ui::Clipboard().SetText("*");
  testing::internal::CaptureStderr();
  const int code = Main("-pu " + project);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, kRepricingIncomplete);
  EXPECT_EQ(ui::Clipboard().GetText(), "") << "the launcher waits for the marker to go";
  IniEngine disk;
  // The sound position gets the sample list's prices (those of the demo).
  EXPECT_EQ(disk.IniGetValue("ARX000", "Prei1", "", 0, project), "211.00");
  EXPECT_EQ(disk.IniGetValue("ARX000", "Preis", "", 0, project), "844.00");
  for (const Bad& b : bad) {
    EXPECT_EQ(disk.IniGetValue(b.section, "Prei1", "", 0, project), "1.11") << b.change;
    EXPECT_EQ(disk.IniGetValue(b.section, "Preis", "", 0, project), "4.44") << b.change;
    EXPECT_NE(err.find(std::string("ARX_DIM -pu: ") + b.section + ": "), std::string::npos) << b.change;
  }
  EXPECT_EQ(disk.IniGetValue("ARX016", "Prei1", "", 0, project), "1.11");
  EXPECT_EQ(disk.IniGetValue("ARX016", "Preis", "", 0, project), "4.44");
  EXPECT_NE(err.find("ARX_DIM -pu: ARX016: has no quantity (Anzahl)"), std::string::npos) << err;
  EXPECT_EQ(err.find("ARX000"), std::string::npos) << err;
}

TEST_F(ArxPositionsTest, RepricingWithoutItsPriceListChangesNothingAndSaysSo) {
  dir.Write("sub/PL.DAT", "[GLOBAL]\r\nFAKTOR=100\r\n");
  dir.Mkdir("PLDIR.DAT");  // there, but no file to read
  // The sample list itself, reached through a path: still no list.
  const std::string roundabout = "../" + std::filesystem::path(dir.path()).filename().string() + "/PLSAMPLE.DAT";
  for (const std::string& list : {std::string("PLNONE.DAT"), std::string("sub/PL.DAT"), roundabout,
                                 std::string("PLDIR.DAT"), std::string()}) {
    Project("GAEB", DemoPositionText("ARX000"));
    dir.Write("PROJEKT.VYD", vb::Replace(Disk(), "PRFILE=PLSAMPLE.DAT", "PRFILE=" + list));
    const std::string before = Disk();
    ui::Clipboard().SetText("*");
    // A folder, or no list at all (the program folder itself), is named
    // by the run alone: no box about the folder stops it.
    IniReload(project);  // as a new process reads it
    testing::internal::CaptureStderr();
    const int code = Main("-pu " + project);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, kRepricingFailed) << list;
    EXPECT_EQ(Disk(), before) << list;
    EXPECT_EQ(ui::Clipboard().GetText(), "") << list;
    EXPECT_NE(err.find("price list \"" + list + "\""), std::string::npos) << list << ": " << err;
    if (list == "PLDIR.DAT") {
      EXPECT_NE(err.find("is no regular file"), std::string::npos) << err;
    }
    if (list.empty()) {
      EXPECT_NE(err.find("names no price list"), std::string::npos) << err;
    }
    EXPECT_TRUE(ui::TestFrontEnd().Shown().empty()) << list;
  }
}

// Copies of the sample list broken off in the middle of the line of the
// demo's outlet prices: a piece of it priced the outlet at 0,02 or 201,00
// (of 211,00) without a word. The position keeps its prices and is named.
TEST_F(ArxPositionsTest, RepricingFromAListCutShortKeepsAndNamesThePositionItCannotPriceSoundly) {
  std::ifstream in(SUITE_DATA_DIR "/PLSAMPLE.DAT", std::ios::binary);
  const std::string sample((std::istreambuf_iterator<char>(in)), {});
  const size_t row = sample.find("\r\nXBZ0=") + 2;
  ASSERT_NE(row, std::string::npos + 2);
  for (const size_t end : {row + 5, row + 9, row + 17}) {  // "XBZ0=", "XBZ0=1620", "XBZ0=16200 2010"
    SCOPED_TRACE(sample.substr(row, end - row));
    std::ofstream(dir / "PLKURZ.DAT", std::ios::binary | std::ios::trunc) << sample.substr(0, end);
    Project("GAEB", DemoPositionText("ARX000"));
    dir.Write("PROJEKT.VYD", vb::Replace(Disk(), "PRFILE=PLSAMPLE.DAT", "PRFILE=PLKURZ.DAT"));
    const std::string before = Disk();
    IniReload(project);
    IniReload(os::AppPath() + "\\PLKURZ.DAT");
    ui::Clipboard().SetText("*");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Main("-pu " + project), kRepricingIncomplete);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Disk(), before);
    EXPECT_NE(err.find("ARX000: the price list is cut short (it ends in the middle of [DRALL2006] XBZ0), its price "
                       "cannot be read; prices kept"),
              std::string::npos)
        << err;
    EXPECT_EQ(ui::Clipboard().GetText(), "");
  }
}

TEST_F(ArxPositionsTest, RepricingRunThatCannotDoItsJobEndsWithAnErrorCode) {
  // No project.
  ui::Clipboard().SetText("*");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Main("-pu " + dir / "NONE.VYD"), kRepricingFailed);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("NONE.VYD: project file not found"), std::string::npos);
  EXPECT_EQ(ui::Clipboard().GetText(), "");

  // A project that cannot be written: nothing changes, and the run says so.
  Project("GAEB", DemoPositionText("ARX000"));
  const std::string before = Disk();
  ui::Clipboard().SetText("*");
  {
    fsys::FaultyFs faulty;
    fsys::ScopedFileSystem use(faulty);
    // The project's replacement fails (the clipboard's own comes after it).
    faulty.FailAt(fsys::Step::Rename, 1, vb::errPermissionDenied);
    ui::TestFrontEnd().ExpectMsgBox("70:");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Main("-pu " + project), kRepricingFailed);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be written"), std::string::npos);
    EXPECT_EQ(ui::Clipboard().GetText(), "");
  }
  EXPECT_EQ(Disk(), before);

  // A run that prices everything.
  IniReload(project);
  EXPECT_EQ(Main("-pu " + project), kRepricingDone);
}

}  // namespace
