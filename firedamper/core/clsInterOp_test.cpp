// The automation class of the fire damper program: a new request written
// into the main window's fields, the width and height read back, loading
// a stored position by its section, and how it is described to outside
// programs.
#include "firedamper/core/clsInterOp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "firedamper/core/DamperInputs.h"
#include "firedamper/core/TOPOSLIS.h"
#include "firedamper/core/fdx_testutil.h"
#include "foundation/modIniIO.h"
#include "platform/forms_input.h"
#include "firedamper/model/DamperTypes.h"

namespace {

using fdx::clsInterOp;

class FdxInterOpTest : public FdxTest {};

TEST_F(FdxInterOpTest, ANewRequestWritesEachFieldDividedAndHeldToItsBounds) {
  // In the first row dP 1505 becomes 150.5 and B -400 becomes "400=". In the third, L -900 is cut
  // to 850 and keeps its mark. In the last, H -1 is both the sign for round types and a negative
  // size, so its field shows "100=".
  const struct {
    std::int32_t vol, dp, lwa, b, h, l;
    const char* fields[6];  // 0, 1, 4, 6, 7, 8
  } cases[] = {
      {2000, 1505, 350, -400, 300, 0, {"2000", "150.5", "35", "400=", "300", ""}},
      {-3000, 0, 0, -600, 0, 50, {"3000", "", "", "600=", "", "100"}},
      {10, 5, 100, 2000, 900, -900, {"20", "1", "20", "1500", "800", "850="}},
      {60000, 9999, 9000, 1, -1, 120, {"50000", "300", "80", "100", "100=", "120"}},
  };
  FDX_DIM& w = Start();
  clsInterOp c;
  const int index[6] = {0, 1, 4, 6, 7, 8};
  // All cases run on one window, so the empty fields of the second row also show that a 0 removes
  // the text the first row left there.
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.vol) + "/" + std::to_string(k.dp));
    EXPECT_EQ(c.NewOptimization(k.vol, k.dp, k.lwa, "01.001", k.b, k.h, k.l), 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w.Text1[index[i]].Text(), k.fields[i]) << "field " << index[i];
    EXPECT_EQ(w.Text1[11].Text(), "01.001");
  }
  EXPECT_EQ(c.GetLastError(), "");
  EXPECT_EQ(c.GetHwnd(), w.hWnd());
}

TEST_F(FdxInterOpTest, TheHeightChoosesTheShapesTheTypeListOffers) {
  FDX_DIM& w = Start();
  clsInterOp c;
  // Collects the shapes over every group and installation entry. The list counts are read again
  // after each selection, because choosing a group or an entry can change the lists below it.
  const auto shapes = [&] {
    bool round = false, rect = false;
    for (int g = 0; g < w.cmbGruppe.ListCount(); ++g) {
      w.cmbGruppe.SetListIndex(g);
      for (int e = 0; e < w.cmbEinbau.ListCount(); ++e) {
        w.cmbEinbau.SetListIndex(e);
        for (int t = 0; t < w.cmbTypen.ListCount(); ++t) (IsRoundType(w.cmbTypen.ItemData(t)) ? round : rect) = true;
      }
    }
    return std::pair{round, rect};
  };
  c.NewOptimization(2000, 0, 0, "", 0, -1, 0);
  EXPECT_EQ(shapes(), std::pair(true, false));
  c.NewOptimization(2000, 0, 0, "", 0, 0, 0);
  EXPECT_EQ(shapes(), std::pair(true, true));
  // Comes after a request that allowed both shapes, so the round flag has to be switched off
  // again, not merely left alone.
  c.NewOptimization(2000, 0, 0, "", 0, 300, 0);
  EXPECT_EQ(shapes(), std::pair(false, true));
}

TEST_F(FdxInterOpTest, WidthAndHeightReadTheNumberTheFieldBeginsWith) {
  FDX_DIM& w = Start();
  clsInterOp c;
  c.NewOptimization(2000, 0, 0, "", -600, 0, 0);
  EXPECT_EQ(w.Text1[6].Text(), "600=");
  EXPECT_EQ(c.get_Width(), 600);  // the class's own fixed width
  EXPECT_EQ(c.get_Height(), 0);   // an empty field
  c.set_Height(250);
  EXPECT_EQ(w.Text1[7].Text(), "250");
  EXPECT_EQ(c.get_Height(), 250);
  // The setter writes "-500" as it stands; only NewOptimization turns a negative size into the "="
  // form.
  c.set_Width(-500);
  EXPECT_EQ(c.get_Width(), -500);
}

