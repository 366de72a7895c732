// The automation bridge over a private session bus (run through
// ./session): the probe server is started by the bus itself, and every
// test talks to it as an outside program would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/client_testutil.h"

namespace {

using automation_test::BusClient;
using automation_test::ErrorOf;

// The four strings address three layers: kName the program on the bus, kFactory the object that
// makes instances, kIface the members of clsProbe itself. Create and Release go through kLife
// instead, so a call sent to the wrong one of the two interfaces does not find its member.
const std::string kName = "de.veltram.AUTOPROBE";
const std::string kFactory = "/clsProbe";
const std::string kIface = "de.veltram.AUTOPROBE.clsProbe";
const std::string kLife = "de.veltram.Automation";

// Gives back an object path, not a proxy: the caller wraps it in a proxy on the same connection
// and releases it there, since an instance answers only the client that created it.
std::string Create(BusClient& c) { return automation_test::CreateInstance(c, kName, kFactory); }

// Nothing stores a result here, so the call goes out when the temporary invoker is destroyed at
// the end of the statement. A refused release still throws sdbus::Error, which the test of a
// foreign client relies on.
void Release(sdbus::IProxy& instance) { instance.callMethod("Release").onInterface(kLife); }

class ProbeTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each has a connection of its own. A test that
  // needs a second client declares another BusClient, which the server sees as a different caller.
  BusClient client;
};

TEST_F(ProbeTest, EveryTypeGoesThereAndBack) {
  auto p = client.Proxy(kName, Create(client));
  std::int32_t sum = 0;
  // The C++ type of each argument decides its type on the bus, hence the explicit std::int32_t: 40
  // + -2 gives 38.
  p->callMethod("Add").onInterface(kIface).withArguments(std::int32_t{40}, std::int32_t{-2}).storeResultsTo(sum);
  EXPECT_EQ(sum, 38);
  double scaled = 0;
  p->callMethod("Scale").onInterface(kIface).withArguments(1.5, -4.0).storeResultsTo(scaled);
  EXPECT_DOUBLE_EQ(scaled, -6.0);
  std::string echo;
  // The umlauts show that both the transport and the upper-casing handle text beyond ASCII.
  p->callMethod("Echo").onInterface(kIface).withArguments(std::string("Zuluft äöü"), true).storeResultsTo(echo);
  EXPECT_EQ(echo, "ZULUFT ÄÖÜ");
  p->callMethod("Echo").onInterface(kIface).withArguments(std::string("Zuluft äöü"), false).storeResultsTo(echo);
  EXPECT_EQ(echo, "Zuluft äöü");
  bool empty = false;
  p->callMethod("IsEmpty").onInterface(kIface).withArguments(std::string()).storeResultsTo(empty);
  EXPECT_TRUE(empty);
  Release(*p);
}

TEST_F(ProbeTest, PropertiesAreReadAndWrittenWithTheirTypes) {
  auto p = client.Proxy(kName, Create(client));
  EXPECT_EQ(p->getProperty("Width").onInterface(kIface).get<std::int32_t>(), 10);
  p->setProperty("Width").onInterface(kIface).toValue(std::int32_t{25});
  EXPECT_EQ(p->getProperty("Width").onInterface(kIface).get<std::int32_t>(), 25);
  // GetCaption builds its text from the width at the time of reading, so "probe 25" shows that the
  // write above reached the object's own state and not just a stored property value.
  EXPECT_EQ(p->getProperty("Caption").onInterface(kIface).get<std::string>(), "probe 25");

  // A value of another type, a read-only property and a value the class
  // refuses: each an error, and the property keeps its value.
  EXPECT_NE(ErrorOf([&] { p->setProperty("Width").onInterface(kIface).toValue(std::string("30")); }), "");
  EXPECT_NE(ErrorOf([&] { p->setProperty("Caption").onInterface(kIface).toValue(std::string("x")); }), "");
  std::string message;
  // -1 has the right type and so gets as far as SetWidth, which raises before it assigns. That is
  // why the error is the class's own, with number and text, and why the width is still 25 below.
  EXPECT_EQ(ErrorOf([&] { p->setProperty("Width").onInterface(kIface).toValue(std::int32_t{-1}); }, &message),
            "de.veltram.Error");
  EXPECT_EQ(message, "380: Invalid property value");
  EXPECT_EQ(p->getProperty("Width").onInterface(kIface).get<std::int32_t>(), 25);
  Release(*p);
}

