#include "platform/console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Standard error sent to a file for the test's lifetime.
class CapturedStderr {
 public:
  CapturedStderr() : path_(::testing::TempDir() + "console_stderr.txt") {
    std::fflush(stderr);
    saved_ = ::dup(2);
    std::FILE* f = std::fopen(path_.c_str(), "w");
    ::dup2(::fileno(f), 2);
    std::fclose(f);
  }
  ~CapturedStderr() {
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    std::remove(path_.c_str());
  }
  std::string Text() const {
    std::fflush(stderr);
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::string path_;
  int saved_ = -1;
};

TEST(Console, HeldErrorsAreWrittenInOrderWhenTheOutermostHoldEnds) {
  CapturedStderr err;
  con::Err("before\n");
  EXPECT_EQ(err.Text(), "before\n");
  {
    con::HeldErrors hold;
    con::Err("one\n");
    {
      con::HeldErrors inner;
      con::Err("two\n");
    }
    EXPECT_EQ(err.Text(), "before\n") << "an inner hold ending writes nothing yet";
    con::Err("three\n");
  }
  EXPECT_EQ(err.Text(), "before\none\ntwo\nthree\n");
  con::Err("after\n");
  EXPECT_EQ(err.Text(), "before\none\ntwo\nthree\nafter\n");
}

TEST(Console, FlushWritesWhatIsHeld) {
  CapturedStderr err;
  con::HeldErrors hold;
  con::Err("kept\n");
  con::Flush();
  EXPECT_EQ(err.Text(), "kept\n");
  con::Err("more\n");
  EXPECT_EQ(err.Text(), "kept\n");
}

}  // namespace