TEST_F(FdxInterOpTest, LoadPositionLoadsTheRowOfExactlyThatSection) {
  FDX_DIM& w = Start();
  clsInterOp c;
  // Without at least one row below the fixed ones, the load further down would have nothing to
  // find.
  ASSERT_GE(w.FGPoslist.Rows(), w.FGPoslist.FixedRows() + 1);
  // CurrentSection is shared state, so it is emptied first; otherwise the check after the call
  // could see an older value.
  CurrentSection.clear();
  c.LoadPosition("fdxd000");  // another case: no row
  EXPECT_EQ(CurrentSection, "");
  // The fixture's position holds no inputs string of this version: its
  // row becomes current, the restore says why it stops, and the window
  // keeps no section behind it.
  ui::TestFrontEnd().ExpectMsgBox("");
  // The message box appears inside this call, which is why it is announced beforehand.
  c.LoadPosition("FDXD000");
  EXPECT_EQ(w.FGPoslist.TextMatrix(w.FGPoslist.Row(), 17), "FDXD000");
  EXPECT_EQ(CurrentSection, "");
  EXPECT_EQ(PositionLoaded, 0);
}

TEST_F(FdxInterOpTest, TheDescriptionNamesEveryMethodAndTheEvent) {
  const automation::ClassDescription d = fdx::clsInterOpDescription();
  EXPECT_EQ(d.program, "FDXDIM");
  EXPECT_EQ(d.className, "clsInterOp");
  std::vector<std::string> names;
  for (const auto& m : d.methods) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"OpenFile", "StartOptimization", "LoadPosition", "get_Width",
                                             "set_Width", "get_Height", "set_Height", "NewOptimization",
                                             "GetLastError", "GetHwnd"}));
  EXPECT_TRUE(d.properties.empty());
  ASSERT_EQ(d.events.size(), 1u);
  EXPECT_EQ(d.events[0].name, "PositionSaved");
  // Three integers, the string PosNr, three integers. Index 7 relies on the order checked above.
  EXPECT_EQ(automation::Signature(d.methods[7].in), "iiisiii");
}

