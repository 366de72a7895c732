// Both sample price lists of the installation price every selection the
// louvre program offers: every type of every group and every combination,
// every size of their series (with free sizes near both ends where the
// type takes them), every colour, insect screen, blade bearing and damper
// length, every actuator, and every mounting of every air direction, whose
// items are priced too.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "louvre/model/PriceList.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/model/TypeDocuments.h"
#include "louvre/model/lvxmodel_testutil.h"

namespace {

using namespace lvx;

// Each test runs once per list named in the parameter. The helpers nest from CheckSelection
// through CheckSeries, CheckEverySize and CheckOptionsAtSize down to Check, and all of them work
// on the one global LouvreSelection, so each level puts back the options it changed before the
// next round.
class SamplePriceList : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ResetLouvreSelection();
    SetLanguage("de", SUITE_DATA_DIR "/LVXDIM.LNG");
    SetPriceFile(std::string(SUITE_DATA_DIR) + "/" + GetParam());
  }
  void TearDown() override {
    ResetLouvreSelection();
    SetLanguage("", "");
    PriceListInfo = {};
    gPriceFile.clear();
    gPriceFormat.clear();
  }

  // Reads the selection as it stands, so it must be called before the loops move on to the next
  // one.
  std::string Describe() const {
    const LouvreSelectionRecord& s = LouvreSelection;
    std::ostringstream o;
    o << OrderCode() << " (group " << s.DimGroup << ", types " << s.LouvreType << "/" << s.DamperType << ", "
      << s.Width << " x " << s.Height << ", mounting " << s.Mounting << ", direction " << s.AirDirection
      << ", actuator '" << s.Actuator << "')";
    return o.str();
  }

  // The count of failures goes on after the tenth message: with 25 bad prices 10 are printed, and
  // the final check still reports 25. The description is built only for a failure that is printed.
  void Check(bool good, const std::string& what) {
    ++checked;
    if (!good && ++failures <= 10) ADD_FAILURE() << what << ": " << Describe();
  }

  // Every actuator, then every mounting of every air direction, at the
  // selected size.
  void CheckOptionsAtSize() {
    LouvreSelectionRecord& s = LouvreSelection;
    // The default actuator's index is also the last one: 12 for QYK and QYL, which makes 13 codes,
    // and 1 for QV. A result of -1 means a type without actuators, for which the loop runs once
    // with an empty code.
    const std::int32_t last = DefaultActuator();
    for (std::int32_t a = 0; a <= (last < 0 ? 0 : last); ++a) {
      s.Actuator = last < 0 ? "" : ActuatorCode(a);
      s.Mounting = 0;
      Check(ConfigurationPrice() > 0, "no price");
    }
    for (std::int32_t d = 0; d <= 5; ++d) {
      s.AirDirection = d;
      if (!AirDirectionAllowed(d)) continue;
      s.Mounting = 0;
      // The price without mounting is taken anew for each direction, with the last actuator of the
      // loop above still selected. The comparison is strict, so an item that adds 0 fails as well
      // as one that leaves no price.
      const std::int32_t bare = ConfigurationPrice();
      for (std::int32_t m = 1; m <= 4; ++m) {
        if (!MountingAllowed(m)) continue;
        s.Mounting = m;
        Check(ConfigurationPrice() > bare, "mounting items without a price");
      }
    }
    s.Mounting = 0;
    s.AirDirection = 0;
  }

  // Both series must be filled before SetSize, which reads width and height out of them. The
  // returned values are last indices, so the loops include them: the plain series of type 1 ends
  // at 18 and 21, which makes 19 * 22 = 418 sizes.
  void CheckEverySize(std::int32_t fixedWidth, std::int32_t fixedHeight) {
    LouvreSelectionRecord& s = LouvreSelection;
    const std::int32_t lastWidth = WidthSeries(fixedWidth);
    const std::int32_t lastHeight = HeightSeries(fixedHeight);
    for (std::int32_t i = 0; i <= lastWidth; ++i) {
      for (std::int32_t j = 0; j <= lastHeight; ++j) {
        SetSize(i, j);
        for (int colour = 0; colour <= (ColourOptionAllowed() ? 1 : 0); ++colour) {
          s.SpecialColour = colour != 0;
          s.RalNumber = colour != 0 ? 3020 : 0;
          // InsectScreenAllowed looks at the louvre type alone, so the group is asked here as
          // well.
          for (int screen = 0; screen <= (InsectScreenAllowed() && s.DimGroup == 0 ? 1 : 0); ++screen) {
            s.InsectScreen = screen != 0;
            CheckOptionsAtSize();
          }
        }
        s.SpecialColour = false;
        s.InsectScreen = false;
      }
    }
  }

  // The plain series, and a free size just inside each end of it where
  // the type takes one.
  void CheckSeries() {
    // A fixed size of 0 lies below the first entry of a series and is therefore not inserted.
    CheckEverySize(0, 0);
    const LouvreSelectionRecord& s = LouvreSelection;
    // The ends are copied out because the next CheckEverySize fills the series again. Type 1 has
    // widths from 300 to 2100, so the free widths tried are 301 and 2099.
    const std::int32_t firstW = s.WidthSeries[0], lastW = s.WidthSeries[static_cast<std::size_t>(s.MaxWidthIndex)];
    const std::int32_t firstH = s.HeightSeries[0], lastH = s.HeightSeries[static_cast<std::size_t>(s.MaxHeightIndex)];
    // One free dimension is enough to go on; the other series then ignores its fixed size, as the
    // heights of type 2 do.
    if (FreeWidthAllowed() > 0 || FreeHeightAllowed() > 0) {
      CheckEverySize(firstW + 1, firstH + 1);
      CheckEverySize(lastW - 1, lastH - 1);
    }
  }

  // The first round uses length 180 and bearing 0, and selections without QYK end after it. With
  // QYK all four pairs of length and bearing are run, each from a reset record.
  void CheckSelection(std::int32_t group, std::int32_t louvre, std::int32_t damper) {
    for (std::int32_t length : {180, 120}) {
      for (std::int32_t bearing : {0, 1}) {
        ResetLouvreSelection();
        LouvreSelectionRecord& s = LouvreSelection;
        s.DimGroup = group;
        s.LouvreType = louvre;
        s.DamperType = damper;
        s.Frame = true;
        s.DamperLength = length;
        s.BladeBearing = bearing;
        CheckSeries();
        // Length and bearing matter for QYK alone.
        if (!(group != 0 && damper == 5)) return;
      }
    }
  }

  int checked = 0;
  int failures = 0;
};

