// Every dimensioning program ships its help page beside it: Hilfe > Inhalt
// and Index find it, and the page is the program's own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/Hilfe.h"
#include "foundation/ProgramContext.h"
#include "foundation/ProgramStart.h"
#include "platform/os.h"
#include "platform/scripted_frontend.h"
#include "platform/vbstring.h"
#include "testsupport/testutil.h"

namespace {

TEST(HelpPages, EveryDimensioningProgramFindsItsHelpPage) {
  testsupport::TempDir temp{"helppages"};
  ::setenv("TEMP", temp.path().c_str(), 1);
  const struct {
    const char* stem;
    const char* program;
  } programs[] = {{"ARXDIM", "ARX_DIM"}, {"FDXDIM", "FDXDIM"}, {"SNXDIM", "SNXDIM"}, {"VCXDIM", "VCXDIM"},
                  {"LVXDIM", "LVXDIM"}};
  for (const auto& [stem, program] : programs) {
    os::SetAppForTesting(SUITE_DATA_DIR, program);
    PrepareHelpFile(stem, "de");
    // A missing file would be said in a box, which no test expects.
    EXPECT_TRUE(HelpFilePresent()) << stem;
    const std::string installed = HelpFileAsInstalled(gHelpFile);
    EXPECT_EQ(installed, std::string(SUITE_DATA_DIR) + "\\" + stem + "de.htm") << stem;
    std::ifstream in(os::MapPath(installed), std::ios::binary);
    std::stringstream page;
    page << in.rdbuf();
    EXPECT_NE(page.str().find(std::string("<title>") + program + " "), std::string::npos) << stem;
    EXPECT_NE(page.str().find("id=\"hilfe\""), std::string::npos) << stem;
    DeleteHelpTempCopy();
    os::SetAppForTesting("", "");
  }
  ::unsetenv("TEMP");
}

}  // namespace