TEST_F(ProbeTest, RuntimeErrorsCarryNumberAndTextAndTheServerGoesOn) {
  auto p = client.Proxy(kName, Create(client));
  struct Case {
    std::int32_t number;
    std::string message;
  };
  // Fail raises whatever number it is given; the message joins that number and its text as "53:
  // File not found".
  for (const Case& c : std::vector<Case>{{53, "53: File not found"}, {11, "11: Division by zero"}}) {
    std::string message;
    EXPECT_EQ(ErrorOf([&] { p->callMethod("Fail").onInterface(kIface).withArguments(c.number); }, &message),
              "de.veltram.Error");
    EXPECT_EQ(message, c.message);
  }
  std::string message;
  // Add sums in 64 bits, so INT32_MAX + 1 becomes 2147483648, is found out of range and raises
  // error 6 instead of wrapping round.
  EXPECT_EQ(ErrorOf([&] {
              p->callMethod("Add").onInterface(kIface).withArguments(std::int32_t{INT32_MAX}, std::int32_t{1});
            }, &message),
            "de.veltram.Error");
  EXPECT_EQ(message, "6: Overflow");
  std::int32_t sum = 0;
  // The same instance, after three raised errors, must still compute.
  p->callMethod("Add").onInterface(kIface).withArguments(std::int32_t{1}, std::int32_t{2}).storeResultsTo(sum);
  EXPECT_EQ(sum, 3);
  Release(*p);
}

TEST_F(ProbeTest, ArgumentsOfTheWrongTypeAreRefused) {
  auto p = client.Proxy(kName, Create(client));
  struct Case {
    const char* what;
    std::function<void(sdbus::MethodCall&)> args;
  };
  // Add takes two 32-bit integers. The values themselves would fit, as the 64-bit 1 does, so each
  // case fails by type or count alone: the server must not convert or narrow.
  const std::vector<Case> cases = {
      {"a string for a Long", [](sdbus::MethodCall& m) { m << std::string("1") << std::int32_t{2}; }},
      {"a 64-bit number for a Long", [](sdbus::MethodCall& m) { m << std::int64_t{1} << std::int32_t{2}; }},
      {"too few arguments", [](sdbus::MethodCall& m) { m << std::int32_t{1}; }},
      {"too many arguments", [](sdbus::MethodCall& m) { m << std::int32_t{1} << std::int32_t{2} << true; }},
      {"a double for a Long", [](sdbus::MethodCall& m) { m << 1.0 << std::int32_t{2}; }},
  };
  for (const Case& c : cases) {
    // The message is built by hand so that each case can append arguments that do not match the
    // signature of Add.
    auto call = p->createMethodCall(kIface, "Add");
    c.args(call);
    std::string message;
    // The standard bus error, not de.veltram.Error, tells a refused call from a runtime error
    // raised inside the class.
    EXPECT_EQ(ErrorOf([&] { p->callMethod(call); }, &message), "org.freedesktop.DBus.Error.InvalidArgs") << c.what;
    EXPECT_FALSE(message.empty()) << c.what;
  }
  std::int32_t sum = 0;
  p->callMethod("Add").onInterface(kIface).withArguments(std::int32_t{2}, std::int32_t{2}).storeResultsTo(sum);
  EXPECT_EQ(sum, 4);
  Release(*p);
}

TEST_F(ProbeTest, AnEventReachesOnlyTheClientOfItsInstance) {
  BusClient other;
  auto mine = client.Proxy(kName, Create(client));
  std::vector<std::string> heard, overheard;
  mine->uponSignal("Pinged").onInterface(kIface).call([&](const std::string& t) { heard.push_back(t); });
  // The handler must be registered and active before Ping is called, or the signal could pass
  // unheard.
  mine->finishRegistration();
  // The other client listens to every instance's event.
  other.Connection().addMatch("type='signal',interface='" + kIface + "',member='Pinged'",
                              [&](sdbus::Message& m) {
                                std::string t;
                                m >> t;
                                overheard.push_back(t);
                              },
                              sdbus::floating_slot);
  mine->callMethod("Ping").onInterface(kIface).withArguments(std::string("I ARX001"));
  // The connection has no thread of its own; the handler runs only while WaitFor serves it.
  ASSERT_TRUE(client.WaitFor([&] { return !heard.empty(); }));
  EXPECT_EQ(heard, std::vector<std::string>{"I ARX001"});
  // The condition is never true, so this serves the other connection for the full 200 ms and its
  // false result is expected. Without it, overheard would be empty simply because nothing was
  // read.
  other.WaitFor([] { return false; }, 200);
  EXPECT_TRUE(overheard.empty());
  Release(*mine);
}

