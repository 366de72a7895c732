#include "platform/registry.h"

#include <gtest/gtest.h>

#include "platform/os.h"
#include "platform/os_testutil.h"

namespace {

using ostest::EnvGuard;
using ostest::TempDir;

const char* kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const char* kMetrics = "Control Panel\\desktop\\WindowMetrics";
const char* kInternet = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

std::string Nul(const std::string& s) { return s + std::string(1, '\0'); }

class RegistryTest : public ::testing::Test {
 protected:
  void TearDown() override { os::RegClearTesting(); }
};

TEST_F(RegistryTest, ShellFoldersAreTheXdgFolders) {
  TempDir dir;
  EnvGuard env;
  env.Set("HOME", "/home/tester");
  env.Set("XDG_CONFIG_HOME", dir.path());
  dir.Write("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");

  auto common = os::RegQuery(os::HKEY_LOCAL_MACHINE,
                             "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                             "Common AppData");
  ASSERT_TRUE(common);
  EXPECT_EQ(common->type, os::REG_SZ);
  EXPECT_EQ(common->data, Nul(dir.path()));  // stored with its NUL

  auto personal = os::RegQuery(os::HKEY_CURRENT_USER, kShellFolders, "Personal");
  ASSERT_TRUE(personal);
  EXPECT_EQ(personal->data, Nul("/home/tester/Dokumente"));
  auto desktop = os::RegQuery(os::HKEY_CURRENT_USER, kShellFolders, "Desktop");
  ASSERT_TRUE(desktop);
  EXPECT_EQ(desktop->data, Nul("/home/tester/Desktop"));

  // The per-user folders are not machine values, and the other way round.
  EXPECT_FALSE(os::RegQuery(os::HKEY_LOCAL_MACHINE, kShellFolders, "Personal"));
  EXPECT_FALSE(os::RegQuery(os::HKEY_CURRENT_USER, kShellFolders, "Common AppData"));
}

TEST_F(RegistryTest, KeysAndNamesAreMatchedWithoutRegardToCase) {
  for (const char* key : {"control panel\\DESKTOP\\windowmetrics", "\\Control Panel\\Desktop\\WindowMetrics\\",
                          kMetrics}) {
    auto v = os::RegQuery(os::HKEY_CURRENT_USER, key, "scrollwidth");
    ASSERT_TRUE(v) << key;
    EXPECT_EQ(v->data, Nul("-240"));
  }
}

TEST_F(RegistryTest, WindowMetricsHaveTheClassicDefaults) {
  struct Case {
    const char* name;
    const char* value;
  } cases[] = {{"ScrollWidth", "-240"}, {"MenuHeight", "-270"}, {"CaptionHeight", "-240"},
               {"BorderWidth", "-15"}};
  for (const auto& c : cases) {
    auto v = os::RegQuery(os::HKEY_CURRENT_USER, kMetrics, c.name);
    ASSERT_TRUE(v) << c.name;
    EXPECT_EQ(v->type, os::REG_SZ);
    EXPECT_EQ(v->data, Nul(c.value)) << c.name;
  }
}

TEST_F(RegistryTest, ProxyFromHttpProxy) {
  EnvGuard env;
  struct Case {
    const char* http_proxy;  // nullptr: unset
    std::uint32_t enable;
    const char* server;      // nullptr: missing
  } cases[] = {
      {nullptr, 0, nullptr},
      {"", 0, nullptr},
      {"http://proxy.example:3128/", 1, "proxy.example:3128"},
      {"http://user:s3cret@proxy.example:8080", 1, "proxy.example:8080"},
      {"proxy:80", 1, "proxy:80"},
  };
  for (const auto& c : cases) {
    if (c.http_proxy)
      env.Set("http_proxy", c.http_proxy);
    else
      env.Unset("http_proxy");
    auto enable = os::RegQuery(os::HKEY_CURRENT_USER, kInternet, "ProxyEnable");
    ASSERT_TRUE(enable);
    EXPECT_EQ(enable->type, os::REG_DWORD);
    EXPECT_EQ(enable->dword, c.enable);
    auto server = os::RegQuery(os::HKEY_CURRENT_USER, kInternet, "ProxyServer");
    if (c.server) {
      ASSERT_TRUE(server);
      EXPECT_EQ(server->data, Nul(c.server));
    } else {
      EXPECT_FALSE(server);
    }
  }
}

TEST_F(RegistryTest, EverythingElseIsMissing) {
  EXPECT_FALSE(os::RegQuery(os::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"));
  EXPECT_FALSE(os::RegQuery(os::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location",
                            "MSINFO"));
  EXPECT_FALSE(os::RegQuery(os::HKEY_CURRENT_USER, kMetrics, "IconSpacing"));
  EXPECT_FALSE(os::RegKeyExists(os::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"));
  EXPECT_FALSE(os::RegKeyExists(os::HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetricsX"));
  EXPECT_TRUE(os::RegKeyExists(os::HKEY_CURRENT_USER, kMetrics));
  EXPECT_TRUE(os::RegKeyExists(os::HKEY_CURRENT_USER, "control panel"));  // holds a known key
  EXPECT_FALSE(os::RegKeyExists(os::HKEY_USERS, "Control Panel"));
}

TEST_F(RegistryTest, TestsCanSetReplaceAndHideValues) {
  os::RegSetForTesting(os::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                       {os::REG_SZ, Nul("C:\\msinfo32.exe"), 0});
  os::RegSetForTesting(os::HKEY_CURRENT_USER, kMetrics, "ScrollWidth", {os::REG_SZ, Nul("-300"), 0});
  os::RegRemoveForTesting(os::HKEY_CURRENT_USER, kMetrics, "MenuHeight");

  auto path = os::RegQuery(os::HKEY_LOCAL_MACHINE, "software\\microsoft\\shared tools\\msinfo", "path");
  ASSERT_TRUE(path);
  EXPECT_EQ(path->data, Nul("C:\\msinfo32.exe"));
  EXPECT_TRUE(os::RegKeyExists(os::HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Shared Tools"));
  EXPECT_EQ(os::RegQuery(os::HKEY_CURRENT_USER, kMetrics, "ScrollWidth")->data, Nul("-300"));
  EXPECT_FALSE(os::RegQuery(os::HKEY_CURRENT_USER, kMetrics, "MenuHeight"));

  os::RegClearTesting();
  EXPECT_FALSE(os::RegQuery(os::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"));
  EXPECT_EQ(os::RegQuery(os::HKEY_CURRENT_USER, kMetrics, "ScrollWidth")->data, Nul("-240"));
  EXPECT_TRUE(os::RegQuery(os::HKEY_CURRENT_USER, kMetrics, "MenuHeight"));
}

}  // namespace
