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

TEST_F(MainJobRunTest, APriceWrittenInAnotherFormIsNoChangedValue) {
  const fs::path before = dir / "B.VYD", after = dir / "A.VYD";
  Write(before,
        "[ABOUT]\r\n[VCX000]\r\nPrei1=429\r\nPreis=858\r\n[VCX001]\r\nPrei1=10.00\r\nPreis=10\r\n"
        "[VCX002]\r\nPrei1=\r\nPreis=\r\n[VCX003]\r\nPrei1=5.00\r\nPreis=5.00\r\n");
  Write(after,
        "[ABOUT]\r\n[VCX000]\r\nPrei1=429.00\r\nPreis=858.00\r\n[VCX001]\r\nPrei1=10.01\r\nPreis=10\r\n"
        "[VCX002]\r\nPrei1=7.00\r\nPreis=\r\n[VCX004]\r\nPrei1=1.00\r\nPreis=1.00\r\n");
  const std::vector<StoredPrice> b = ReadStoredPrices(before.string(), "[VCX");
  const std::vector<StoredPrice> a = ReadStoredPrices(after.string(), "[VCX");
  EXPECT_EQ(ChangedPriceValues(b, b), 0);
  // VCX000 only rewritten; VCX001's unit price and VCX002's new unit
  // price changed; VCX003 gone and VCX004 new, two values each.
  EXPECT_EQ(ChangedPriceValues(b, a), 1 + 1 + 2 + 2);
}

TEST_F(MainJobRunTest, PriceTextsReadAsCents) {
  const struct {
    const char* text;
    long long cents;
  } cases[] = {{"844.00", 84400}, {"485", 48500},  {"2605.84", 260584}, {"56.2", 5620}, {" 7.00 ", 700},
               {"", -1},          {"  ", -1},      {"1.005", 101},      {"12,50", -2},  {"abc", -2}, {"3.", -2}};
  for (const auto& c : cases) EXPECT_EQ(PriceCents(c.text), c.cents) << '"' << c.text << '"';
}

