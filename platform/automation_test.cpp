// Describing a class to the bus, without a bus: the description a class
// builds, the names and signatures the bridge serves, the service file and
// the refusal of every bus that is not a local socket.
#include "platform/automation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "testsupport/testutil.h"

namespace testutil = testsupport;

namespace {

using automation::Type;

struct Counter {
  std::int32_t Add(std::int32_t by, const std::string& why) {
    total += by;
    last = why;
    return total;
  }
  void Reset() { total = 0; }
  double Half() const { return total / 2.0; }
  bool GetOn() const { return on; }
  void SetOn(bool v) { on = v; }
  std::int32_t total = 0;
  std::string last;
  bool on = false;
};

automation::ClassDescription Describe() {
  automation::ClassBuilder<Counter> b("PROG_1", "clsCounter");
  b.Creates([](const automation::EventSink&) { return std::make_shared<Counter>(); })
      .Method("Add", &Counter::Add, {"by", "why"})
      .Method("Reset", &Counter::Reset, {})
      .Method("Half", &Counter::Half, {}, "half")
      .Property("On", &Counter::GetOn, &Counter::SetOn)
      .ReadOnlyProperty("Total", &Counter::Half)
      .Event("Changed", {{"what", Type::String}, {"count", Type::Long}});
  return b.Build();
}

TEST(AutomationDescription, MembersCarryTheirTypesAndCallTheClass) {
  const auto d = Describe();
  ASSERT_EQ(d.methods.size(), 3u);
  EXPECT_EQ(automation::Signature(d.methods[0].in), "is");
  ASSERT_TRUE(d.methods[0].out);
  EXPECT_EQ(d.methods[0].out->type, Type::Long);
  EXPECT_FALSE(d.methods[1].out);
  EXPECT_EQ(d.methods[2].out->name, "half");
  EXPECT_EQ(automation::Signature(d.events[0].params), "si");

  auto object = d.create(automation::EventSink());
  auto& c = *static_cast<Counter*>(object.get());
  EXPECT_EQ(std::get<std::int32_t>(d.methods[0].call(object.get(), {std::int32_t{5}, std::string("a")})), 5);
  EXPECT_EQ(c.last, "a");
  EXPECT_DOUBLE_EQ(std::get<double>(d.methods[2].call(object.get(), {})), 2.5);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(d.methods[1].call(object.get(), {})));
  EXPECT_EQ(c.total, 0);

  ASSERT_EQ(d.properties.size(), 2u);
  ASSERT_TRUE(d.properties[0].set);
  d.properties[0].set(object.get(), true);
  EXPECT_TRUE(std::get<bool>(d.properties[0].get(object.get())));
  EXPECT_FALSE(d.properties[1].set) << "a read-only property has no set";
  EXPECT_EQ(d.properties[1].type, Type::Double);
}

TEST(AutomationDescription, ValuesOfTheWrongTypeOrCountAreRefused) {
  const auto d = Describe();
  auto object = d.create(automation::EventSink());
  EXPECT_THROW(d.methods[0].call(object.get(), {std::string("5"), std::string("a")}), std::invalid_argument);
  EXPECT_THROW(d.methods[0].call(object.get(), {std::int32_t{5}}), std::invalid_argument);
  EXPECT_THROW(d.properties[0].set(object.get(), std::int32_t{1}), std::invalid_argument);
  EXPECT_EQ(static_cast<Counter*>(object.get())->total, 0);
}

TEST(AutomationDescription, NamesTheBusRefusesAreCaughtWhenTheClassIsDescribed) {
  struct Case {
    const char* what;
    std::function<void(automation::ClassDescription&)> spoil;
  };
  const std::vector<Case> cases = {
      {"program name with a dot", [](auto& d) { d.program = "ARX.DIM"; }},
      {"class name starting with a digit", [](auto& d) { d.className = "1cls"; }},
      {"member twice", [](auto& d) { d.properties[0].name = "Add"; }},
      {"member with a blank", [](auto& d) { d.methods[1].name = "Re set"; }},
      {"no way to make an instance", [](auto& d) { d.create = nullptr; }},
      {"argument name with a hyphen", [](auto& d) { d.methods[0].in[0].name = "by-1"; }},
  };
  for (const Case& c : cases) {
    auto d = Describe();
    c.spoil(d);
    EXPECT_THROW(automation::Validate(d), std::invalid_argument) << c.what;
  }
  EXPECT_NO_THROW(automation::Validate(Describe()));
}

TEST(AutomationDescription, TheProgramsNamesOnTheBus) {
  const auto d = Describe();
  EXPECT_EQ(automation::BusName(d), "de.veltram.PROG_1");
  EXPECT_EQ(automation::ClassPath(d), "/clsCounter");
  EXPECT_EQ(automation::InstancePath(d, 3), "/clsCounter/3");
  EXPECT_EQ(automation::ClassInterface(d), "de.veltram.PROG_1.clsCounter");
}

TEST(AutomationRegistration, TheServiceFileStartsTheProgramAsServerWhateverItsPath) {
  const auto d = Describe();
  EXPECT_EQ(automation::ServiceFileText(d, "/opt/suite/PROG_1"),
            "[D-BUS Service]\nName=de.veltram.PROG_1\nExec='/opt/suite/PROG_1' --automation\n");
  // Blanks, quotes and shell characters stay part of the one path.
  EXPECT_EQ(automation::ServiceFileText(d, "/home/a b/it's $x/P"),
            "[D-BUS Service]\nName=de.veltram.PROG_1\nExec='/home/a b/it'\\''s $x/P' --automation\n");
}

TEST(AutomationRegistration, RegisterWritesIntoTheUsersDataFolder) {
  testutil::TempDir dir;
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  const auto d = Describe();
  const std::string path = automation::Register(d);
  if (old)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(path, dir.path() + "/dbus-1/services/de.veltram.PROG_1.service");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str().find("[D-BUS Service]\nName=de.veltram.PROG_1\nExec='/"), 0u) << text.str();
  EXPECT_NE(text.str().find("' --automation\n"), std::string::npos);
}

TEST(AutomationRegistration, OnlyLocalSocketsServeAsTheSessionBus) {
  struct Case {
    std::string address;
    bool accepted;
  };
  for (const Case& c : std::vector<Case>{
           {"", true},
           {"unix:path=/run/user/1000/bus", true},
           {"unix:abstract=/tmp/dbus-x,guid=1234", true},
           {"unix:path=/a;unix:path=/b", true},
           {"tcp:host=10.0.0.1,port=4000", false},
           {"unix:path=/a;tcp:host=h,port=1", false},
           {"nonce-tcp:host=localhost,port=1", false},
           {"unixexec:path=/bin/sh", false},
       })
    EXPECT_EQ(automation::RefusedBusAddress(c.address).empty(), c.accepted) << c.address;
}

TEST(AutomationRegistration, TheProgramsSwitches) {
  char prog[] = "ARX_DIM", a[] = "--automation", r[] = "--register", vy[] = "-vy";
  char* both[] = {prog, a, nullptr};
  char* reg[] = {prog, r, nullptr};
  char* none[] = {prog, vy, nullptr};
  EXPECT_TRUE(automation::IsAutomationStart(2, both));
  EXPECT_FALSE(automation::IsRegisterRequest(2, both));
  EXPECT_TRUE(automation::IsRegisterRequest(2, reg));
  EXPECT_FALSE(automation::IsAutomationStart(2, none));
}

}  // namespace
