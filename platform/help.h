#pragma once
// The two classic help viewers. Here both open the help file with the
// desktop's viewer for its kind (the shell "open" verb); there is no viewer
// window to close, so the closing commands do nothing. Results are returned
// as the classic calls return them, and callers may ignore them.
#include <functional>
#include <string>

namespace ui {

// WinHelp commands.
inline constexpr int HELP_CONTEXT = 1;
inline constexpr int HELP_QUIT = 2;
inline constexpr int HELP_CONTENTS = 3;
inline constexpr int HELP_KEY = 257;
// HTML Help commands.
inline constexpr int HH_DISPLAY_TOC = 1;
inline constexpr int HH_DISPLAY_INDEX = 2;
inline constexpr int HH_CLOSE_ALL = 18;

// HTML Help: the topic of a context id.
inline constexpr int HH_HELP_CONTEXT = 15;

bool WinHelp(const std::string& file, int command, const std::string& keyword);
bool HtmlHelp(const std::string& file, int command);
// The help at a topic number: WinHelp with HELP_CONTEXT, HTML Help with
// HH_HELP_CONTEXT. They go to the front end (FrontEnd::Help), which opens
// the file; the scripted front end of the tests records them instead.
bool WinHelpContext(const std::string& file, int topic);
bool HtmlHelpContext(const std::string& file, int topic);

// What's This help: a click on a control while its window is in What's
// This mode ends the mode and goes here (with the control's help id)
// instead of to the control. Without a handler the click is only eaten.
using WhatsThisHandler = std::function<void(int helpId)>;
void SetWhatsThisHandler(WhatsThisHandler handler);
void WhatsThisHelp(int helpId);

// F1: a press that no handler took asks for the help of the control with
// the focus: its HelpContextID, else that of its containers (0: none has
// one, the window's help). Without a handler F1 does nothing.
using ContextHelpHandler = std::function<void(int helpContextId)>;
void SetContextHelpHandler(ContextHelpHandler handler);
void ContextHelp(int helpContextId);

// What a help call that opened nothing reports: the help file and the
// shell's answer (os::kShellFileNotFound, os::kShellNoAssociation: no
// viewer is installed). The program sets it to say so in a box; without a
// handler a failed call says nothing.
using HelpFailureHandler = std::function<void(const std::string& file, int shellResult)>;
void SetHelpFailureHandler(HelpFailureHandler handler);

// Tests watch the calls: kind is "WinHelp" or "HtmlHelp".
using HelpHook = std::function<bool(const std::string& kind, const std::string& file, int command)>;
void SetHelpHookForTesting(HelpHook hook);

}  // namespace ui