TEST_F(ProbeTest, ASecondClientIsRefusedWhileTheFirstHoldsTheProgram) {
  BusClient other;
  auto mine = client.Proxy(kName, Create(client));
  // Taken while the name is still owned; after the release there would be no owner to ask for.
  const std::uint32_t pid = client.OwnerPid(kName);
  mine->setProperty("Width").onInterface(kIface).toValue(std::int32_t{25});
  std::string message;
  EXPECT_EQ(ErrorOf([&] { Create(other); }, &message), "de.veltram.Error");
  EXPECT_EQ(message, "0: AUTOPROBE serves another client; call Create again when that client has released "
                     "its instances");
  // The first client's instance is untouched, and a second one of its own
  // is still made.
  EXPECT_EQ(mine->getProperty("Width").onInterface(kIface).get<std::int32_t>(), 25);
  auto second = client.Proxy(kName, Create(client));
  Release(*second);
  // One of the first client's two instances is released, but the remaining one still holds the
  // program.
  EXPECT_EQ(ErrorOf([&] { Create(other); }), "de.veltram.Error");
  Release(*mine);
  // Released: the server ends, and the other client's Create starts one of
  // its own, with a fresh instance.
  ASSERT_TRUE(client.WaitEnded(kName, pid));
  // Waiting for the old process first keeps this Create from reaching a server that is still
  // shutting down. Width 10 rather than 25 then proves a fresh instance.
  auto theirs = other.Proxy(kName, Create(other));
  EXPECT_EQ(theirs->getProperty("Width").onInterface(kIface).get<std::int32_t>(), 10);
  Release(*theirs);
}

TEST_F(ProbeTest, AnInstanceServesOnlyTheClientThatCreatedIt) {
  BusClient other;
  const std::string path = Create(client);
  auto mine = client.Proxy(kName, path);
  // A proxy needs no more than the path, so any refusal has to come from the server, by who is
  // calling.
  auto stolen = other.Proxy(kName, path);
  const std::string denied = "org.freedesktop.DBus.Error.AccessDenied";
  EXPECT_EQ(ErrorOf([&] { stolen->callMethod("Ping").onInterface(kIface).withArguments(std::string("x")); }), denied);
  EXPECT_EQ(ErrorOf([&] { stolen->getProperty("Width").onInterface(kIface).get<std::int32_t>(); }), denied);
  EXPECT_EQ(ErrorOf([&] { Release(*stolen); }), denied);
  // Also shows that the denied Release had no effect.
  EXPECT_EQ(mine->getProperty("Width").onInterface(kIface).get<std::int32_t>(), 10);
  Release(*mine);
}

TEST_F(ProbeTest, EachInstanceHasItsOwnPathAndState) {
  const std::string a = Create(client), b = Create(client);
  EXPECT_NE(a, b);
  // rfind with position 0 can match only at the start, so this tests for the prefix.
  EXPECT_EQ(a.rfind("/clsProbe/", 0), 0u);
  auto pa = client.Proxy(kName, a), pb = client.Proxy(kName, b);
  pa->setProperty("Width").onInterface(kIface).toValue(std::int32_t{1});
  EXPECT_EQ(pb->getProperty("Width").onInterface(kIface).get<std::int32_t>(), 10);
  // The instance at b is still held, so the server goes on and the error below concerns the
  // released path alone.
  Release(*pa);
  // A released instance answers no more; the other one still does.
  EXPECT_NE(ErrorOf([&] { pa->getProperty("Width").onInterface(kIface).get<std::int32_t>(); }), "");
  EXPECT_EQ(pb->getProperty("Width").onInterface(kIface).get<std::int32_t>(), 10);
  Release(*pb);
}

TEST_F(ProbeTest, ReleasingTheLastInstanceEndsTheServer) {
  auto p = client.Proxy(kName, Create(client));
  const std::uint32_t pid = client.OwnerPid(kName);
  // OwnerPid returns 0 on failure, and WaitEnded counts process 0 as ended; without this check the
  // test could pass without watching a real process.
  ASSERT_NE(pid, 0u);
  Release(*p);
  EXPECT_TRUE(client.WaitEnded(kName, pid));
}

TEST_F(ProbeTest, AClientThatDiesWithoutReleaseDoesNotKeepTheServer) {
  automation_test::DyingClient dying(kName, kFactory);
  // The constructor has already waited for the child's answer, so from here on the child holds an
  // instance.
  ASSERT_TRUE(dying.Created());
  const std::uint32_t pid = client.OwnerPid(kName);
  ASSERT_NE(pid, 0u);
  // Closes the pipe the child is reading; its read returns and it exits without calling Release.
  // Die also collects the child, so its connection is gone before the wait begins.
  dying.Die();
  EXPECT_TRUE(client.WaitEnded(kName, pid));
}

TEST_F(ProbeTest, TheServerHasNoWindowInputUnlessAsked) {
  // Holding an instance keeps the server running, so the window calls below are answered by a live
  // program.
  auto p = client.Proxy(kName, Create(client));
  auto window = client.Proxy(kName, "/window");
  EXPECT_NE(ErrorOf([&] {
              std::int32_t h = 0;
              window->callMethod("FindControl")
                  .onInterface("de.veltram.Window")
                  .withArguments(std::string("F"), std::string("c"), std::int32_t{-1})
                  .storeResultsTo(h);
            }),
            "");
  EXPECT_NE(ErrorOf([&] { automation_test::ControlCaption(client, kName, 1); }), "");
  Release(*p);
}

}  // namespace
