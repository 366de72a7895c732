// The proxy log-in dialog: its header line, the realm it shows, the proxy
// server it proposes.
#include "update/frmProxy.h"

#include <gtest/gtest.h>

#include "foundation/SPRACHEN.h"
#include "platform/forms_input.h"
#include "platform/frontend.h"
#include "platform/registry.h"
#include "platform/scripted_frontend.h"

namespace {

constexpr const char* kInternetSettings = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// The dialog with the shipped texts.
class ProxyDialog : public ::testing::Test {
 protected:
  void SetUp() override { SetLanguage("de", SUITE_DATA_DIR "/VTMONLUPD.LNG"); }
  void TearDown() override { os::RegClearTesting(); }
};

// Worked out by hand from RFC 4648 (its own examples for "f" to "foobar").
TEST(Base64Encode, EncodesTheWindowsBytesOfTheText) {
  const struct {
    std::string text, base64;
  } cases[] = {
      {"", ""},
      {":", "Og=="},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"Aladdin:open sesame", "QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},
      {"\xc3\xa4", "5A=="},       // ä is byte E4
      {"\xe2\x82\xac", "gA=="},   // the euro sign is byte 80
      {"\xc5\x82", "Pw=="},       // ł is not in Windows-1252: "?"
  };
  for (const auto& c : cases) EXPECT_EQ(Base64Encode(c.text), c.base64) << c.text;
  EXPECT_EQ(EncodeTriplet(0xff, 0xff, 0xff), "////");
  EXPECT_EQ(EncodeTriplet(0xfb, 0xef, 0xbe), "++++");
}

TEST_F(ProxyDialog, ShowsTheRealmOfTheHeaderLine) {
  frmProxy& d = ui::Default<frmProxy>();
  const struct {
    std::string line, shown;
  } cases[] = {
      {"Proxy-Authenticate: Basic realm=\"Firmen-Proxy\"", "Firmen-Proxy"},
      {"Proxy-Authenticate: Basic realm=Proxy", "Proxy"},
      {"Proxy-Authenticate: Negotiate", "Proxy-Authenticate: Negotiate"},
      {"Proxy-Authenticate: Basic REALM=\"x\"", "Proxy-Authenticate: Basic REALM=\"x\""},
      {"Proxy-Authenticate: Basic realm=\"a\" realm=\"b\"", "a\" realm=\"b"},
  };
  for (const auto& c : cases) {
    d.SetMessage(c.line);
    EXPECT_EQ(d.txtProxyMessage.Text(), c.shown) << c.line;
  }
}

TEST_F(ProxyDialog, OkGivesTheHeaderLineAndCancelNone) {
  os::RegSetForTesting(os::HKEY_CURRENT_USER, kInternetSettings, "ProxyServer",
                       {os::REG_SZ, std::string("proxy.firma.example:3128") + '\0'});
  ui::ScriptedFrontEnd& fe = ui::TestFrontEnd();
  const struct {
    std::string user, password;
    bool ok;
    std::string header;
  } cases[] = {
      // Nothing typed: the lone ":" still makes a header line.
      {"", "", true, "Proxy-Authorization: Basic Og==\r\n"},
      {"Aladdin", "open sesame", true, "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"},
      {"Aladdin", "open sesame", false, ""},
  };
  for (const auto& c : cases) {
    frmProxy& d = ui::Default<frmProxy>();
    EXPECT_EQ(d.txtProxy.Text(), "proxy.firma.example:3128");
    EXPECT_EQ(d.txtPassword.PasswordChar(), "*");
    fe.ExpectModal("frmProxy", [&c](ui::Form& f) {
      auto& p = static_cast<frmProxy&>(f);
      // The focus is in the user name, whose text is selected as the
      // other boxes' when they get it.
      ui::DoEvents();
      EXPECT_EQ(p.ActiveControl(), &p.txtUserName) << (p.ActiveControl() ? p.ActiveControl()->Name() : "none");
      ui::user::Focus(p.txtProxy);
      EXPECT_EQ(p.txtProxy.SelStart(), 0);
      EXPECT_EQ(p.txtProxy.SelLength(), 24);
      ui::user::Type(p.txtUserName, c.user);
      ui::user::Type(p.txtPassword, c.password);
      ui::user::Click(c.ok ? p.cmdOK : p.cmdCancel);
    });
    d.Show(ui::vbModal);
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(d.ConnectionString, c.header) << c.user;
    ui::Unload(d);
  }
  // Without the value the box stays empty.
  os::RegRemoveForTesting(os::HKEY_CURRENT_USER, kInternetSettings, "ProxyServer");
  EXPECT_EQ(ui::Default<frmProxy>().txtProxy.Text(), "");
  os::RegClearTesting();
}

}  // namespace
