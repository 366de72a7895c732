#pragma once
// The headless front end of the tests: every box a test expects is pushed
// with its answer beforehand; a box that nobody expected is recorded as a
// failure (and answered with its default button so the code under test can
// go on), and an expected box that never came is a failure too.
#include <deque>
#include <string>
#include <vector>

#include "platform/frontend.h"

namespace ui {

struct ShownBox {
  std::string prompt;
  int style = 0;
  std::string title;
};

class ScriptedFrontEnd : public FrontEnd {
 public:
  // Expects one message box whose prompt contains `promptPart` (empty:
  // any prompt) and answers it with `answer`.
  void ExpectMsgBox(std::string promptPart, int answer = vbOK);

  int MsgBox(const std::string& prompt, int style, const std::string& title) override;

  // Every box shown so far, expected or not.
  const std::vector<ShownBox>& Shown() const { return shown_; }
  // Descriptions of what went against the script: unexpected boxes,
  // boxes that did not match, expectations never met.
  std::vector<std::string> Problems() const;
  void Reset();

 private:
  struct Expectation {
    std::string promptPart;
    int answer;
  };
  std::deque<Expectation> expected_;
  std::vector<ShownBox> shown_;
  std::vector<std::string> problems_;
};

// The scripted front end that the test main installs for every test.
ScriptedFrontEnd& TestFrontEnd();

}  // namespace ui
