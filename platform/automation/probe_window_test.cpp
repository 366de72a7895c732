// The window input of a test harness (VTM_AUTOMATION_WINDOW_INPUT=1, run
// through ./session): a client holding an instance finds the probe's
// controls, clicks its button as a person would and reads what its window
// says; a client without an instance reaches nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/automation/client_testutil.h"

namespace {

using automation_test::BusClient;
using automation_test::ErrorOf;

const std::string kName = "de.veltram.AUTOPROBE";
const std::string kLife = "de.veltram.Automation";

TEST(ProbeWindowInput, AClickIsServedAndTheCaptionTellsWhatTheWindowShows) {
  BusClient client;
  auto p = client.Proxy(kName, automation_test::CreateInstance(client, kName, "/clsProbe"));
  const std::int32_t label = automation_test::FindControl(client, kName, "frmProbe", "lblSay");
  const std::int32_t button = automation_test::FindControl(client, kName, "frmProbe", "cmdSay");
  ASSERT_NE(label, 0);
  ASSERT_NE(button, 0);
  EXPECT_EQ(automation_test::ControlCaption(client, kName, label), "ready");
  EXPECT_EQ(automation_test::ControlCaption(client, kName, button), "Say");
  // The clicks arrive through the program's message loop, one after another.
  automation_test::ClickControl(client, kName, button);
  automation_test::ClickControl(client, kName, button);
  std::string said;
  EXPECT_TRUE(client.WaitFor([&] {
    said = automation_test::ControlCaption(client, kName, label);
    return said == "clicked 2";
  })) << said;
  p->callMethod("Release").onInterface(kLife);
}

TEST(ProbeWindowInput, WhatHasNoCaptionOrNoHandleIsAnError) {
  BusClient client;
  auto p = client.Proxy(kName, automation_test::CreateInstance(client, kName, "/clsProbe"));
  const std::int32_t list = automation_test::FindControl(client, kName, "frmProbe", "lstNone");
  ASSERT_NE(list, 0);
  std::string message;
  EXPECT_EQ(ErrorOf([&] { automation_test::ControlCaption(client, kName, list); }, &message), "de.veltram.Error");
  EXPECT_EQ(message.rfind("438:", 0), 0u) << message;
  EXPECT_EQ(ErrorOf([&] { automation_test::ControlCaption(client, kName, 0x7ffffff0); }, &message),
            "de.veltram.Error");
  EXPECT_EQ(message.rfind("5:", 0), 0u) << message;
  p->callMethod("Release").onInterface(kLife);
}

TEST(ProbeWindowInput, AClientWithoutAnInstanceReadsNothing) {
  BusClient holder;
  auto p = holder.Proxy(kName, automation_test::CreateInstance(holder, kName, "/clsProbe"));
  const std::int32_t label = automation_test::FindControl(holder, kName, "frmProbe", "lblSay");
  ASSERT_NE(label, 0);
  BusClient other;
  EXPECT_EQ(ErrorOf([&] { automation_test::ControlCaption(other, kName, label); }),
            "org.freedesktop.DBus.Error.AccessDenied");
  p->callMethod("Release").onInterface(kLife);
}

}  // namespace
