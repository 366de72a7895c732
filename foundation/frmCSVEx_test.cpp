// The CSV export of the position list: the dialog frmCSVEx, driven through
// the main window's menu, its controls and the scripted save dialog, and
// the file Grid2CSV writes.
#include "foundation/frmCSVEx.h"

#include <fstream>
#include <string>

#include "foundation/dialogs_testutil.h"
#include "foundation/modPosNr.h"
#include "platform/faultyfs.h"

namespace {

using dialogs_test::DialogTest;
using dialogs_test::kUser;

// Lines in UTF-8 as the file holds them in Windows-1252, each with CR LF.
std::string Csv(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return codec::Utf8ToCp1252(out);
}

const std::string kHeader =
    "\"Pos.\";\"Art\";\"Anzahl\";\"Typ\";\"B [mm]\";\"H [mm]\";\"L [mm]\";\"dp \"\"Pa\"\"\";\"LWA [dB]\";"
    "\"v [m/s]\";\"V [m\xC2\xB3/h]\";\"Gewicht [kg]\";\"Einzelpreis [\xE2\x82\xAC]\";\"Gesamtpreis [\xE2\x82\xAC]\"";
const std::string kRow010 =
    "\"01.010\";\"N\";2;\"QW-1000-500\";1000;500;12,5;12;\"35\";2,1;3600;12,4;617,25;1234,50";
const std::string kRow020 =
    "\"01.020\";\"E\";1;\"QW\"\"S\"\"-800\";800;400;;20;\"ca. 40; \"\"max\"\"\";3;2400;9;99,50;";
const std::string kRow200 =
    "\"02.000\";\"N\";1;\"QW-600-300\";600;300;3;8;\"30\";1,5;1200;5,25;12345678,90;12345678,90";

const std::string kDefaultSettings = "0:1,1:1,2:1,3:1,4:1,5:1,6:1,7:1,8:1,9:1,10:1,11:1,12:1,13:1,#0,1,1,";

// The list of the dialog as (column, exported) pairs.
std::vector<std::pair<int, bool>> Entries(const ui::ListBox& list) {
  std::vector<std::pair<int, bool>> v;
  for (int i = 0; i < list.ListCount(); ++i) v.emplace_back(list.ItemData(i), list.Selected(i));
  return v;
}

std::vector<std::pair<int, bool>> AllColumns(int n) {
  std::vector<std::pair<int, bool>> v;
  for (int c = 0; c < n; ++c) v.emplace_back(c, true);
  return v;
}

std::array<int, 3> Checks(const frmCSVEx& d) {
  return {d.chkAllPositions.Value(), d.chkInclHeads.Value(), d.chkFullOrderName.Value()};
}

class CsvExport : public DialogTest {
 protected:
  std::string CsvPath() const { return dir / "HalleLVX.CSV"; }

  // The person chooses `file` in the save dialog and then does `action`
  // in the export dialog, opened from the main window's menu.
  void Export(const std::optional<std::string>& file, std::function<void(frmCSVEx&)> action = {}) {
    testprog::MainWindow& main = OpenMain();
    ui::TestFrontEnd().ExpectSaveDialog(file);
    if (action)
      ui::TestFrontEnd().ExpectModal("frmCSVEx", [action](ui::Form& f) { action(static_cast<frmCSVEx&>(f)); });
    else
      ui::TestFrontEnd().ExpectModal("frmCSVEx");
    ui::user::Click(main.mnuCSVExport);
  }