TEST_F(MainJobRunTest, ARepricingWithTheSecondListMustScaleEveryUnitPriceAndTheTotalFollows) {
  const fs::path project = dir / "P.VYD";
  Write(project,
        "[ABOUT]\r\nPRFILE=PL.DAT\r\n[FDXD000]\r\nAnzahl=4\r\nPrei1=211.00\r\nPreis=844\r\n[FDXD000T1]\r\n|t\r\n"
        "[FDXD001]\r\nPreis=\r\nPrei1=\r\n[FDXD002]\r\nPrei1=0.25\r\nPreis=0.75\r\nAnzahl=3\r\n"
        "[FDXD003]\r\nPrei1=1302.92\r\nPreis=2605.84\r\nAnzahl=2\r\n[ARX000]\r\nPrei1=5.00\r\n");
  const std::vector<StoredPrice> before = ReadStoredPrices(project.string(), "[FDXD");
  ASSERT_EQ(before.size(), 4u);
  EXPECT_EQ(before[0].section, "FDXD000");
  EXPECT_EQ(before[0].quantity, 4);
  EXPECT_EQ(before[1].unit, -1);
  EXPECT_EQ(before[2].quantity, 3);

  // Worked by hand: 211.00 x 1.06 = 223.66, 844 x 1.06 = 894.64; 0.25 x
  // 1.06 = 0.265, halves up 0.27, 0.75 x 1.06 = 0.795, 0.80; 1302.92 x
  // 1.06 = 1381.0952, 1381.10, 2605.84 x 1.06 = 2762.1904, 2762.19; no
  // price stays none.
  const std::vector<StoredPrice> second = ExpectedPrices(before, kSecondListPercent);
  const long long units[] = {22366, -1, 27, 138110}, totals[] = {89464, -1, 80, 276219};
  for (size_t i = 0; i < second.size(); ++i) {
    EXPECT_EQ(second[i].unit, units[i]) << second[i].section;
    EXPECT_EQ(second[i].total, totals[i]) << second[i].section;
  }
  EXPECT_EQ(second[0].unitText, "223.66");
  EXPECT_EQ(second[2].totalText, "0.80");
  // A program's own rounding within its steps: a cent on the unit price,
  // a cent a piece and one more on the total; not more.
  std::vector<StoredPrice> rounded = second;
  rounded[3].unit = 138109;
  rounded[3].total = 276216;
  EXPECT_NO_THROW(CheckPrices(second, rounded, "silencer positions"));
  rounded[3].unit = 138108;
  EXPECT_THROW(CheckPrices(second, rounded, "silencer positions"), JobFailed);
  rounded = second;
  rounded[3].total = 276215;
  EXPECT_THROW(CheckPrices(second, rounded, "silencer positions"), JobFailed);
  // The extension priced as the wrong kind, 54,00 for 56,00: far off.
  rounded = second;
  rounded[0].unit = 21100 * 106 / 100 - 212;
  EXPECT_THROW(CheckPrices(second, rounded, "fire damper positions"), JobFailed);
  rounded = second;
  rounded[1].unit = 100;  // a position that had no price has one now
  EXPECT_THROW(CheckPrices(second, rounded, "positions"), JobFailed);

  // The same list: every price as it was; the stored text may differ
  // ("844" and "844.00"), the price may not.
  EXPECT_NO_THROW(CheckPrices(ExpectedPrices(before, 100), before, "positions"));
  std::vector<StoredPrice> after = before;
  after[0].totalText = "844.00";
  EXPECT_NO_THROW(CheckPrices(before, after, "positions"));
  const struct {
    size_t index;
    long long unit, total;
  } wrong[] = {{0, 21100, 84399}, {2, 24, 75}, {1, 0, 0}, {3, 130292, -1}};
  for (const auto& w : wrong) {
    after = before;
    after[w.index].unit = w.unit;
    after[w.index].total = w.total;
    try {
      CheckPrices(before, after, "fire damper positions");
      ADD_FAILURE() << before[w.index].section << " passed";
    } catch (const JobFailed& e) {
      EXPECT_NE(std::string(e.what()).find(before[w.index].section), std::string::npos) << e.what();
    }
  }
  after = before;
  after.pop_back();
  EXPECT_THROW(CheckPrices(before, after, "positions"), JobFailed);
  after = before;
  after.push_back(before[0]);
  after.back().section = "FDXD009";
  EXPECT_THROW(CheckPrices(before, after, "positions"), JobFailed);
}

}  // namespace

namespace {

// A failure names the step it happened in, whatever kind of error it was;
// before the first step the failure stays as it was.
TEST(JobStepsTest, AFailureNamesItsStep) {
  JobSteps steps;
  EXPECT_EQ(steps.Run([] { return 0; }), 0);
  try {
    steps.Run([]() -> int { throw std::runtime_error("plain"); });
    ADD_FAILURE() << "no error";
  } catch (const JobFailed&) {
    ADD_FAILURE() << "named before any step";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "plain");
  }
  const struct {
    std::function<int()> job;
    const char* message;
  } cases[] = {
      {[]() -> int { throw JobFailed("no file"); }, "GAEB 2000: no file"},
      {[]() -> int { throw std::runtime_error("gone"); }, "GAEB 2000: gone"},
  };
  steps.Begin(1, "Start");
  steps.Begin(3, "GAEB 2000", " (button)");
  for (const auto& c : cases) {
    try {
      steps.Run(c.job);
      ADD_FAILURE() << "no error";
    } catch (const JobFailed& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// pdftotext reads the file handed over as one argument: a path with a
// quote or a blank is no command. A file that is no PDF fails the step.
TEST(PdfTextTest, AFileThatIsNoPdfFailsAndNothingIsLeftBehind) {
  const fs::path dir = fs::temp_directory_path() / ("pdftext-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string odd = (dir / "it's a list; touch x.pdf").string();
  std::ofstream(odd, std::ios::binary) << "no pdf";
  EXPECT_THROW(PdfText(odd), JobFailed);
  EXPECT_FALSE(fs::exists(dir / "x.pdf"));
  EXPECT_FALSE(fs::exists(odd + ".txt"));
  fs::remove_all(dir);
}

}  // namespace
