// The shipped language file has a text for every actuator and end switch
// key the model asks for: a missing one would show its bare key.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallSound.h"
#include "firedamper/model/Vocabulary.h"
#include "firedamper/model/fdmodel_testutil.h"

namespace {

class LanguageKeysTest : public fdtest::ModelTest {
 protected:
  // The observers hold references to sets that are local to a test. One left installed by a test
  // that ended early would write to sets that no longer exist.
  void TearDown() override {
    SetLngLookupObserver(nullptr);
    fdtest::ModelTest::TearDown();
  }
};

TEST_F(LanguageKeysTest, EveryActuatorAndEndSwitchHasItsTexts) {
  std::set<std::string> missing, asked;
  // Sees the lookups the model makes, with whether the key was found. The tests discard the
  // returned texts and judge by these records alone.
  SetLngLookupObserver([&](const std::string& key, bool found) {
    asked.insert(key);
    if (!found) missing.insert(key);
  });
  auto askCode = [](const std::string& code) {
    ActuatorShowText(code);
    ActuatorPrintText(code);
  };
  // Every list of every type in every selection that changes it.
  for (std::int32_t type = 0; type < 32; ++type) {
    // Gives 2 x 2 x 3 x 2 = 24 selections for each of the 32 types.
    for (std::int16_t opt90 : {0, -1})
      for (std::int32_t group : {0, 1})
        for (std::int32_t ebvar : {0, 43, 44})
          for (std::int32_t revOpen : {0, 4}) {
            DamperTypeData.TypeIndex = type;
            DamperSelection.Opt90VW = opt90;
            DamperSelection.TypeGroup = group;
            DamperSelection.EBvar = ebvar;
            DamperSelection.RevOpen = revOpen;
            // The limit is asked anew under each selection, since the list may change in length as
            // well as in content. Empty entries stand for no actuator and have no text to look up.
            for (std::int32_t i = 0; i <= ActuatorMaxIndex(); ++i) {
              const std::string code = ActuatorCodeList(i);
              if (!code.empty()) askCode(code);
            }
          }
    // End switches are asked once per type, under the selection the loops above end with: Opt90VW
    // -1, TypeGroup 1, EBvar 44 and RevOpen 4.
    DamperTypeData.TypeIndex = type;
    for (std::int32_t v = 0; v <= EndSwitchMaxIndex(); ++v) {
      EndSwitchShowText(v);
      EndSwitchPrintText(v);
    }
  }
  // Codes that stored positions may still carry.
  for (const char* code : {"UM3", "UM4"}) askCode(code);
  // Detached before the checks, so that nothing is recorded while the results are read.
  SetLngLookupObserver(nullptr);
  // The lambda runs only if the expectation fails and then lists the missing keys.
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string s;
    for (const auto& k : missing) s += k + " ";
    return s;
  }();
  // An observer that was never called would also leave the missing set empty. These three keys
  // prove that end switches and actuators were really asked for.
  EXPECT_TRUE(asked.count("shoEnds15"));
  EXPECT_TRUE(asked.count("txtmot01F"));
  EXPECT_TRUE(asked.count("shomotK83"));
}

TEST_F(LanguageKeysTest, EveryInstallationWordHasItsText) {
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    if (!found) missing.insert(key);
  });
  for (std::int32_t type : {0, 21}) {
    DamperTypeData.TypeIndex = type;
    for (std::int32_t v = 0; v < 48; ++v) InstallVariantText(v);
  }
  for (std::int32_t s = 0; s < 16; ++s) InstallSituationText(s);
  for (std::int32_t w = 0; w < 39; ++w) {
    WallTypeText(w);
    // An empty tool tip would not show up as a missing key, so it is checked on its own.
    EXPECT_NE(WallTypeToolTip(w), "") << w;
  }
  for (std::int32_t situation : {0, 8}) {
    DamperSelection.Einbau = situation;
    for (std::int32_t c = 0; c < 9; ++c) ConnectionCodeText(c);
  }
  for (std::int32_t a = 0; a < 12; ++a) ConnectionPartText(a);
  // The words for frame parts are asked for 3 x 48 = 144 pairs of actuator side and EBvar.
  for (std::int32_t side = 1; side <= 3; ++side) {
    DamperSelection.ActuatorSide = side;
    for (std::int32_t v = 0; v < 48; ++v) {
      DamperSelection.EBvar = v;
      FramePartText();
    }
    // EBvar stays at 47 here, the last value of the loop above; only the side and RevOpen vary.
    for (std::int32_t r = 0; r <= 4; ++r) {
      DamperSelection.RevOpen = r;
      BEREVText();
    }
  }
  for (std::int32_t a = 0; a <= 4; ++a) {
    DamperSelection.Ausf = a;
    BEText();
    AFText();
  }
  for (std::int16_t n = 1; n <= 4; ++n) {
    OperatingInstructionText(n);
    OperatingInstructionPdf(n);
  }
  SetLngLookupObserver(nullptr);
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string s;
    for (const auto& k : missing) s += k + " ";
    return s;
  }();
}

TEST_F(LanguageKeysTest, EveryAccessoryTypeAndSoundDataSetHasItsText) {
  std::set<std::string> missing;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    if (!found) missing.insert(key);
  });
  for (std::int16_t koGeh : {0, -1}) {
    DamperSelection.KoGeh = koGeh;
    for (std::int32_t k = 0; k < 94; ++k) {
      const std::string key = AccessoryKey(k);
      // AccessoryKey yields just the key, so the text has to be looked up here for the observer to
      // see it.
      LngText(key);
      AccessoryUnit(k);
    }
  }
  for (std::int16_t opt90 : {0, -1}) {
    DamperSelection.Opt90VW = opt90;
    for (std::int32_t t = 0; t < 32; ++t)
      if (!TypeDisplayName(t).empty()) LngText("typ" + TypeDisplayName(t));
  }
  // Every data set of the types with installation sound.
  SoundDataCoefficients c;
  std::string text;
  // A damper that is not installed gets the duct set whatever its connections are, so the other
  // sets can only be reached with an installation.
  DamperSelection.Einbau = 1;
  for (std::int32_t air : {0, 1})
    for (std::int32_t grille : {0, 1})
      for (std::int32_t c1 : {0, 1}) {
        // Side 0 stays connected, so c1 = 0 leaves one side open and c1 = 1 closes both. With air
        // direction and grille this makes eight selections.
        DamperSelection.AirDirection = air;
        DamperSelection.AnbauBySide = {grille, 0};
        DamperSelection.AnschlussBySide = {1, c1};
        InstallVariantTexts(c, text);
      }
  SetLngLookupObserver(nullptr);
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string s;
    for (const auto& k : missing) s += k + " ";
    return s;
  }();
  // Opt90VW is still -1 from the loop above, yet type 6 is expected without the 90° suffix that
  // type 0 gets below.
  EXPECT_EQ(TypeText(6), "QB90 - WF");
  DamperSelection.Opt90VW = -1;
  EXPECT_EQ(TypeText(0), "QA90V(90°)");
}

}  // namespace
