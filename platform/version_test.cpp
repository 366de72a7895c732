#include "platform/version.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "testsupport/testutil.h"

namespace {

using os::FileVersionInfo;

// The marker as the encoder writes it: everything before the first entry.
std::string Marker() {
  const std::string block = os::EncodeFileVersionInfo({});
  return block.substr(0, block.find("Translation="));
}

FileVersionInfo Info(std::string translation,
                     std::vector<std::pair<std::string, std::string>> strings) {
  FileVersionInfo i;
  i.translation = std::move(translation);
  i.strings = std::move(strings);
  return i;
}

TEST(VersionBlock, ReadsTheBlockTheBuildGaveAnotherExecutable) {
  const FileVersionInfo info = os::ReadFileVersionInfo(VERSION_PROBE_PATH);
  ASSERT_FALSE(info.Empty());
  EXPECT_EQ(info.translation, "040704B0");
  EXPECT_EQ(info.String("FileVersion"), "2.3.4.56");
  EXPECT_EQ(info.String("ProductVersion"), "2.3.0.0");
  EXPECT_EQ(info.String("Comments"), "FV=V1.0-V1.1");
  // Quotes, semicolons, backslashes and non-ASCII letters survive the build.
  EXPECT_EQ(info.String("CompanyName"), "Probe \"Quoted\" Works");
  EXPECT_EQ(info.String("FileDescription"), "Version probe; Gr\xC3\xB6\xC3\x9F" "e \\ 1");
  EXPECT_EQ(info.String("ProductName"), "Probe Suite");
  EXPECT_EQ(info.String("InternalName"), "version_probe");
  EXPECT_EQ(info.String("filedescription"), info.String("FileDescription"));
  EXPECT_EQ(info.String("LegalCopyright"), "");  // not given: not written
  EXPECT_EQ(info.FileVersionParts(), (std::array<int, 4>{2, 3, 4, 56}));
}

TEST(VersionBlock, ValuesAreLookedUpByTheirPathInTheRawBlock) {
  const std::string block = os::GetFileVersionInfo(VERSION_PROBE_PATH);
  ASSERT_FALSE(block.empty());
  EXPECT_EQ(os::VerQueryValue(block, "\\StringFileInfo\\040704B0\\Comments"), "FV=V1.0-V1.1");
  EXPECT_EQ(os::VerQueryValue(block, "\\stringfileinfo\\040704b0\\COMMENTS"), "FV=V1.0-V1.1");
  EXPECT_EQ(os::VerQueryValue(block, "\\StringFileInfo\\040704B0\\ProductVersion"), "2.3.0.0");
  EXPECT_EQ(os::VerQueryValue(block, "\\VarFileInfo\\Translation"), "040704B0");
  // Another language block, a missing name and a malformed path find nothing.
  EXPECT_EQ(os::VerQueryValue(block, "\\StringFileInfo\\040904B0\\Comments"), std::nullopt);
  EXPECT_EQ(os::VerQueryValue(block, "\\StringFileInfo\\040704B0\\LegalTrademarks"), std::nullopt);
  EXPECT_EQ(os::VerQueryValue(block, "\\StringFileInfo\\Comments"), std::nullopt);
  EXPECT_EQ(os::VerQueryValue("", "\\StringFileInfo\\040704B0\\Comments"), std::nullopt);
}

// A small ELF file: its headers, another block in its data before the
// section table, and the section ".appversion" holding `sectionBlock`.
std::string ElfWithVersionSection(const std::string& dataBlock, const std::string& sectionBlock) {
  const std::string names = std::string("\0.shstrtab\0.appversion\0", 25);
  std::string file(sizeof(Elf64_Ehdr), '\0');
  const size_t dataAt = file.size();
  file += dataBlock;
  const size_t namesAt = file.size();
  file += names;
  const size_t sectionAt = file.size();
  file += sectionBlock;
  const size_t headersAt = file.size();
  Elf64_Shdr shdr[3]{};
  shdr[1].sh_name = 1;
  shdr[1].sh_type = SHT_STRTAB;
  shdr[1].sh_offset = namesAt;
  shdr[1].sh_size = names.size();
  shdr[2].sh_name = 11;
  shdr[2].sh_type = SHT_PROGBITS;
  shdr[2].sh_offset = sectionAt;
  shdr[2].sh_size = sectionBlock.size();
  file.append(reinterpret_cast<const char*>(shdr), sizeof shdr);
  Elf64_Ehdr ehdr{};
  std::memcpy(ehdr.e_ident, ELFMAG, SELFMAG);
  ehdr.e_ident[EI_CLASS] = ELFCLASS64;
  ehdr.e_ident[EI_DATA] = ELFDATA2LSB;
  ehdr.e_shoff = headersAt;
  ehdr.e_shentsize = sizeof(Elf64_Shdr);
  ehdr.e_shnum = 3;
  ehdr.e_shstrndx = 1;
  file.replace(0, sizeof ehdr, reinterpret_cast<const char*>(&ehdr), sizeof ehdr);
  static_cast<void>(dataAt);
  return file;
}

TEST(VersionBlock, AnExecutableIsReadFromItsVersionSectionNotScannedWhole) {
  testsupport::TempDir dir;
  const std::string inData = os::EncodeFileVersionInfo(Info("", {{"FileVersion", "1.0.0.1"}}));
  const std::string inSection = os::EncodeFileVersionInfo(Info("", {{"FileVersion", "2.0.0.2"}}));
  // A scan would take the first block, the one in the data.
  EXPECT_EQ(os::ReadFileVersionInfo(dir.Write("a.exe", ElfWithVersionSection(inData, inSection)))
                .String("FileVersion"),
            "2.0.0.2");
  // A section that holds no valid block: the file is scanned.
  EXPECT_EQ(os::ReadFileVersionInfo(dir.Write("b.exe", ElfWithVersionSection(inData, "no block")))
                .String("FileVersion"),
            "1.0.0.1");
  // Section headers beyond the end of the file: scanned as well.
  std::string cut = ElfWithVersionSection(inData, inSection);
  cut.resize(cut.size() - 10);
  EXPECT_EQ(os::ReadFileVersionInfo(dir.Write("c.exe", cut)).String("FileVersion"), "1.0.0.1");
}

TEST(VersionBlock, FilesWithoutABlockGiveAnEmptyResult) {
  testsupport::TempDir dir;
  const std::string plain = dir.Write("plain.exe", std::string("\x7F" "ELF just bytes\0\0", 17));
  const std::string cases[] = {plain, dir / "missing.exe", dir.path()};
  for (const std::string& path : cases) {
    EXPECT_EQ(os::GetFileVersionInfo(path), "") << path;
    EXPECT_TRUE(os::ReadFileVersionInfo(path).Empty()) << path;
  }
}

TEST(VersionBlock, BrokenBlocksAreSkippedAndTheFirstValidOneCounts) {
  testsupport::TempDir dir;
  const std::string marker = Marker();
  const std::string good = os::EncodeFileVersionInfo(
      Info("040904E4", {{"FileVersion", "3.1.0.7"}, {"Comments", "FV=V1.0-V1.1,X=1"}}));
  const std::string later = os::EncodeFileVersionInfo(Info("", {{"FileVersion", "9.9.9.9"}}));
  const std::string bytes = std::string("head\0", 5) + marker + "garbage" +  // no entries
                            marker + std::string("Translation=XYZ\0\0", 17) +  // bad translation
                            marker + std::string("Translation=040704B0\0NoEquals\0\0", 31) +
                            std::string("\x01\x02", 2) + good + "tail" + later;
  const std::string path = dir.Write("mixed.bin", bytes);
  EXPECT_EQ(os::GetFileVersionInfo(path), good);
  const FileVersionInfo info = os::ReadFileVersionInfo(path);
  EXPECT_EQ(info.translation, "040904E4");
  EXPECT_EQ(info.String("FileVersion"), "3.1.0.7");
  EXPECT_EQ(os::VerQueryValue(good, "\\StringFileInfo\\040904E4\\Comments"), "FV=V1.0-V1.1,X=1");

  // A block cut off before its end is no block.
  const std::string cut = dir.Write("cut.bin", good.substr(0, good.size() - 2));
  EXPECT_TRUE(os::ReadFileVersionInfo(cut).Empty());
}

TEST(VersionBlock, EncodingRoundTripsAndRefusesTextsItCannotHold) {
  const FileVersionInfo info =
      Info("040704B0", {{"FileVersion", "1.2.3.4"}, {"Comments", ""}, {"CompanyName", "a=b"}});
  const FileVersionInfo back = os::ParseFileVersionInfo(os::EncodeFileVersionInfo(info));
  EXPECT_EQ(back, info);
  EXPECT_EQ(os::VerQueryValue(os::EncodeFileVersionInfo(info), "\\StringFileInfo\\040704B0\\Comments"),
            "");  // an empty value is still a value
  EXPECT_EQ(os::ParseFileVersionInfo(os::EncodeFileVersionInfo({})).translation, "040704B0");
  EXPECT_EQ(testsupport::ErrorOf([] { os::EncodeFileVersionInfo(Info("", {{"a=b", "x"}})); }), 5);
  EXPECT_EQ(testsupport::ErrorOf([] {
              os::EncodeFileVersionInfo(Info("", {{"a", std::string("x\0y", 3)}}));
            }),
            5);
}

TEST(AppVersion, TheRunningProgramKnowsItsOwnBlock) {
  const FileVersionInfo& own = os::AppVersionInfo();
  ASSERT_FALSE(own.Empty());
  EXPECT_EQ(own.String("FileVersion"), "1.0.0.15");
  EXPECT_EQ(own.String("Comments"), "FV=V1.0-V1.1");
  EXPECT_EQ(os::AppMajor(), 1);
  EXPECT_EQ(os::AppMinor(), 0);
  EXPECT_EQ(os::AppRevision(), 15);
  // Read from the file on disk it is the same block: the reader's own code
  // does not look like a block.
  EXPECT_EQ(os::ReadFileVersionInfo("/proc/self/exe"), own);
}

TEST(AppVersion, MajorMinorAndRevisionOfTheVersionForms) {
  struct Case {
    const char* fileVersion;
    int major, minor, revision;
  } cases[] = {
      {"1.0.0.15", 1, 0, 15},  // Windows form: major, minor, build, revision
      {"1.00.0015", 1, 0, 15}, // the classic three-part form
      {"2.5", 2, 5, 0},
      {"", 0, 0, 0},
      {"7.x.1.3", 7, 0, 3},
  };
  for (const Case& c : cases) {
    const FileVersionInfo info = Info("040704B0", {{"FileVersion", c.fileVersion}});
    os::SetAppVersionForTesting(&info);
    EXPECT_EQ(os::AppMajor(), c.major) << c.fileVersion;
    EXPECT_EQ(os::AppMinor(), c.minor) << c.fileVersion;
    EXPECT_EQ(os::AppRevision(), c.revision) << c.fileVersion;
  }
  os::SetAppVersionForTesting(nullptr);
  EXPECT_EQ(os::AppRevision(), 15);
}

}  // namespace
