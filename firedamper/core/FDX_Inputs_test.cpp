// The inputs string of a fire damper request: written from the window,
// read back through the window's lists (with the codes of older versions
// converted and told), and read without a window for the re-pricing run.
#include <gtest/gtest.h>

#include <vector>

#include "firedamper/core/DamperInputs.h"
#include "firedamper/core/fdx_testutil.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "foundation/SPRACHEN.h"
#include "platform/vbstring.h"

namespace {

// What the user sees chosen: every shown list, check box and field the
// string stores (a hidden list may still hold the entries of a type shown
// before, which the string does not stand for).
std::vector<std::string> Choices(FDX_DIM& w) {
  std::vector<std::string> c;
  for (ui::ComboBox* b : {&w.cmbGruppe, &w.cmbEinbau, &w.cmbTypen, &w.cmbWandArt, &w.cmbXeTyp, &w.cmbAusf,
                          &w.cmbRevOpen, &w.cmbWaDiQA90, &w.cmbAntriebe, &w.cmbEnds, &w.cmbMotZub, &w.cmbSchuSiWi,
                          &w.cmbEBvar, &w.cmbLuRi, &w.cmbVStell, &w.cmbMotLag, &w.cmbProfSt})
    if (b->Visible()) c.push_back(b->Name() + "=" + b->Text());
  // The connection lists are built for the types whose installation sides
  // the situation sets; other types leave the lists of the type before.
  const std::int32_t t = DamperTypeData.TypeIndex;
  if (t == 20 || t == 23 || t == 24 || t == 27)
    for (ui::ComboBox* b : {&w.cmbAnsch[0], &w.cmbAnbau[0], &w.cmbAnsch[1], &w.cmbAnbau[1]})
      c.push_back(b->Name() + "=" + b->Text());
  for (ui::CheckBox* b : {&w.chk90VW, &w.chkESR, &w.chkKoGeh, &w.chkKoLot, &w.chkMot2, &w.chkBefARX, &w.chkLippD,
                          &w.chkQG32})
    if (b->Visible()) c.push_back(b->Name() + "=" + std::to_string(b->Value()));
  if (w.txtWaDi.Visible()) c.push_back("txtWaDi=" + w.txtWaDi.Text());
  for (int k = 0; k < 3; ++k) c.push_back("K" + std::to_string(k) + "=" + std::to_string(w.optKx0[k].Value()));
  for (int i = 0; i < 10; ++i) c.push_back("Text1(" + std::to_string(i) + ")=" + w.Text1[i].Text());
  return c;
}

void ChooseText(ui::ComboBox& c, int index) {
  if (c.ListCount() > index) c.SetListIndex(index);
}

class FdxInputsTest : public FdxTest {
 protected:
  // The request of a type with some choices made and fields typed, its
  // string written.
  std::string Prepare(FDX_DIM& w, int type) {
    OfferType(w, type);
    if (type == 30) {
      ChooseText(w.cmbMotZub, 1);
      ChooseText(w.cmbSchuSiWi, 1);
    } else {
      ChooseText(w.cmbAntriebe, 1);
    }
    if (type == 25 && w.chkQG32.Enabled()) w.chkQG32.SetValue(ui::vbChecked);
    w.SSTab1.SetTab(1);
    ChooseText(w.cmbEBvar, 1);
    w.SSTab1.SetTab(2);
    w.Text1[0].SetText("2000");
    w.Text1[6].SetText("400=");
    w.Text1[9].SetText("=");
    w.EingabenSichern();
    return CurrentEingaben;
  }
  // The window reset to another request, then the string restored.
  bool Restore(FDX_DIM& w, const std::string& s, int otherType = 24) {
    w.mnuDelIn_Click();
    OfferType(w, otherType);
    CurrentEingaben = s;
    return w.RestoreEingaben();
  }
};

TEST_F(FdxInputsTest, TheWrittenStringRestoresTheSameChoicesForEachKindOfType) {
  // Type 0 is offered in no type group any more (see below); the ceiling
  // type 31 and the round type 19 stand for the other families.
  for (int type : {24, 25, 30, 31, 19, 21}) {
    SCOPED_TRACE("type " + std::to_string(type));
    FDX_DIM& w = Start();
    const std::string s = Prepare(w, type);
    ASSERT_EQ(vb::Left(s, 5), "V1.0:");
    const auto before = Choices(w);
    ASSERT_TRUE(Restore(w, s, type == 24 ? 25 : 24));
    EXPECT_TRUE(CurrentEingaben.empty());  // consumed
    EXPECT_EQ(Choices(w), before);
    w.EingabenSichern();
    if (type == 24) {
      EXPECT_EQ(CurrentEingaben, s);
    } else {
      // A type whose sides no list builds writes the side values the
      // window held from the type shown before: the rest is the same.
      StoredDamperInputs a, b;
      ASSERT_TRUE(ParseDamperInputs(CurrentEingaben, a));
      ASSERT_TRUE(ParseDamperInputs(s, b));
      a.Sides = b.Sides;
      EXPECT_EQ(BuildDamperInputs(a), s);
    }
    EXPECT_TRUE(ui::TestFrontEnd().Problems().empty());
    ui::Unload(w);
  }
}

TEST_F(FdxInputsTest, TheStringHoldsItsGroupsInTheirPlaces) {
  FDX_DIM& w = Start();
  OfferType(w, 30);
  ChooseText(w.cmbMotZub, 2);
  ChooseText(w.cmbSchuSiWi, 1);
  w.Text1[1].SetText("150.5");
  w.EingabenSichern();
  StoredDamperInputs in;
  ASSERT_TRUE(ParseDamperInputs(CurrentEingaben, in));
  EXPECT_EQ(in.TypeIndex, 30);
  EXPECT_EQ(in.EndValue, 1);     // the protection variant, not the end switch
  EXPECT_EQ(in.Options[7], 2);   // the actuator accessory, not the lip seal
  EXPECT_EQ(in.Fields[1], "150.5");
  // The option group is closed by "*", the side group follows after ",".
  EXPECT_NE(CurrentEingaben.find(",*,"), std::string::npos);
  EXPECT_TRUE(CurrentEingaben.ends_with("*,150.5,,,,,,,,,*")) << CurrentEingaben;

  // The types 20, 23, 24 and 27 keep their execution as the second wall value.
  OfferType(w, 24);
  ASSERT_GE(w.cmbAusf.ListCount(), 3);
  w.cmbAusf.SetListIndex(2);
  w.EingabenSichern();
  ASSERT_TRUE(ParseDamperInputs(CurrentEingaben, in));
  ASSERT_GE(in.WallRest.size(), 1u);
  EXPECT_EQ(in.WallRest[0], w.cmbAusf.ItemData(2));
}

TEST_F(FdxInputsTest, AStringOfAnotherVersionIsToldAndChangesNothing) {
  FDX_DIM& w = Start();
  const auto before = Choices(w);
  CurrentEingaben = "V1.1:0,0,24,0,100,90:K77,0,*";
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("txtNewVer").substr(0, 20));
  EXPECT_FALSE(w.RestoreEingaben());
  EXPECT_EQ(CurrentEingaben, "V1.1:0,0,24,0,100,90:K77,0,*");
  EXPECT_EQ(Choices(w), before);
  // A group of a later version likewise.
  CurrentEingaben = "V1.0:7,0,24,0,100,90:K77,0,*";
  ui::TestFrontEnd().ExpectMsgBox(LngText("txtNewVer").substr(0, 20));
  EXPECT_FALSE(w.RestoreEingaben());
}

