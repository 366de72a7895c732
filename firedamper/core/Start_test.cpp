// The start of FDXDIM: which command lines open the window, the clipboard
// hand-shake, the settings folder, the language, the help file, the price
// list; and the main window as it loads, lays out its panes and unloads.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "firedamper/core/fdx_testutil.h"
#include "firedamper/installation/ZEICHNEN.h"
#include "foundation/SPRACHEN.h"
#include "firedamper/model/modFDXPreis.h"
#include "platform/clipboard.h"
#include "platform/vbdate.h"
#include "platform/vbstring.h"

namespace {

TEST_F(FdxTest, AnOpenSwitchWithBlanksInThePathOpensTheProject) {
  const std::string spaced = dir.Mkdir("mein Projekt") + "/Projekt mit Leerzeichen.VYD";
  std::filesystem::copy_file(project, spaced);
  Main("-vy " + spaced);
  FDX_DIM* w = ui::LoadedDefault<FDX_DIM>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(gProjectFile, spaced);
  EXPECT_EQ(gProgramIni, settings + "/FDXDIM.INI");
  EXPECT_EQ(GetLanguage(), "de");
  EXPECT_EQ(gAppTitle, "[" + spaced + "] - " + LngText("ProgTitle"));
  EXPECT_EQ(w->Caption(), LngText("ProgTitle") + " - [" + spaced + "]");
}

TEST_F(FdxTest, CommandLinesWithoutAUsableProjectShowNoWindow) {
  const struct {
    std::string line;
    std::string clipboardBefore;
    std::string clipboardAfter;
  } cases[] = {
      {"-vy " + dir.path() + "/MISSING.VYD", "*", ""},
      {"-vy " + dir.path() + "/MISSING.VYD", "Notiz", "Notiz"},
      {"-VY " + project, "*", ""},
      {"-vy" + project, "*", ""},
      {project, "*", ""},
      {"", "*", ""},
      {"", "**", "**"},
      {"-pu " + dir.path() + "/MISSING.VYD", "*", ""},
      {"-pu " + project, "*", ""},
      {"-pu " + project, " *", " *"},
  };
  for (const auto& c : cases) {
    ui::Clipboard().SetText(c.clipboardBefore);
    Main(c.line);
    EXPECT_EQ(ui::LoadedDefault<FDX_DIM>(), nullptr) << c.line;
    EXPECT_EQ(ui::Clipboard().GetText(), c.clipboardAfter) << c.line;
    EXPECT_TRUE(gProjectFile.empty()) << c.line;
  }
}

TEST_F(FdxTest, ARepricingRunClearsTheMarkerAndSaysWhatItCouldNotPrice) {
  ui::Clipboard().SetText("*");
  // The fixture's damper position has no inputs of this version: it keeps
  // its prices and the run ends as incomplete.
  EXPECT_EQ(Main("-pu " + project), 2);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
  EXPECT_EQ(GetLanguage(), "de");
  EXPECT_EQ(gPriceFile, dir.path() + "\\PLSAMPLE.DAT");
  // A project that is not there is a failed run too, as for every program.
  ui::Clipboard().SetText("*");
  EXPECT_EQ(Main("-pu " + dir.path() + "/MISSING.VYD"), 1);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
  EXPECT_TRUE(gProgramIni.empty());  // a re-pricing run reads no settings
}

TEST_F(FdxTest, AWindowStartLoadsTheStrokeFontAndARepricingRunDoesNot) {
  std::filesystem::copy_file(SUITE_DATA_DIR "/STD.VGF", dir.path() + "/STD.VGF");
  auto& font = fdx::ZEICHNEN::StrokeFont;
  font = {};
  ui::Clipboard().SetText("*");
  Main("-pu " + project);
  EXPECT_EQ(font.GlyphPointCount, 0);
  Main("-vy " + project);
  ASSERT_NE(ui::LoadedDefault<FDX_DIM>(), nullptr);
  EXPECT_GT(font.GlyphPointCount, 0);
  // The letter "A" has its strokes.
  EXPECT_GT(font.GlyphStart['A' + 1], font.GlyphStart['A']);
}

TEST_F(FdxTest, MarkerFileInTheCurrentFolderPutsTheSettingsIntoTheProgramFolder) {
  dir.Write("VTMDIM_CD.INI", "");
  dir.Write("VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + settings + "\r\nLANGUAGE=de\r\n");
  const std::string before = std::filesystem::current_path().string();
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  Start();
  ASSERT_EQ(::chdir(before.c_str()), 0);
  EXPECT_EQ(gProgramIni, dir.path() + "/FDXDIM.INI");
}

TEST_F(FdxTest, IniPathWithAndWithoutFinalBackslashGiveTheSameSettingsFile) {
  for (const std::string& value : {settings, settings + "\\"}) {
    dir.Write("VTM_DIM.INI", "[GLOBAL]\r\nINIPATH=" + value + "\r\n");
    IniReload(dir.path() + "\\VTM_DIM.INI");
    gProjectFile = project;
    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(gProgramIni, settings + "/FDXDIM.INI") << value;
    ui::Unload(*ui::LoadedDefault<FDX_DIM>());
  }
}

TEST_F(FdxTest, TheUsersLanguageOverridesTheSuiteLanguage) {
  dir.Write("settings/VTM_DIM.INI", "[GLOBAL]\r\nLANGUAGE=fr\r\n[Muster]\r\nLANGUAGE=en\r\n");
  Start();
  EXPECT_EQ(GetLanguage(), "en");
  EXPECT_EQ(gHelpFile, dir.path() + "\\FDXDIMen.CHM");
}

TEST_F(FdxTest, AHelpFileOnAnotherDriveIsCopiedUnderTheSecondsSinceMidnight) {
  dir.Write("FDXDIMde.CHM", "help");
  ::setenv("SYSTEMDRIVE", "C:", 1);
  vb::SetClockForTesting(46000 + (12 * 3600 + 34 * 60 + 56) / 86400.0);
  FDX_DIM& w = Start();
  vb::SetClockForTesting(std::nullopt);
  EXPECT_EQ(gHelpTempCopy, temp + "\\45296FDXDIMde.CHM");
  EXPECT_EQ(gHelpFile, gHelpTempCopy);
  EXPECT_TRUE(os::FileExists(gHelpTempCopy));
  const std::string copy = gHelpTempCopy;
  ui::Unload(w);
  EXPECT_FALSE(os::FileExists(copy));
  EXPECT_TRUE(os::FileExists(dir / "FDXDIMde.CHM"));
}

TEST_F(FdxTest, AHelpFileOnTheSystemDriveIsUsedAndNeverDeleted) {
  dir.Write("FDXDIMde.CHM", "help");
  FDX_DIM& w = Start();  // SYSTEMDRIVE "/" is the drive of the program folder
  EXPECT_TRUE(gHelpTempCopy.empty());
  EXPECT_EQ(gHelpFile, dir.path() + "\\FDXDIMde.CHM");
  ui::Unload(w);
  EXPECT_TRUE(os::FileExists(dir / "FDXDIMde.CHM"));
}

TEST_F(FdxTest, AHelpCopyThatCannotBeWrittenLeavesTheInstalledFileInUse) {
  dir.Write("FDXDIMde.CHM", "help");
  ::setenv("SYSTEMDRIVE", "C:", 1);
  ::setenv("TEMP", (dir / "no such folder").c_str(), 1);
  FDX_DIM& w = Start();  // the window opens all the same
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(gHelpTempCopy.empty());
  EXPECT_EQ(gHelpFile, dir.path() + "\\FDXDIMde.CHM");
}

TEST_F(FdxTest, AnyOtherStartUpErrorIsShownBeforeTheStartEnds) {
  // Any run-time error on the way, here one raised as the window opens.
  SetMainWindowOpener([] { vb::Raise(76); });
  ui::TestFrontEnd().ExpectMsgBox("76: ");
  EXPECT_EQ(Main("-vy " + project), 1);
  EXPECT_EQ(ui::LoadedDefault<FDX_DIM>(), nullptr);
}

TEST_F(FdxTest, ThePriceListIsTheProjectsOrTheLastOneOfTheFolder) {
  Start();
  EXPECT_EQ(gPriceFile, dir.path() + "\\PLSAMPLE.DAT");
  ui::Unload(*ui::LoadedDefault<FDX_DIM>());

  // Without PRFILE: the last list of the folder listing.
  IniPutValue("ABOUT", "PRFILE", "", project);
  IniDeleteKey("ABOUT", "PRFILE", project);
  gIniFlush(project);
  dir.Write("PL202401.DAT", "[GLOBAL]\r\nEINHEIT=CHF\r\nFAKTOR=1\r\n[QA90K]\r\nB=200\r\n");
  Start();
  EXPECT_EQ(gPriceFile, dir.path() + "\\PLSAMPLE.DAT");  // "PLS" sorts after "PL2"
  ui::Unload(*ui::LoadedDefault<FDX_DIM>());

  std::filesystem::remove(dir / "PLSAMPLE.DAT");
  Start();
  EXPECT_EQ(gPriceFile, dir.path() + "\\PL202401.DAT");
  EXPECT_EQ(fdx::PriceUnit(), "CHF");
  ui::Unload(*ui::LoadedDefault<FDX_DIM>());

  std::filesystem::remove(dir / "PL202401.DAT");
  Start();
  EXPECT_EQ(gPriceFile, dir.path() + "\\PL201100.DAT");
  EXPECT_EQ(fdx::PriceUnit(), "##");
}

TEST_F(FdxTest, SortCaptionsComeFromTheSorKeysAndAColumnWithoutTextIsNotOffered) {
  Start();
  EXPECT_EQ(SortSettings.SortCaption[2], LngText("sorBm"));
  EXPECT_EQ(SortSettings.SortCaption[0], "");  // no text for "sorX"
  EXPECT_EQ(SortSettings.SortListIndex[1], 0);
  EXPECT_EQ(SortSettings.SortColumnOfListIndex[0], 1);
  // The load then sorts by height, width and price.
  EXPECT_EQ(SortSettings.SortKey[0], 3);
  EXPECT_EQ(SortSettings.SortKey[1], 2);
  EXPECT_EQ(SortSettings.SortKey[2], 13);
  EXPECT_EQ(SortSettings.SortDir[0], 1);
}

// ---- The main window as it loads ------------------------------------------------

TEST_F(FdxTest, TheLoadTranslatesAndPutsTheCurrencyIntoThePriceHeaders) {
  FDX_DIM& w = Start();
  EXPECT_EQ(w.SSTab1.TabCaption(0), LngText("lblTyp"));
  EXPECT_EQ(w.cmdCALC.Caption(), LngText("lblCalc"));
  EXPECT_EQ(w.mnuExtra.Caption(), LngText("mnuExtra"));
  const std::string unit = IniGetValue("GLOBAL", "EINHEIT", "", 0, dir.path() + "\\PLSAMPLE.DAT");
  ASSERT_FALSE(unit.empty());
  EXPECT_EQ(w.FGErgebnis.TextMatrix(0, 13), vb::Replace(LngText("shoPreis"), "%s", unit));
  EXPECT_EQ(w.FGPoslist.TextMatrix(0, 14), vb::Replace(LngText("shoPreis"), "%s", unit));
  EXPECT_EQ(w.FGPoslist.TextMatrix(0, 15), vb::Replace(LngText("shoGesPr"), "%s", unit));
  EXPECT_EQ(w.FGPoslist.ColWidth(16), 0);
  EXPECT_EQ(w.FGPoslist.ColWidth(17), 0);
  EXPECT_EQ(w.Text1[6].ToolTipText(), LngText("Bmtlt"));
  // The header symbols stand in place of their captions.
  EXPECT_EQ(w.FGErgebnis.TextMatrix(0, 6), "    ");
  EXPECT_EQ(w.FGPoslist.TextMatrix(0, 7), "    ");
  EXPECT_TRUE(w.Timer1.Enabled());
  // The type page shows the type picture in place of the size matrix.
  EXPECT_TRUE(w.Picture1.Visible());
  EXPECT_FALSE(w.FGSizes.Visible());
  EXPECT_EQ(DamperSelection.WallThickness, 100);
  // The project's positions are listed, the other program's one greyed.
  EXPECT_GE(w.FGPoslist.Rows(), 4);
}

TEST_F(FdxTest, TheCatalogueMenuHasOneItemPerHandbookAndIsHiddenWithoutAny) {
  {
    FDX_DIM& w = Start();
    EXPECT_FALSE(w.mnuKatalog.Visible());
    EXPECT_FALSE(w.mnuBetrAnl.Visible());
    ui::Unload(w);
  }
  dir.Write("KATALOG/QA92_HB.pdf", "%PDF");
  dir.Write("KATALOG/BA_FDX_01.pdf", "%PDF");
  FDX_DIM& w = Start();
  EXPECT_TRUE(w.mnuKatalog.Visible());
  EXPECT_FALSE(w.mnuKat[0].Visible());
  ASSERT_EQ(w.mnuKat.UBound(), 1);
  EXPECT_EQ(w.mnuKat[1].Caption(), TypeText(24));
  EXPECT_EQ(w.mnuKat[1].Tag(), "24");
  EXPECT_TRUE(w.mnuBetrAnl.Visible());
  EXPECT_EQ(w.mnuBetrAnl.Caption(), LngText("mnuBetrAnl"));
  EXPECT_TRUE(w.mnuBetr[1].Visible());
  EXPECT_EQ(w.mnuBetr[1].Caption(), LngText("txtBetrAnl01"));
  EXPECT_FALSE(w.mnuBetr[2].Visible());
}

TEST_F(FdxTest, ANormalWindowIsKeptAtItsMinimumSize) {
  FDX_DIM& w = Start();
  w.SetWindowState(ui::vbNormal);
  w.Move(0, 0, 5000, 5000);
  ui::DoEvents();
  EXPECT_EQ(w.Width(), 6300);
  // As high as the request pages need: their lowest controls (Berechnen,
  // Zurücksetzen at the foot of the last page) stay above the status line.
  EXPECT_EQ(w.Height(), 8520);
  for (const ui::Control* c : w.Controls()) {
    if (c->Container() == &w.SSTab1) {
      EXPECT_LE(w.SSTab1.Top() + c->Top() + c->Height(), w.lblStatus.Top()) << c->Name();
    }
  }
  // The panes follow the window.
  EXPECT_DOUBLE_EQ(w.lblStatus.Top() + w.lblStatus.Height(), w.ScaleHeight());
  EXPECT_DOUBLE_EQ(w.cmdToPos.Top(), w.SSTab2.Height() - w.cmdToPos.Height() - 90);
  EXPECT_DOUBLE_EQ(w.cmdpripos.Top(), w.cmdToPos.Top());

  w.SetWindowState(ui::vbMaximized);
  const double width = w.Width();
  ui::DoEvents();
  EXPECT_EQ(w.Width(), width);
}

TEST_F(FdxTest, TheResultGridHoldsWholeRows) {
  FDX_DIM& w = Start();
  w.Move(0, 0, 12000, 9000);
  ui::DoEvents();
  const double row = w.FGErgebnis.RowHeight(0);
  ASSERT_GT(row, 0);
  EXPECT_DOUBLE_EQ(std::fmod(w.FGErgebnis.Height(), row), 0);
  EXPECT_DOUBLE_EQ(std::fmod(w.FGPoslist.Height(), row), 0);
}

}  // namespace
