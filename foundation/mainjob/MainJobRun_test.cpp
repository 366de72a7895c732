// The main jobs' shared set-up: the command line, the project of a run,
// the print and export steps that must leave their file, and the price
// lines the re-pricing run compares.
#include "foundation/mainjob/MainJobRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os.h"

namespace fs = std::filesystem;

namespace {

class MainJobRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("mainjobrun-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    os::SetAppForTesting((dir / "bin").string(), "JOB");
  }
  void TearDown() override {
    os::SetAppForTesting("", "");
    fs::remove_all(dir);
  }
  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  // JobMain on these arguments; `ran` tells whether the job itself ran.
  static int Main(std::vector<std::string> args, bool withProject, bool& ran, JobOptions& seen) {
    args.insert(args.begin(), "job");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ran = false;
    return JobMain(
        "job", static_cast<int>(argv.size()), argv.data(), "usage\n", withProject,
        [](const std::string& a) { return a == "--own"; },
        [&](const JobOptions& o, int&, char**) {
          ran = true;
          seen = o;
          return 0;
        });
  }
  fs::path dir;
};

TEST_F(MainJobRunTest, TheCommandLineGivesTheOptionsOrTheUsage) {
  struct Case {
    std::vector<std::string> args;
    bool withProject;
    int rc;
    bool ran;
  } cases[] = {
      {{"--folder", "w", "--snapshot", "s.png", "--own"}, true, 0, true},
      {{"--project", "p.VYD"}, true, 0, true},
      {{"--project", "p.VYD"}, false, 2, false},  // a job that takes no project
      {{"--folder"}, true, 2, false},             // the value is missing
      {{"--unknown"}, true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    bool ran = false;
    JobOptions seen;
    EXPECT_EQ(Main(c.args, c.withProject, ran, seen), c.rc);
    EXPECT_EQ(ran, c.ran);
  }
  bool ran = false;
  JobOptions seen;
  ASSERT_EQ(Main({"--folder", "w", "--snapshot", "s.png", "--project", "p.VYD"}, true, ran, seen), 0);
  EXPECT_EQ(seen.folder, "w");
  // Paths the job hands to other programs are absolute.
  EXPECT_EQ(seen.snapshot, (fs::current_path() / "s.png").string());
  EXPECT_EQ(seen.project, (fs::current_path() / "p.VYD").string());
}

TEST_F(MainJobRunTest, AFailedStepEndsTheJobWithExitCodeOne) {
  std::vector<char*> argv{const_cast<char*>("job")};
  EXPECT_EQ(JobMain("job", 1, argv.data(), "usage\n", true, nullptr,
                    [](const JobOptions&, int&, char**) -> int { throw JobFailed("a step"); }),
            1);
}

TEST_F(MainJobRunTest, TheProjectIsAFreshDemoCopyOrTheOneHandedOver) {
  Write(dir / "bin" / "DEMO.VYD", "[ABOUT]\r\nPRFILE=PL.DAT\r\n");
  int argc = 1;
  char* argv[] = {const_cast<char*>("job"), nullptr};
  {
    JobRun run("t", {.folder = (dir / "work").string()}, argc, argv);
    Write(dir / "work" / "DEMO.VYD", "changed by an earlier run");
    const std::string project = run.Project();
    EXPECT_EQ(project, (dir / "work" / "DEMO.VYD").string());
    std::ifstream in(project, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[ABOUT]\r\nPRFILE=PL.DAT\r\n");
  }
  {
    JobRun run("t", {.folder = (dir / "work").string(), .project = (dir / "missing.VYD").string()}, argc, argv);
    EXPECT_THROW(run.Project(), JobFailed);
  }
}

TEST_F(MainJobRunTest, APrintOrExportThatWritesNothingFailsTheStep) {
  int argc = 1;
  char* argv[] = {const_cast<char*>("job"), nullptr};
  JobRun run("t", {.folder = (dir / "work").string()}, argc, argv);
  JobPerson person(nullptr);
  EXPECT_THROW(run.Printed("sheet.pdf", "the print button", [] {}), JobFailed);
  const std::string sheet = run.Printed("sheet.pdf", "the print button",
                                        [&] { Write(dir / "work" / "JOB-20261215-120000.pdf", "%PDF"); });
  EXPECT_EQ(sheet, (dir / "work" / "sheet.pdf").string());
  EXPECT_TRUE(fs::exists(sheet));
  EXPECT_FALSE(fs::exists(dir / "work" / "JOB-20261215-120000.pdf"));

  EXPECT_THROW(run.Exported("list.csv", person, [] {}), JobFailed);
  std::string asked;
  const std::string csv = run.Exported("list.csv", person, [&] {
    asked = person.saveAs;
    Write(asked, "a;b\r\n");
  });
  EXPECT_EQ(asked, (dir / "work" / "list.csv").string());
  EXPECT_EQ(csv, asked);
  EXPECT_EQ(person.saveAs, "") << "the next save dialog is the person's own again";
}

TEST_F(MainJobRunTest, StoredSectionsAreThoseWithPricesAndChangesCountByPlace) {
  const fs::path project = dir / "P.VYD";
  Write(project,
        "[ABOUT]\r\nPRFILE=PL.DAT\r\n[SNXD000]\r\nPrei1=10.00\r\nPreis=20.00\r\n[SNXD000T1]\r\n|text\r\n"
        "[ARX000]\r\nPreis=5\r\n[SNXD001]\r\nPreis=\r\nPrei1=\r\n");
  EXPECT_EQ(StoredSections(project.string(), "[SNXD"), (std::vector<std::string>{"SNXD000", "SNXD001"}));
  EXPECT_EQ(StoredPrices(project.string(), "[SNXD").size(), 4u);
  struct Case {
    std::vector<std::string> before, after;
    int changed;
  } cases[] = {
      {{"a", "b"}, {"a", "b"}, 0},
      {{"a", "b"}, {"a", "c"}, 1},
      {{"a"}, {"a", "b"}, 1},  // a new value counts
      {{"a", "b"}, {"b", "a"}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangedValues(c.before, c.after), c.changed);
}

}  // namespace