  // The stored CVSsettings of the user, read from the file on disk.
  std::string StoredSettings() {
    IniReload(settings);
    return IniGetValue(kUser, "CVSsettings", "<none>", 80, settings);
  }
};

TEST_F(CsvExport, DefaultChoiceWritesOwnRowsWithHeaderLineAndFullOrderCode) {
  Export(CsvPath(), [&](frmCSVEx& d) {
    EXPECT_EQ(d.Caption(), "CSV-Export der Positionsliste");
    EXPECT_EQ(d.lblColumns.Caption(), "Spalten");
    EXPECT_EQ(d.chkInclHeads.Caption(), "Mit \xC3\x9C" "berschriften");
    EXPECT_EQ(d.cmdMoveUP.Caption(), "5");
    EXPECT_EQ(d.cmdMoveUP.FontName(), "Marlett");
    EXPECT_EQ(d.Icon(), testprog::TestIcon());
    // Every visible column (the SORT and section columns are hidden), in
    // grid order, exported; the entry texts are the column captions.
    EXPECT_EQ(Entries(d.lstColumns), AllColumns(14));
    EXPECT_EQ(d.lstColumns.List(0), "Pos.");
    EXPECT_EQ(d.lstColumns.List(13), "Gesamtpreis [\xE2\x82\xAC]");
    EXPECT_EQ(Checks(d), (std::array<int, 3>{0, 1, 1}));
    EXPECT_TRUE(d.cmdOK.Enabled());
    EXPECT_TRUE(d.cmdOK.Default());
    EXPECT_EQ(d.ExportFileName, CsvPath());
    ui::user::Click(d.cmdOK);
  });

  const ui::FileDialogRequest& asked = ui::TestFrontEnd().FileDialogs().back();
  EXPECT_EQ(asked.kind, ui::FileDialogRequest::Save);
  EXPECT_EQ(asked.fileName, dir / "HalleLVX.CSV");  // project path without ".VYD", prefix, ".CSV"
  EXPECT_EQ(asked.defaultExt, "CSV");
  EXPECT_EQ(asked.filter, "CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*");
  EXPECT_EQ(asked.flags, ui::cdlOFNOverwritePrompt | ui::cdlOFNPathMustExist | ui::cdlOFNNoReadOnlyReturn);

  const std::string bytes = Bytes(CsvPath());
  EXPECT_EQ(bytes, Csv({kHeader, kRow010, kRow020, kRow200}));
  // The unit stands in the caption (the euro sign as byte 0x80), not in the amounts.
  EXPECT_NE(bytes.find("\"Einzelpreis [\x80]\""), std::string::npos);
  EXPECT_NE(bytes.find(";617,25;1234,50\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("[m\xB3/h]"), std::string::npos);
  EXPECT_FALSE(ui::LoadedDefault<frmCSVEx>()->Visible());  // hidden, not destroyed

  EXPECT_EQ(StoredSettings(), "0:1,1:1,2:1,3:1,4:1,5:1,6:1,7:1,8:1,9:1,10:1,11:1,12:1,13:1,#0,1,1,");
}

TEST_F(CsvExport, TheUsersArrangementDecidesColumnsOrderRowsHeaderAndOrderCode) {
  Export(CsvPath(), [](frmCSVEx& d) {
    ui::user::SelectItem(d.lstColumns, 2);  // takes the quantity out and makes it current
    ui::user::Click(d.cmdMoveUP);
    ui::user::Click(d.cmdMoveUP);
    ui::user::Click(d.cmdMoveUP);  // already the first: nothing happens
    EXPECT_EQ(d.lstColumns.ListIndex(), 0);
    EXPECT_EQ(d.lstColumns.List(0), "Anzahl");
    ui::user::Click(d.chkAllPositions);
    ui::user::Click(d.chkInclHeads);
    ui::user::Click(d.chkFullOrderName);
    ui::user::Click(d.cmdOK);
  });
  EXPECT_EQ(Bytes(CsvPath()),
            Csv({"\"01.010\";\"N\";\"QW\";1000;500;12,5;12;\"35\";2,1;3600;12,4;617,25;1234,50",
                 // Another program's rows: its order code from its own section, no values.
                 "\"01.015\";\"A\";\"FK90\";;;;;\"\";;;;100,00;300,00",
                 "\"01.020\";\"E\";\"QW\"\"S\"\"\";800;400;;20;\"ca. 40; \"\"max\"\"\";3;2400;9;99,50;",
                 "\"01.030\";\"N\";\"DLQ\";;;;;\"\";;;;50,00;200,00",
                 "\"02.000\";\"N\";\"QW\";600;300;3;8;\"30\";1,5;1200;5,25;12345678,90;12345678,90"}));
  EXPECT_EQ(StoredSettings(), "2:0,0:1,1:1,3:1,4:1,5:1,6:1,7:1,8:1,9:1,10:1,11:1,12:1,13:1,#1,0,0,");

  // The next showing keeps the arrangement of this run, whatever the file
  // says now; cancelling the save dialog closes the dialog and writes nothing.
  WriteSettings("[" + kUser + "]\nCVSsettings=0:1,#0,0,0,\n");
  std::filesystem::remove(CsvPath());
  Export(std::nullopt);
  const frmCSVEx* d = ui::LoadedDefault<frmCSVEx>();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->Visible());
  std::vector<std::pair<int, bool>> expected = {{2, false}, {0, true}, {1, true}};
  for (int c = 3; c < 14; ++c) expected.emplace_back(c, true);
  EXPECT_EQ(Entries(d->lstColumns), expected);
  EXPECT_EQ(Checks(*d), (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(Bytes(CsvPath()), "<missing>");
}

TEST_F(CsvExport, TheStoredSettingsStringIsReadTolerantly) {
  struct Case {
    const char* stored;  // nullptr: no key for the user
    std::vector<std::pair<int, bool>> entries;
    std::array<int, 3> checks;
  } cases[] = {
      {"13:1,0:1,99:1,x,5:0,#1,0", {{13, true}, {0, true}, {0, false}, {5, false}}, {1, 0, 0}},
      {"3:1,4:2,", {{3, true}, {4, false}}, {0, 0, 0}},  // no "#": every check box cleared
      {"#1,1,1,", {}, {1, 1, 1}},
      {"", {}, {0, 0, 0}},
      {"2.0:1,-1:1,3:1.0,7:01,2.5:1,#0,1,0,", {{2, true}, {3, true}, {7, true}}, {0, 1, 0}},
      {"14:1,15:1,16:1,#", {{14, true}, {15, true}}, {0, 0, 0}},  // hidden columns stay offered
      {nullptr, AllColumns(14), {0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(no key)");
    // A fresh run of the program: the dialog reads the settings on its first showing.
    if (frmCSVEx* old = ui::LoadedDefault<frmCSVEx>()) ui::Unload(*old);
    WriteSettings(std::string("[DEFAULT]\nCVSsettings=1:1,#1,1,1,\n") +
                  (c.stored ? "[" + kUser + "]\nCVSsettings=" + c.stored + "\n" : std::string()));
    Export(std::nullopt);
    const frmCSVEx* d = ui::LoadedDefault<frmCSVEx>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Entries(d->lstColumns), c.entries);
    EXPECT_EQ(Checks(*d), c.checks);
  }
}

TEST_F(CsvExport, ResetAndCancelStoreNothingAndCancelKeepsTheListForTheRun) {
  WriteSettings("[" + kUser + "]\nCVSsettings=5:1,3:0,#1,0,0,\n");
  const std::string before = Bytes(settings);
  Export(CsvPath(), [](frmCSVEx& d) {
    EXPECT_EQ(Entries(d.lstColumns), (std::vector<std::pair<int, bool>>{{5, true}, {3, false}}));
    ui::user::Click(d.cmdReset);
    EXPECT_EQ(Entries(d.lstColumns), AllColumns(14));
    EXPECT_EQ(Checks(d), (std::array<int, 3>{0, 1, 1}));
    ui::user::SelectItem(d.lstColumns, 0);  // untick the position number
    ui::user::Click(d.cmdMoveDown);
    ui::user::Click(d.chkAllPositions);
    ui::user::Click(d.cmdCancel);
  });
  EXPECT_EQ(Bytes(CsvPath()), "<missing>");
  EXPECT_EQ(Bytes(settings), before);

  Export(std::nullopt);
  const frmCSVEx* d = ui::LoadedDefault<frmCSVEx>();
  ASSERT_NE(d, nullptr);
  std::vector<std::pair<int, bool>> expected = {{1, true}, {0, false}};
  for (int c = 2; c < 14; ++c) expected.emplace_back(c, true);
  EXPECT_EQ(Entries(d->lstColumns), expected);
  EXPECT_EQ(Checks(*d), (std::array<int, 3>{1, 1, 1}));
}

TEST_F(CsvExport, MovingPastEitherEndOrWithoutACurrentEntryChangesNothing) {
  Export(std::optional<std::string>(CsvPath()), [](frmCSVEx& d) {
    const auto start = Entries(d.lstColumns);
    ui::user::Click(d.cmdMoveUP);  // no entry is current
    ui::user::Click(d.cmdMoveDown);
    EXPECT_EQ(Entries(d.lstColumns), start);
    ui::user::SelectItem(d.lstColumns, 0);
    ui::user::SelectItem(d.lstColumns, 0);  // ticked again, and current
    ui::user::Click(d.cmdMoveUP);
    EXPECT_EQ(Entries(d.lstColumns), start);
    ui::user::SelectItem(d.lstColumns, 13);
    ui::user::SelectItem(d.lstColumns, 13);
    ui::user::Click(d.cmdMoveDown);
    EXPECT_EQ(Entries(d.lstColumns), start);
    EXPECT_EQ(d.lstColumns.ListIndex(), 13);
    // One step down and back up restores the list, the mark travelling along.
    ui::user::SelectItem(d.lstColumns, 4);
    ui::user::Click(d.cmdMoveDown);
    EXPECT_EQ(d.lstColumns.ListIndex(), 5);
    EXPECT_EQ(d.lstColumns.ItemData(5), 4);
    EXPECT_FALSE(d.lstColumns.Selected(5));
    EXPECT_EQ(d.lstColumns.List(5), "B [mm]");
    ui::user::Click(d.cmdMoveUP);
    ui::user::SelectItem(d.lstColumns, 4);
    EXPECT_EQ(Entries(d.lstColumns), start);
    ui::user::Click(d.cmdCancel);
  });
}

TEST_F(CsvExport, WithEveryColumnDeselectedAllVisibleColumnsAreWritten) {
  Export(CsvPath(), [](frmCSVEx& d) {
    for (int i = 0; i < d.lstColumns.ListCount(); ++i) ui::user::SelectItem(d.lstColumns, i);
    ui::user::Click(d.cmdOK);
  });
  EXPECT_EQ(Bytes(CsvPath()), Csv({kHeader, kRow010, kRow020, kRow200}));
  EXPECT_EQ(StoredSettings(), "0:0,1:0,2:0,3:0,4:0,5:0,6:0,7:0,8:0,9:0,10:0,11:0,12:0,13:0,#0,1,1,");
}

TEST_F(CsvExport, AGridWithoutVisibleColumnsGivesNoFile) {
  OpenMain().FGPoslist.SetColWidth(-1, 0);
  Export(CsvPath(), [](frmCSVEx& d) {
    EXPECT_EQ(d.lstColumns.ListCount(), 0);
    ui::user::Click(d.cmdOK);
  });
  EXPECT_EQ(Bytes(CsvPath()), "<missing>");
  EXPECT_EQ(StoredSettings(), "#0,1,1,");
}

// A spreadsheet reads an amount with a unit glued on as text: the prices
// are bare numbers whatever the price list's unit.
TEST_F(CsvExport, PricesAreBareAmountsWhateverThePriceListsUnit) {
  for (const char* unit : {"EUR", "EURO", "CHF", "##"}) {
    SCOPED_TRACE(unit);
    testprog::SetPriceUnit(unit);
    WriteSettings("[" + kUser + "]\nCVSsettings=0:1,12:1,13:1,#0,0,1,\n");
    if (frmCSVEx* old = ui::LoadedDefault<frmCSVEx>()) ui::Unload(*old);
    Export(CsvPath(), [](frmCSVEx& d) { ui::user::Click(d.cmdOK); });
    const std::string bytes = Bytes(CsvPath());
    const std::string first = bytes.substr(0, bytes.find("\r\n"));
    EXPECT_EQ(first, "\"01.010\";617,25;1234,50");
  }
}

TEST_F(CsvExport, AWordInAnotherProgramsRowMakesTheColumnTextInEveryRow) {
  testprog::MainWindow& main = OpenMain();
  IniPutValue("ARX000", "Anzahl", "viele", project);
  gIniFlush(project);
  LoadPositionList();
  WriteSettings("[" + kUser + "]\nCVSsettings=0:1,2:1,#0,0,1,\n");
  Export(CsvPath(), [](frmCSVEx& d) { ui::user::Click(d.cmdOK); });
  // Only the program's own rows are written, but the quantity column holds
  // a word in a row that is not: it is text everywhere.
  EXPECT_EQ(Bytes(CsvPath()), Csv({"\"01.010\";\"2\"", "\"01.020\";\"1\"", "\"02.000\";\"1\""}));
  (void)main;
}

// The louvre program shows bounds such as "<7.6" and "<20.0" among its
// numbers: they go as text, and the column's numbers stay numbers with the
// decimal comma (not texts with a point).
TEST_F(CsvExport, ABoundAmongNumbersIsTextAndLeavesTheOthersNumbers) {
  IniPutValue("LVX000", "dP", "<7.6", project);
  IniPutValue("LVX001", "dP", "2.8", project);
  gIniFlush(project);
  OpenMain();
  WriteSettings("[" + kUser + "]\nCVSsettings=0:1,7:1,#0,0,1,\n");
  Export(CsvPath(), [](frmCSVEx& d) { ui::user::Click(d.cmdOK); });
  EXPECT_EQ(Bytes(CsvPath()), Csv({"\"01.010\";\"<7,6\"", "\"01.020\";2,8", "\"02.000\";8"}));
}

TEST_F(CsvExport, OctaveBandValuesAndLessThanCellsOfTheFlowControllerVariant) {
  PositionListLayout layout = ProgramLayout();
  layout.csvLessThanValues = true;
  layout.csvBandKeys = {{"O(St)", "LWAin"}, {"O(Ab)", "LWAex"}};
  SetProgramLayout(layout);
  IniPutValue("LVX000", "dP", "<3.5", project);
  IniPutValue("LVX000", "LWAin", "40 41.5 <7.6  44 45 46 47 48 49", project);
  gIniFlush(project);
  OpenMain();
  WriteSettings("[" + kUser + "]\nCVSsettings=0:1,7:1,#1,1,1,\n");
  Export(CsvPath(), [](frmCSVEx& d) { ui::user::Click(d.cmdOK); });
  std::string header = "\"Pos.\";\"dp \"\"Pa\"\"\"";
  for (const char* side : {"O(St)", "O(Ab)"})
    for (const char* f : {"63", "125", "250", "500", "1000", "2000", "4000", "8000"})
      header += std::string(";\"") + side + f + "\"";
  const std::string noBands(16, ';');
  EXPECT_EQ(Bytes(CsvPath()), Csv({header,
                                   // A bound below a value is text; the stored band
                                   // values get the decimal comma.
                                   "\"01.010\";\"<3,5\";40;41,5;\"<7,6\";;44;45;46;47;50;51;;;;;;",
                                   "\"01.015\";",  // another program's row: no band fields
                                   "\"01.020\";20" + noBands,
                                   "\"01.030\";",
                                   "\"02.000\";8" + noBands}));
}

// A write that fails asks Retry or Cancel; Retry tries again, Cancel gives
// up and leaves the previous file whole. The choice is stored either way.
TEST_F(CsvExport, AFailedWriteIsShownWithRetryAndCancel) {
  struct Case {
    const char* name;
    bool diskFull;       // else: the chosen folder does not exist
    bool oldFile;
    std::vector<int> answers;
    const char* errorPart;
    bool written;
    int renames;  // the settings file's and the export's attempts
  } cases[] = {
      {"retry after a full disk", true, false, {ui::vbRetry}, "61: ", true, 3},
      {"cancel after a full disk", true, true, {ui::vbCancel}, "61: ", false, 2},
      {"missing folder, retried and cancelled", false, false, {ui::vbRetry, ui::vbCancel}, "76: ", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = c.diskFull ? CsvPath() : dir / "nowhere/HalleLVX.CSV";
    std::filesystem::remove(target);
    // The user's section exists, so storing the choice rewrites the
    // settings file: its rename comes first, the export's second.
    WriteSettings("[" + kUser + "]\nCVSsettings=" + kDefaultSettings + "\n");
    if (c.oldFile) std::ofstream(target, std::ios::binary) << "old";
    fsys::FaultyFs faulty;
    fsys::ScopedFileSystem scope(faulty);
    if (c.diskFull) faulty.FailAt(fsys::Step::Rename, 2, 61);
    for (int a : c.answers) ui::TestFrontEnd().ExpectMsgBox(c.errorPart, a);
    const size_t boxesBefore = ui::TestFrontEnd().Shown().size();
    Export(target, [](frmCSVEx& d) { ui::user::Click(d.cmdOK); });

    const auto& shown = ui::TestFrontEnd().Shown();
    ASSERT_EQ(shown.size(), boxesBefore + c.answers.size());
    EXPECT_EQ(shown.back().title, "Fehler");
    EXPECT_EQ(shown.back().style, ui::vbRetryCancel | ui::vbExclamation | ui::vbDefaultButton2);
    EXPECT_EQ(Bytes(target), c.written ? Csv({kHeader, kRow010, kRow020, kRow200})
                                       : (c.oldFile ? "old" : "<missing>"));
    EXPECT_FALSE(ui::LoadedDefault<frmCSVEx>()->Visible());
    EXPECT_EQ(StoredSettings(), kDefaultSettings);
    EXPECT_EQ(faulty.Calls(fsys::Step::Rename), c.renames);
  }
  // No temporary file is left behind.
  for (const std::string& name : dir.Names()) EXPECT_TRUE(name == "Halle.VYD" || name == "HalleLVX.CSV" ||
                                                          name == "LVX_DIM.INI" || name.find(".lck") != std::string::npos)
      << name;
}

// The shipped language files give the dialog's reset button one name in
// every program, the name the programs' settings dialogs give their button
// of the same kind (the key is theirs too).
TEST(CsvExportTexts, TheResetButtonHasOneNameInEveryProgram) {
  for (const char* program : {"ARX_DIM", "FDXDIM", "SNXDIM", "VCXDIM", "LVXDIM"}) {
    std::ifstream in(std::string(SUITE_DATA_DIR) + "/" + program + ".LNG", std::ios::binary);
    ASSERT_TRUE(in) << program;
    std::string line, caption;
    while (std::getline(in, line))
      if (line.rfind("lblReset=", 0) == 0) caption = line.substr(9);
    if (!caption.empty() && caption.back() == '\r') caption.pop_back();
    EXPECT_EQ(caption, "Standardwerte") << program;
  }
}

}  // namespace
