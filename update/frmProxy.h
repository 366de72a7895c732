#pragma once
// The log-in dialog of a proxy that asks for it: the proxy server, a user
// name and a password, turned into the header line of Basic proxy
// authentication. The password is held in memory only: never written to a
// file, a log or the settings.
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

class frmProxy : public ui::Form {
 public:
  frmProxy();
  void Form_Load() override;
  void Form_Activate() override;

  // Shows the realm of one "Proxy-Authenticate" header line.
  void SetMessage(const std::string& FullResponse);
  // The header line for the proxy; empty when the dialog was cancelled.
  std::string ConnectionString;

  void cmdOK_Click();
  void cmdCancel_Click();

  ui::Label Label1{this, "Label1", {.left = 120, .top = 120, .width = 5295, .height = 255, .caption = "lblConnect"}};
  ui::TextBox txtProxyMessage{this, "txtProxyMessage",
                              {.left = 120, .top = 450, .width = 5295, .height = 315, .tabIndex = 5}};
  // The user name comes first in the tab order: the person usually only
  // confirms the proxy server.
  ui::ControlArray<ui::Label> lblLabels{this, "lblLabels"};
  ui::TextBox txtProxy{this, "txtProxy", {.left = 1920, .top = 900, .width = 3495, .height = 315, .tabIndex = 4}};
  ui::TextBox txtUserName{this, "txtUserName",
                          {.left = 1920, .top = 1350, .width = 3495, .height = 315, .tabIndex = 0}};
  ui::TextBox txtPassword{this, "txtPassword",
                          {.left = 1920, .top = 1800, .width = 3495, .height = 315, .tabIndex = 1}};
  ui::CommandButton cmdOK{this, "cmdOK",
                          {.left = 2760, .top = 2400, .width = 1275, .height = 375, .caption = "lblOK", .tabIndex = 2}};
  ui::CommandButton cmdCancel{this, "cmdCancel",
                              {.left = 4140, .top = 2400, .width = 1275, .height = 375, .caption = "lblCancel",
                               .tabIndex = 3}};

 private:
  static void SelectAll(ui::TextBox& box);
};

// Base64 (RFC 4648, standard alphabet, "=" padding, no line breaks) of the
// text's characters in Windows-1252, one byte each; a character outside it
// counts as "?".
std::string Base64Encode(const std::string& text);
// Four Base64 characters of three bytes.
std::string EncodeTriplet(unsigned char a, unsigned char b, unsigned char c);