TEST_F(FdxInputsTest, StoredType1BecomesType0WithoutAMessageButType0IsNoLongerOffered) {
  // The conversion itself is silent; type 0 belongs to no type group of
  // this version, so the window then says that the type is not offered.
  FDX_DIM& w = Start();
  StoredDamperInputs in;
  ASSERT_TRUE(ParseDamperInputs(Prepare(w, 24), in));
  in.TypeIndex = 1;
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("txtOldTyp").substr(0, 20));
  EXPECT_FALSE(Restore(w, BuildDamperInputs(in), 25));
  ASSERT_EQ(ui::TestFrontEnd().Shown().size(), 1u);
  // Titled and marked as every other note of the window.
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().title, "Hinweis");
  EXPECT_EQ(ui::TestFrontEnd().Shown().back().style & 0x70, ui::vbInformation);
  // Without a window the converted request is type 0 with the option.
  DamperSelectionRecord s;
  DamperTypeDataRecord d;
  std::array<std::string, 10> fields;
  ApplyStoredDamperInputs(in, s, d, fields);
  EXPECT_EQ(d.TypeIndex, 0);
  EXPECT_EQ(s.Opt90VW, -1);
}

TEST_F(FdxInputsTest, StoredType23RestoresType24AfterTellingTheUser) {
  FDX_DIM& w = Start();
  StoredDamperInputs in;
  ASSERT_TRUE(ParseDamperInputs(Prepare(w, 24), in));
  in.TypeIndex = 23;
  ui::TestFrontEnd().ExpectMsgBox(TypeText(24));
  EXPECT_TRUE(Restore(w, BuildDamperInputs(in), 25));
  EXPECT_EQ(DamperTypeData.TypeIndex, 24);
}

