#pragma once
// What the accessories dialog needs of the main window that opens it: the
// loaded stored position, the inputs string of the current request, a few
// of the main window's controls and its store window. The main window
// implements it and registers it at start-up (SetAccessoryHost), so that
// this library does not depend on the main window's library.
#include <cstdint>
#include <string>

namespace gfx {
class Picture;
}

namespace fdx {

class AccessoryHost {
 public:
  virtual ~AccessoryHost() = default;
  virtual const gfx::Picture& Icon() = 0;
  // The loaded stored position (`CurrentSection`, `CurrentEingaben`,
  // `CurrentEinga2`, `EditingStoredPosition`).
  virtual std::string& CurrentSection() = 0;
  virtual std::string& CurrentEingaben() = 0;
  virtual std::string& CurrentEinga2() = 0;
  virtual std::int16_t& EditingStoredPosition() = 0;
  // `EingabenSichern`: builds the inputs string of the current request
  // into CurrentEingaben. With `loaded`, the inputs string of the stored
  // accessory position the dialog shows, the request fields are that
  // string's: loading an accessory position sets the main window's type
  // and options from it but leaves its request fields as they were.
  virtual void EingabenSichern(const std::string& loaded) = 0;
  // `ZeileFett`: the current result row in bold.
  virtual void ZeileFett() = 0;
  // The text of input box `Text1`(index).
  virtual std::string InputText(int index) = 0;
  // The caption of the result label `lblErg`(8), the length.
  virtual std::string ResultLengthText() = 0;
  // The current cell of the size grid, less its fixed columns and rows.
  virtual int SizeGridColumn() = 0;
  virtual int SizeGridRow() = 0;
  // The main window's actuator side list `cmbMotLag`.
  virtual bool ActuatorSideListVisible() = 0;
  virtual int ActuatorSideListIndex() = 0;
  // The project file timer of the main window.
  virtual void SetProjectTimerEnabled(bool enabled) = 0;
  // Hides the position save window `TOPOSLIS` when it is loaded.
  virtual void HideStoreWindow() = 0;
};

// The host the dialog works with; error 91 while none is registered.
AccessoryHost& TheAccessoryHost();
void SetAccessoryHost(AccessoryHost* host);

}  // namespace fdx
