#include <gtest/gtest.h>

#include <functional>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menu.h"
#include "platform/scripted_frontend.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

class DialogForm : public ui::Form {
 public:
  DialogForm() : Form("DialogForm") {}
  ui::CommonDialog CommonDialog1{this, "CommonDialog1"};
};

using testsupport::ErrorOf;

TEST(CommonDialogTest, SaveDialogPassesItsSettingsAndCancelIsTheClassicCancelError) {
  DialogForm f;
  ui::CommonDialog& d = f.CommonDialog1;
  d.SetFilter("CSV (*.CSV)|*.CSV");
  d.SetFileName("C:\\Projekte\\HalleLVX.CSV");
  d.SetDefaultExt("CSV");
  d.SetFlags(ui::cdlOFNOverwritePrompt | ui::cdlOFNPathMustExist | ui::cdlOFNNoReadOnlyReturn);
  d.SetCancelError(true);

  ui::TestFrontEnd().ExpectSaveDialog("/home/u/Halle");
  d.ShowSave();
  ASSERT_EQ(ui::TestFrontEnd().FileDialogs().size(), 1u);
  const ui::FileDialogRequest& asked = ui::TestFrontEnd().FileDialogs()[0];
  EXPECT_EQ(asked.kind, ui::FileDialogRequest::Save);
  EXPECT_EQ(asked.filter, "CSV (*.CSV)|*.CSV");
  EXPECT_EQ(asked.fileName, "C:\\Projekte\\HalleLVX.CSV");
  EXPECT_EQ(asked.flags, 0x8802);
  EXPECT_EQ(d.FileName(), "/home/u/Halle.CSV") << "a name without extension gets the default one";
  EXPECT_EQ(d.FileTitle(), "Halle.CSV");

  ui::TestFrontEnd().ExpectSaveDialog(std::nullopt);
  EXPECT_EQ(ErrorOf([&] { d.ShowSave(); }), vb::errCancel);
  EXPECT_EQ(d.FileName(), "/home/u/Halle.CSV");

  d.SetCancelError(false);
  d.SetFileName("");
  ui::TestFrontEnd().ExpectOpenDialog(std::nullopt);
  d.ShowOpen();
  EXPECT_EQ(d.FileName(), "") << "without CancelError a cancel leaves the name as it was";
}

TEST(CommonDialogTest, PrinterDialogAnswersOkOrCancel) {
  DialogForm f;
  ui::CommonDialog& d = f.CommonDialog1;
  d.SetCancelError(true);
  ui::TestFrontEnd().ExpectPrinterDialog(true, "PDF");
  d.ShowPrinter();
  EXPECT_EQ(d.PrinterName(), "PDF");
  ui::TestFrontEnd().ExpectPrinterDialog(false);
  EXPECT_EQ(ErrorOf([&] { d.ShowPrinter(); }), vb::errCancel);
}

TEST(InputBoxTest, GivesTheTypedTextOrEmptyOnCancel) {
  ui::TestFrontEnd().ExpectInputBox("Name", std::string("Halle 3"));
  ui::TestFrontEnd().ExpectInputBox("", std::nullopt);
  EXPECT_EQ(ui::InputBox("Name des Projekts?", "Neu", "Halle"), "Halle 3");
  EXPECT_EQ(ui::InputBox("Name?", "Neu", "Halle"), "");
}

TEST(ScriptedFrontEndTest, EverythingNobodyExpectedOrThatNeverCameIsAProblem) {
  ui::ScriptedFrontEnd fe;
  ui::SetCurrent(&fe);
  DialogForm f;
  f.CommonDialog1.ShowOpen();                  // unexpected
  fe.ExpectSaveDialog(std::string("x.csv"));
  f.CommonDialog1.ShowOpen();                  // wrong kind
  EXPECT_EQ(ui::InputBox("Wert?", "", "7"), "7");  // unexpected: the default text
  fe.ExpectInputBox("never", std::nullopt);
  fe.ExpectModal("frmNever");
  fe.ExpectPrinterDialog(true);
  fe.ExpectPopupMenu("mnuNever", "");
  ui::SetCurrent(&ui::TestFrontEnd());
  EXPECT_EQ(fe.Problems().size(), 7u);
  fe.Reset();
  EXPECT_TRUE(fe.Problems().empty());
}

TEST(ScriptedFrontEndTest, PopupMenuPicksTheScriptedItem) {
  class F : public ui::Form {
   public:
    F() : Form("F") {
      mnuEinbau.Add(0, {.container = &mnuEinbauM, .caption = "Decke"});
      mnuEinbau.Add(1, {.container = &mnuEinbauM, .caption = "Wand"});
      mnuEinbau.Click = [this](int Index) { picked = Index; };
    }
    int picked = -1;
    ui::Menu mnuEinbauM{this, "mnuEinbauM", {.caption = "Einbau", .visible = false}};
    ui::ControlArray<ui::Menu> mnuEinbau{this, "mnuEinbau"};
  } f;
  f.Show();
  ui::TestFrontEnd().ExpectPopupMenu("mnuEinbauM", "mnuEinbau", 1);
  ui::TestFrontEnd().ExpectPopupMenu("mnuEinbauM", "");
  f.PopupMenu(f.mnuEinbauM);
  EXPECT_EQ(f.picked, 1);
  f.picked = -1;
  f.PopupMenu(f.mnuEinbauM);
  EXPECT_EQ(f.picked, -1) << "closed without a choice";
}

// A run without a person: the front end's own answers.
class HeadlessFrontEnd : public ui::FrontEnd {
 public:
  int MsgBox(const std::string&, int style, const std::string&) override { return ui::DefaultAnswer(style); }
};

TEST(HeadlessFrontEndTest, ModalWindowsCloseWithTheirCancelButtonAndDialogsCancel) {
  HeadlessFrontEnd fe;
  ui::SetCurrent(&fe);
  class F : public ui::Form {
   public:
    F() : Form("F") { cmdCancel.Click = [this] { ++cancels, Hide(); }; }
    int cancels = 0;
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::CommonDialog dlg{this, "dlg"};
  } f;
  f.cmdCancel.SetCancel(true);
  f.Show(ui::vbModal);
  EXPECT_EQ(f.cancels, 1);
  EXPECT_FALSE(f.Visible());
  f.dlg.SetCancelError(true);
  EXPECT_EQ(ErrorOf([&] { f.dlg.ShowSave(); }), vb::errCancel);
  EXPECT_EQ(ui::InputBox("Wert?", "", "7"), "7");
  ui::SetCurrent(&ui::TestFrontEnd());
}

}  // namespace
