// The shipped language file has a text for every group, drive, sensor,
// communication, sleeve and silencer key the model asks for: a missing one
// would show its bare key, and a missing short text would leave a gap in
// an order code or a price key.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/OrderKey.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/vcxmodel_testutil.h"
#include "foundation/lngkeys_testutil.h"

namespace {

class LanguageKeysTest : public vcxtest::ModelTest {
 protected:
  void TearDown() override {
    // The observer refers to local sets of the test. If it outlived a test that ends early, a
    // later lookup would write to destroyed objects.
    SetLngLookupObserver(nullptr);
    vcxtest::ModelTest::TearDown();
  }
};

TEST_F(LanguageKeysTest, EveryKeyOfTheModelHasItsText) {
  // asked proves that the loops below reached the keys at all, since missing would also stay empty
  // if nothing were looked up.
  std::set<std::string> missing, asked;
  SetLngLookupObserver([&](const std::string& key, bool found) {
    asked.insert(key);
    if (!found) missing.insert(key);
  });
  // Starts at -1 so that the text for an index below 0 is asked for as well.
  for (std::int32_t group = -1; group <= 3; ++group) vcx::GroupText(group);
  for (std::int32_t kind = -1; kind <= 3; ++kind) vcx::SleeveText(kind);
  for (std::int32_t kind = 0; kind <= 4; ++kind) vcx::SilencerTypeText(kind);
  for (std::int32_t type = 0; type <= 10; ++type) {
    // The drive calls below take no type argument, so the type is set in the shared record before
    // them.
    vcx::ControllerSizeData.Type = type;
    for (std::int32_t i = 0; i <= vcx::DriveOptionCount(); ++i) {
      vcx::DriveText(vcx::DriveCode(i));
      vcx::DriveShortText(vcx::DriveCode(i));
    }
    for (std::int32_t i = 0; i <= 6; ++i)
      if (vcx::SensorAllowed(type, i)) vcx::SensorText(vcx::SensorCode(i));
    for (std::int32_t i = 0; i <= 6; ++i)
      if (vcx::CommKindAllowed(i)) {
        vcx::CommKindText(i);
        vcx::CommKindCode(i);
      }
  }
  SetLngLookupObserver(nullptr);
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string s;
    for (const auto& k : missing) s += k + " ";
    return s;
  }();
  for (const char* key : {"gru", "gruXSW", "txtHuelse", "txtHuelseSchi", "SNXTyp4", "txtmotFC", "shomotL3",
                          "txtsens6S", "txtKomm5", "shoKomm5"})
    EXPECT_TRUE(asked.count(key)) << key;
}

TEST_F(LanguageKeysTest, TheSpectrumCaptionsHaveTheirTexts) {
  vcx::OctaveLevels levels{};
  std::string caption;
  vcx::SelectSize(vcx::kXTE1, 3, 0, vcx::kNoSilencer);
  vcx::OctaveLevelText(5, 200, true, levels, caption);
  EXPECT_EQ(caption, "Schallleistungspegel im Kanal");
  vcx::OctaveLevelText(5, 200, false, levels, caption);
  EXPECT_EQ(caption, "Schallleistungspegel abgestrahlt, ohne Dämmschale");
  // Only the shell option changes before the next call, so the caption alone must turn from "ohne"
  // to "mit".
  vcx::InsulationShell = -1;
  vcx::OctaveLevelText(5, 200, false, levels, caption);
  EXPECT_EQ(caption, "Schallleistungspegel abgestrahlt, mit Dämmschale");
}

TEST_F(LanguageKeysTest, ShortCodesArePlainAndNoKeyRepeatsAnotherInCase) {
  const std::string file = SUITE_DATA_DIR "/VCXDIM.LNG";
  EXPECT_TRUE(lngkeys::KeysDifferingOnlyInCase(file).empty());
  // Short texts go into order codes ("-" separated) and price keys.
  lngkeys::ForEachGermanEntry(file, [](const std::string& key, const std::string& text) {
    // rfind from position 0 can match only at the start, which makes this a prefix test; entries
    // other than short drive and communication texts are passed over.
    if (key.rfind("shomot", 0) != 0 && key.rfind("shoKomm", 0) != 0) return;
    EXPECT_FALSE(text.empty()) << key;
    // The cast is needed because isalnum is undefined for negative char values, which the bytes of
    // an umlaut can have. A hyphen fails the check, so no short text can look like a separator in
    // an order code.
    for (char ch : text) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << key << "=" << text;
  });
}

}  // namespace
