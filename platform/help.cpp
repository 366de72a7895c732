#include "platform/help.h"

#include "platform/frontend.h"
#include "platform/os.h"

namespace ui {
namespace {

HelpHook& Hook() {
  static HelpHook hook;
  return hook;
}

HelpFailureHandler& Failure() {
  static HelpFailureHandler handler;
  return handler;
}

bool Reported(const std::string& file, int shellResult) {
  if (shellResult > 32) return true;
  if (Failure()) Failure()(file, shellResult);
  return false;
}

bool Open(const std::string& file) { return Reported(file, os::ShellOpen(file)); }

// A front end's help call that opened nothing: the file is missing, or
// nothing shows it.
bool ReportedFrontEndHelp(const std::string& file, bool opened) {
  if (opened) return true;
  return Reported(file, os::FileExists(file) ? os::kShellNoAssociation : os::kShellFileNotFound);
}

}  // namespace

void SetHelpHookForTesting(HelpHook hook) { Hook() = std::move(hook); }

void SetHelpFailureHandler(HelpFailureHandler handler) { Failure() = std::move(handler); }

namespace {
WhatsThisHandler& WhatsThis() {
  static WhatsThisHandler handler;
  return handler;
}
}  // namespace

void SetWhatsThisHandler(WhatsThisHandler handler) { WhatsThis() = std::move(handler); }

namespace {
ContextHelpHandler& Context() {
  static ContextHelpHandler handler;
  return handler;
}
}  // namespace

void SetContextHelpHandler(ContextHelpHandler handler) { Context() = std::move(handler); }

void ContextHelp(int helpContextId) {
  if (Context()) Context()(helpContextId);
}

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
  return ReportedFrontEndHelp(file, Current().Help({"WinHelp", file, HELP_CONTEXT, topic}));
}

bool HtmlHelpContext(const std::string& file, int topic) {
  if (Hook()) return Hook()("HtmlHelp", file, HH_HELP_CONTEXT);
  return ReportedFrontEndHelp(file, Current().Help({"HtmlHelp", file, HH_HELP_CONTEXT, topic}));
}

}  // namespace ui
