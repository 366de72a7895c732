// The automation class on the fixture program folder: the request it
// writes into the main window, its error text, the store window's events
// and the main paths of opening, calculating, loading and releasing.
#include "airoutlet/window/clsInterOp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "airoutlet/window/TOPOSLIS.h"
#include "airoutlet/window/arx_testutil.h"
#include "platform/forms_input.h"

namespace {

constexpr const char* kLTypeError = "Ungültiger Wert für lType übergeben (nur 0 bis 3 erlaubt)!";

// The arguments of NewOptimization, all "not given" unless a case sets one.
struct Request {
  std::int32_t VOL = 0, dP = 0, LWA = 0;
  std::string PosNr = "";
  std::int32_t rB = 0, rH = 0, rL = 0, flags = 0, H1 = 0, lType = 1;
};

class InterOpTest : public ArxTest {
 protected:
  std::int32_t New(clsInterOp& app, const Request& r) {
    return app.NewOptimization(r.VOL, r.dP, r.LWA, r.PosNr, r.rB, r.rH, r.rL, r.flags, r.H1, r.lType);
  }
  // The demo project with one more air outlet section, so that the next
  // free section is ARX004.
  void DemoProject() {
    namespace fs = std::filesystem;
    fs::copy_file(SUITE_DATA_DIR "/DEMO.VYD", project, fs::copy_options::overwrite_existing);
    std::ofstream(project, std::ios::binary | std::ios::app)
        << "[ARX003]\r\nVersion=V1.1\r\nPosition=01.009^E\r\nAnzahl=1\r\nTyp=7\r\n"
           "BEST=XBQ0-400-400-ST-K1-200-L-VK-\r\nPrei1=211.00\r\nPreis=211.00\r\nSORT=4\r\n";
  }
  // A request that has results: an office of 6 m x 5 m x 3 m with four
  // air changes, at most 50 Pa and 35 dB(A).
  void Office(clsInterOp& app, const std::string& number) {
    ASSERT_EQ(New(app, {.VOL = -40, .dP = 500, .LWA = 350, .PosNr = number, .rB = 500, .rH = 300, .rL = 600}), 0);
    app.StartOptimization();
    ASSERT_GE(ui::Default<ARX>().FGErgebnis.Rows(), 3) << "no result rows";
  }
  // The to-position command, answered with the store window's first kind.
  void StoreSelectedRow() {
    ui::TestFrontEnd().ExpectModal("TOPOSLIS", [](ui::Form& f) { ui::user::Click(static_cast<TOPOSLIS&>(f).cmdNorm); });
    ui::Default<ARX>().Command3_Click();
  }
};

// ---- The request ---------------------------------------------------------------

TEST_F(InterOpTest, NewOptimizationScalesHoldsAndMarksTheValuesInTheirBoxes) {
  clsInterOp app;
  app.OpenFile(project);
  ARX& w = ui::Default<ARX>();
  struct Case {
    const char* what;
    Request request;
    std::function<ui::TextBox&()> box;
    std::string expected;
  };
  auto t1 = [&w](int i) { return [&w, i]() -> ui::TextBox& { return w.Text1[i]; }; };
  auto t2 = [&w](int i) { return [&w, i]() -> ui::TextBox& { return w.Text2[i]; }; };
  const std::vector<Case> cases = {
      {"dP above 300 Pa", {.dP = 4000}, t1(10), " 300"},
      {"dP marked fixed", {.dP = -500}, t1(10), " 50="},
      {"dP in tenths", {.dP = 155}, t1(10), " 15.5"},
      {"dP below 1 Pa", {.dP = 5}, t1(10), " 1"},
      {"dP 0 empties", {.dP = 0}, t1(10), ""},
      {"LWA below 20", {.LWA = 100}, t1(11), " 20"},
      {"LWA above 80", {.LWA = 900}, t1(11), " 80"},
      {"LWA marked", {.LWA = -355}, t1(11), " 35.5="},
      {"room height from 1 to 239 cm", {.rH = 120}, t2(2), " 2.4"},
      {"room height above 390 cm", {.rH = 500}, t2(2), " 3.9"},
      {"room height loses its sign", {.rH = -300}, t2(2), " 3"},
      {"room height 0 empties", {.rH = 0}, t2(2), ""},
      {"room width loses its sign", {.rB = -1000}, t2(1), " 10"},
      {"room length below 4 m", {.rL = 200}, t2(0), " 4"},
      {"room length above 80 m", {.rL = 9000}, t2(0), " 80"},
      {"flow per outlet without room", {.VOL = 300}, t1(6), " 300"},
      {"flow per outlet below 25", {.VOL = 10}, t1(6), " 25"},
      {"flow per outlet above 2500", {.VOL = 3000}, t1(6), " 2500"},
      {"ceiling height below 71 mm", {.H1 = 50}, [&w]() -> ui::TextBox& { return w.txtCeilHeight; }, " 71"},
      {"ceiling height above 500 mm", {.H1 = 800}, [&w]() -> ui::TextBox& { return w.txtCeilHeight; }, " 500"},
  };
  for (const Case& c : cases) {
    c.box().SetText("12");  // what the box held before
    EXPECT_EQ(New(app, c.request), 0) << c.what;
    EXPECT_EQ(c.box().Text(), c.expected) << c.what;
  }
}

TEST_F(InterOpTest, AirChangesInARoomSetTheRateAndTheTotalFlow) {
  clsInterOp app;
  app.OpenFile(project);
  ARX& w = ui::Default<ARX>();
  struct Case {
    const char* what;
    Request request;
    std::string changes, total, perOutlet;
  };
  const Request room{.rB = 500, .rH = 300, .rL = 1000};  // 10 m x 5 m x 3 m
  auto in = [&room](std::int32_t vol) {
    Request r = room;
    r.VOL = vol;
    return r;
  };
  const std::vector<Case> cases = {
      {"3 air changes", in(-30), " 3", " 450", "250"},
      {"-3 sets no flow", in(-3), "", "", "250"},
      {"-5 sets no flow", in(-5), "", "", "250"},
      {"air changes above 60: the total follows the value given", in(-700), " 60", " 10500", "250"},
      {"a flow with a room is the total", in(300), "", " 300", "250"},
      {"a total below 10", in(5), "", " 10", "250"},
      {"air changes without a room", {.VOL = -30}, " 3", "", "250"},
  };
  for (const Case& c : cases) {
    w.Text1[6].SetText("250");
    EXPECT_EQ(New(app, c.request), 0) << c.what;
    EXPECT_EQ(w.Text2[6].Text(), c.changes) << c.what;
    EXPECT_EQ(w.Text2[7].Text(), c.total) << c.what;
    EXPECT_EQ(w.Text1[6].Text(), c.perOutlet) << c.what;
  }
}

TEST_F(InterOpTest, ShapeDirectionNumberAndNeckChoiceFollowTheRequest) {
  clsInterOp app;
  app.OpenFile(project);
  ARX& w = ui::Default<ARX>();
  ASSERT_EQ(New(app, {.PosNr = "02.007", .flags = 1, .lType = 2}), 0);
  EXPECT_TRUE(w.optXeTypen[2].Value());
  EXPECT_EQ(OutletOptions.ShapeFilter, 3);
  EXPECT_TRUE(w.optAb.Value());
  EXPECT_FALSE(w.fraXeTypen.Enabled());  // the client's shape stands
  EXPECT_EQ(w.Text1[15].Text(), "02.007");

  // The next request starts from the reset: supply air again.
  ASSERT_EQ(New(app, {.lType = 0}), 0);
  EXPECT_TRUE(w.optZu.Value());
  EXPECT_TRUE(w.optXeTypen[0].Value());
  EXPECT_EQ(OutletOptions.ShapeFilter, 1);

  // Without a ceiling height the neck choice and the height stay.
  w.txtCeilHeight.SetText("120");
  ASSERT_EQ(New(app, {}), 0);
  EXPECT_EQ(w.txtCeilHeight.Text(), "120");
  EXPECT_EQ(w.cmbStutzen.ListIndex(), 0);
  // With one, the third neck choice: by the box height (the variants offer it).
  ASSERT_EQ(New(app, {.H1 = 150}), 0);
  EXPECT_EQ(w.txtCeilHeight.Text(), " 150");
  EXPECT_EQ(w.cmbStutzen.ListIndex(), 2);
  EXPECT_EQ(w.cmbStutzen.Text(), "txtForBoxH");  // the fixture has no text for it
}

TEST_F(InterOpTest, InvalidShapeIsRefusedAndItsErrorStaysAfterALaterSuccess) {
  clsInterOp app;
  app.OpenFile(project);
  ARX& w = ui::Default<ARX>();
  EXPECT_EQ(app.GetLastError(), "");
  w.Text2[0].SetText("12");
  w.Text1[15].SetText("01.003");
  for (std::int32_t lType : {4, -1}) {
    EXPECT_EQ(New(app, {.dP = 400, .PosNr = "09.999", .lType = lType}), -1) << lType;
    EXPECT_EQ(app.GetLastError(), kLTypeError) << lType;
  }
  // The reset ran; nothing of the request was written.
  EXPECT_EQ(w.Text2[0].Text(), "");
  EXPECT_EQ(w.Text1[15].Text(), "01.003");
  EXPECT_EQ(w.Text1[10].Text(), "");
  EXPECT_TRUE(w.fraXeTypen.Enabled());

  EXPECT_EQ(New(app, {.lType = 3}), 0);
  EXPECT_EQ(app.GetLastError(), kLTypeError);
}

// ---- Opening, calculating, storing, loading --------------------------------------

TEST_F(InterOpTest, OpenFileShowsTheMainWindowOnTheProject) {
  Main("", /*startedAsServer=*/true);  // the process lives for the class
  ASSERT_EQ(ui::LoadedDefault<ARX>(), nullptr);
  clsInterOp app;
  EXPECT_EQ(ui::LoadedDefault<ARX>(), nullptr);  // no window until a client asks
  app.OpenFile(project);
  ARX* w = ui::LoadedDefault<ARX>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(gProjectFile, project);
  EXPECT_TRUE(w->Visible());
  EXPECT_NE(w->Caption().find(project), std::string::npos);
  EXPECT_EQ(w->FGPosList.TextMatrix(2, 29), "ARX000");
  EXPECT_EQ(app.GetHwnd(), w->hWnd());
  EXPECT_EQ(ui::FormFromHwnd(app.GetHwnd()), w);
}

TEST_F(InterOpTest, GetHwndBeforeOpenFileMakesAMainWindowWithoutAProject) {
  clsInterOp app;
  const std::int32_t hwnd = app.GetHwnd();
  ARX* w = ui::LoadedDefault<ARX>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(hwnd, w->hWnd());
  EXPECT_EQ(gProjectFile, "");
  EXPECT_EQ(gProgramIni, "");  // the start-up did not run
  EXPECT_EQ(w->FGPosList.Rows(), w->FGPosList.FixedRows());
  EXPECT_EQ(app.GetHwnd(), hwnd);  // the same window again
}

TEST_F(InterOpTest, ResultCountIsTheNumberOfResultRowsShown) {
  clsInterOp app;
  app.OpenFile(project);
  EXPECT_EQ(app.GetResultCount(), 0);
  ARX& w = ui::Default<ARX>();
  Office(app, w.Text1[15].Text());
  EXPECT_EQ(app.GetResultCount(), w.FGErgebnis.Rows() - w.FGErgebnis.FixedRows());
  EXPECT_GT(app.GetResultCount(), 0);
}

TEST_F(InterOpTest, TheDescriptionOffersTheMembersInTheirOrderWithTheirTypes) {
  const automation::ClassDescription d = clsInterOpDescription();
  EXPECT_EQ(automation::ClassInterface(d), "de.veltram.ARX_DIM.clsInterOp");
  std::vector<std::string> names, signatures;
  for (const auto& m : d.methods) {
    names.push_back(m.name);
    signatures.push_back(automation::Signature(m.in) + "->" + (m.out ? automation::Signature(m.out->type) : ""));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"OpenFile", "StartOptimization", "LoadPosition", "NewOptimization",
                                             "GetLastError", "GetHwnd"}));
  EXPECT_EQ(signatures, (std::vector<std::string>{"s->", "->", "s->", "iiisiiiiii->i", "->s", "->i"}));
  ASSERT_EQ(d.events.size(), 1u);
  EXPECT_EQ(d.events[0].name, "PositionSaved");
  EXPECT_EQ(automation::Signature(d.events[0].params), "s");
  // An instance made through the description relays the store window's
  // event through the sink it was given.
  std::vector<std::string> raised;
  auto object = d.create(automation::EventSink(
      [&](const std::string& event, const automation::Args& args) {
        raised.push_back(event + " " + std::get<std::string>(args.at(0)));
      }));
  auto* app = static_cast<clsInterOp*>(object.get());
  app->OpenFile(project);
  ui::Default<TOPOSLIS>().Delete_Position("ARX001");
  gIniFlush(project);
  EXPECT_EQ(raised, std::vector<std::string>{"PositionSaved D ARX001"});
}

