// The automation class on a program folder of its own: the request it
// writes into the main window, the store window's changes as its event,
// loading a position by its exact section name, the description outside
// programs see.
#include "flowcontroller/window/clsInterOp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/window/TOPOSLIS_testutil.h"
#include "foundation/PositionStore.h"
#include "platform/forms_input.h"

namespace {

using vcx::clsInterOp;
using vcx::TOPOSLIS;
using vcx::VCX_DIM;
using vcxtest::ResultSize;

struct Request {
  std::int32_t VOL = 0, dP = 0, LWA = 0;
  std::string PosNr = "";
  std::int32_t B = 0, H = 0, L = 0;
};

// A stored controller position of this program.
std::string Position(const std::string& section, const std::string& number, const std::string& sort) {
  return "[" + section + "]\r\nVersion=V1.0\r\nPosition=" + number + "\r\nAnzahl=2\r\nTyp=XTE1\r\nBm=200\r\nHm=\r\n"
         "Lm=334\r\nPrei1=429\r\nPreis=858\r\nSORT=" + sort + "\r\nEingaben=V1.0:2,E0,0,0,0*1000,80,,,,,,*\r\n"
         "BEST=XTE1-200-HV---\r\n";
}

class InterOpTest : public vcxtest::VcxStoreTest {
 protected:
  static std::int32_t New(clsInterOp& app, const Request& r) {
    return app.NewOptimization(r.VOL, r.dP, r.LWA, r.PosNr, r.B, r.H, r.L);
  }
  // The kinds of the types the type list offers: "R" round, "E" rectangular.
  static std::string ListedShapes(VCX_DIM& w) {
    std::string shapes;
    for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
      shapes += vcx::IsRoundType(w.TypeListMap[static_cast<size_t>(i)]) ? "R" : "E";
    return shapes;
  }
};

TEST_F(InterOpTest, ARequestForARectangularControllerFillsTheBoxesInTheirUnits) {
  WriteProject();
  clsInterOp app;
  app.OpenFile(project);
  VCX_DIM& w = ui::Default<VCX_DIM>();
  w.Text1[2].SetText("5");
  w.Text1[4].SetText("33");
  w.Text1[7].SetText("4");
  EXPECT_EQ(app.NewOptimization(20000, 1500, 455, "01.010", -250, 200, 0), 0);
  const std::string shapes = ListedShapes(w);
  EXPECT_FALSE(shapes.empty());
  EXPECT_EQ(shapes.find('R'), std::string::npos) << shapes;
  EXPECT_EQ(w.Text1[6].Text(), "200");
  EXPECT_EQ(w.Text1[0].Text(), "7000");
  EXPECT_EQ(w.Text1[1].Text(), "150");
  EXPECT_EQ(w.Text1[3].Text(), "46");
  EXPECT_EQ(w.Text1[5].Text(), "250=");
  EXPECT_EQ(w.Text1[8].Text(), "01.010");
  // The reset empties the request the call does not write; the quantity
  // stays.
  EXPECT_EQ(w.Text1[2].Text(), "");
  EXPECT_EQ(w.Text1[4].Text(), "");
  EXPECT_EQ(w.Text1[7].Text(), "4");
}

TEST_F(InterOpTest, TheHeightChoosesTheShapesAndTheValuesAreRoundedAndHeld) {
  WriteProject();
  clsInterOp app;
  app.OpenFile(project);
  VCX_DIM& w = ui::Default<VCX_DIM>();
  struct Case {
    Request r;
    int field;
    std::string text;
  } cases[] = {
      {{.VOL = 20, .H = -1}, 0, "34"},       // round: raised to the round minimum
      {{.VOL = 9000, .H = -1}, 0, "5340"},   // round: held to the round maximum
      {{.VOL = -500, .H = 200}, 0, "500"},   // never a fixed flow
      {{.VOL = 100, .H = 200}, 0, "200"},    // rectangular minimum
      {{.H = 0}, 6, ""},                     // both shapes, no height
      {{.H = -150}, 6, "150="},              // a fixed height
      {{.H = 500}, 6, "300"},                // held to the maximum
      {{.dP = 15}, 1, "20"},                 // 1.5 rounds to 2, raised to 20
      {{.dP = -3000}, 1, "300"},             // tenths, magnitude
      {{.dP = 20000}, 1, "1000"},            // held
      {{.LWA = 445}, 3, "44"},               // 44.5 rounds to the even 44
      {{.LWA = 435}, 3, "44"},               // 43.5 rounds to the even 44
      {{.LWA = -600}, 4, "60"},              // a limit of the radiated sound
      {{.LWA = 1000}, 3, "80"},              // held
      {{.B = 0}, 5, ""},                     // no width
      {{.B = 50}, 5, "80"},                  // raised to the minimum
      {{.B = -900}, 5, "600="},              // fixed and held
      {{.PosNr = "07.005"}, 8, "07.005"},    // as given
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    SCOPED_TRACE(c.text);
    w.Text1[c.field].SetText("77");
    EXPECT_EQ(New(app, c.r), 0);
    EXPECT_EQ(w.Text1[c.field].Text(), c.text);
  }
  // Only the sound power box the sign chooses is written.
  New(app, {.LWA = -500});
  EXPECT_EQ(w.Text1[3].Text(), "");
  EXPECT_EQ(w.Text1[4].Text(), "50");

  New(app, {.H = -1});
  const std::string round = ListedShapes(w);
  EXPECT_FALSE(round.empty());
  EXPECT_EQ(round.find('E'), std::string::npos) << round;
  New(app, {.H = 0});
  const std::string both = ListedShapes(w);
  EXPECT_NE(both.find('E'), std::string::npos) << both;
  EXPECT_NE(both.find('R'), std::string::npos) << both;
}

TEST_F(InterOpTest, StoringAndDeletingAPositionReachTheClientAsSectionBlankLetter) {
  WriteProject("GAEB", Position("VCX000", "01.001^N", "0") + Position("VCX001", "01.002^N", "1") +
                           Position("VCX002", "01.003^N", "2"));
  clsInterOp app;
  std::vector<std::string> saved;
  app.PositionSaved = [&](std::string& p) { saved.push_back(p); };
  app.OpenFile(project);
  VCX_DIM& w = ui::Default<VCX_DIM>();
  Result(w, ResultSize{});
  vcx::gEingaben = "V1.0:2,E0,0,0,0*1000,80,,,,,,*";
  w.Text1[8].SetText("01.004");
  Transfer(w, [](TOPOSLIS& s) { ui::user::Click(s.cmdNorm); });
  EXPECT_EQ(saved, std::vector<std::string>{"VCX003 I"});

  const int row = PositionGridRowOf(w.FGPoslist, "VCX003", 16);
  ASSERT_GE(row, w.FGPoslist.FixedRows());
  w.FGPoslist.SetRow(row);
  ui::TestFrontEnd().ExpectMsgBox("Soll die Position", ui::vbYes);
  w.cmddelpos_Click();
  EXPECT_EQ(saved, (std::vector<std::string>{"VCX003 I", "VCX003 D"}));
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(InterOpTest, LoadPositionLoadsOnlyTheSectionOfExactlyThatName) {
  WriteProject("GAEB", Position("VCX000", "01.001^N", "0") + Position("VCX001", "01.002^N", "1"));
  clsInterOp app;
  app.OpenFile(project);
  vcx::CurrentSection.clear();
  app.LoadPosition("vcx001");
  EXPECT_EQ(vcx::CurrentSection, "");
  app.LoadPosition("VCX00");
  EXPECT_EQ(vcx::CurrentSection, "");
  app.LoadPosition("VCX001");
  EXPECT_EQ(vcx::CurrentSection, "VCX001");
  EXPECT_EQ(ui::Default<VCX_DIM>().Text1[8].Text(), "01.002");
}

TEST_F(InterOpTest, TheClientSeesTheMembersInTheirOrderAndTheEvent) {
  const automation::ClassDescription d = vcx::clsInterOpDescription();
  EXPECT_NO_THROW(automation::Validate(d));
  std::vector<std::string> names;
  for (const auto& m : d.methods) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"OpenFile", "StartOptimization", "LoadPosition", "NewOptimization",
                                             "GetLastError", "GetHwnd"}));
  ASSERT_EQ(d.events.size(), 1u);
  EXPECT_EQ(d.events[0].name, "PositionSaved");
}

