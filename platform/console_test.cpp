#include "platform/console.h"

#include "platform/frontend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Standard error sent to a file for the test's lifetime. The file's name is
// this process's own: CTest runs the tests of one program side by side,
// each in a process of its own, and a name they shared would let one test
// read (or remove) what another wrote.
class CapturedStderr {
 public:
  CapturedStderr() : path_(::testing::TempDir() + "console_stderr_XXXXXX") {
    std::fflush(stderr);
    saved_ = ::dup(2);
    const int fd = ::mkstemp(path_.data());
    EXPECT_GE(fd, 0) << "no file for standard error at " << path_;
    ::dup2(fd, 2);
    ::close(fd);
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

TEST(Console, PiecesAreWrittenAsTheTextTheyMake) {
  CapturedStderr err;
  const std::string prompt = "a prompt of more than the sixteen bytes a short text holds";
  con::Err({"[", "Title", "] ", prompt, " -> ", "7", "\n"});
  con::Err({});
  con::Err({"", "empty pieces ", "", "between\n", ""});
  EXPECT_EQ(err.Text(), "[Title] " + prompt + " -> 7\nempty pieces between\n");
  const std::string before = err.Text();
  std::string expected = before;
  {
    // Held, the pieces go behind what is held already, in order with
    // whole texts, also beyond the room held from the start.
    con::HeldErrors hold;
    for (int i = 0; i < 3000; ++i) {
      const std::string n = std::to_string(i);
      con::Err({"line ", n, ": ", prompt, "\n"});
      con::Err("whole " + n + "\n");
      expected += "line " + n + ": " + prompt + "\nwhole " + n + "\n";
    }
    EXPECT_EQ(err.Text(), before) << "nothing is written while held";
  }
  EXPECT_EQ(err.Text(), expected);
}

TEST(Console, ABoxWithoutAPersonIsOneLineOfItsDefaultAnswer) {
  CapturedStderr err;
  ui::FrontEnd* scripted = &ui::Current();
  ui::SetCurrent(nullptr);  // the console front end of a run without a display
  const int answer = ui::MsgBox("Konnte Gr\xC3\xB6\xC3\x9F" "e 200x200x500 nicht finden!",
                                ui::vbYesNo | ui::vbDefaultButton2, "Fehler:");
  ui::MsgBox("", ui::vbOKOnly, "");
  ui::SetCurrent(scripted);
  EXPECT_EQ(answer, ui::vbNo);
  EXPECT_EQ(err.Text(), "[Fehler:] Konnte Gr\xC3\xB6\xC3\x9F" "e 200x200x500 nicht finden! -> 7\n[]  -> 1\n");
}

}  // namespace
