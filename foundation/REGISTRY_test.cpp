/*
 * Checks the registry readers, the expansion of environment references and the lookup of user and
 * computer names against values the tests plant themselves. Registry cases store one value under a
 * fixed key and read it back through RegGetString or RegGetLong. Identity cases set up the sources
 * GetUser asks in turn: a NetWare client, USERNAME and the login name. Registry, identity and
 * UserNameCache outlive a single test, so the fixtures clear them, and a loop over several names
 * must empty the cache before each GetUser.
 */
#include "foundation/REGISTRY.h"

#include <gtest/gtest.h>

#include "foundation/Name.h"
#include "platform/os.h"
#include "platform/os_testutil.h"

namespace {

using ostest::EnvGuard;

const char* kKey = "Software\\VentSuite\\Test";

// The count-and-character constructor is needed: adding the literal "\0" would append nothing,
// since it reads as an empty C string.
std::string Nul(const std::string& s) { return s + std::string(1, '\0'); }

// Clears the planted values after each test, so BuiltInAnswers, which plants nothing, sees only
// what the registry layer answers by itself.
class RegistryValues : public ::testing::Test {
 protected:
  void TearDown() override { os::RegClearTesting(); }
  // The value name is fixed, so in a loop each case takes the place of the one before.
  void Put(int type, const std::string& data, std::uint32_t dword = 0) {
    os::RegSetForTesting(os::HKEY_CURRENT_USER, kKey, "Value", {type, data, dword});
  }
};

// The size limit counts the final NUL and applies before expansion: 255 x and a NUL make 256 bytes
// and fit, 256 x and a NUL make 257 and give "". With 254 x, "ä" and a NUL the UTF-8 text has 257
// bytes, but 256 in the ANSI code page, so it is still read.
TEST_F(RegistryValues, RegGetStringByType) {
  EnvGuard env;
  env.Set("SYSTEMROOT", "C:\\WINDOWS");
  struct Case {
    int type;
    std::string data;
    std::string result;
  } cases[] = {
      {os::REG_SZ, Nul("C:\\Daten"), "C:\\Daten"},
      {os::REG_SZ, "ohne NUL", "ohne NUL"},
      {os::REG_SZ, Nul(""), ""},
      {os::REG_SZ, Nul(Nul("ab")), Nul("ab")},  // only the final NUL goes
      {os::REG_EXPAND_SZ, Nul("%SYSTEMROOT%\\system32"), "C:\\WINDOWS\\system32"},
      {os::REG_EXPAND_SZ, Nul("%NO_SUCH_VAR_HERE%\\x"), "%NO_SUCH_VAR_HERE%\\x"},
      {os::REG_DWORD, std::string(4, '\0'), ""},
      {os::REG_BINARY, "abc", ""},
      {os::REG_MULTI_SZ, Nul(Nul("a")), ""},
      // The 256-byte buffer, measured in the ANSI code page: "ä" is 1 byte.
      {os::REG_SZ, Nul(std::string(255, 'x')), std::string(255, 'x')},
      {os::REG_SZ, Nul(std::string(256, 'x')), ""},
      {os::REG_SZ, Nul(std::string(254, 'x') + "\xC3\xA4"), std::string(254, 'x') + "\xC3\xA4"},
      {os::REG_EXPAND_SZ, Nul(std::string(256, 'x')), ""},
  };
  for (const auto& c : cases) {
    Put(c.type, c.data);
    EXPECT_EQ(RegGetString(HKEY_CURRENT_USER, kKey, "Value"), c.result)
        << "type " << c.type << " size " << c.data.size();
  }
}

// A value is stored first, so each of the first three lookups misses by exactly one part: the
// value name, the key path or the root.
TEST_F(RegistryValues, RegGetStringOfMissingKeysAndValues) {
  Put(os::REG_SZ, Nul("x"));
  EXPECT_EQ(RegGetString(HKEY_CURRENT_USER, kKey, "Other"), "");
  EXPECT_EQ(RegGetString(HKEY_CURRENT_USER, "Software\\Nowhere", "Value"), "");
  EXPECT_EQ(RegGetString(HKEY_LOCAL_MACHINE, kKey, "Value"), "");
  EXPECT_EQ(RegGetString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"),
            "");
}

// The default 99 is the result of no valid case, so getting it proves a refusal. The REG_DWORD row
// holds 42 and still gives 99, because the type alone decides. The 300 digits fail on size before
// any conversion, while 99999999999 is numeric and fails only in the conversion to 32 bits.
TEST_F(RegistryValues, RegGetLongReadsOnlyNumbersStoredAsText) {
  struct Case {
    int type;
    std::string data;
    std::uint32_t dword;
    std::int32_t result;
  } cases[] = {
      {os::REG_SZ, Nul("-240"), 0, -240},
      {os::REG_SZ, "-270", 0, -270},
      {os::REG_SZ, Nul(" 15 "), 0, 15},
      // A fraction rounds to the even neighbour (decimal comma: German).
      {os::REG_SZ, Nul("12,5"), 0, 12},
      {os::REG_SZ, Nul("13,5"), 0, 14},
      {os::REG_SZ, Nul("-2,5"), 0, -2},
      {os::REG_SZ, Nul("7,6"), 0, 8},
      {os::REG_DWORD, std::string("\x2A\0\0\0", 4), 42, 99},
      {os::REG_EXPAND_SZ, Nul("5"), 0, 99},
      {os::REG_SZ, Nul("abc"), 0, 99},
      {os::REG_SZ, Nul(""), 0, 99},
      {os::REG_SZ, Nul("99999999999"), 0, 99},  // beyond 32 bits
      {os::REG_SZ, Nul(std::string(300, '1')), 0, 99},
  };
  for (const auto& c : cases) {
    Put(c.type, c.data, c.dword);
    EXPECT_EQ(RegGetLong(HKEY_CURRENT_USER, kKey, "Value", 99), c.result)
        << "type " << c.type << " '" << c.data << "'";
  }
  // Another default than in the table shows that the caller's own value comes back.
  EXPECT_EQ(RegGetLong(HKEY_CURRENT_USER, kKey, "Missing", -15), -15);
  EXPECT_EQ(RegGetLong(HKEY_CURRENT_USER, "Software\\Nowhere", "Value", -15), -15);
}

// FindSettingsFolder builds its default INIPATH on this "Common AppData" answer, which follows
// XDG_CONFIG_HOME.
TEST_F(RegistryValues, BuiltInAnswers) {
  EnvGuard env;
  env.Set("XDG_CONFIG_HOME", "/srv/settings");
  EXPECT_EQ(RegGetString(HKEY_LOCAL_MACHINE,
                         "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                         "Common AppData"),
            "/srv/settings");
  EXPECT_EQ(RegGetLong(HKEY_CURRENT_USER, "Control Panel\\desktop\\WindowMetrics", "ScrollWidth", 0),
            -240);
  // Spelled "Desktop" here and "desktop" above; both must be found.
  EXPECT_EQ(RegGetLong(HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", "MenuHeight", 0),
            -270);
}

TEST(ExpandEnvStr, ReplacesReferencesAndStopsAtNul) {
  EnvGuard env;
  env.Set("USERPROFILE", "/home/hm");
  env.Unset("NO_SUCH_VAR_HERE");
  EXPECT_EQ(ExpandEnvStr("C:\\Projekte\\Lüftung"), "C:\\Projekte\\Lüftung");
  EXPECT_EQ(ExpandEnvStr("%USERPROFILE%\\Projekte"), "/home/hm\\Projekte");
  EXPECT_EQ(ExpandEnvStr("%NO_SUCH_VAR_HERE%\\x"), "%NO_SUCH_VAR_HERE%\\x");
  // The NUL stands between the reference and "rest": the text is cut there first, and only what
  // precedes it is expanded.
  EXPECT_EQ(ExpandEnvStr(Nul("%USERPROFILE%") + "rest"), "/home/hm");
  EXPECT_EQ(ExpandEnvStr(""), "");
}

// ---- User and computer names --------------------------------------------

// A NetWare client logged in through the bindery, or failing at once.
class BinderyClient : public NetWareClient {
 public:
  explicit BinderyClient(std::string fullName) : fullName_(std::move(fullName)) {}
  // An empty full name makes this first call fail with 1, which leaves the choice to USERNAME and
  // the login name.
  int GetPrimConnRef(std::uint32_t&) override { return fullName_.empty() ? 1 : 0; }
  int GetConnRefInfo(std::uint32_t, int type, std::uint32_t& v) override {
    v = type == 1 ? 1 : 42;
    return 0;
  }
  int OpenConnByRef(std::uint32_t, int, std::uint32_t&) override { return 0; }
  int CloseConn(std::uint32_t) override { return 0; }
  int GetObjectName(std::uint32_t, std::uint32_t, std::string& n, std::uint16_t&) override {
    // Differs from the full name in the test, so a GetUser that returned the object name would be
    // noticed.
    n = "HMEIER";
    return 0;
  }
  int ScanProperty(std::uint32_t, const std::string&, std::uint16_t, const std::string&,
                   std::int32_t&, bool& has) override {
    has = true;
    return 0;
  }
  int ReadPropertyValue(std::uint32_t, const std::string&, std::uint16_t, const std::string&, int,
                        std::string& data) override {
    data = fullName_;
    return 0;
  }
  // The context calls from here on fail, so a full name can come only from ReadPropertyValue.
  int CreateContextHandle(std::uint32_t&) override { return 1; }
  int GetContext(std::uint32_t, int, std::uint32_t&) override { return 1; }
  int SetContext(std::uint32_t, int, std::uint32_t) override { return 1; }
  int MapIDToName(std::uint32_t, std::uint32_t, std::uint32_t, std::string&) override { return 1; }
  int CanonicalizeName(std::uint32_t, const std::string&, std::string&) override { return 1; }
  int FreeContext(std::uint32_t) override { return 1; }

 private:
  std::string fullName_;
};

// Empties the cache before the test as well as after it, since any earlier GetUser in the process
// would otherwise decide the result.
class Identity : public ::testing::Test {
 protected:
  void SetUp() override { ResetUserNameCacheForTesting(); }
  void TearDown() override {
    ResetUserNameCacheForTesting();
    os::ResetIdentityForTesting();
    SetNetWareClientForTesting(nullptr);
  }
  EnvGuard env;
};

// Trimming, the cut at a NUL and the 64-character buffer concern the login name only: 63
// characters pass, 64 leave no room for the NUL and lead to "DEFAULT". An empty USERNAME counts
// like an unset one.
TEST_F(Identity, GetUserTakesTheFirstNameTheChainGives) {
  struct Case {
    const char* netwareFullName;  // "": no client
    const char* usernameVar;      // nullptr: unset
    std::string loginName;
    std::string result;
  } cases[] = {
      {"Hans Meier", "hm", "hmeier", "Hans Meier"},
      {"", "H. Meier", "hmeier", "H. Meier"},
      {"", "", "hmeier", "hmeier"},
      {"", nullptr, "hmeier", "hmeier"},
      {"", nullptr, "  hmeier ", "hmeier"},
      {"", nullptr, std::string("hm\0eier", 7), "hm"},
      {"", nullptr, std::string(63, 'u'), std::string(63, 'u')},
      {"", nullptr, std::string(64, 'u'), "DEFAULT"},  // does not fit the buffer
      {"", nullptr, "", "DEFAULT"},
      {"", nullptr, "   ", "DEFAULT"},
  };
  for (const auto& c : cases) {
    BinderyClient client(c.netwareFullName);
    SetNetWareClientForTesting(&client);
    if (c.usernameVar)
      env.Set("USERNAME", c.usernameVar);
    else
      env.Unset("USERNAME");
    os::SetIdentityForTesting(c.loginName, "PC");
    // Without this the first case's "Hans Meier" would answer for all the others.
    ResetUserNameCacheForTesting();
    EXPECT_EQ(GetUser(), c.result) << c.netwareFullName << "/" << (c.usernameVar ? c.usernameVar : "-")
                                   << "/" << c.loginName;
    EXPECT_EQ(UserNameCache, c.result);
    // The client is a local of this iteration, so its pointer must be withdrawn before it is
    // destroyed.
    SetNetWareClientForTesting(nullptr);
  }
}

TEST_F(Identity, GetUserIsFoundOncePerRun) {
  env.Set("USERNAME", "erster");
  EXPECT_EQ(GetUser(), "erster");
  env.Set("USERNAME", "zweiter");
  os::SetIdentityForTesting("other", "PC");
  EXPECT_EQ(GetUser(), "erster");
}

// "Müller" has 6 characters in 7 bytes and gets 24 blanks; counting bytes would give 23. In the
// last case "ß" is the 30th character and "x" is cut.
TEST_F(Identity, UserSectionIsTheNameInThirtyCharacters) {
  struct Case {
    std::string name, section;
  } cases[] = {
      {"Müller", "Müller" + std::string(24, ' ')},  // characters, not bytes
      {std::string(30, 'a'), std::string(30, 'a')},
      {std::string(29, 'a') + "ßx", std::string(29, 'a') + "ß"},
  };
  for (const Case& c : cases) {
    env.Set("USERNAME", c.name);
    ResetUserNameCacheForTesting();
    EXPECT_EQ(UserSectionOfUser(), c.section) << c.name;
  }
}

// The login name is compared as the system gives it, so the test presumes one without outer blanks
// and shorter than 64 characters.
TEST_F(Identity, WithoutAnyTestOverrideTheLoginNameIsUsed) {
  env.Unset("USERNAME");
  std::string login = os::UserName();
  EXPECT_EQ(GetUser(), login.empty() ? "DEFAULT" : login);
}

// No cache is emptied between the cases: a remembered name would fail from the second one on.
TEST_F(Identity, GetComputerIsAskedAtEveryCall) {
  struct Case {
    std::string host;
    std::string result;
  } cases[] = {
      {"PC-07", "PC-07"},
      {" pc-07 ", "pc-07"},
      {"", "DEFAULT"},
      {std::string(63, 'h'), std::string(63, 'h')},
      {std::string(64, 'h'), "DEFAULT"},
  };
  for (const auto& c : cases) {
    os::SetIdentityForTesting("u", c.host);
    EXPECT_EQ(GetComputer(), c.result) << c.host;
  }
}

}  // namespace
