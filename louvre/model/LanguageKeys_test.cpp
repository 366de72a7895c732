// The shipped language file has a text for every actuator, air direction,
// mounting and setting key the model asks for: a missing one would show
// its bare key, and a missing short text would leave a gap in an order
// code.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/lngkeys_testutil.h"
#include "louvre/model/DesignLimits.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/model/TypeDocuments.h"
#include "louvre/model/lvxmodel_testutil.h"

namespace {

class LanguageKeysTest : public lvxtest::ModelTest {
 protected:
  void TearDown() override {
    SetLngLookupObserver(nullptr);
    lvxtest::ModelTest::TearDown();
  }
};

TEST_F(LanguageKeysTest, EveryKeyOfTheModelHasItsText) {
  std::set<std::string> missing, asked;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    asked.insert(key);
    if (!found) missing.insert(key);
  });
  for (std::int32_t d = 0; d <= 5; ++d) lvx::AirDirectionText(d);
  for (std::int32_t m = 0; m <= 4; ++m) lvx::MountingText(m);
  for (std::int32_t damper = 5; damper <= 9; ++damper) {
    lvxtest::Select(1, 0, damper);
    for (std::int32_t a = 0; a <= lvx::DefaultActuator(); ++a) {
      lvx::ActuatorText(lvx::ActuatorCode(a));
      lvx::ActuatorShortText(lvx::ActuatorCode(a));
    }
  }
  for (std::int16_t k = 1; k <= lvx::AnzahlEinstellungen(); ++k) LngText(lvx::EinstellungLabelKey(k));
  SetLngLookupObserver(nullptr);
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string s;
    for (const auto& k : missing) s += k + " ";
    return s;
  }();
  for (const char* key : {"txtLuftRUAN", "txtAnbtMGF", "txtmotL15", "shomotQV1", "lblSetLwt"})
    EXPECT_TRUE(asked.count(key)) << key;
}

TEST_F(LanguageKeysTest, NoKeyRepeatsAnotherInCase) {
  EXPECT_TRUE(lngkeys::KeysDifferingOnlyInCase(SUITE_DATA_DIR "/LVXDIM.LNG").empty());
}

}  // namespace
