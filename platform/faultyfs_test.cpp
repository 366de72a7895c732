#include "platform/faultyfs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/vberror.h"
#include "testsupport/testutil.h"

namespace {

namespace stdfs = std::filesystem;

using ScratchDir = testsupport::TempDir;

using testsupport::ErrorOf;

TEST(FaultyFs, FailsTheChosenCallOnlyAndCountsCalls) {
  ScratchDir dir;
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  faulty.FailAt(fsys::Step::Write, 2, 61);
  fsys::AppendToFile(dir / "a", "1");
  EXPECT_EQ(ErrorOf([&] { fsys::AppendToFile(dir / "a", "2"); }), 61);
  fsys::AppendToFile(dir / "a", "3");
  EXPECT_EQ(fsys::Posix().ReadAll(dir / "a"), "13");
  EXPECT_EQ(faulty.Calls(fsys::Step::Write), 3);
  EXPECT_EQ(faulty.Calls(fsys::Step::Close), 3) << "a failed write still closes";
}

TEST(FaultyFs, FailFromKeepsFailing) {
  ScratchDir dir;
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  faulty.FailFrom(fsys::Step::Rename, 1, 70);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ErrorOf([&] { fsys::ReplaceFile(dir / "r", "x"); }), 70);
  faulty.Reset();
  fsys::ReplaceFile(dir / "r", "x");
  EXPECT_EQ(fsys::Posix().ReadAll(dir / "r"), "x");
}

TEST(FaultyFs, LockedForFailsTheNextReadsWith70) {
  ScratchDir dir;
  fsys::AppendToFile(dir / "f", "x");
  fsys::FaultyFs faulty;
  faulty.LockedFor(2);
  EXPECT_EQ(ErrorOf([&] { faulty.ReadAll(dir / "f"); }), 70);
  EXPECT_EQ(ErrorOf([&] { faulty.ReadAll(dir / "f"); }), 70);
  EXPECT_EQ(ErrorOf([&] { faulty.ReadAll(dir / "f"); }), 0);
}

TEST(FaultyFs, CrashWritesHalfAndFailsEverythingAfter) {
  ScratchDir dir;
  fsys::FaultyFs faulty;
  fsys::ScopedFileSystem use(faulty);
  faulty.CrashAt(fsys::Step::Write, 1);
  EXPECT_EQ(ErrorOf([&] { fsys::AppendToFile(dir / "c", "abcd"); }), 57);
  EXPECT_TRUE(faulty.Crashed());
  EXPECT_EQ(fsys::Posix().ReadAll(dir / "c"), "ab");
  EXPECT_EQ(ErrorOf([&] { faulty.Stat(dir / "c"); }), 57);
  EXPECT_EQ(ErrorOf([&] { faulty.ReadAll(dir / "c"); }), 57);
}

// Every step of a safe replacement and of an append, failed in turn, once
// with an error and once as a crash: a replacement leaves the old file as it
// was (or, past the rename, the whole new one), an append never reports
// success when it did not finish, and nothing claims to have worked.
enum class Op { Replace, Append };
enum class Mode { Error, Crash };

class EveryStep : public ::testing::TestWithParam<std::tuple<Op, Mode>> {};

TEST_P(EveryStep, OldFileSurvivesAndFailureIsReported) {
  const auto [op, mode] = GetParam();
  const std::string oldBytes = "[A]\r\nx=1\r\n";
  const std::string newBytes = "[A]\r\nx=2\r\n[B]\r\ny=\xE4\r\n";
  auto run = [&](const std::string& path) {
    if (op == Op::Replace)
      fsys::ReplaceFile(path, newBytes);
    else
      fsys::AppendToFile(path, newBytes);
  };

  // The steps the writer takes when nothing fails.
  std::vector<std::pair<fsys::Step, int>> steps;
  {
    ScratchDir dir;
    fsys::ReplaceFile(dir / "P.VYD", oldBytes);
    fsys::FaultyFs faulty;
    fsys::ScopedFileSystem use(faulty);
    run(dir / "P.VYD");
    steps = faulty.Log();
  }
  ASSERT_GE(steps.size(), 4u);

  for (const auto& [step, nth] : steps) {
    SCOPED_TRACE(std::string(fsys::StepName(step)) + " #" + std::to_string(nth));
    ScratchDir dir;
    const std::string path = dir / "P.VYD";
    fsys::ReplaceFile(path, oldBytes);
    fsys::FaultyFs faulty;
    fsys::ScopedFileSystem use(faulty);
    if (mode == Mode::Error)
      faulty.FailAt(step, nth, 61);
    else
      faulty.CrashAt(step, nth);

    const int error = ErrorOf([&] { run(path); });
    EXPECT_EQ(error, mode == Mode::Error ? 61 : 57) << "the failure is reported";

    const std::string now = fsys::Posix().ReadAll(path);
    if (op == Op::Replace) {
      const bool pastRename = step == fsys::Step::SyncDir;
      EXPECT_EQ(now, pastRename ? newBytes : oldBytes);
      if (mode == Mode::Error) {
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"P.VYD"}) << "temporary file removed";
      }
    } else {
      EXPECT_EQ(now.substr(0, oldBytes.size()), oldBytes);
      EXPECT_LE(now.size(), oldBytes.size() + newBytes.size());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, EveryStep,
                         ::testing::Combine(::testing::Values(Op::Replace, Op::Append),
                                            ::testing::Values(Mode::Error, Mode::Crash)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Op::Replace ? "Replace"
                                                                                     : "Append") +
                                  (std::get<1>(info.param) == Mode::Error ? "Error" : "Crash");
                         });

}  // namespace
