// The RAL table and the sample field.
#include "foundation/modRAL_Farben.h"

#include <gtest/gtest.h>

#include "foundation/SPRACHEN.h"
#include "platform/controls_common.h"
#include "platform/controls_picture.h"
#include "platform/forms.h"
#include "platform/os_testutil.h"
#include "platform/vberror.h"
#include "platform/vbruntime.h"

namespace {

// RalTable and the language are global and outlive a test, so the fixture sets both anew before
// each one.
class RalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Entry 0 is back to Number 0, so the next drawing call loads the table again; otherwise names
    // loaded in another test's language would stay.
    RalTable = {};
    // A language file without RAL keys: the German names stay.
    SetLanguage("de", dir.Write("TEST.LNG", "[de]\r\nlblInfo=Info\r\n"));
  }
  void TearDown() override { SetLanguage("", ""); }
  // A missing number is reported as a failure but still returns a valid index, so the caller can
  // go on without reading outside the table. An ASSERT cannot be used here, because it returns
  // without a value.
  static size_t IndexOf(int number) {
    for (size_t i = 0; i < RalTable.size(); ++i)
      if (RalTable[i].Number == number) return i;
    ADD_FAILURE() << "RAL " << number << " is missing";
    return 0;
  }
  ostest::TempDir dir;
};

TEST_F(RalTest, TableHoldsExactlyTheRegisterNumbersInOrder) {
  LoadRalTable();
  // Both ends belong to each range; the gaps between them, such as 1008 to 1010, are numbers the
  // table must not hold.
  const std::pair<int, int> ranges[] = {
      {1000, 1007}, {1011, 1021}, {1023, 1024}, {1027, 1028}, {1032, 1034}, {1037, 1037},
      {2000, 2004}, {2008, 2012}, {3000, 3005}, {3007, 3007}, {3009, 3009}, {3011, 3018},
      {3020, 3020}, {3022, 3022}, {3027, 3027}, {3031, 3031}, {4001, 4010}, {5000, 5005},
      {5007, 5015}, {5017, 5024}, {6000, 6022}, {6024, 6029}, {6032, 6034}, {7000, 7006},
      {7008, 7013}, {7015, 7016}, {7021, 7024}, {7026, 7026}, {7030, 7040}, {7042, 7047},
      {8000, 8004}, {8007, 8008}, {8011, 8012}, {8014, 8017}, {8019, 8019}, {8022, 8025},
      {8028, 8028}, {9001, 9005}, {9010, 9011}, {9016, 9018}};
  std::vector<int> expected;
  for (auto [a, b] : ranges)
    for (int n = a; n <= b; ++n) expected.push_back(n);
  // Has to stop the test on failure, since the loop below reads expected up to index 187.
  ASSERT_EQ(expected.size(), 188u);
  for (size_t i = 0; i < 188; ++i) {
    // Comparing place by place finds a missing, doubled or misplaced number alike.
    EXPECT_EQ(RalTable[i].Number, expected[i]) << i;
    EXPECT_FALSE(RalTable[i].Name.empty()) << i;
  }
}

TEST_F(RalTest, RegisterEntriesKeepTheirColoursAndNames) {
  LoadRalTable();
  struct Case {
    int number;
    // -1 means that only the name is checked.
    std::int32_t colour;
    const char* name;
  } cases[] = {
      {1000, 0x94C7D6, "Grünbeige"},   {3000, 0x1C1FAB, "Feuerrot"},
      {5000, 0x6B3317, "Violettblau"}, {9005, 0x0A0503, "Tiefschwarz"},
      {9010, 0xFFFFFA, "Reinweiß"},    {9018, 0xDEE3DB, "Papyrusweiß"},
      {7042, -1, "Verkehrsgrau A"},    {7045, -1, "Telegrau 1"},
  };
  for (const Case& c : cases) {
    const RalColour& r = RalTable[IndexOf(c.number)];
    if (c.colour >= 0) {
      EXPECT_EQ(r.Colour, c.colour) << c.number;
    }
    EXPECT_EQ(r.Name, c.name) << c.number;
  }
  // Entry 0 is RAL 1000: red 214, green 199, blue 148.
  EXPECT_EQ(RalTable[0].Colour & 0xFF, 214);
  EXPECT_EQ((RalTable[0].Colour >> 16) & 0xFF, 148);
  // 20 bytes, not characters: six for the colour, four for the number and ten for the name, in
  // which "ü" takes two.
  EXPECT_EQ(std::string(kRalRegister).substr(0, 20), "94C7D61000Grünbeige");
}

TEST_F(RalTest, LanguageFileNamesWinOverTheGermanNames) {
  // Must come before LoadRalTable, which looks the names up once and stores them.
  SetLanguage("en", dir.Write("EN.LNG", "[en]\r\nRAL1000=Green beige\r\nRAL9005=\r\n"));
  LoadRalTable();
  EXPECT_EQ(RalTable[0].Name, "Green beige");
  EXPECT_EQ(RalTable[IndexOf(9005)].Name, "Tiefschwarz");  // an empty text falls back
  EXPECT_EQ(RalTable[1].Name, "Beige");
}

