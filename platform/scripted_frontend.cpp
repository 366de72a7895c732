#include "platform/scripted_frontend.h"

namespace ui {

void ScriptedFrontEnd::ExpectMsgBox(std::string promptPart, int answer) {
  expected_.push_back({std::move(promptPart), answer});
}

int ScriptedFrontEnd::MsgBox(const std::string& prompt, int style, const std::string& title) {
  shown_.push_back({prompt, style, title});
  if (expected_.empty()) {
    problems_.push_back("unexpected message box [" + title + "] " + prompt);
    return DefaultAnswer(style);
  }
  Expectation e = expected_.front();
  expected_.pop_front();
  if (!e.promptPart.empty() && prompt.find(e.promptPart) == std::string::npos) {
    problems_.push_back("message box [" + title + "] " + prompt + " does not contain \"" +
                        e.promptPart + "\"");
  }
  return e.answer;
}

std::vector<std::string> ScriptedFrontEnd::Problems() const {
  std::vector<std::string> all = problems_;
  for (const auto& e : expected_)
    all.push_back("expected message box containing \"" + e.promptPart + "\" was not shown");
  return all;
}

void ScriptedFrontEnd::Reset() {
  expected_.clear();
  shown_.clear();
  problems_.clear();
}

ScriptedFrontEnd& TestFrontEnd() {
  static ScriptedFrontEnd fe;
  return fe;
}

}  // namespace ui
