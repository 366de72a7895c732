#include "platform/profile.h"

#include <gtest/gtest.h>

namespace {

const std::string kFile = TESTDATA_DIR "/profile.ini";

TEST(ProfileFunctions, ValuesAreTrimmedUnquotedAndCut) {
  EXPECT_EQ(ui::GetPrivateProfileString("GLOBAL", "language", "de", 128, kFile), "en");
  EXPECT_EQ(ui::GetPrivateProfileString("global", "Quoted", "", 128, kFile), "  spaced  ");
  EXPECT_EQ(ui::GetPrivateProfileString("Global", "Long", "", 128, kFile), std::string(127, 'x'));
  EXPECT_EQ(ui::GetPrivateProfileString("other", "b", "", 128, kFile), "two");
  EXPECT_EQ(ui::GetPrivateProfileString("other", "; not a key", "d", 128, kFile), "d");
  EXPECT_EQ(ui::GetPrivateProfileString("other", "zz", "dflt  ", 128, kFile), "dflt");
  EXPECT_EQ(ui::GetPrivateProfileString("other", "zz", "abcdef", 4, kFile), "abc");
  EXPECT_EQ(ui::GetPrivateProfileString("x", "a", "none", 128, TESTDATA_DIR "/missing.ini"), "none");
}

TEST(ProfileFunctions, SectionsAndNames) {
  const std::vector<std::string> lines = {"a=1", "b = two"};
  EXPECT_EQ(ui::GetPrivateProfileSection("OTHER", 4096, kFile), lines);
  EXPECT_EQ(ui::GetPrivateProfileSection("other", 6, kFile), std::vector<std::string>{"a=1"});
  const std::vector<std::string> names = {"Global", "other", "GLOBAL"};
  EXPECT_EQ(ui::GetPrivateProfileSectionNames(kFile), names);
}

}  // namespace
