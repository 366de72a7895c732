// The sample price list of the installation holds a price for every
// damper type in each of its standard sizes and for every option the
// window offers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/SizeSeries.h"
#include "firedamper/model/fdmodel_testutil.h"
#include "firedamper/model/modFDXPreis.h"
#include "foundation/modIniIO.h"

namespace {

using namespace fdx;

// Every type with a price section and a size series.
std::vector<std::int32_t> PricedTypes() {
  // Types with an empty code are skipped, and so is type 14, for which SizeFromIndex has no sizes.
  std::vector<std::int32_t> types;
  for (std::int32_t t = 0; t < 32; ++t)
    if (!TypeCode(t).empty() && t != 14) types.push_back(t);
  return types;
}

class SamplePriceListTest : public fdtest::ModelTest {
 protected:
  void SetUp() override {
    fdtest::ModelTest::SetUp();
    SetPriceFile(SUITE_DATA_DIR "/PLSAMPLE.DAT");
  }
  // The outlet families of the ceiling types; one pass for the others.
  static std::vector<std::int32_t> Families(std::int32_t type) {
    // These are the XeTyp values for which CeilingSeriesFor has a series; each family has its own
    // sizes and so its own prices to check.
    if (type == 16 || type == 31) return {0, 1, 2, 3, 4, 5, 6};
    return {0};
  }
  // Sets up the size (w, h) of the type at its default length with the
  // first actuator of its list.
  static void Size(std::int32_t type, std::int32_t w, std::int32_t h) {
    auto& d = DamperTypeData;
    // Type and indices must be set before SizeFromIndex, and the length comes after it because
    // some defaults depend on B or H. For the modular types and type 30, WidthMaxIndex and
    // HeightMaxIndex must have run before this method, since they fill the tables the sizes are
    // read from.
    d.TypeIndex = type;
    d.WidthIndex = w;
    d.HeightIndex = h;
    SizeFromIndex();
    d.LengthIndex = -1;
    d.L = LengthFromIndex(-1);
    std::int32_t first = 0;
    d.ActuatorCode = ActuatorCodeList(first);
  }
  // A middle size of the type's series.
  static void MiddleSize(std::int32_t type) {
    DamperTypeData.TypeIndex = type;
    // Requested size 0 means no free size, so only standard sizes enter the tables. Type 30 gets
    // highest indices 19 and 12, and the middle indices 9 and 6 give 650 x 500.
    const std::int32_t wm = WidthMaxIndex(type, 0), hm = HeightMaxIndex(type, 0);
    Size(type, wm / 2, hm < 0 ? 0 : hm / 2);
  }
  static void EndSwitch(std::int32_t v) {
    // Number and flags have to change together. A negative number stands for no end switch and
    // clears all flags.
    DamperSelection.EndSwitch = v;
    if (v < 0) {
      DamperTypeData.EndSwitchFlags = {};
      return;
    }
    DamperTypeData.EndSwitchFlags = {EndSwitchMask1(v), EndSwitchMask2(v), EndSwitchMask3(v), EndSwitchMask4(v)};
  }
};

TEST_F(SamplePriceListTest, EveryStandardSizeOfEveryTypeHasAPrice) {
  for (std::int32_t type : PricedTypes())
    for (std::int32_t family : Families(type))
      for (std::int32_t air : {0, 1}) {
        // Each pass starts from empty state. The family must be set before the index limits are
        // asked, because the number of sizes of types 16 and 31 depends on it.
        DamperTypeData = {};
        DamperSelection = {};
        DamperSelection.XeTyp = family;
        DamperSelection.AirDirection = air;
        // For a modular type these calls also fill the size tables. Type 20 has highest indices 28
        // and 16, which makes 29 x 17 = 493 sizes per pass. A height limit of -1 means that the
        // width index alone picks the size, and the loop then runs once with height index 0.
        const std::int32_t wm = WidthMaxIndex(type, 0), hm = HeightMaxIndex(type, 0);
        for (std::int32_t w = 0; w <= wm; ++w)
          for (std::int32_t h = 0; h <= (hm < 0 ? 0 : hm); ++h) {
            Size(type, w, h);
            EXPECT_GT(DamperPrice(), 0) << "type " << type << " family " << family << " air " << air << " size "
                                        << DamperTypeData.B << " x " << DamperTypeData.H;
          }
      }
}

TEST_F(SamplePriceListTest, EveryOfferedOptionHasAPrice) {
  for (std::int32_t type : PricedTypes()) {
    // DamperPrice reads the shared state, so each call prices what the statements before it
    // selected. The message names the type, the option and the actuator.
    auto priced = [&](const std::string& what) {
      EXPECT_GT(DamperPrice(), 0) << "type " << type << " with " << what << " (" << DamperTypeData.ActuatorCode << ")";
    };
    DamperTypeData = {};
    DamperSelection = {};
    MiddleSize(type);
    priced("nothing");
    for (std::int32_t i = 0; i <= ActuatorMaxIndex(); ++i) {
      const std::string code = ActuatorCodeList(i);
      if (code.empty()) continue;
      DamperTypeData.ActuatorCode = code;
      priced("its actuators");
      for (std::int32_t v = 0; v <= EndSwitchMaxIndex(); ++v) {
        std::string c = code;
        // Combinations that cannot be ordered need no price and are skipped.
        if (!EndSwitchFits(c, v)) continue;
        EndSwitch(v);
        priced("end switch " + std::to_string(v));
      }
      // Without this the last end switch would be priced together with the next actuator.
      EndSwitch(-1);
    }
    // Brings back the first actuator of the list; the loop above left the last one.
    MiddleSize(type);
    // Prices one option at a time: the flag is set to -1, the Basic value for true, and put back
    // to 0, so that no later price includes it.
    auto option = [&](bool offered, std::int16_t& flag, const char* what) {
      if (!offered) return;
      flag = -1;
      priced(what);
      flag = 0;
    };
    auto& s = DamperSelection;
    option(KoGehAllowed(), s.KoGeh, "corrosion protection");
    option(KoLotAllowed(), s.KoLot, "protected release");
    option(Mot2Allowed(), s.Mot2, "second actuator");
    option(LipSealOffered(), s.LipSeal, "lip seal");
    if (Option90VWAllowed()) {
      s.Opt90VW = -1;
      // The list is read again with the 90° option set, because the option can change which
      // actuators are offered.
      for (std::int32_t i = 0; i <= ActuatorMaxIndex(); ++i) {
        const std::string code = ActuatorCodeList(i);
        if (code.empty()) continue;
        DamperTypeData.ActuatorCode = code;
        priced("the 90° option");
      }
      s.Opt90VW = 0;
      // The option is off again, so the actuator has to come from the ordinary list once more.
      MiddleSize(type);
    }
    option(type == 4, s.ESR, "the insertion frame");
    option(type == 17, s.BefARX, "the cross bar");
    for (std::int32_t i = 0; i < 5; ++i) {
      // Execution 0 is the plain one and is priced without asking whether it is allowed.
      if (i > 0 && !ExecutionAllowed(i)) continue;
      s.Ausf = i;
      priced("execution " + std::to_string(i));
    }
    s.Ausf = 0;
    std::vector<std::int32_t> variants;
    switch (type) {
      case 13: variants = {14}; break;
      case 20: case 23: case 24: case 27: variants = {21, 22, 23, 24, 27, 28, 35, 42, 43}; break;
      case 21: variants = {36, 40}; break;
      case 25: variants = {29, 30, 31, 33, 34, 37, 38, 44, 45}; break;
      case 26: variants = {21, 39}; break;
      default: break;
    }
    // Size is not called again, so each variant is priced at the length chosen while EBvar was 0.
    // Where corrosion protection is not allowed, both passes price the same damper.
    for (std::int32_t v : variants)
      for (std::int16_t koGeh : {0, -1}) {
        s.EBvar = v;
        s.KoGeh = KoGehAllowed() ? koGeh : 0;
        priced("variant " + std::to_string(v));
      }
    s.EBvar = 0;
    s.KoGeh = 0;
    if (type == 15) {
      s.AnschlussBySide = {1, 1};
      s.AnbauBySide = {9, 9};
      priced("connections and cover grilles");
      // The connections are removed for this price, while the grilles on both sides stay from the
      // step before.
      s.WallThickness = 150;
      s.AnschlussBySide = {0, 0};
      priced("a thick wall");
    }
    if (type == 30) {
      for (std::int16_t m : {1, 2}) {
        s.MotZub = m;
        priced("actuator accessory " + std::to_string(m));
      }
      // Must be set before Size, because the default length depends on it. At height 200 without
      // add-on parts it is 170 + 380 = 550 instead of 170 + 330 = 500.
      s.BigActuator = -1;
      Size(type, 0, 0);
      priced("the big actuator");
      // 850 is the upper end of the length range that LengthMaxIndex allows for type 30.
      DamperTypeData.L = 850;
      priced("the long damper");
    }
  }
}

TEST_F(SamplePriceListTest, AChosenEndSwitchWithoutPriceLeavesTheDamperWithoutPrice) {
  fdtest::TempDir dir;
  const std::string file = dir / "PLSAMPLE.DAT";
  // The test deletes keys, so it works on a copy and leaves the shared sample file as it is.
  std::filesystem::copy_file(SUITE_DATA_DIR "/PLSAMPLE.DAT", file);
  SetPriceFile(file);
  for (std::int32_t type : PricedTypes()) {
    DamperTypeData = {};
    DamperSelection = {};
    MiddleSize(type);
    // Names where the end switch prices come from, the type's own section or the common ENDS; it
    // is used only in the failure message.
    const std::string section = IniGetValue(TypeCode(type), "EndS", "", 0, file).empty() ? "ENDS" : TypeCode(type);
    // The first variant that switches and suits the actuator.
    std::int32_t chosen = -1;
    for (std::int32_t v = 1; v <= EndSwitchMaxIndex() && chosen < 0; ++v) {
      std::string c = DamperTypeData.ActuatorCode;
      if (EndSwitchFits(c, v) && EndSwitchMask1(v) > 0) chosen = v;
    }
    if (chosen < 0) continue;  // the type offers no end switch
    EndSwitch(chosen);
    const std::int32_t with = DamperPrice();
    // The keys go from both sections, or a type could still find its price in the other one.
    for (const char* key : {"EndS", "E", "E92"}) {
      IniDeleteKey(TypeCode(type), key, file);
      IniDeleteKey("ENDS", key, file);
    }
    const std::int32_t without = DamperPrice();
    // Has to follow the second price and precede the next type, which needs the common ENDS keys
    // again.
    IniReload(file);
    // Types whose end switches carry no surcharge are priced alike.
    if (type == 17 || type == 18 || type == 26 || type == 30) {
      EXPECT_EQ(without, with) << type;
    } else {
      // A price must exist first; only then does the negative result below show that the missing
      // surcharge is what took it away.
      EXPECT_GT(with, 0) << type;
      EXPECT_LT(without, 0) << type << " (" << section << ")";
    }
  }
}

}  // namespace
