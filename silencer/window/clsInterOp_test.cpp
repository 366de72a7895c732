// The automation class on the fixture program folder: the request it
// writes into the main window, the store window's events, loading a
// position by its section name, the description outside programs see and
// releasing the last instance.
#include "silencer/window/clsInterOp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms_input.h"
#include "silencer/window/TOPOSLIS.h"
#include "silencer/window/snx_testutil.h"

namespace {

using snx::clsInterOp;
using snx::SNX_DIM;

struct Request {
  std::int32_t VOL = 0, dP = 0, LWA = 0;
  std::string PosNr = "";
  std::int32_t B = 0, H = 0, L = 0, dB250 = 0;
};

class InterOpTest : public SnxTest {
 protected:
  static std::int32_t New(clsInterOp& app, const Request& r) {
    return app.NewOptimization(r.VOL, r.dP, r.LWA, r.PosNr, r.B, r.H, r.L, r.dB250);
  }
  static int RowOf(SNX_DIM& w, const std::string& section) {
    for (int r = w.FGPosList.FixedRows(); r < w.FGPosList.Rows(); ++r)
      if (w.FGPosList.TextMatrix(r, 25) == section) return r;
    return -1;
  }
};

TEST_F(InterOpTest, NewOptimizationScalesHoldsAndMarksTheValues) {
  clsInterOp app;
  app.OpenFile(project);
  SNX_DIM& w = ui::Default<SNX_DIM>();
  struct Case {
    Request r;
    int field;
    std::string text;
  } cases[] = {
      {{.dP = 1000}, 9, "100"},        // tenths of a pascal
      {{.dP = -1000}, 9, "100"},       // never a fixed value
      {{.dP = 5000}, 9, "250"},        // held to the maximum
      {{.dP = 4}, 9, "1"},             // raised to the minimum
      {{.LWA = 350}, 12, "35"},        // tenths of a dB(A)
      {{.LWA = 150}, 12, "20"},        // raised to the minimum
      {{.LWA = -900}, 12, "80"},       // magnitude, held to the maximum
      {{.B = -800}, 15, "800="},       // a fixed width
      {{.B = 100}, 15, "150"},         // raised to the minimum
      {{.B = 0}, 15, ""},              // not given
      {{.H = 2000}, 16, "1800"},       // held to the maximum
      {{.H = -600}, 16, "600="},       // a fixed height
      {{.L = 250}, 17, "500"},         // raised to the minimum
      {{.L = -1250}, 17, "1250="},     // a fixed length
      {{.VOL = 5000}, 8, "5000"},      // m³/h as given
      {{.VOL = 2000000}, 8, "999999"}, // held to the maximum
      {{.dB250 = 70}, 2, "50"},        // held to the maximum
      {{.dB250 = 12}, 2, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    SCOPED_TRACE(c.text);
    // A value from a previous request must not survive the reset.
    w.Text1[c.field].SetText("77");
    EXPECT_EQ(New(app, c.r), 0);
    EXPECT_EQ(w.Text1[c.field].Text(), c.text);
  }
}

TEST_F(InterOpTest, NewOptimizationWritesThePositionNumberAndDoesNotCalculate) {
  clsInterOp app;
  app.OpenFile(project);
  SNX_DIM& w = ui::Default<SNX_DIM>();
  const int fixed = w.FGErgebnis.FixedRows();
  ASSERT_EQ(New(app, {.VOL = 5000, .dP = 500, .LWA = 350, .PosNr = " 02.007 ", .B = -800, .dB250 = 15}), 0);
  EXPECT_EQ(w.Text1[19].Text(), " 02.007 ");  // as given, not trimmed
  EXPECT_EQ(w.Text1[8].Text(), "5000");
  EXPECT_EQ(w.Text1[15].Text(), "800=");
  EXPECT_EQ(w.FGErgebnis.Rows(), fixed);  // the client starts the calculation
  EXPECT_EQ(app.GetLastError(), "");
}

TEST_F(InterOpTest, StartOptimizationRunsTheCalculationOfTheRequest) {
  clsInterOp app;
  app.OpenFile(project);
  SNX_DIM& w = ui::Default<SNX_DIM>();
  ASSERT_EQ(New(app, {.VOL = 5000, .dP = 1000, .LWA = 450, .dB250 = 15}), 0);
  app.StartOptimization();
  EXPECT_GT(w.FGErgebnis.Rows(), w.FGErgebnis.FixedRows());
}

TEST_F(InterOpTest, OpenFileStartsTheProgramOnTheProject) {
  clsInterOp app;
  app.OpenFile(project);
  SNX_DIM* w = ui::LoadedDefault<SNX_DIM>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(gProjectFile, project);
  EXPECT_NE(RowOf(*w, "SNXD000"), -1);
  EXPECT_EQ(app.GetHwnd(), w->hWnd());
}

TEST_F(InterOpTest, GetHwndMakesTheMainWindowWhenThereIsNone) {
  clsInterOp app;
  ASSERT_EQ(ui::LoadedDefault<SNX_DIM>(), nullptr);
  const std::int32_t hwnd = app.GetHwnd();
  ASSERT_NE(ui::LoadedDefault<SNX_DIM>(), nullptr);
  EXPECT_EQ(hwnd, ui::LoadedDefault<SNX_DIM>()->hWnd());
  EXPECT_EQ(app.GetHwnd(), hwnd);
}

// The store command itself comes with the position store; the class hears
// what the store window raises.
TEST_F(InterOpTest, AStoredPositionIsRelayedOnceWithItsChangeLetter) {
  clsInterOp app;
  std::vector<std::string> events;
  app.PositionSaved = [&events](std::string& p) { events.push_back(p); };
  app.OpenFile(project);
  snx::TOPOSLIS& store = ui::Default<snx::TOPOSLIS>();
  ASSERT_TRUE(store.PositionChanged);
  store.PositionChanged("I", "SNXD001");
  EXPECT_EQ(events, std::vector<std::string>{"I SNXD001"});
}

TEST_F(InterOpTest, DeletingAPositionInTheListRaisesD) {
  clsInterOp app;
  std::vector<std::string> events;
  app.PositionSaved = [&events](std::string& p) { events.push_back(p); };
  app.OpenFile(project);
  SNX_DIM& w = ui::Default<SNX_DIM>();
  w.SSTab1.SetTab(1);
  const int row = RowOf(w, "SNXD000");
  ASSERT_GE(row, w.FGPosList.FixedRows());
  w.FGPosList.SetRow(row);
  ui::TestFrontEnd().ExpectMsgBox("01.001", ui::vbYes);
  ui::user::Click(w.cmddelpos);
  EXPECT_EQ(events, std::vector<std::string>{"D SNXD000"});
}

TEST_F(InterOpTest, EventsArriveAfterTheStoreWindowWasMadeAnew) {
  clsInterOp app;
  std::vector<std::string> events;
  app.PositionSaved = [&events](std::string& p) { events.push_back(p); };
  app.OpenFile(project);
  ui::Unload(ui::Default<SNX_DIM>());
  if (snx::TOPOSLIS* s = ui::LoadedDefault<snx::TOPOSLIS>()) ui::Unload(*s);
  app.OpenFile(project);
  ui::Default<snx::TOPOSLIS>().PositionChanged("U", "SNXD000");
  EXPECT_EQ(events, std::vector<std::string>{"U SNXD000"});
}

TEST_F(InterOpTest, LoadPositionDoubleClicksTheRowOfTheExactSectionName) {
  clsInterOp app;
  app.OpenFile(project);
  SNX_DIM& w = ui::Default<SNX_DIM>();
  std::vector<int> loaded;
  w.FGPosList.DblClick = [&] { loaded.push_back(w.FGPosList.Row()); };
  app.LoadPosition("snxd000");  // another letter case
  app.LoadPosition("SNXD099");  // no such row
  EXPECT_TRUE(loaded.empty());
  app.LoadPosition("SNXD000");
  EXPECT_EQ(loaded, std::vector<int>{RowOf(w, "SNXD000")});
}

TEST_F(InterOpTest, TheDescriptionOffersTheMembersInTheirOrderWithTheirTypes) {
  const automation::ClassDescription d = snx::clsInterOpDescription();
  EXPECT_NO_THROW(automation::Validate(d));
  EXPECT_EQ(d.program, "SNXDIM");
  EXPECT_EQ(d.className, "clsInterOp");
  std::vector<std::string> names, signatures;
  for (const auto& m : d.methods) {
    names.push_back(m.name);
    signatures.push_back(automation::Signature(m.in) + "->" + (m.out ? automation::Signature(m.out->type) : ""));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"OpenFile", "StartOptimization", "LoadPosition", "NewOptimization",
                                             "GetLastError", "GetHwnd"}));
  EXPECT_EQ(signatures, (std::vector<std::string>{"s->", "->", "s->", "iiisiiii->i", "->s", "->i"}));
  ASSERT_EQ(d.events.size(), 1u);
  EXPECT_EQ(d.events[0].name, "PositionSaved");
  EXPECT_EQ(automation::Signature(d.events[0].params), "s");
  // An instance made through the description raises through its sink.
  std::vector<std::string> raised;
  auto object = d.create(automation::EventSink([&](const std::string& event, const automation::Args& args) {
    raised.push_back(event + " " + std::get<std::string>(args.at(0)));
  }));
  static_cast<clsInterOp*>(object.get())->OpenFile(project);
  ui::Default<snx::TOPOSLIS>().PositionChanged("I", "SNXD001");
  EXPECT_EQ(raised, std::vector<std::string>{"PositionSaved I SNXD001"});
}

TEST_F(InterOpTest, ReleasingTheLastInstanceClosesEveryWindow) {
  std::vector<std::string> events;
  {
    clsInterOp first;
    first.PositionSaved = [&events](std::string& p) { events.push_back(p); };
    {
      clsInterOp second;
      second.OpenFile(project);
    }
    // Another client still holds the class: the windows stay.
    ASSERT_NE(ui::LoadedDefault<SNX_DIM>(), nullptr);
    ui::Default<snx::TOPOSLIS>().PositionChanged("I", "SNXD001");
    EXPECT_EQ(events, std::vector<std::string>{"I SNXD001"});
  }
  EXPECT_EQ(ui::LoadedDefault<SNX_DIM>(), nullptr);
  EXPECT_EQ(ui::LoadedDefault<snx::TOPOSLIS>(), nullptr);
  EXPECT_TRUE(ui::Forms().empty());
}

}  // namespace