TEST_F(FdxInputsTest, AnActuatorCodeOfTheTypeIsNoPartOfAnOldCode) {
  // The types 0 to 3, 5 and 7 have "67", "68" and "69" of their own: they
  // are kept, without a message.
  FDX_DIM& w = Start();
  for (const char* code : {"67", "68", "69"}) {
    EXPECT_EQ(w.ReplaceOldActuatorCode(code, "K58,K94,K68", "K77"), code);
    EXPECT_EQ(w.ReplaceOldActuatorCode(code, "K57,K93,K69", "K76"), code);
    EXPECT_EQ(w.ReplaceOldActuatorCode(code, "K67", "K80"), code);
  }
  EXPECT_TRUE(ui::TestFrontEnd().Shown().empty());
  ui::TestFrontEnd().ExpectMsgBox(ActuatorShowText("K77"));
  EXPECT_EQ(w.ReplaceOldActuatorCode("K94", "K58,K94,K68", "K77"), "K77");
  // An old code itself is replaced, after the message.
  EXPECT_TRUE(IsOneOfCodes("K68", "K58,K94,K68"));
  EXPECT_FALSE(IsOneOfCodes("68", "K58,K94,K68"));
  EXPECT_FALSE(IsOneOfCodes("K6", "K67"));
  EXPECT_EQ(CurrentActuatorCode(24, "K94"), "K77");
  EXPECT_EQ(CurrentActuatorCode(21, "K69"), "K78");
  EXPECT_EQ(CurrentActuatorCode(0, "68"), "68");
  EXPECT_EQ(CurrentActuatorCode(31, "UT2"), "UTM");
  EXPECT_EQ(CurrentActuatorCode(24, "UT2"), "UT2");
}

TEST_F(FdxInputsTest, TheAdjustingPositionIsChosenByItsNumber) {
  // Type 18 numbers its positions 1 to 4, type 19 0 to 4; no type group
  // offers type 18 any more, so a stored position of it is refused.
  std::int32_t t18 = 18, t19 = 19;
  EXPECT_EQ(SpecialType18(t18), 1);
  EXPECT_EQ(SpecialType18Count(t18), 4);
  EXPECT_EQ(SpecialType18(t19), 0);
  EXPECT_EQ(SpecialType18Count(t19), 4);
  FDX_DIM& w = Start();
  StoredDamperInputs stored18;
  ASSERT_TRUE(ParseDamperInputs(Prepare(w, 24), stored18));
  stored18.TypeIndex = 18;
  ui::TestFrontEnd().ExpectMsgBox(LngTextML("txtOldTyp").substr(0, 20));
  EXPECT_FALSE(Restore(w, BuildDamperInputs(stored18), 25));

  // Type 19: the stored number, not a list place, chooses the entry (a
  // stored 5 lies past the list's places).
  OfferType(w, 19);
  ASSERT_EQ(w.cmbVStell.ListCount(), 5);
  EXPECT_TRUE(w.SetAdjustingPosition(4));
  EXPECT_EQ(w.cmbVStell.ListIndex(), 4);
  EXPECT_EQ(DamperSelection.VStell, 4);
  EXPECT_FALSE(w.SetAdjustingPosition(5));
  EXPECT_EQ(w.cmbVStell.ListIndex(), 4);

  // Type 19 through the whole string.
  OfferType(w, 19);
  ASSERT_GE(w.cmbVStell.ListCount(), 3);
  w.cmbVStell.SetListIndex(2);
  w.EingabenSichern();
  const std::string s = CurrentEingaben;
  ASSERT_TRUE(Restore(w, s));
  EXPECT_EQ(w.cmbVStell.ListIndex(), 2);
  StoredDamperInputs in;
  ASSERT_TRUE(ParseDamperInputs(s, in));
  ASSERT_GE(in.SideRest.size(), 2u);
  in.SideRest[1] = 99;
  EXPECT_FALSE(Restore(w, BuildDamperInputs(in)));
}

