// The position text of the automation class, called in process on the
// fixture project of the exports.
#include "tendertext/core/clsInterop.h"

#include <gtest/gtest.h>

#include "foundation/ProgramContext.h"
#include "platform/os.h"
#include "platform/vberror.h"

namespace {

struct PositionText : ::testing::Test {
  void SetUp() override {
    os::SetAppForTesting(TESTDATA_DIR "/exp", "TNDTEXT");
    SetCurrentProgram(SuiteProgram::TenderText);
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    SetCurrentProgram(SuiteProgram::Louvre);
  }
  const std::string project = TESTDATA_DIR "/exp/EXPORT.VYD";
  clsInterop c;
};

TEST_F(PositionText, TheLongTextIsWrappedThenTheDataAndFreeTextsFollow) {
  EXPECT_EQ(c.GetPositionText(project, "FDXD000", 60),
            "Brandschutzklappe für den Einbau in Massivwände mit\r\nFeuerwiderstand 90 Minuten \r\n"
            "\r\nAbsperrvorrichtung K90 ");
  // No data text: the free text follows the long text after one break.
  EXPECT_EQ(c.GetPositionText(project, "SNXD000", 60), "Kulissenschalldämpfer \r\n\r\nMontage bauseits\r\n");
  EXPECT_EQ(c.GetPositionText(project, "NOSUCH", 60), "");
}

TEST_F(PositionText, AWidthBelowOneFails) {
  for (int width : {0, -1}) {
    try {
      c.GetPositionText(project, "NOSUCH", width);
      ADD_FAILURE() << width;
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), 5);
    }
  }
  EXPECT_THROW(c.GetPositionText(project, "FDXD000", 40000), vb::Error);
}

TEST_F(PositionText, TheDescriptionOffersTheMethod) {
  const automation::ClassDescription d = clsInteropDescription();
  EXPECT_EQ(d.program, "TNDTEXT");
  EXPECT_EQ(d.className, "clsInterop");
}

}  // namespace
