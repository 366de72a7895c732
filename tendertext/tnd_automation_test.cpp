// TNDTEXT as an automation server, asked from outside over a private
// session bus (platform/automation/session): the bus starts the program
// through its registered service file; the test is the outside program and
// asks for the tender text of one position.
#include <gtest/gtest.h>

#include <string>

#include "platform/automation/client_testutil.h"

namespace {

using automation_test::BusClient;

const std::string kName = "de.veltram.TNDTEXT";
const std::string kIface = "de.veltram.TNDTEXT.clsInterop";

TEST(TndAutomation, AClientGetsTheTextOfOnePosition) {
  BusClient client;
  const std::string project = automation_test::SessionCopy(TND_FIXTURE, "MIXED.VYD");
  ASSERT_FALSE(client.HasOwner(kName)) << "the program must be started by the bus, not be running already";
  auto tnd = client.Proxy(kName, automation_test::CreateInstance(client, kName, "/clsInterop"));
  tnd->finishRegistration();
  // The shipped templates have no text for the type code "Sonder": the
  // text of the empty code, with the whole order code, in one line.
  std::string text;
  tnd->callMethod("GetPositionText")
      .onInterface(kIface)
      .withArguments(project, std::string("ZZZ001"), std::int32_t{60})
      .storeResultsTo(text);
  EXPECT_EQ(text, "Position ohne Ausschreibungstext (Sonder-1). \r\n");
  // A section that is not there gives an empty text.
  tnd->callMethod("GetPositionText")
      .onInterface(kIface)
      .withArguments(project, std::string("NOSUCH"), std::int32_t{60})
      .storeResultsTo(text);
  EXPECT_EQ(text, "");
}

}  // namespace
