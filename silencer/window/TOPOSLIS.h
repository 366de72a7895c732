#pragma once
// The store-as-position window of the silencer program: takes the result
// row chosen in the main window into the project file as a priced
// position of one of the four kinds, and deletes positions for the
// position list.
#include <functional>
#include <string>

#include "foundation/StoreWindowForm.h"

namespace snx {

class TOPOSLIS : public StoreWindowForm {
 public:
  TOPOSLIS();
  // A position was inserted ("I"), updated ("U") or deleted ("D").
  std::function<void(const std::string& change, const std::string& section)> PositionChanged;

 protected:
  // The main window's quantity (field 18) and position number (19).
  ui::TextBox& MainNumberBox() override;
  ui::TextBox& MainQuantityBox() override;
  // The loaded position's section while the result list belongs to it.
  std::string LoadedSection() override;
  // "1" when the main window's quantity is none or 0.
  void ProposeQuantity() override;
  // The main window's number field takes the last number too.
  void TakeLastNumber() override;
  void PositionSpeichern(const std::string& kind, bool checkNumberTaken) override;
  void MarkStoredRow() override;
  void RaisePositionChanged(const std::string& change, const std::string& section) override;
};

}  // namespace snx