TEST_F(FdxInputsTest, OneStoredValueNoListHoldsFailsTheRestoreWhichGoesOn) {
  FDX_DIM& w = Start();
  StoredDamperInputs in;
  ASSERT_TRUE(ParseDamperInputs(Prepare(w, 24), in));
  in.EndValue = 77;
  EXPECT_FALSE(Restore(w, BuildDamperInputs(in), 25));
  EXPECT_EQ(DamperTypeData.TypeIndex, 24);
  EXPECT_EQ(w.Text1[0].Text(), "2000");  // the rest was restored
  // A side value of -1 selects nothing and does not lower the result.
  ASSERT_TRUE(ParseDamperInputs(Prepare(w, 24), in));
  in.Sides[1] = -1;
  EXPECT_TRUE(Restore(w, BuildDamperInputs(in), 25));
}

TEST_F(FdxInputsTest, AnAccessoryPositionOpensItsDialogAndFillsNoField) {
  FDX_DIM& w = Start();
  const std::string s = Prepare(w, 24);
  CurrentEinga2 = "1,2,3";
  bool shown = false;
  ui::TestFrontEnd().ExpectModal("frmZUBEH", [&](ui::Form& f) {
    shown = true;
    ui::Unload(f);
  });
  EXPECT_FALSE(Restore(w, s, 25));
  EXPECT_TRUE(shown);
  EXPECT_EQ(DamperTypeData.TypeIndex, 24);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w.Text1[i].Text(), "") << i;
  CurrentEinga2.clear();
}

TEST_F(FdxInputsTest, AStringEndingAfterTheEndValueRestoresActuatorAndEndSwitch) {
  FDX_DIM& w = Start();
  OfferType(w, 24);
  ChooseText(w.cmbAntriebe, 2);
  ChooseText(w.cmbEnds, 1);
  const std::string code = DamperTypeData.ActuatorCode;
  const std::int32_t end = DamperSelection.EndSwitch;
  StoredDamperInputs in;
  w.EingabenSichern();
  ASSERT_TRUE(ParseDamperInputs(CurrentEingaben, in));
  const std::string old = "V1.0:" + std::to_string(in.TypeGroup) + "," + std::to_string(in.Einbau) + ",24," +
                          std::to_string(in.WandArt) + "," + in.WallThickness + "," + std::to_string(in.Kx0) + ":" +
                          code + "," + std::to_string(end);
  w.Text1[0].SetText("999");
  ASSERT_TRUE(Restore(w, old, 25));
  EXPECT_EQ(DamperTypeData.ActuatorCode, code);
  EXPECT_EQ(DamperSelection.EndSwitch, end);
  EXPECT_EQ(w.Text1[0].Text(), "");
  EXPECT_EQ(w.chkKoGeh.Value(), 0);
}

TEST_F(FdxInputsTest, TheInputBoundsAreTheTypesSmallestAndLargestSize) {
  FDX_DIM& w = Start();
  for (int type : {24, 25, 30}) {
    SCOPED_TRACE(type);
    OfferType(w, type);
    const auto& s = w.State;
    SetupType(type, 0, 0);
    EXPECT_EQ(s.InputMin[6], DamperTypeData.B);
    EXPECT_EQ(s.InputMin[8], LengthFromIndex(0));
    const std::int32_t wMax = WidthMaxIndex(type, 0), hMax = HeightMaxIndex(type, 0);
    SetupType(type, std::max(0, wMax), std::max(0, hMax));
    EXPECT_EQ(s.InputMax[6], DamperTypeData.B);
    EXPECT_EQ(s.InputMax[7], DamperTypeData.H);
    EXPECT_EQ(s.InputMax[8], LengthFromIndex(LengthMaxIndex()));
    EXPECT_EQ(s.InputMax[0], DamperTypeData.MaxFlow);
    EXPECT_GT(s.InputMax[0], 0);
    EXPECT_LT(s.InputMin[6], s.InputMax[6]);
    EXPECT_EQ(s.InputMin[0], DamperSelection.TypeGroup == 2 ? 20 : 50);
  }
  // A width beyond the largest is refused when the field is left.
  ui::TestFrontEnd().ExpectMsgBox("");
  w.Text1[6].SetText("99999");
  bool cancel = false;
  w.Text1_Validate(6, cancel);
  EXPECT_TRUE(cancel);
}

