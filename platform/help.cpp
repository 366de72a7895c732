#include "platform/help.h"

#include "platform/frontend.h"
#include "platform/os.h"

namespace ui {
namespace {

HelpHook& Hook() {
  static HelpHook hook;
  return hook;
}

bool Open(const std::string& file) { return os::ShellOpen(file) > 32; }

}  // namespace

void SetHelpHookForTesting(HelpHook hook) { Hook() = std::move(hook); }

namespace {
WhatsThisHandler& WhatsThis() {
  static WhatsThisHandler handler;
  return handler;
}
}  // namespace

void SetWhatsThisHandler(WhatsThisHandler handler) { WhatsThis() = std::move(handler); }

void WhatsThisHelp(int helpId) {
  if (WhatsThis()) WhatsThis()(helpId);
}

bool WinHelp(const std::string& file, int command, const std::string&) {
  if (Hook()) return Hook()("WinHelp", file, command);
  if (command == HELP_QUIT) return true;
  return Open(file);
}

bool HtmlHelp(const std::string& file, int command) {
  if (Hook()) return Hook()("HtmlHelp", file, command);
  if (command == HH_CLOSE_ALL) return true;
  return Open(file);
}

bool WinHelpContext(const std::string& file, int topic) {
  if (Hook()) return Hook()("WinHelp", file, HELP_CONTEXT);
  return Current().Help({"WinHelp", file, HELP_CONTEXT, topic});
}

bool HtmlHelpContext(const std::string& file, int topic) {
  if (Hook()) return Hook()("HtmlHelp", file, HH_HELP_CONTEXT);
  return Current().Help({"HtmlHelp", file, HH_HELP_CONTEXT, topic});
}

}  // namespace ui
