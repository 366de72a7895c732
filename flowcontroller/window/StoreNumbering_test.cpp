// The store window's number and quantity boxes as a person uses them: a
// number of another form than the project's is refused, Ctrl+A and Tab
// select a box so that typing replaces its value, the proposal follows
// the numbering of the project that other programs store into, and a
// re-pricing with the same list after a store finds nothing to change.
#include <gtest/gtest.h>

#include "flowcontroller/model/VCX_START.h"
#include "flowcontroller/window/TOPOSLIS.h"
#include "flowcontroller/window/TOPOSLIS_testutil.h"
#include "flowcontroller/window/frmZUBEH.h"
#include "foundation/SPRACHEN.h"
#include "foundation/store_testutil.h"
#include "platform/forms_input.h"
#include "platform/scripted_frontend.h"

namespace {

using vcx::TOPOSLIS;
using vcx::VCX_DIM;

class StoreNumberingTest : public vcxtest::VcxStoreTest {
 protected:
  // A calculated result row, chosen as a person chooses it: XTE1, hand
  // drive, 1000 m³/h at 80 Pa.
  static void Calculate(VCX_DIM& w) {
    ui::user::ClickTab(w.SSTab1, 0);
    for (int g = 0; g < w.cmbGruppe.ListCount(); ++g) {
      if (w.cmbGruppe.ListIndex() != g) w.cmbGruppe.SetListIndex(g);
      for (int i = 0; i < w.cmbTypen.ListCount(); ++i)
        if (w.TypeListMap[static_cast<size_t>(i)] == vcx::kXTE1) {
          if (w.cmbTypen.ListIndex() != i) ui::user::SelectItem(w.cmbTypen, i);
          goto chosen;
        }
    }
    FAIL() << "XTE1 not listed";
  chosen:
    ui::user::ClickTab(w.SSTab1, 1);
    Retype(w.Text1[0], "1000");
    Retype(w.Text1[1], "80");
    ui::user::Click(w.cmdCALC);
    ASSERT_GT(w.FGErgebnis.Rows(), 2) << "no result";
    ui::user::ClickCell(w.FGErgebnis, 2, 1);
  }
  // Into a box the person selects whole with Ctrl+A, typing over it.
  static void Retype(ui::TextBox& box, const std::string& text) {
    ui::user::Click(box);
    ui::user::PressKey(box, 'A', ui::vbCtrlMask);
    ui::user::Type(box, text);
  }
  std::string Value(const std::string& section, const std::string& key) {
    IniEngine disk;
    return disk.IniGetValue(section, key, "<none>", 0, project);
  }
};

TEST_F(StoreNumberingTest, ANumberOfAnotherFormIsRefusedNamingTheFormAndNothingIsWritten) {
  WriteProject();  // numbers of the form 00.000
  VCX_DIM& w = Start();
  Calculate(w);
  const std::string before = vcxtest::ReadFile(project);
  const std::string refusal = "Erwartet wird eine Nummer der Form 00.000";
  Transfer(w, [&](TOPOSLIS& s) {
    ASSERT_EQ(s.txtPos.Text(), "01.003");
    for (const char* typed : {"Raum 12", "1.003", "01.0030", "01.003.1", "001.003", "01.00x"}) {
      Retype(s.txtPos, typed);
      ASSERT_EQ(s.txtPos.Text(), typed);
      ui::TestFrontEnd().ExpectMsgBox(refusal, ui::vbOK);
      ui::user::Click(s.cmdNorm);
      EXPECT_TRUE(s.Visible()) << typed;
      // Back in the box, the refused number selected for the next try.
      EXPECT_EQ(s.txtPos.SelText(), typed);
    }
    // Enter stores as "Normal": refused the same way.
    Retype(s.txtPos, "Raum 12");
    ui::TestFrontEnd().ExpectMsgBox(refusal, ui::vbOK);
    ui::user::PressKey(s.txtPos, ui::vbKeyReturn);
    EXPECT_TRUE(s.Visible());
    ui::user::Click(s.cmdCancel);
  });
  EXPECT_EQ(vcxtest::ReadFile(project), before) << "nothing written";
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());