TEST_F(FdxInterOpTest, ARequestIsCalculatedStoredAndLoadedBackThroughTheClass) {
  // Works on a copy, since storing the position writes into the project file.
  const std::string file = dir / "LEER.VYD";
  std::filesystem::copy_file(TESTDATA_DIR "/LEER.VYD", file);
  clsInterOp c;
  std::vector<std::string> events;
  c.PositionSaved = [&](std::string& p) { events.push_back(p); };
  c.OpenFile(file);
  // Start() is not used here: OpenFile itself has to bring up the main window, so the window is
  // looked up only afterwards.
  FDX_DIM* main = ui::LoadedDefault<FDX_DIM>();
  ASSERT_NE(main, nullptr);
  FDX_DIM& w = *main;
  EXPECT_EQ(w.FGPoslist.Rows(), w.FGPoslist.FixedRows());  // no positions yet

  EXPECT_EQ(c.NewOptimization(2000, 0, 0, "01.001", -400, 300, 0), 0);
  c.StartOptimization();
  ui::FlexGrid& g = w.FGErgebnis;
  // Columns 2, 3 and 4 hold width, height and length. Row stays -1 when no size matches, which the
  // assertion below reports.
  int row = -1;
  for (int r = g.FixedRows(); r < g.Rows(); ++r)
    if (g.TextMatrix(r, 2) == "400" && g.TextMatrix(r, 3) == "300") row = r;
  ASSERT_GE(row, 0) << "no 400 x 300 row";
  EXPECT_EQ(g.ForeColor(), 0);
  g.SetRow(row);
  const std::string length = g.TextMatrix(row, 4);
  // Kept from before the store, to compare with the Eingaben line on disk and with the string
  // after reloading.
  const std::string inputs = CurrentEingaben;
  ASSERT_EQ(inputs.substr(0, 5), "V1.0:");

  // The dialog is modal and runs inside the click below, so its script must be in place first.
  ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) {
    auto& s = static_cast<fdx::TOPOSLIS&>(f);
    EXPECT_EQ(s.txtPos.Text(), "01.001");
    EXPECT_EQ(s.txtANZ.Text(), "1");
    ui::user::Click(s.cmdNorm);
  });
  w.cmdToPos_Click();
  EXPECT_EQ(events, std::vector<std::string>{"FDXD000 I"});

  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string disk = ss.str();
  // The header with its line end is 11 characters long, so the section's body starts at that
  // offset from the match.
  const size_t at = disk.find("[FDXD000]\r\n");
  ASSERT_NE(at, std::string::npos) << disk;
  std::vector<std::string> keys;
  std::string stored;
  std::istringstream body(disk.substr(at + 11));
  for (std::string line; std::getline(body, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A blank line or the next section header ends the section.
    if (line.empty() || line[0] == '[') break;
    keys.push_back(line.substr(0, line.find('=')));
    if (keys.back() == "SORT") {
      EXPECT_EQ(line, "SORT=0");
    }
    if (keys.back() == "Position") {
      EXPECT_EQ(line, "Position=01.001^N");
    }
    if (keys.back() == "Bm") {
      EXPECT_EQ(line, "Bm=400");
    }
    // Skips the nine characters of "Eingaben=".
    if (keys.back() == "Eingaben") stored = line.substr(9);
    // The order key of the row stored, not of the size the run evaluated
    // last.
    if (keys.back() == "BEST") {
      // The fixed text is 18 characters and the closing hyphen one more, hence 19 plus the
      // length's digits: 22 for a three-digit length.
      EXPECT_EQ(line.substr(0, 19 + length.size()), "BEST=QA92-400-300-" + length + "-");
    }
  }
  std::vector<std::string> expected = {"Version", "Position", "ANTR", "Anzahl", "Typ", "Bm", "Hm", "Lm",
                                       "dP", "LW", "v0", "va", "Vol", "AD", "kg", "Prei1", "Preis",
                                       "SORT", "Eingaben", "BEST", "LWAin", "LWAtext"};
  // ANTR, and the pair LWAin and LWAtext, may be absent from the file. They are then taken out of
  // the expected list, while the order of the other keys stays binding.
  if (std::find(keys.begin(), keys.end(), "ANTR") == keys.end()) expected.erase(expected.begin() + 2);
  if (std::find(keys.begin(), keys.end(), "LWAin") == keys.end()) expected.resize(expected.size() - 2);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(stored, inputs);

  // Another request, then the stored position loaded back: the same
  // choices and inputs, calculated again.
  const std::int32_t type = DamperTypeData.TypeIndex;
  const std::string actuator = DamperTypeData.ActuatorCode;
  // Overwrites the flow and empties the width, and the next line picks type 25, so the values
  // checked after the load must come from the stored position.
  c.NewOptimization(500, 0, 0, "", 0, 0, 0);
  OfferType(w, 25);
  c.LoadPosition("FDXD000");
  EXPECT_EQ(CurrentSection, "FDXD000");
  EXPECT_EQ(DamperTypeData.TypeIndex, type);
  EXPECT_EQ(DamperTypeData.ActuatorCode, actuator);
  EXPECT_EQ(w.Text1[0].Text(), "2000");
  EXPECT_EQ(c.get_Width(), 400);
  // The "=" mark comes back too, so the width is still a fixed size after loading.
  EXPECT_EQ(w.Text1[6].Text(), "400=");
  EXPECT_EQ(CurrentEingaben, inputs);  // written again by the calculation
  EXPECT_GT(g.Rows(), g.FixedRows());
  EXPECT_EQ(g.ForeColor(), 0);
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
  // Leaves no section name behind in the shared state for a later test.
  CurrentSection.clear();
}

// A client that opened no project: its request fills the main window, and
// the end of the session shows no box and writes no settings file without
// a name (before: "Fehler (gIniFlush): 52:Bad file name or number").
TEST_F(FdxInterOpTest, ARequestWithoutAProjectWorksAndTheEndShowsNoBox) {
  {
    // No Start() and no OpenFile come before this. The inner block ends the client before the
    // window is unloaded.
    clsInterOp c;
    EXPECT_NO_THROW(c.NewOptimization(2000, 0, 0, "01.001", 0, 0, 0));
    EXPECT_EQ(ui::Default<FDX_DIM>().Text1[0].Text(), "2000");
  }
  // LoadedDefault gives null when no window is loaded, so the check unloads only one that exists.
  if (FDX_DIM* w = ui::LoadedDefault<FDX_DIM>()) ui::Unload(*w);
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty()) << ui::TestFrontEnd().Shown().front().prompt;
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

}  // namespace

