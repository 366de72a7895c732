// A program started on its window (-vy), not by the bus: a test harness
// that asks for it (VTM_AUTOMATION_WINDOW_INPUT=1 with VTM_FRONTEND=headless,
// run through ./session) works that window from outside as a person at
// the screen would, its save dialog and its question answered as the
// person answers them; the program lives for its window, not for the
// harness's instance. Without the harness's switch the same start serves
// nothing on the bus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/automation/client_testutil.h"
#include "platform/os.h"

namespace {

using automation_test::BusClient;

const std::string kName = "de.veltram.AUTOPROBE";
const std::string kLife = "de.veltram.Automation";

// The probe started on its window, with the environment variable `name`
// set (or removed) for it; ended when the test is over.
class WindowStart {
 public:
  WindowStart(BusClient& client, const char* name, std::optional<std::string> value) {
    // A server the other tests started may still be going.
    EXPECT_TRUE(client.WaitFor([&] { return !client.HasOwner(kName); }));
    const char* old = std::getenv(name);
    const std::optional<std::string> kept = old ? std::optional<std::string>(old) : std::nullopt;
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    pid_ = os::StartProgram(PROBE_EXE, {"-vy"}, false);
    kept ? ::setenv(name, kept->c_str(), 1) : ::unsetenv(name);
  }
  ~WindowStart() {
    if (pid_ > 0 && os::ProcessRunning(pid_)) {
      os::ForceEnd(pid_);
      os::WaitForExit(pid_, 5000);
    }
  }
  int Pid() const { return pid_; }
  int WaitForEnd(int ms) {
    const int rc = os::WaitForExit(pid_, ms);
    if (rc != -1) pid_ = -1;
    return rc;
  }

 private:
  int pid_ = 0;
};

TEST(ProbeWindowStart, AHarnessWorksTheWindowAndAnswersItsDialogs) {
  BusClient client;
  WindowStart probe(client, "VTM_AUTOMATION_WINDOW_INPUT", "1");
  ASSERT_GT(probe.Pid(), 0);
  ASSERT_TRUE(client.WaitFor([&] { return client.OwnerPid(kName) == static_cast<std::uint32_t>(probe.Pid()); }));
  auto holder = client.Proxy(kName, automation_test::CreateInstance(client, kName, "/clsProbe"));
  const std::int32_t label = automation_test::FindControl(client, kName, "frmProbe", "lblSay");
  const std::int32_t save = automation_test::FindControl(client, kName, "frmProbe", "cmdSave");
  ASSERT_NE(label, 0);
  ASSERT_NE(save, 0);
  // The window's own title, as the person reads it in its title bar.
  const std::int32_t window = automation_test::FindControl(client, kName, "frmProbe", "");
  ASSERT_NE(window, 0);
  EXPECT_EQ(automation_test::ControlCaption(client, kName, window), "Probe");

  // The person types the name into the save dialog, then says No.
  automation_test::AnswerFileDialog(client, kName, true, "/nowhere/chosen.txt");
  automation_test::AnswerMsgBox(client, kName, 7);
  automation_test::ClickControl(client, kName, save);
  std::string said;
  EXPECT_TRUE(client.WaitFor([&] {
    said = automation_test::ControlCaption(client, kName, label);
    return said == "saved /nowhere/chosen.txt dropped";
  })) << said;
  auto dialogs = automation_test::FileDialogs(client, kName);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].kind, "save");
  EXPECT_EQ(dialogs[0].fileName, "probe.txt");
  EXPECT_EQ(dialogs[0].filter, "Text (*.txt)|*.txt");
  auto boxes = automation_test::MessageBoxes(client, kName);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].prompt, "Keep /nowhere/chosen.txt?");
  EXPECT_EQ(boxes[0].title, "Probe");

  // A dialog nobody answered is cancelled, as in a run without a person.
  automation_test::ClickControl(client, kName, save);
  EXPECT_TRUE(client.WaitFor([&] {
    said = automation_test::ControlCaption(client, kName, label);
    return said == "cancelled";
  })) << said;
  EXPECT_EQ(automation_test::FileDialogs(client, kName).size(), 2u);
  std::string message;
  EXPECT_EQ(automation_test::ErrorOf([&] { automation_test::AnswerMsgBox(client, kName, 9); }, &message),
            "de.veltram.Error");

  // Another client reaches neither the window nor the dialogs.
  BusClient other;
  EXPECT_EQ(automation_test::ErrorOf([&] { automation_test::AnswerFileDialog(other, kName, true, "/nowhere/x"); }),
            "org.freedesktop.DBus.Error.AccessDenied");
  EXPECT_EQ(automation_test::ErrorOf([&] { automation_test::FileDialogs(other, kName); }),
            "org.freedesktop.DBus.Error.AccessDenied");

  // The harness lets go: the program stays with its window.
  holder->callMethod("Release").onInterface(kLife);
  EXPECT_EQ(probe.WaitForEnd(500), -1);
  EXPECT_TRUE(client.HasOwner(kName));

  // Its window's close ends it.
  auto again = client.Proxy(kName, automation_test::CreateInstance(client, kName, "/clsProbe"));
  automation_test::ClickControl(client, kName, automation_test::FindControl(client, kName, "frmProbe", "cmdClose"));
  EXPECT_EQ(probe.WaitForEnd(15000), 0);
}

TEST(ProbeWindowStart, WithoutTheHarnessSwitchTheStartServesNothing) {
  for (const char* off : {"VTM_AUTOMATION_WINDOW_INPUT", "VTM_FRONTEND"}) {
    SCOPED_TRACE(off);
    BusClient client;
    WindowStart probe(client, off, std::nullopt);
    ASSERT_GT(probe.Pid(), 0);
    EXPECT_EQ(probe.WaitForEnd(1500), -1) << "the window did not hold the program";
    EXPECT_FALSE(client.HasOwner(kName));
  }
}

}  // namespace