// ---- Without a window --------------------------------------------------------

TEST(DamperInputs, ReadWithoutAWindowWithOlderCodesConverted) {
  const struct {
    const char* text;
    std::int32_t type, group;
    const char* actuator;
    std::int16_t opt90, kolot;
  } cases[] = {
      {"V1.0:0,1,24,3:2:0:2,100,90:K58,0,0,0,0,0,0,0,0,0,*,12,0,0,0,0,0,0,2,50,*5000,,,,,,400=,,,,*", 24, 0, "K77", 0,
       0},
      {"V1.0:1,0,1,0:0:0:0,100,90:01,0,0,0,0,0,0,0,0,0,*,0,0,0,0,0,*,,,,,,,,,,,*", 0, 3, "01", -1, 0},
      {"V1.0:0,0,31,0:1:0:0,100,90:UT2,0,0,0,0,0,0,0,0,0,*,0,0,0,0,0,*,,,,,,,,,,,*", 31, 0, "UTM", 0, -1},
      {"V1.0:0,0,29,0,100,60:K80,3", 25, 0, "K80", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    StoredDamperInputs in;
    ASSERT_TRUE(ParseDamperInputs(c.text, in));
    DamperSelectionRecord s;
    DamperTypeDataRecord d;
    std::array<std::string, 10> fields;
    ApplyStoredDamperInputs(in, s, d, fields);
    EXPECT_EQ(d.TypeIndex, c.type);
    EXPECT_EQ(s.TypeGroup, c.group);
    EXPECT_EQ(d.ActuatorCode, c.actuator);
    EXPECT_EQ(s.Opt90VW, c.opt90);
    EXPECT_EQ(s.KoLot, c.kolot);
  }
  StoredDamperInputs in;
  ASSERT_TRUE(ParseDamperInputs(cases[0].text, in));
  DamperSelectionRecord s;
  DamperTypeDataRecord d;
  std::array<std::string, 10> fields;
  ApplyStoredDamperInputs(in, s, d, fields);
  EXPECT_EQ(s.Ausf, 2);
  EXPECT_EQ(s.EBvar, 12);
  EXPECT_EQ(s.ActuatorSide, 2);
  EXPECT_EQ(s.ProfSt, 50);
  EXPECT_EQ(s.WallThickness, 100);
  EXPECT_EQ(fields[0], "5000");
  EXPECT_EQ(fields[6], "400=");
  // Written again, the string is the same.
  EXPECT_EQ(BuildDamperInputs(in), cases[0].text);
}

TEST(DamperInputs, AFieldTextCannotShiftTheFieldsBehindIt) {
  StoredDamperInputs in;
  in.Fields[0] = "12,5";
  in.Fields[1] = "3*";
  in.Fields[2] = "7";
  const std::string s = BuildDamperInputs(in);
  StoredDamperInputs back;
  ASSERT_TRUE(ParseDamperInputs(s, back));
  EXPECT_EQ(back.Fields[0], "12.5");
  EXPECT_EQ(back.Fields[1], "3");
  EXPECT_EQ(back.Fields[2], "7");
}

TEST(DamperInputs, StoredNumbersAreReadFromTheirStart) {
  EXPECT_EQ(StoredNumber(""), 0);
  EXPECT_EQ(StoredNumber("12abc"), 12);
  EXPECT_EQ(StoredNumber("2.5"), 2);  // half to even
  EXPECT_EQ(StoredNumber("-1"), -1);
  EXPECT_EQ(StoredNumber("99999999999"), 2147483647);
}

}  // namespace
