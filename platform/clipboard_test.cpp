#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/clipboard.h"
#include "platform/faultyfs.h"

namespace {

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("clipboard-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    ui::SetClipboardFolder(folder_.string());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(ClipboardTest, HoldsOneTextInAFileOfTheUser) {
  EXPECT_EQ(ui::Clipboard().GetText(), "") << "no file: no text";
  ui::Clipboard().SetText("Position 01.010 – Größe");
  EXPECT_EQ(ui::Clipboard().GetText(), "Position 01.010 – Größe");
  EXPECT_EQ(FileText(ui::Clipboard().Path()), "Position 01.010 – Größe");
  ui::Clipboard().Clear();
  EXPECT_EQ(ui::Clipboard().GetText(), "");
}

TEST_F(ClipboardTest, ChangesAreReplacementsThatAnotherProcessSees) {
  ui::Clipboard().SetText("old");
  struct stat before {};
  ASSERT_EQ(stat(ui::Clipboard().Path().c_str(), &before), 0);
  // Another program of the suite (a child process) puts the marker there.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ui::Clipboard().SetText("*");
    _exit(ui::Clipboard().GetText() == "*" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ui::Clipboard().GetText(), "*");
  struct stat after {};
  ASSERT_EQ(stat(ui::Clipboard().Path().c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino) << "the file is replaced, never rewritten in place";
}

// The clipboard lives for the session: a change is a rename that other
// programs see at once, and nothing of it waits for the disk (the
// re-pricing sets and clears a marker in every turn).
TEST_F(ClipboardTest, AChangeIsRenamedIntoPlaceWithoutWaitingForTheDisk) {
  ui::Clipboard().SetText("old");
  fsys::FaultyFs faulty;
  {
    fsys::ScopedFileSystem use(faulty);
    ui::Clipboard().SetText("*");
    ui::Clipboard().Clear();
  }
  EXPECT_EQ(faulty.Calls(fsys::Step::Rename), 1);
  EXPECT_EQ(faulty.Calls(fsys::Step::Sync), 0);
  EXPECT_EQ(faulty.Calls(fsys::Step::SyncDir), 0);
  EXPECT_EQ(ui::Clipboard().GetText(), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 0)
      << "no temporary file left, and no empty clipboard file";
}

// A hand-over ends with the text cleared: nothing of it stays in the
// runtime folder, whether the text is cleared or set empty, and a
// clipboard without its file holds no text.
TEST_F(ClipboardTest, AClearedClipboardLeavesNoFileBehind) {
  for (const auto clear : {+[] { ui::Clipboard().Clear(); }, +[] { ui::Clipboard().SetText(""); }}) {
    ui::Clipboard().SetText("*");
    ASSERT_TRUE(std::filesystem::exists(ui::Clipboard().Path()));
    clear();
    EXPECT_FALSE(std::filesystem::exists(ui::Clipboard().Path()));
    EXPECT_EQ(ui::Clipboard().GetText(), "");
    clear();  // cleared twice: still nothing, no error
    EXPECT_FALSE(std::filesystem::exists(ui::Clipboard().Path()));
  }
}

}  // namespace