TEST_F(InterOpTest, StoringTheCalculatedRowRaisesPositionSavedWithItsSection) {
  DemoProject();
  clsInterOp app;
  std::vector<std::string> events;
  app.PositionSaved = [&events](std::string& p) { events.push_back(p); };
  app.OpenFile(project);
  ARX& w = ui::Default<ARX>();
  Office(app, w.Text1[15].Text());
  StoreSelectedRow();
  ASSERT_EQ(events, std::vector<std::string>{"I ARX004"});
  EXPECT_EQ(IniGetValue("ARX004", "BEST", "", 0, project), w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcBest));
  // Deleting through the store window is told as well.
  ui::Default<TOPOSLIS>().Delete_Position("ARX001");
  gIniFlush(project);  // the deleting caller writes the file
  EXPECT_EQ(events.back(), "D ARX001");
}

TEST_F(InterOpTest, EventsStillArriveAfterTheMainWindowWasClosedAndOpenedAgain) {
  DemoProject();
  clsInterOp app;
  std::vector<std::string> events;
  app.PositionSaved = [&events](std::string& p) { events.push_back(p); };
  app.OpenFile(project);
  // Closing the main window unloads the store window with it; the next
  // opening makes both anew.
  ui::Unload(ui::Default<ARX>());
  ASSERT_EQ(ui::LoadedDefault<TOPOSLIS>(), nullptr);
  app.OpenFile(project);
  // Only a project's first list load proposes a number: the client gives one.
  Office(app, "01.013");
  StoreSelectedRow();
  EXPECT_EQ(events, std::vector<std::string>{"I ARX004"});
}