TEST_F(InterOpTest, TheHandleIsTheMainWindowsAndTheLastErrorIsEmpty) {
  WriteProject();
  clsInterOp app;
  app.OpenFile(project);
  EXPECT_EQ(app.GetHwnd(), ui::Default<VCX_DIM>().hWnd());
  EXPECT_NE(app.GetHwnd(), 0);
  EXPECT_EQ(app.GetLastError(), "");
}

// A client that opened no project: its first request fills the main window
// (before, a font shrunk below 1 pt raised 380), and the end of the
// session shows no box and writes no settings file without a name (before,
// the settings were flushed to an empty file name: "52: Bad file name").
TEST_F(InterOpTest, AFirstRequestWithoutAProjectWorksAndTheEndShowsNoBox) {
  {
    clsInterOp app;
    EXPECT_NO_THROW(New(app, {.VOL = 1000, .dP = 100, .LWA = 40, .PosNr = "01.001", .B = 200, .H = 0}));
    EXPECT_EQ(ui::Default<VCX_DIM>().Text1[0].Text(), "1000");
  }
  if (VCX_DIM* w = ui::LoadedDefault<VCX_DIM>()) ui::Unload(*w);
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty()) << ui::TestFrontEnd().Shown().front().prompt;
  EXPECT_FALSE(std::filesystem::exists(dir / ".INI"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / ".INI"));
}

}  // namespace
