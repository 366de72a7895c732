#include "platform/vblocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/vbruntime.h"  // the one include callers use

namespace {

TEST(UserFormat, GermanByDefault) {
  const vb::NumberFormat& f = vb::UserFormat();
  EXPECT_EQ(f.decimal, ",");
  EXPECT_EQ(f.thousands, ".");
  EXPECT_EQ(f.dateSeparator, ".");
  EXPECT_EQ(f.shortDate, "dd.mm.yyyy");
  EXPECT_EQ(f.monthNames[2], "M\xC3\xA4rz");
}

TEST(UserFormat, ScopeRestoresThePreviousFormat) {
  {
    vb::UserFormatScope english(vb::EnglishFormat());
    EXPECT_EQ(vb::UserFormat().decimal, ".");
    EXPECT_EQ(vb::CStr(2.5), "2.5");
  }
  EXPECT_EQ(vb::UserFormat().decimal, ",");
  EXPECT_EQ(vb::CStr(2.5), "2,5");
}

TEST(UserFormat, HostLocaleDoesNotMoveTheSeparators) {
  // A front end may switch the process locale; the conversions must not
  // follow it. Any installed locale with a decimal comma shows it.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"}) {
    if (std::setlocale(LC_ALL, name)) break;
  }
  {
    vb::UserFormatScope english(vb::EnglishFormat());
    EXPECT_EQ(vb::CStr(2.5), "2.5");
    EXPECT_EQ(vb::Format(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(vb::Str(0.25), " .25");
    EXPECT_DOUBLE_EQ(vb::Val("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(vb::CDbl("2.5"), 2.5);
  }
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
