// The shipped language file must have a text for every key the tender
// text tool asks for (a missing one shows its bare key in the window), and
// no key that the lookup, which ignores case, would never read.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "foundation/lngkeys_testutil.h"

namespace {

namespace fs = std::filesystem;

const char* const kFile = SUITE_DATA_DIR "/TNDTEXT.LNG";

// A design text or looked-up text that is meant as a key: an identifier
// (a key built at run time, "sh" & unit, is not one).
bool LooksLikeKey(const std::string& s) {
  static const std::regex identifier("[A-Za-z][A-Za-z0-9_]*");
  return std::regex_match(s, identifier);
}

TEST(TndLanguageKeys, NoTwoKeysDifferOnlyInCase) {
  size_t entries = 0;
  const auto clashes = lngkeys::KeysDifferingOnlyInCase(kFile, &entries);
  ASSERT_GT(entries, 20u);
  EXPECT_TRUE(clashes.empty()) << lngkeys::Listed(clashes);
}

TEST(TndLanguageKeys, EveryKeyWrittenInTheSourcesHasAText) {
  const std::set<std::string> shipped = lngkeys::ShippedKeys(kFile);
  // Literal keys handed to the lookup, design captions and tips; a text
  // joined to something else is a key prefix, not a key.
  const std::regex uses(R"re((?:LngText\w*\(|\.caption = |\.toolTipText = )"([^"\\]*)"(?!\s*\+))re");
  size_t files = 0;
  const auto missing = lngkeys::LiteralKeysWithoutText(fs::path(TESTDATA_DIR).parent_path().parent_path(), uses,
                                                       shipped, LooksLikeKey, files);
  ASSERT_GT(files, 10u);
  EXPECT_TRUE(missing.empty()) << lngkeys::Listed(missing);
}

// The window's own words after an output come from the language file,
// as every other text of it.
TEST(TndLanguageKeys, TheWindowsOwnWordsAreInTheLanguageFile) {
  const std::set<std::string> texts = lngkeys::ShippedKeys(kFile, /*values=*/true);
  size_t files = 0;
  std::map<std::string, std::string> fixed;
  // No German sentence of the window's feedback is written in the code.
  const std::regex german(R"re("((?:Geschrieben|ohne Artikel|Das Projekt enthält)[^"]*)")re");
  for (const auto& [text, where] : lngkeys::LiteralKeysWithoutText(
           fs::path(TESTDATA_DIR).parent_path(), german, {}, [](const std::string&) { return true; }, files))
    fixed.emplace(text, where);
  EXPECT_TRUE(fixed.empty()) << lngkeys::Listed(fixed);
  EXPECT_TRUE(texts.count("Geschrieben:"));
}

}  // namespace