TEST_P(SamplePriceList, PricesEverySelectionTheSeriesAndOptionsOffer) {
  for (std::int32_t t = 1; t <= 9; ++t) {
    if (TypeInGroup(t, 0)) CheckSelection(0, t, 0);
    if (TypeInGroup(t, 1)) CheckSelection(1, 0, t);
  }
  for (std::int32_t louvre = 1; louvre <= 4; ++louvre)
    for (std::int32_t damper = 5; damper <= 9; ++damper)
      if (TypeAllowedInCombination(louvre) && TypeAllowedInCombination(damper)) CheckSelection(2, louvre, damper);
  EXPECT_EQ(failures, 0) << "of " << checked << " prices";
  // If the type filters let nothing through, there would be no failures either; this keeps an
  // empty run from passing.
  EXPECT_GT(checked, 0);
}

TEST_P(SamplePriceList, TheListSaysItIsASample) {
  // The two escapes are the UTF-8 bytes of the u umlaut. The letter after them is no hex digit, so
  // the second escape ends where it should.
  EXPECT_NE(PriceTitle().find("keine g\xC3\xBCltigen Preise"), std::string::npos) << PriceTitle();
}

// The second list holds every louvre section of the first with the same
// breakpoints, each price 1.06 times as high at its factor 1000 (ten times
// the first list's 100), percentages and "no price" as they are.
TEST(SamplePriceLists, TheSecondListsLouvrePricesAre106PerCentOfTheFirst) {
  const std::string first = SUITE_DATA_DIR "/PLSAMPLE.DAT", second = SUITE_DATA_DIR "/PLSAMPLE2.DAT";
  // The ratio tested below holds only for these two factors, so a list with another one stops the
  // test here.
  ASSERT_EQ(IniGetValue("GLOBAL", "FAKTOR", "", 0, first), "100");
  ASSERT_EQ(IniGetValue("GLOBAL", "FAKTOR", "", 0, second), "1000");
  auto lines = [](const std::string& body) {
    std::vector<std::string> out;
    std::istringstream in(body);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) out.push_back(line);
    }
    return out;
  };
  auto fields = [](const std::string& value) {
    std::vector<std::string> out;
    std::istringstream in(value);
    for (std::string f; in >> f;) out.push_back(f);
    return out;
  };
  for (const char* section : {"W", "QW", "QW-E", "QWK", "QWK-F", "QYK-M", "QYK-N", "QYL", "QV", "QM", "QS", "KOMBI",
                              "MR_GF", "QWK_ER", "LVXZUB"}) {
    const std::vector<std::string> a = lines(IniGetSection(section, first));
    const std::vector<std::string> b = lines(IniGetSection(section, second));
    // A section absent from both lists would otherwise compare as equal. The size checks that
    // follow also keep the indexing of b and y within bounds.
    ASSERT_FALSE(a.empty()) << section;
    ASSERT_EQ(a.size(), b.size()) << section;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const std::string key = a[i].substr(0, a[i].find('='));
      ASSERT_EQ(b[i].substr(0, b[i].find('=')), key) << section;
      const std::vector<std::string> x = fields(a[i].substr(key.size() + 1));
      const std::vector<std::string> y = fields(b[i].substr(key.size() + 1));
      ASSERT_EQ(x.size(), y.size()) << section << " " << key;
      for (std::size_t k = 0; k < x.size(); ++k) {
        if (key == "B" || key == "H" || x[k].back() == '%' || x[k] == "-1") {
          EXPECT_EQ(y[k], x[k]) << section << " " << key;
        } else {
          // Whole numbers avoid rounding: 500 at factor 100 is 5.00 and must become 5300 at factor
          // 1000, and 5300 * 10 equals 500 * 106. The equation can hold only if the first list's
          // price is a multiple of 5.
          EXPECT_EQ(std::stoll(y[k]) * 10, std::stoll(x[k]) * 106) << section << " " << key << " " << x[k];
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLists, SamplePriceList, ::testing::Values("PLSAMPLE.DAT", "PLSAMPLE2.DAT"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Test names may hold only letters, digits and underscores, so the name
                           // is cut before the dot: PLSAMPLE and PLSAMPLE2.
                           return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
