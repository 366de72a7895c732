/*
 * Exercises the forms model from the outside: default instances, unloading, modal windows,
 * activation, geometry, focus and tab order. The test windows write their events to one shared
 * log, and a test performs an action as code or as the user would, then compares the exact
 * sequence. Taking the log also empties it, so each comparison covers only the steps since the
 * previous one. Modal tests must queue their answers in the front end beforehand, because a modal
 * Show returns only after the window has closed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/forms_input.h"
#include "platform/forms_testutil.h"
#include "platform/menu.h"
#include "platform/scripted_frontend.h"
#include "platform/timers.h"
#include "platform/vberror.h"

namespace {

using ui::testing::EventLog;
using ui::testing::Events;

// One log for every window of a test, so the order across windows shows.
EventLog& Log() {
  // A static that outlives the single tests, which is why the fixture empties it before each one.
  static EventLog log;
  return log;
}

// A form that logs its form events under its own name.
class LoggingForm : public ui::Form {
 public:
  explicit LoggingForm(std::string name, ui::FormDesign d = {}) : Form(std::move(name), d) {}
  void Form_Load() override { Log().Add(Name() + ".Load"); }
  void Form_Activate() override { Log().Add(Name() + ".Activate"); }
  void Form_Deactivate() override { Log().Add(Name() + ".Deactivate"); }
  void Form_Resize() override { Log().Add(Name() + ".Resize"); }
  void Form_QueryUnload(int& Cancel, int UnloadMode) override {
    Log().Add(Name() + ".QueryUnload(" + std::to_string(UnloadMode) + ")");
    // Written on both paths, so a form that refused once can be closed later by clearing
    // refuseUnload.
    Cancel = refuseUnload ? 1 : 0;
  }
  void Form_Unload(int&) override { Log().Add(Name() + ".Unload"); }
  bool refuseUnload = false;
};

class MainWindow : public LoggingForm {
 public:
  MainWindow() : LoggingForm("Main") {}
  ui::CommandButton cmdText{this, "cmdText"};
};

// Like the CSV export dialog: its Activate opens the save dialog at once;
// cancelling it hides the dialog, a chosen file enables OK.
class ExportDialog : public LoggingForm {
 public:
  ExportDialog() : LoggingForm("Export") {
    // OK hides the dialog instead of unloading it, so the caller can still read fileName once the
    // modal Show has returned.
    cmdOK.Click = [this] {
      Log().Add("Export.cmdOK");
      Hide();
    };
    cmdCancel.Click = [this] { Hide(); };
  }
  // The save dialog runs inside the activation event. If its closing activated this form again, a
  // second save dialog would open, so the event must come once only.
  void Form_Activate() override {
    LoggingForm::Form_Activate();
    // Makes a cancelled dialog raise errCancel. Without it ShowSave would return normally and the
    // lines below would enable OK with no file chosen.
    dlgSave.SetCancelError(true);
    dlgSave.SetFileName("Halle.CSV");
    try {
      dlgSave.ShowSave();
      fileName = dlgSave.FileName();
      cmdOK.SetEnabled(true);
      cmdOK.SetDefault(true);
    } catch (const vb::Error& e) {
      // Only the cancel error means that the person changed their mind. Any other error goes on to
      // the caller.
      if (e.Number() != vb::errCancel) throw;
      Hide();
    }
  }
  std::string fileName;
  // Disabled by design, and enabled only after ShowSave has delivered a file name.
  ui::CommandButton cmdOK{this, "cmdOK", {.enabled = false}};
  ui::CommandButton cmdCancel{this, "cmdCancel"};
  ui::CommonDialog dlgSave{this, "dlgSave"};
};

// Unloads itself when it loses activation (the legend window).
class LegendWindow : public LoggingForm {
 public:
  LegendWindow() : LoggingForm("Legend") {}
  void Form_Deactivate() override {
    LoggingForm::Form_Deactivate();
    // The unload happens while another window is being activated, so the activation code must cope
    // with the old window vanishing in the middle of the change.
    ui::Unload(*this);
  }
};

// Takes the activation back while it is visible (the position text dialog).
class StickyDialog : public LoggingForm {
 public:
  StickyDialog() : LoggingForm("Sticky") {}
  void Form_Deactivate() override {
    LoggingForm::Form_Deactivate();
    // The check on Visible lets the dialog go once it is hidden. Without it, hiding would fire
    // Deactivate and the dialog would ask for the activation again.
    if (Visible()) SetFocus();
  }
};

// Hides itself when it loses activation (the sort dialog).
class HidingDialog : public LoggingForm {
 public:
  HidingDialog() : LoggingForm("Hiding") {}
  void Form_Deactivate() override {
    LoggingForm::Form_Deactivate();
    Hide();
  }
};

// Counts constructions and loads separately, because creating the object and running Form_Load are
// different steps. The counters are static, so they go on counting across instances.
class CountedForm : public ui::Form {
 public:
  static inline int constructed = 0;
  static inline int loaded = 0;
  CountedForm() : Form("CountedForm", {.caption = "design"}) { ++constructed; }
  void Form_Load() override { ++loaded; }
  ui::TextBox txt{this, "txt"};
};

// Starts each test with an empty log, whatever the previous test left in it.
class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override { Log().Take(); }
};

// ---- Default instances ------------------------------------------------------------

TEST_F(FormsTest, DefaultInstanceIsCreatedAndLoadedOnFirstUseAndFreshAfterUnload) {
  // The counters live as long as the program, so the test sets them to zero rather than rely on
  // running first.
  CountedForm::constructed = CountedForm::loaded = 0;
  EXPECT_EQ(ui::LoadedDefault<CountedForm>(), nullptr) << "asking does not create it";
  EXPECT_EQ(CountedForm::constructed, 0);
  ui::Default<CountedForm>().txt.SetText("typed");  // touching a control loads the form
  EXPECT_EQ(CountedForm::constructed, 1);
  EXPECT_EQ(CountedForm::loaded, 1);
  EXPECT_FALSE(ui::Default<CountedForm>().Visible());
  EXPECT_EQ(ui::Default<CountedForm>().txt.Text(), "typed");
  EXPECT_EQ(CountedForm::loaded, 1) << "Form_Load runs once per load";
  ASSERT_NE(ui::LoadedDefault<CountedForm>(), nullptr);
  // Exactly one window: repeated calls to Default have returned the same instance and registered
  // no second one.
  EXPECT_EQ(ui::Forms().size(), 1u);

  ui::Default<CountedForm>().SetCaption("changed");
  ui::Unload(ui::Default<CountedForm>());
  EXPECT_EQ(ui::LoadedDefault<CountedForm>(), nullptr);
  EXPECT_TRUE(ui::Forms().empty());
  // The previous instance was unloaded, so this call constructs and loads another: both counters
  // go from 1 to 2, and neither the changed caption nor the typed text carries over.
  CountedForm& again = ui::Default<CountedForm>();
  EXPECT_EQ(CountedForm::constructed, 2);
  EXPECT_EQ(CountedForm::loaded, 2);
  EXPECT_EQ(again.Caption(), "design") << "a reloaded window starts from its design";
  EXPECT_EQ(again.txt.Text(), "");
}

TEST_F(FormsTest, UnloadingFromItsOwnHandlerIsSafe) {
  class SelfClosing : public ui::Form {
   public:
    SelfClosing() : Form("SelfClosing") {
      cmdOK.Click = [this] {
        ui::Unload(*this);
        Log().Add("after Unload");  // the object still lives until the handler returns
      };
    }
    ui::CommandButton cmdOK{this, "cmdOK"};
  };
  ui::Default<SelfClosing>().Show();
  // The running handler is stored in a button that belongs to the form. If Unload destroyed the
  // form at once, the handler's captured this would dangle before its second statement.
  ui::user::Click(ui::Default<SelfClosing>().cmdOK);
  EXPECT_EQ(Log().Take(), Events{"after Unload"});
  EXPECT_EQ(ui::LoadedDefault<SelfClosing>(), nullptr);
  // The closed form was the only one shown, so no window is left to be active.
  EXPECT_EQ(ui::ActiveForm(), nullptr);
}

TEST_F(FormsTest, QueryUnloadCanRefuseAndTellsWhyTheWindowCloses) {
  MainWindow main;
  main.Show();
  main.refuseUnload = true;
  // The user's close arrives as mode 0 and the call to Unload below as mode 1. The log therefore
  // shows two queries but a single Unload, from the attempt that was not refused.
  EXPECT_FALSE(ui::user::Close(main));
  EXPECT_TRUE(main.IsLoaded());
  main.refuseUnload = false;
  EXPECT_TRUE(ui::Unload(main));
  EXPECT_FALSE(main.IsLoaded());
  EXPECT_EQ(Log().Take(), (Events{"Main.Load", "Main.Resize", "Main.Activate", "Main.QueryUnload(0)",
                                  "Main.QueryUnload(1)", "Main.Unload"}))
      << "an unloading window gets no Deactivate";
}

// ---- Modal windows and activation ----------------------------------------------------

TEST_F(FormsTest, DialogWhoseActivateOpensASaveDialogOpensItOnceAndModalShowReturnsOnHide) {
  MainWindow main;
  main.Show();
  Log().Take();
  // The three expectations follow the course of the modal Show: the save dialog opens during
  // activation, then the callback stands in for the person, raises the message box and clicks OK.
  ui::TestFrontEnd().ExpectSaveDialog("/tmp/Halle.CSV");
  ui::TestFrontEnd().ExpectMsgBox("check", ui::vbOK);
  ui::TestFrontEnd().ExpectModal("Export", [](ui::Form& f) {
    // A message box and the closed save dialog do not activate the dialog again.
    ui::MsgBox("check the columns");
    // The cast holds because the expectation is for the window named Export, which here is an
    // ExportDialog.
    ui::user::Click(static_cast<ExportDialog&>(f).cmdOK);
  });
  ExportDialog& dlg = ui::Default<ExportDialog>();
  dlg.Show(ui::vbModal);
  // Export.Activate appears once although a save dialog and a message box both closed over the
  // dialog. Main gets its activation back only after Export has been deactivated.
  EXPECT_EQ(Log().Take(), (Events{"Export.Load", "Export.Resize", "Main.Deactivate", "Export.Activate",
                                  "Export.cmdOK", "Export.Deactivate", "Main.Activate"}));
  EXPECT_EQ(ui::TestFrontEnd().FileDialogs().size(), 1u);
  // The request carries the name proposed in Form_Activate, while dlg.fileName below holds the
  // full path that the scripted answer returned.
  EXPECT_EQ(ui::TestFrontEnd().FileDialogs()[0].fileName, "Halle.CSV");
  EXPECT_EQ(dlg.fileName, "/tmp/Halle.CSV");
  EXPECT_TRUE(dlg.IsLoaded()) << "hidden, not unloaded: it keeps its state";
  EXPECT_FALSE(dlg.Visible());
  EXPECT_EQ(ui::ActiveForm(), &main);
}

TEST_F(FormsTest, CancellingTheSaveDialogClosesTheDialogAtOnce) {
  MainWindow main;
  main.Show();
  Log().Take();
  // An empty optional stands for cancelling. ShowSave then raises errCancel, and the dialog hides
  // itself while its own Form_Activate is still running.
  ui::TestFrontEnd().ExpectSaveDialog(std::nullopt);
  ui::TestFrontEnd().ExpectModal("Export");  // it closes itself; the test does nothing
  ui::Default<ExportDialog>().Show(ui::vbModal);
  EXPECT_FALSE(ui::Default<ExportDialog>().Visible());
  EXPECT_EQ(Log().Take(), (Events{"Export.Load", "Export.Resize", "Main.Deactivate", "Export.Activate",
                                  "Export.Deactivate", "Main.Activate"}));
}

TEST_F(FormsTest, ModalWindowThatNobodyClosesIsReportedAndClosed) {
  // A front end of its own, because this test provokes problems on purpose and reads them. They
  // must not count against the shared test front end.
  ui::ScriptedFrontEnd fe;
  ui::SetCurrent(&fe);
  LoggingForm plain("Plain");
  // The callback does nothing, so the window is still visible when it returns. That is the first
  // problem reported.
  fe.ExpectModal("Plain", [](ui::Form&) {});
  plain.Show(ui::vbModal);  // returns although the test left it open
  EXPECT_FALSE(plain.Visible());
  LoggingForm other("Other");
  other.Show(ui::vbModal);  // nobody expected it
  // fe is a local object and SetCurrent keeps only a pointer, so the shared front end has to be
  // back in place before the test ends.
  ui::SetCurrent(&ui::TestFrontEnd());
  const auto problems = fe.Problems();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("still open"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("unexpected modal window Other"), std::string::npos) << problems[1];
}

TEST_F(FormsTest, ShowingAVisibleFormModallyRaisesError400) {
  LoggingForm f("F");
  f.Show();
  try {
    f.Show(ui::vbModal);
    // Reached only if Show raised nothing. Without it the test would pass with no error at all.
    FAIL() << "no error";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), 400);
  }
}

TEST_F(FormsTest, WindowThatUnloadsOnDeactivateClosesWhenTheMainWindowIsActivated) {
  MainWindow main;
  main.Show();
  ui::Default<LegendWindow>().Show();
  Log().Take();
  // Main becomes active only after the legend's Deactivate has returned, and that handler unloads
  // the legend. Its query and Unload therefore stand before Main.Activate.
  ui::user::Activate(main);
  // The mode is 1 because the legend closes through ui::Unload in its own code, not through a
  // close by the user.
  EXPECT_EQ(Log().Take(), (Events{"Legend.Deactivate", "Legend.QueryUnload(1)", "Legend.Unload",
                                  "Main.Activate"}));
  EXPECT_EQ(ui::LoadedDefault<LegendWindow>(), nullptr);
  EXPECT_EQ(ui::ActiveForm(), &main);
}

TEST_F(FormsTest, WindowThatTakesTheActivationBackStaysActive) {
  MainWindow main;
  main.Show();
  StickyDialog sticky;
  sticky.Show();
  Log().Take();
  ui::user::Activate(main);
  // The change to Main is completed first, so Main sees both an Activate and a Deactivate before
  // the activation returns to the dialog that asked for it in its Deactivate.
  EXPECT_EQ(Log().Take(), (Events{"Sticky.Deactivate", "Main.Activate", "Main.Deactivate", "Sticky.Activate"}));
  EXPECT_EQ(ui::ActiveForm(), &sticky);
  sticky.Hide();  // once hidden it lets go
  EXPECT_EQ(ui::ActiveForm(), &main);
}

TEST_F(FormsTest, DialogThatHidesOnDeactivateEndsAWaitLoop) {
  MainWindow main;
  main.Show();
  HidingDialog& sort = ui::Default<HidingDialog>();
  sort.Show();
  // The caller's loop: while the dialog is visible, let events run; the
  // person clicks into the main window meanwhile.
  ui::PostEvent([&] { ui::ActivateForm(main); });
  // The limit of ten rounds turns a dialog that never hides into a failed expectation instead of a
  // test that hangs.
  int rounds = 0;
  while (sort.Visible() && rounds < 10) {
    ui::DoEvents();
    ++rounds;
  }
  EXPECT_FALSE(sort.Visible());
  EXPECT_TRUE(sort.IsLoaded());
  // The posted activation waits for DoEvents. The first round runs it, which deactivates and hides
  // the dialog, so the loop ends after that round.
  EXPECT_EQ(rounds, 1);
  EXPECT_EQ(ui::ActiveForm(), &main);
}

TEST_F(FormsTest, FormsCollectionListsLoadedWindowsInLoadOrder) {
  // Constructed as A, B, C but loaded as B, A, C, so the expected list can only come from the
  // order of loading.
  LoggingForm a("A"), b("B"), c("C");
  b.Load();
  a.Show();
  c.Hide();  // Hide loads a window without showing it
  std::vector<std::string> names;
  for (ui::Form* f : ui::Forms()) names.push_back(f->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_FALSE(c.Visible());
  ui::Unload(b);
  EXPECT_EQ(ui::Forms().size(), 2u);
}

// ---- Geometry and fonts ----------------------------------------------------------------

TEST_F(FormsTest, ResizeRunsOnTheFirstShowAndOnRealSizeChanges) {
  LoggingForm f("F", {.width = 6000, .height = 4000});
  f.Show();
  // Neither this width nor the Move below changes the size, so they log nothing, though Move does
  // change the position. The new height and the minimising give the two later Resize entries.
  f.SetWidth(6000);
  f.Move(100, 100, 6000, 4000);
  f.SetHeight(5000);
  f.SetWindowState(ui::vbMinimized);
  EXPECT_EQ(Log().Take(), (Events{"F.Load", "F.Resize", "F.Activate", "F.Resize", "F.Resize"}));
}

TEST_F(FormsTest, InnerSizeLeavesOutBordersCaptionAndMenuBar) {
  class WithMenu : public ui::Form {
   public:
    // The design gives the inner size, and the outer size is worked out from it: 6300 + 30 = 6330
    // wide and 6315 + 30 + 240 + 270 = 6855 high.
    WithMenu() : Form("WithMenu", {.clientWidth = 6300, .clientHeight = 6315}) {}
    ui::Menu mnuFile{this, "mnuFile", {.caption = "&Datei"}};
  } f;
  EXPECT_EQ(f.ScaleWidth(), 6300);
  EXPECT_EQ(f.ScaleHeight(), 6315);
  EXPECT_EQ(f.Width(), 6300 + 2 * 15);
  EXPECT_EQ(f.Height(), 6315 + 2 * 15 + 240 + 270) << "the classic default window metrics";
  // The outer height stays at 6855, so the 270 twips of the menu bar go to the inner height, which
  // becomes 6585.
  f.mnuFile.SetVisible(false);
  EXPECT_EQ(f.ScaleHeight(), 6315 + 270) << "no visible menu, no menu bar";

  // The outer size is in twips even with a pixel scale: 3030 less two borders of 15 leaves 3000
  // twips, which is 200 pixels at 15 twips each.
  LoggingForm px("Px", {.width = 3030, .height = 3030, .scaleMode = ui::vbPixels});
  ui::TextBox box{&px, "box", {.left = 10, .top = 30, .width = 100, .height = 20}};
  EXPECT_EQ(px.ScaleWidth(), 200);
  // Positions of controls are given in the form's unit, here pixels: 30 * 15 = 450 twips, and
  // after the move 60 * 15 = 900.
  EXPECT_EQ(box.TopTwips(), 450);
  box.SetTop(60);
  EXPECT_EQ(box.Top(), 60);
  EXPECT_EQ(box.TopTwips(), 900);
}

TEST_F(FormsTest, TextMetricsFollowTheFormsFont) {
  LoggingForm f("F");
  const double normal = f.TextWidth("Volumenstrom");
  EXPECT_GT(normal, 0);
  EXPECT_GT(f.TextHeight(), 0);
  f.SetFontBold(true);
  EXPECT_GT(f.TextWidth("Volumenstrom"), normal);
  f.SetScaleMode(ui::vbPixels);
  // Bold is switched off again so that the scale mode is the only difference from the first
  // measurement. In pixels the same text measures a fifteenth of its width in twips.
  f.SetFontBold(false);
  EXPECT_DOUBLE_EQ(f.TextWidth("Volumenstrom"), normal / 15);
}

// ---- Focus ------------------------------------------------------------------------------

class FocusForm : public ui::Form {
 public:
  FocusForm() : Form("FocusForm") {
    for (ui::TextBox* t : {&txtA, &txtB, &txtC}) {
      // The handlers capture a copy of the name, since the loop variable is gone by the time they
      // run.
      const std::string n = t->Name();
      t->GotFocus = [n] { Log().Add(n + ".GotFocus"); };
      t->LostFocus = [n] { Log().Add(n + ".LostFocus"); };
      t->Validate = [this, n](bool& Cancel) {
        Log().Add(n + ".Validate");
        // Assigned on each call, so only the box named in refuse holds the focus, and an empty
        // refuse lets every move through.
        Cancel = n == refuse;
      };
    }
  }
  std::string refuse;
  // The tab indexes differ from the order of declaration on purpose: txtB comes first, then txtA,
  // then txtC inside the frame, then the frame itself.
  ui::TextBox txtA{this, "txtA", {.tabIndex = 1}};
  ui::TextBox txtB{this, "txtB", {.tabIndex = 0}};
  ui::Frame fra{this, "fra", {.tabIndex = 3}};
  ui::TextBox txtC{this, "txtC", {.container = &fra, .tabIndex = 2}};
  ui::Label lbl{this, "lbl"};
};

TEST_F(FormsTest, FocusMovesWhenEventsRunAndValidateCanKeepIt) {
  FocusForm f;
  f.Show();
  ui::DoEvents();
  EXPECT_EQ(f.ActiveControl(), &f.txtB) << "the first control of the tab order";
  EXPECT_EQ(Log().Take(), Events{"txtB.GotFocus"});

  f.txtA.SetFocus();
  EXPECT_EQ(f.ActiveControl(), &f.txtB) << "the move is posted, as the classic toolkit does";
  ui::DoEvents();
  EXPECT_EQ(f.ActiveControl(), &f.txtA);
  // The order of a successful move: the box being left validates first, then loses the focus, and
  // only then does the new box get it.
  EXPECT_EQ(Log().Take(), (Events{"txtB.Validate", "txtB.LostFocus", "txtA.GotFocus"}));

  f.refuse = "txtA";
  f.txtC.SetFocus();
  ui::DoEvents();
  EXPECT_EQ(f.ActiveControl(), &f.txtA) << "Cancel in Validate keeps the focus";
  // Only Validate was logged: the refusal stops the move before LostFocus and GotFocus.
  EXPECT_EQ(Log().Take(), Events{"txtA.Validate"});

  // txtA would still refuse, so the move below can succeed only because Validate is not called at
  // all. It is the target's setting that decides this, not that of the box being left.
  f.txtC.SetCausesValidation(false);
  f.txtC.SetFocus();
  ui::DoEvents();
  EXPECT_EQ(f.ActiveControl(), &f.txtC) << "a target without CausesValidation skips Validate";
  EXPECT_EQ(Log().Take(), (Events{"txtA.LostFocus", "txtC.GotFocus"}));
}

TEST_F(FormsTest, ControlsThatCannotTakeTheFocusRaiseError5) {
  FocusForm f;
  // Returns the number of the error raised, or 0 if there was none, so a call that wrongly
  // succeeds fails the comparison with 5.
  auto number = [](const std::function<void()>& fn) {
    try {
      fn();
    } catch (const vb::Error& e) {
      return e.Number();
    }
    return 0;
  };
  EXPECT_EQ(number([&] { f.txtA.SetFocus(); }), 5) << "the form is not shown";
  f.Show();
  f.txtA.SetEnabled(false);
  EXPECT_EQ(number([&] { f.txtA.SetFocus(); }), 5);
  // txtC itself stays enabled and visible throughout. Only its container changes, first disabled
  // and then hidden, and each is enough to refuse the focus.
  f.fra.SetEnabled(false);
  EXPECT_EQ(number([&] { f.txtC.SetFocus(); }), 5) << "a disabled frame disables what it holds";
  f.fra.SetEnabled(true);
  f.fra.SetVisible(false);
  EXPECT_EQ(number([&] { f.txtC.SetFocus(); }), 5);
  EXPECT_EQ(number([&] { f.lbl.SetFocus(); }), 5) << "labels never hold the focus";
}

TEST_F(FormsTest, TabOrderRenumbersLikeTheClassicTabIndexAndTabSkipsWhatCannotBeReached) {
  FocusForm f;
  EXPECT_EQ(f.txtB.TabIndex(), 0);
  EXPECT_EQ(f.txtA.TabIndex(), 1);
  EXPECT_EQ(f.txtC.TabIndex(), 2);
  // Moving txtC from 2 to 0 pushes the others back by one: txtB goes from 0 to 1 and txtA from 1
  // to 2. No index is left doubled.
  f.txtC.SetTabIndex(0);
  EXPECT_EQ(f.txtC.TabIndex(), 0);
  EXPECT_EQ(f.txtB.TabIndex(), 1);
  EXPECT_EQ(f.txtA.TabIndex(), 2);
  f.Show();
  ui::DoEvents();
  ASSERT_EQ(f.ActiveControl(), &f.txtC);
  // The disabled txtB lies between txtC and txtA, so Tab and Shift+Tab both have to step over it.
  f.txtB.SetEnabled(false);
  ui::user::PressKey(f.txtC, ui::vbKeyTab);
  EXPECT_EQ(f.ActiveControl(), &f.txtA);
  ui::user::PressKey(f.txtA, ui::vbKeyTab, ui::vbShiftMask);
  EXPECT_EQ(f.ActiveControl(), &f.txtC);
}

// Leading the tab order with a list of controls gives the order that
// setting each one's TabIndex to its place in the list, one after the
// other, gives: the others keep their order behind them, and a control
// without a tab index (a timer) takes no place.
TEST_F(FormsTest, LeadingTheTabOrderIsSettingEachTabIndexInTurn) {
  class TabForm : public ui::Form {
   public:
    TabForm() : Form("TabForm") {}
    ui::TextBox txtA{this, "txtA", {.tabIndex = 1}};
    ui::TextBox txtB{this, "txtB", {.tabIndex = 0}};
    ui::Frame fra{this, "fra", {.tabIndex = 3}};
    ui::TextBox txtC{this, "txtC", {.container = &fra, .tabIndex = 2}};
    ui::Label lbl{this, "lbl"};
    ui::Timer tmr{this, "tmr"};
    ui::CommandButton cmd{this, "cmd"};
  };
  // Compares orders by name, since the two forms hold different control objects.
  auto names = [](const ui::Form& f) {
    std::string out;
    for (const ui::Control* c : f.TabOrder()) out += c->Name() + " ";
    return out;
  };
  // The lists cover no control, one, some and all of those with a tab index, and a timer both in
  // the middle and at the front.
  const std::vector<std::vector<std::string>> lists = {
      {},
      {"cmd"},
      {"txtC", "txtA"},
      {"lbl", "txtB", "cmd", "txtA", "fra", "txtC"},
      {"txtA", "tmr", "cmd"},
      {"tmr", "txtC", "lbl"},
      {"cmd", "lbl", "fra", "txtC", "txtB", "txtA"},
  };
  for (const auto& list : lists) {
    // A new pair for each list, so both forms start from the same design order and no earlier
    // renumbering shows.
    TabForm oneByOne, led;
    std::vector<ui::Control*> controls;
    for (size_t i = 0; i < list.size(); ++i) {
      // The index counts each entry of the list, the timer's too: in txtA, tmr, cmd the button is
      // set to 2.
      oneByOne.FindControl(list[i])->SetTabIndex(static_cast<int>(i));
      controls.push_back(led.FindControl(list[i]));
    }
    led.LeadTabOrder(controls);
    EXPECT_EQ(names(led), names(oneByOne)) << ::testing::PrintToString(list);
    for (const ui::Control* c : oneByOne.TabOrder())
      EXPECT_EQ(led.FindControl(c->Name())->TabIndex(), c->TabIndex()) << c->Name();
  }
}

}  // namespace
