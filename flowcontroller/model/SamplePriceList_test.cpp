// The suite's two sample price lists price every configuration the
// program offers: every size of every type with each drive, sensor,
// communication kind, sleeve, option and fitting combined silencer, and
// every accessory of its types; the second list at 1.06 times the first.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/PriceList.h"
#include "flowcontroller/model/SizeData.h"
#include "flowcontroller/model/vcxmodel_testutil.h"
#include "foundation/ProgramContext.h"

namespace {

using vcx::ControllerSizeData;

// The first pass over the configurations creates the entries and the second fills `second` by
// position, so both passes must visit the same configurations in the same order.
struct Configuration {
  std::string name;
  double first = 0, second = 0;  // the shown prices of the two lists
};

// Calls `price(name)` with every offered configuration made current.
template <class Price>
void ForEveryOfferedConfiguration(Price&& price) {
  for (std::int32_t type = 0; type <= 7; ++type) {
    // Types sized by diameter alone report -1 as their last row; they still need one turn, with
    // row 0.
    const std::int32_t lastRow = vcx::MaxSizeRow(type) < 0 ? 0 : vcx::MaxSizeRow(type);
    for (std::int32_t col = 0; col <= vcx::MaxSizeColumn(type); ++col)
      for (std::int32_t row = 0; row <= lastRow; ++row)
        for (std::int32_t silencer = 0; silencer <= 4; ++silencer) {
          // The reset comes first, because SelectSize derives range and weight from the options
          // too and would otherwise see those of the previous configuration.
          vcx::ResetControllerState();
          vcx::SelectSize(type, col, row, silencer);
          // These checks read the selected size and silencer from the global record, so they can
          // only follow SelectSize.
          if (!vcx::SizeCombinationValid() || !vcx::SilencerFitsShape(silencer) || !vcx::SilencerFitsSize()) continue;
          const std::int32_t drives = vcx::DriveOptionCount();
          // The value serves as the highest drive index, not as a count. A negative one means a
          // type without drives, which gets one turn with an empty drive code.
          for (std::int32_t drive = 0; drive <= (drives < 0 ? 0 : drives); ++drive) {
            ControllerSizeData.Variant = drives < 0 ? "" : vcx::DriveCode(drive);
            std::vector<std::int32_t> sensors, comms, sleeves;
            for (std::int32_t i = 0; i <= 6; ++i)
              if (vcx::SensorAllowed(type, i)) sensors.push_back(i);
            for (std::int32_t i = 0; i <= 6; ++i)
              if (vcx::CommKindAllowed(i)) comms.push_back(i);
            for (std::int32_t i = 0; i <= 2; ++i)
              if (vcx::SleeveAllowed(i)) sleeves.push_back(i);
            // An empty list would end the nested loops without a single call, so index 0 stands
            // for a type that offers no sensor or no communication kind.
            if (sensors.empty()) sensors.push_back(0);
            if (comms.empty()) comms.push_back(0);
            const std::vector<std::int16_t> lips = vcx::LipSealAllowed() ? std::vector<std::int16_t>{0, -1}
                                                                         : std::vector<std::int16_t>{0};
            // The insulation shell and the motor cover exclude each other.
            std::vector<std::pair<std::int16_t, std::int16_t>> casings = {{0, 0}};
            if (vcx::HasCasingRadiation()) casings.push_back({-1, 0});
            if (vcx::MotorCoverAllowed()) casings.push_back({0, -1});
            for (std::int32_t sensor : sensors)
              for (std::int32_t comm : comms)
                for (std::int32_t sleeve : sleeves)
                  for (std::int16_t lip : lips)
                    for (const auto& [shell, cover] : casings) {
                      // ConfigurationPrice takes no arguments; the choice reaches it through these
                      // globals, which therefore have to be complete before `price` is called.
                      vcx::SensorIndex = sensor;
                      vcx::CommKindIndex = comm;
                      vcx::SleeveKind = sleeve;
                      vcx::LipSeal = lip;
                      vcx::InsulationShell = shell;
                      vcx::MotorCover = cover;
                      price(vcx::TypeCode(type) + " " + std::to_string(ControllerSizeData.B) + "x" +
                            std::to_string(ControllerSizeData.H) + " " + ControllerSizeData.Variant + " sensor " +
                            std::to_string(sensor) + " comm " + std::to_string(comm) + " sleeve " +
                            std::to_string(sleeve) + " lip " + std::to_string(lip) + " shell " +
                            std::to_string(shell) + " cover " + std::to_string(cover) + " silencer " +
                            std::to_string(silencer));
                    }
          }
        }
  }
}

// The accessories of the types, by type and item (0 to 7).
const struct {
  std::int32_t type;
  std::vector<std::int32_t> items;
} kAccessories[] = {{vcx::kXTL1, {0, 1, 2, 3}}, {vcx::kXPpro, {4, 5, 6, 7}}, {vcx::kXTpro, {4}}, {vcx::kXTup, {4}}};

class SamplePriceLists : public vcxtest::ModelTest {
 protected:
  // The chosen price list lives in globals, which are cleared here so that a later test does not
  // price from it.
  void TearDown() override {
    gPriceFile.clear();
    gPriceFormat.clear();
    vcxtest::ModelTest::TearDown();
  }
};

TEST_F(SamplePriceLists, PriceEveryOfferedConfigurationTheSecondAt106Percent) {
  std::vector<Configuration> all;
  vcx::SetPriceFile(SUITE_DATA_DIR "/PLSAMPLE.DAT");
  ForEveryOfferedConfiguration([&](const std::string& name) {
    // A price of 0 or less is reported but still stored, which keeps the positions in step for the
    // second pass.
    const std::int32_t p = vcx::ConfigurationPrice();
    EXPECT_GT(p, 0) << "PLSAMPLE.DAT: " << name;
    // The conversion depends on the list in use, so the price is converted before SetPriceFile
    // switches to the other list.
    all.push_back({name, vcx::ConvertPrice(p)});
  });
  // Guards against loops that offer next to nothing and let the comparison pass almost unchecked.
  ASSERT_GT(all.size(), 1000u);
  vcx::SetPriceFile(SUITE_DATA_DIR "/PLSAMPLE2.DAT");
  size_t n = 0;
  ForEveryOfferedConfiguration([&](const std::string& name) {
    const std::int32_t p = vcx::ConfigurationPrice();
    EXPECT_GT(p, 0) << "PLSAMPLE2.DAT: " << name;
    // The assertion leaves this one call, not the test. It keeps n within the list should the
    // second pass offer more configurations than the first.
    ASSERT_LT(n, all.size());
    all[n++].second = vcx::ConvertPrice(p);
  });
  // Catches a second pass that offered fewer, whose remaining entries would still have 0 as their
  // second price.
  ASSERT_EQ(n, all.size());
  for (const Configuration& c : all)
    // Both lists add their conversion's hundredth of a unit.
    EXPECT_NEAR(c.second, 1.06 * c.first, 0.02) << c.name << ": " << c.first << " and " << c.second;
}

TEST_F(SamplePriceLists, PriceEveryAccessoryTheSecondAt106Percent) {
  for (const auto& a : kAccessories)
    for (std::int32_t item : a.items) {
      // The accessory is looked up for the type in the record; no size needs to be selected.
      ControllerSizeData.Type = a.type;
      vcx::SetPriceFile(SUITE_DATA_DIR "/PLSAMPLE.DAT");
      const std::int32_t first = vcx::AccessoryPrice(item);
      EXPECT_GT(first, 0) << vcx::TypeCode(a.type) << " " << item;
      // Converted while the first list is still the current one, since the two lists store
      // different fractions of a unit.
      const double shownFirst = vcx::ConvertPrice(first);
      vcx::SetPriceFile(SUITE_DATA_DIR "/PLSAMPLE2.DAT");
      const std::int32_t second = vcx::AccessoryPrice(item);
      EXPECT_GT(second, 0) << vcx::TypeCode(a.type) << " " << item;
      EXPECT_NEAR(vcx::ConvertPrice(second), 1.06 * shownFirst, 0.02) << vcx::TypeCode(a.type) << " " << item;
    }
}

TEST_F(SamplePriceLists, StoredValuesAreHundredthsInTheFirstListAndThousandthsInTheSecond) {
  // XT1 100 with drive M0 and nothing else: 277.00 and 293.62.
  vcx::SelectSize(vcx::kXT1, 1, 0, vcx::kNoSilencer);
  ControllerSizeData.Variant = "M0";
  vcx::SetPriceFile(SUITE_DATA_DIR "/PLSAMPLE.DAT");
  // 27700 hundredths are 277.00, and 293620 thousandths are 293.62, which is 1.06 times as much.
  // The stored numbers themselves differ by a factor of 10.6, so the lists can be compared only
  // after conversion.
  EXPECT_EQ(vcx::ConfigurationPrice(), 27700);
  EXPECT_NEAR(vcx::ConvertPrice(27700), 277.00, 1e-9);
  vcx::SetPriceFile(SUITE_DATA_DIR "/PLSAMPLE2.DAT");
  EXPECT_EQ(vcx::ConfigurationPrice(), 293620);
  EXPECT_NEAR(vcx::ConvertPrice(293620), 293.62, 1e-9);
}

}  // namespace
