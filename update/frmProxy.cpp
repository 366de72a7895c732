/*
 * Asks for a proxy's user name and password and turns them into a Basic authentication header
 * line. OK joins the two, and Base64Encode passes the bytes to EncodeTriplet in threes; the
 * finished line stays in ConnectionString. Both buttons only hide the form, so the result can
 * still be read from the object afterwards. The server box is filled from the registry on load,
 * but its text does not enter the header.
 */
#include "update/frmProxy.h"

#include "foundation/REGISTRY.h"
#include "foundation/SPRACHEN.h"
#include "platform/codec.h"
#include "platform/vbstring.h"

namespace {

constexpr const char* kInternetSettings = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

}  // namespace

std::string EncodeTriplet(unsigned char a, unsigned char b, unsigned char c) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Packs 24 bits and cuts them into four 6-bit indexes: "Man" is 0x4D616E, giving 19, 22, 5, 46,
  // hence "TWFu".
  const unsigned v = (unsigned(a) << 16) | (unsigned(b) << 8) | unsigned(c);
  return {alphabet[(v >> 18) & 63], alphabet[(v >> 12) & 63], alphabet[(v >> 6) & 63], alphabet[v & 63]};
}

std::string Base64Encode(const std::string& text) {
  const std::string bytes = codec::Utf8ToCp1252(text);
  std::string out;
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3)
    out += EncodeTriplet(bytes[i], bytes[i + 1], bytes[i + 2]);
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero, and the characters that carry no input become padding: "M"
    // gives "TQAA", then "TQ==".
    std::string last = EncodeTriplet(bytes[i], rest > 1 ? bytes[i + 1] : 0, 0);
    last.replace(rest + 1, std::string::npos, 3 - rest, '=');
    out += last;
  }
  return out;
}

frmProxy::frmProxy()
    : Form("frmProxy", {.clientWidth = 5535, .clientHeight = 2895, .caption = "lblPrxTitle",
                        .borderStyle = ui::vbFixedDialog}) {
  // Tops 945, 1395 and 1845 put each label 45 below the top of its text box.
  for (int i = 0; i < 3; ++i)
    lblLabels.Add(i, {.left = 120, .top = 945.0 + 450 * i, .width = 1695, .height = 255,
                      .caption = i == 0 ? "lblProxy" : i == 1 ? "lblUser" : "lblPass"});
  txtProxyMessage.SetLocked(true);
  txtProxyMessage.SetTabStop(false);
  txtPassword.SetPasswordChar("*");
  cmdOK.SetDefault(true);
  cmdCancel.SetCancel(true);
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  txtProxy.GotFocus = [this] { SelectAll(txtProxy); };
  txtUserName.GotFocus = [this] { SelectAll(txtUserName); };
  txtPassword.GotFocus = [this] { SelectAll(txtPassword); };
}

void frmProxy::Form_Load() {
  TranslateForm(*this);
  txtProxy.SetText(RegGetString(HKEY_CURRENT_USER, kInternetSettings, "ProxyServer"));
}

void frmProxy::Form_Activate() {
  if (txtUserName.Visible() && txtUserName.Enabled()) txtUserName.SetFocus();
}

void frmProxy::SelectAll(ui::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(vb::Len(box.Text()));
}

void frmProxy::SetMessage(const std::string& FullResponse) {
  std::string text = FullResponse;
  const std::size_t at = text.find("realm=");
  // Skips the six characters of "realm="; without that marker the whole text is shown.
  if (at != std::string::npos) text = text.substr(at + 6);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  txtProxyMessage.SetText(text);
}

void frmProxy::cmdOK_Click() {
  ConnectionString = "Proxy-Authorization: Basic " + Base64Encode(txtUserName.Text() + ":" + txtPassword.Text()) + "\r\n";
  Hide();
}

void frmProxy::cmdCancel_Click() {
  // Drops the line left by an earlier OK.
  ConnectionString.clear();
  Hide();
}