TEST_F(RalTest, LabelColourFollowsTheBrightness) {
  struct Case {
    int number;
    int brightness;
    std::int32_t fore;
  } cases[] = {
      {9005, 18, 0xFFFFFF}, {9010, 760, 0}, {1021, 472, 0}, {3000, 230, 0xFFFFFF}};
  // Needed here because IndexOf searches the table before ShowRalColour gets the chance to fill
  // it.
  LoadRalTable();
  gfx::Surface box;
  box.SetDeviceSize(1200, 600);
  // Neither white nor black, so a label colour that was never set would show up.
  box.SetForeColor(0x123456);
  for (const Case& c : cases) {
    ShowRalColour(box, static_cast<std::int32_t>(IndexOf(c.number)));
    const std::int32_t col = box.BackColor();
    EXPECT_EQ((col & 0xFF) + ((col >> 8) & 0xFF) + ((col >> 16) & 0xFF), c.brightness) << c.number;
    EXPECT_EQ(box.ForeColor(), c.fore) << c.number;
  }
}

// The number stands whole and centred in a swatch as small as the air
// outlet window's (540 x 330 twips), also with four digits.
TEST_F(RalTest, TheNumberStandsWholeAndCentredInTheSwatch) {
  gfx::Surface box;
  box.SetDeviceSize(540, 330);
  ShowRalColour(box, 0);  // fills the table first
  EXPECT_EQ(RalTable[0].Number, 1000);
  EXPECT_EQ(box.BackColor(), 0x94C7D6);
  ASSERT_EQ(box.Ops().size(), 1u);
  const gfx::DrawOp& op = box.Ops()[0];
  EXPECT_EQ(op.text, "1000");
  const double width = box.TextWidth("1000");
  // With a text wider than the swatch, centring would start left of the edge.
  ASSERT_LT(width, 540);
  EXPECT_NEAR(op.x1, (540 - width) / 2, 1);
  EXPECT_GE(op.x1, 0);
  EXPECT_LE(op.x1 + width, 540);
  EXPECT_NEAR(op.y1, (330 - box.TextHeight("1000")) / 2, 1);
  // A second sample replaces the first.
  ShowRalColour(box, 187);
  // One drawing step after two calls: the number of the first sample is gone, not painted over.
  ASSERT_EQ(box.Ops().size(), 1u);
  EXPECT_EQ(box.Ops()[0].text, "9018");
}

TEST_F(RalTest, IndexOutsideTheTableIsASubscriptError) {
  gfx::Surface box;
  // The nearest indices outside 0..187. The table is still empty here, so the error must come
  // without loading it.
  for (int index : {-1, 188}) {
    try {
      ShowRalColour(box, index);
      // Reached only when no error was raised.
      ADD_FAILURE() << index;
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), vb::errSubscript);
    }
  }
}

// The swatches of a colour list are the pictures the box shows when it
// paints each colour in turn, and the box is left as after the last.
TEST_F(RalTest, TheSwatchesOfTheListAreWhatTheBoxPaintsOneByOne) {
  class F : public ui::Form {
   public:
    F() : Form("F") {}
    ui::ImageList imgListRAL{this, "imgListRAL"};
    ui::PictureBox picRALfarbe{this, "picRALfarbe", {.width = 1215, .height = 600}};
    // The reference box, of the same size as picRALfarbe so that the pictures can be compared
    // pixel by pixel.
    ui::PictureBox painted{this, "painted", {.width = 1215, .height = 600}};
  } f;
  AddRalSwatches(f.imgListRAL, f.picRALfarbe);
  ASSERT_EQ(f.imgListRAL.Count(), 188);
  EXPECT_EQ(f.imgListRAL.Item(1).Key(), "RAL0");
  EXPECT_EQ(f.imgListRAL.Item(188).Key(), "RAL187");
  // The first two, two from the middle and the last. The last must stay at the end, because the
  // final comparison needs painted to show entry 187.
  for (int i : {0, 1, 93, 137, 187}) {
    ShowRalColour(f.painted.Surface(), i);
    const gfx::Picture expected = f.painted.Image();
    // Asking for the picture is what gets a deferred swatch painted.
    const gfx::Picture& swatch = f.imgListRAL.Item(i + 1).Picture();
    EXPECT_EQ(swatch.PixelWidth(), expected.PixelWidth()) << i;
    EXPECT_EQ(swatch.PixelHeight(), expected.PixelHeight()) << i;
    ASSERT_NE(swatch.Data(), nullptr) << i;
    EXPECT_EQ(swatch.Data()->pixels, expected.Data()->pixels) << i;
  }
  EXPECT_EQ(f.imgListRAL.ImageWidth(), f.painted.Image().PixelWidth());
  // The box shows RAL 9018, the last colour, as painting them in turn left it.
  EXPECT_EQ(f.picRALfarbe.Surface().BackColor(), RalTable[187].Colour);
  // Five swatches have been looked at since the box was painted; their late painting must leave no
  // trace on it.
  ASSERT_EQ(f.picRALfarbe.Surface().Ops().size(), 1u);
  EXPECT_EQ(f.picRALfarbe.Surface().Ops()[0].text, "9018");
  EXPECT_EQ(f.picRALfarbe.Image().Data()->pixels, f.painted.Image().Data()->pixels);
}

}  // namespace
