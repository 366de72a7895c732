// What the programs hand to the shell: only web and mail addresses, and
// only documents that really lie inside the program folder.
#include "foundation/SafeLinks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/os.h"
#include "testsupport/testutil.h"

namespace {

namespace fs = std::filesystem;

TEST(WebAddress, OnlyWebAndMailAddressesAreSafe) {
  struct Case {
    const char* address;
    bool safe;
  } cases[] = {
      {"https://www.veltram.example/", true},
      {"http://www.veltram.example/docs?a=1&b=2", true},
      {"HTTPS://WWW.VELTRAM.EXAMPLE", true},
      {"mailto:info@veltram.example", true},
      {"mailto:", false},
      {"https://", false},
      {"http:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"C:\\Windows\\system32\\cmd.exe", false},
      {"www.veltram.example", false},
      {"urlhttp", false},  // the key itself: the language file has no text
      {"", false},
      {"https://www.veltram.example/\nfile:///etc/passwd", false},
      {" https://www.veltram.example/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeWebAddress(c.address), c.safe) << c.address;
}

class DocumentPath : public ::testing::Test {
 protected:
  // SafeDocumentPath takes os::AppPath() as its root, so this makes `dir` the program folder; it
  // is global and is reset in TearDown.
  void SetUp() override { os::SetAppForTesting(dir.path(), "PROG"); }
  void TearDown() override { os::SetAppForTesting("", ""); }
  // Resolves links as RealPath does, so the texts compare equal even when the temporary folder is
  // itself reached through a link. canonical throws for a missing file, so files must be written
  // before the table is built.
  std::string Real(const std::string& rel) const { return fs::canonical(dir / rel).string(); }
  testsupport::TempDir outside{"safelinkout"};
  testsupport::TempDir dir{"safelinkapp"};
};

TEST_F(DocumentPath, MustLeadToAFileInsideTheProgramFolder) {
  const std::string secret = outside.Write("secret.pdf");
  dir.Write("KATALOG/XA2_HB.pdf", "%PDF");
  dir.Write("PROG.LNG", "[de]");
  dir.Write("KATALOG/Viewer.desktop", "[Desktop Entry]");
  // Both links lie inside the folder by name; only their resolved targets show that they lead out,
  // one as the file itself, the other as a folder midway in the path.
  fs::create_symlink(secret, dir / "KATALOG/LINK_HB.pdf");
  fs::create_symlink(outside.path(), dir / "KATALOG/AUSSEN");
  struct Case {
    std::string path;
    std::string real;  // empty: refused
  } cases[] = {
      {dir.path() + "\\KATALOG\\XA2_HB.pdf", Real("KATALOG/XA2_HB.pdf")},
      {dir.path() + "\\katalog\\xa2_hb.PDF", Real("KATALOG/XA2_HB.pdf")},
      {dir.path() + "\\KATALOG\\..\\KATALOG\\XA2_HB.pdf", Real("KATALOG/XA2_HB.pdf")},
      {dir.path() + "\\PROG.LNG", Real("PROG.LNG")},
      {dir.path() + "\\KATALOG\\LINK_HB.pdf", ""},
      {dir.path() + "\\KATALOG\\AUSSEN\\secret.pdf", ""},
      {dir.path() + "\\KATALOG\\..\\..\\" + fs::path(outside.path()).filename().string() + "\\secret.pdf", ""},
      {secret, ""},
      {dir.path() + "\\KATALOG", ""},  // a folder
      {dir.path() + "\\KATALOG\\Viewer.desktop", ""},  // the desktop would run it
      {dir.path() + "\\KATALOG\\missing.pdf", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeDocumentPath(c.path), c.real) << c.path;
}

}  // namespace
