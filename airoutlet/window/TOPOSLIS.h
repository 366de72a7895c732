#pragma once
// The store-as-position window: takes the result row chosen in the main
// window into the project file as a position of one of the four kinds,
// and deletes positions for the position list.
#include <functional>
#include <string>

#include "foundation/StoreWindowForm.h"

class TOPOSLIS : public StoreWindowForm {
 public:
  TOPOSLIS();

  // (change, section): "I" inserted, "U" updated, "D" deleted.
  std::function<void(const std::string&, const std::string&)> PositionChanged;

 protected:
  ui::TextBox& MainNumberBox() override;
  ui::TextBox& MainQuantityBox() override;
  std::string LoadedSection() override;
  // The chosen result row's count, when it has one, is the quantity and
  // cannot be changed.
  void ProposeQuantity() override;
  void PositionSpeichern(const std::string& kind, bool checkNumberTaken) override;
  void MarkStoredRow() override;
  void RaisePositionChanged(const std::string& change, const std::string& section) override;
};