  // A number of the project's form is stored, and the numbering goes on.
  Transfer(w, [&](TOPOSLIS& s) {
    Retype(s.txtPos, "01.010");
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(Value("VCX000", "Position"), "01.010^N");
  EXPECT_EQ(Value("ABOUT", "LastPos"), "01.010");
  EXPECT_EQ(w.Text1[8].Text(), "01.011");
}

// Before anything is numbered the increment gives the form: every field
// holds a digit, so a number with an empty field between two dots would
// start a numbering that no other program can go on from.
TEST_F(StoreNumberingTest, BeforeAnythingIsNumberedANumberWithAnEmptyFieldIsRefused) {
  vcxtest::WriteFile(project, "[ABOUT]\r\nProjekt=Probe\r\nPRFILE=PLSAMPLE.DAT\r\nVersion=V1.1\r\nINCPOS=0.001\r\n"
                              "SortTyp=GAEB\r\n");
  IniReload(project);
  VCX_DIM& w = Start();
  Calculate(w);
  const std::string before = vcxtest::ReadFile(project);
  Transfer(w, [&](TOPOSLIS& s) {
    for (const char* typed : {"01..1", "1..001", "01..001"}) {
      Retype(s.txtPos, typed);
      ASSERT_EQ(s.txtPos.Text(), typed);
      ui::TestFrontEnd().ExpectMsgBox("Erwartet wird eine Nummer der Form 0.0", ui::vbOK);
      ui::user::Click(s.cmdNorm);
      EXPECT_TRUE(s.Visible()) << typed;
    }
    ui::user::Click(s.cmdCancel);
  });
  EXPECT_EQ(vcxtest::ReadFile(project), before) << "nothing written";
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());

  // Two fields with their digits start the numbering.
  Transfer(w, [&](TOPOSLIS& s) {
    Retype(s.txtPos, "01.001");
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(Value("VCX000", "Position"), "01.001^N");
  EXPECT_EQ(Value("ABOUT", "LastPos"), "01.001");
}

TEST_F(StoreNumberingTest, CtrlAReplacesTheProposalInsteadOfTypingIntoIt) {
  WriteProject();
  VCX_DIM& w = Start();
  Calculate(w);
  Transfer(w, [&](TOPOSLIS& s) {
    ASSERT_EQ(s.txtPos.Text(), "01.003");
    ui::user::Click(s.txtPos);
    ui::user::PressKey(s.txtPos, 'A', ui::vbCtrlMask);
    ui::user::Type(s.txtPos, "01.004");
    EXPECT_EQ(s.txtPos.Text(), "01.004") << "not 01.00401.003 or the like";
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(Value("VCX000", "Position"), "01.004^N");
}

TEST_F(StoreNumberingTest, TabIntoTheQuantitySelectsItSoTheTypedQuantityReplacesIt) {
  WriteProject();
  VCX_DIM& w = Start();
  Calculate(w);
  Transfer(w, [&](TOPOSLIS& s) {
    ASSERT_EQ(s.txtANZ.Text(), "1");
    ui::user::Click(s.txtPos);
    ui::user::PressKey(s.txtPos, ui::vbKeyTab);
    ASSERT_EQ(s.ActiveControl(), &s.txtANZ);
    ui::user::Type(s.txtANZ, "3");
    EXPECT_EQ(s.txtANZ.Text(), "3") << "not 31";
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(Value("VCX000", "Anzahl"), "3");
}

// The proposal is never a number a position holds, and it goes on from
// where another program left the project's numbering.
TEST_F(StoreNumberingTest, TheProposalFollowsTheProjectOtherProgramsStoreInto) {
  // A fire damper position stored under 01.003 without moving LastPos (a
  // number below that program's proposal).
  WriteProject("GAEB", "[FDXD000]\r\nVersion=V1.0\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=FK90-200\r\n");
  VCX_DIM& w = Start();
  Calculate(w);
  EXPECT_EQ(w.Text1[8].Text(), "01.004") << "01.003 is taken";
  Transfer(w, [&](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.004");
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(Value("VCX000", "Position"), "01.004^N");
  EXPECT_EQ(w.Text1[8].Text(), "01.005");

  // The louvre program stores 01.006 while this one is open.
  const std::string text = vcxtest::ReadFile(project);
  const size_t at = text.find("LastPos=01.004");
  ASSERT_NE(at, std::string::npos);
  std::string changed = text;
  changed.replace(at, 14, "LastPos=01.006");
  changed += "[LVX000]\r\nVersion=V1.0\r\nPosition=01.006^N\r\nAnzahl=1\r\nBEST=W-300-345---\r\n";
  storetest::AnotherProgramWrites(project, changed);
  Transfer(w, [&](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.007") << "the numbering goes on after the louvre's position";
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(Value("VCX001", "Position"), "01.007^N");
  EXPECT_EQ(Value("LVX000", "Position"), "01.006^N");
  EXPECT_EQ(Value("ABOUT", "LastPos"), "01.007");

  // A number the user typed is his: it is not moved, and storing on a
  // taken one asks first.
  Retype(w.Text1[8], "01.006");
  ui::TestFrontEnd().ExpectMsgBox(LngText("ErrPosUsed").substr(0, 20), ui::vbCancel);
  Transfer(w, [&](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.006");
    ui::user::Click(s.cmdNorm);
    if (s.Visible()) ui::user::Click(s.cmdCancel);
  });
  EXPECT_EQ(Value("VCX002", "Position"), "<none>");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

// The accessory dialog's count of controllers holds 1: Tab into it and
// "3" typed is 3 controllers, not 31.
// "Eingaben löschen" empties the number box with the others: the next
// store proposes the next free number, as after a fresh start, and stores
// under it without a word.
TEST_F(StoreNumberingTest, AfterEmptyingTheInputsTheNextFreeNumberIsProposed) {
  WriteProject("GAEB",
               "[ARX000]\r\nPosition=01.003^N\r\nAnzahl=1\r\nBEST=XA2Q0-160-ST-L-\r\nSORT=0\r\n");
  VCX_DIM& w = Start();
  EXPECT_EQ(w.Text1[8].Text(), "01.004");
  Calculate(w);
  Transfer(w, [](TOPOSLIS& s) {
    ASSERT_EQ(s.txtPos.Text(), "01.004");
    ui::user::Click(s.cmdNorm);
  });
  ASSERT_EQ(Value("VCX000", "Position"), "01.004^N");
  ui::user::ClickTab(w.SSTab1, 1);
  ui::user::Click(w.cmdRstPg2);
  EXPECT_EQ(w.Text1[8].Text(), "") << "the number goes with the other inputs";
  Calculate(w);
  Transfer(w, [](TOPOSLIS& s) {
    EXPECT_EQ(s.txtPos.Text(), "01.005");
    ui::user::Click(s.cmdNorm);
  });
  EXPECT_EQ(Value("VCX001", "Position"), "01.005^N");
  EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
}

TEST_F(StoreNumberingTest, TabIntoTheAccessoryDialogsCountSelectsItSoTheTypedCountReplacesIt) {
  WriteProject();
  VCX_DIM& w = Start();
  ui::user::ClickTab(w.SSTab1, 0);
  bool listed = false;
  for (int g = 0; g < w.cmbGruppe.ListCount() && !listed; ++g) {
    if (w.cmbGruppe.ListIndex() != g) w.cmbGruppe.SetListIndex(g);
    for (int i = 0; i < w.cmbTypen.ListCount() && !listed; ++i)
      if (w.TypeListMap[static_cast<size_t>(i)] == vcx::kXTL1) {
        if (w.cmbTypen.ListIndex() != i) ui::user::SelectItem(w.cmbTypen, i);
        listed = true;
      }
  }
  ASSERT_TRUE(listed);
  ui::user::ClickTab(w.SSTab1, 1);
  Retype(w.Text1[0], "150");
  Retype(w.Text1[1], "100");
  Retype(w.Text1[5], "160=");
  ui::user::Click(w.cmdCALC);
  ASSERT_GT(w.FGErgebnis.Rows(), 2);
  ui::user::ClickCell(w.FGErgebnis, 2, 1);
  std::string typed = "<not reached>";
  ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) {
    auto& z = static_cast<vcx::frmZUBEH&>(f);
    ui::Control* before = z.NextInTabOrder(&z.txtAnzKla, true);
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(ui::user::Focus(*before));
    ui::user::PressKey(*before, ui::vbKeyTab);
    ASSERT_EQ(z.ActiveControl(), &z.txtAnzKla);
    ui::user::Type(z.txtAnzKla, "3");
    typed = z.txtAnzKla.Text();
    ui::user::Click(z.cmdDone);
  });
  ui::user::ClickTab(w.SSTab1, 0);
  ui::user::Click(w.cmdAddOn);
  EXPECT_EQ(typed, "3") << "not 31";
}

TEST_F(StoreNumberingTest, ARepricingWithTheSameListAfterAStoreChangesNothing) {
  WriteProject();
  VCX_DIM& w = Start();
  Calculate(w);
  Transfer(w, [&](TOPOSLIS& s) {
    Retype(s.txtANZ, "2");
    ui::user::Click(s.cmdNorm);
  });
  const std::string stored = vcxtest::ReadFile(project);
  ASSERT_NE(Value("VCX000", "Prei1"), "<none>");
  EXPECT_EQ(vcx::UpdatePrices(), 0);
  EXPECT_EQ(vcxtest::ReadFile(project), stored) << "the re-pricing rewrote " << Value("VCX000", "Prei1");
}

}  // namespace