TEST_F(InterOpTest, LoadPositionLoadsTheRowThatShowsTheSectionInExactCase) {
  DemoProject();
  clsInterOp app;
  app.OpenFile(project);
  ARX& w = ui::Default<ARX>();
  const std::string proposal = w.Text1[15].Text();

  app.LoadPosition("arx001");  // other letter case: nothing
  app.LoadPosition("ARX099");  // no such row: nothing
  EXPECT_EQ(gPositionSection, "");
  EXPECT_EQ(w.Text1[15].Text(), proposal);
  EXPECT_EQ(w.FGErgebnis.Rows(), w.FGErgebnis.FixedRows());

  app.LoadPosition("ARX001");
  EXPECT_EQ(gPositionSection, "ARX001");
  EXPECT_TRUE(gPositionLoaded);
  EXPECT_EQ(w.Text1[15].Text(), "01.002");
  ASSERT_GE(w.FGErgebnis.Rows(), 3);
  EXPECT_EQ(w.FGErgebnis.TextMatrix(w.FGErgebnis.Row(), rcBest), IniGetValue("ARX001", "BEST", "", 0, project));
  EXPECT_EQ(w.FGPosList.TextMatrix(w.FGPosList.Row(), 29), "ARX001");
}

TEST_F(InterOpTest, LoadPositionOfAnotherProgramIsRefusedAsInTheList) {
  DemoProject();
  clsInterOp app;
  app.OpenFile(project);
  ui::TestFrontEnd().ExpectMsgBox("txtNotHere");
  app.LoadPosition("FDXD000");
  EXPECT_EQ(gPositionSection, "");
}

// ---- Releasing ---------------------------------------------------------------------

TEST_F(InterOpTest, ReleasingTheLastInstanceClosesEveryWindow) {
  DemoProject();
  std::vector<std::string> events;
  {
    clsInterOp first;
    {
      clsInterOp second;
      second.OpenFile(project);
      first.PositionSaved = [&events](std::string& p) { events.push_back("first " + p); };
    }
    // Another client still holds the class: the window stays and its
    // events still reach that client.
    ASSERT_NE(ui::LoadedDefault<ARX>(), nullptr);
    Office(first, ui::Default<ARX>().Text1[15].Text());
    StoreSelectedRow();
    EXPECT_EQ(events, std::vector<std::string>{"first I ARX004"});
  }
  EXPECT_EQ(ui::LoadedDefault<ARX>(), nullptr);
  EXPECT_EQ(ui::LoadedDefault<TOPOSLIS>(), nullptr);
  EXPECT_TRUE(ui::Forms().empty());
}

}  // namespace
