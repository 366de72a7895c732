// The position text of the automation class, called in process on the
// fixture project of the exports.
#include "tendertext/core/clsInterop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/ProgramContext.h"
#include "platform/os.h"
#include "platform/vberror.h"
#include "testsupport/testutil.h"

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

// A device or a FIFO is no project: the call fails at once, naming the
// file, instead of reading until memory runs out or blocking the server.
TEST_F(PositionText, OnlyARegularFileIsRead) {
  testsupport::TempDir dir;
  const std::string fifo = dir / "P.VYD";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/zero"), fifo}) {
    try {
      c.GetPositionText(path, "FDXD000", 60);
      ADD_FAILURE() << path;
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), 75);
      EXPECT_NE(std::string(e.what()).find(path + " is no regular file"), std::string::npos) << e.what();
    }
  }
}

TEST_F(PositionText, TheDescriptionOffersTheMethod) {
  const automation::ClassDescription d = clsInteropDescription();
  EXPECT_EQ(d.program, "TNDTEXT");
  EXPECT_EQ(d.className, "clsInterop");
}

}  // namespace
