#include "platform/frontend.h"

#include <iostream>

namespace ui {
namespace {

class ConsoleFrontEnd : public FrontEnd {
 public:
  int MsgBox(const std::string& prompt, int style, const std::string& title) override {
    const int answer = DefaultAnswer(style);
    std::cerr << "[" << title << "] " << prompt << " -> " << answer << "\n";
    return answer;
  }
};

ConsoleFrontEnd& Console() {
  static ConsoleFrontEnd console;
  return console;
}

FrontEnd* g_current = nullptr;
std::function<void()> g_doEvents;

}  // namespace

int DefaultAnswer(int style) {
  const int buttons = style & 7;
  const int which = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
  static const int kButtons[6][3] = {
      {vbOK, vbOK, vbOK},
      {vbOK, vbCancel, vbCancel},
      {vbAbort, vbRetry, vbIgnore},
      {vbYes, vbNo, vbCancel},
      {vbYes, vbNo, vbNo},
      {vbRetry, vbCancel, vbCancel},
  };
  if (buttons > 5) return vbOK;
  return kButtons[buttons][which];
}

FrontEnd& Current() { return g_current ? *g_current : Console(); }
void SetCurrent(FrontEnd* fe) { g_current = fe; }

int MsgBox(const std::string& prompt, int style, const std::string& title) {
  return Current().MsgBox(prompt, style, title);
}

void DoEvents() {
  if (g_doEvents) g_doEvents();
}
void SetDoEventsHandler(std::function<void()> handler) { g_doEvents = std::move(handler); }

}  // namespace ui
