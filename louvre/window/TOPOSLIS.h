#pragma once
// The store window of the louvre program: stores the result row chosen in
// the main window as a louvre position of one of the four kinds, and
// deletes positions for the position list.
#include <functional>
#include <string>

#include "foundation/StoreWindowForm.h"

namespace lvx {

class TOPOSLIS : public StoreWindowForm {
 public:
  TOPOSLIS();

  // A position was inserted ("I"), updated ("U") or deleted ("D"): the
  // section's name and the letter.
  std::function<void(const std::string& Position, const std::string& typ)> PositionChanged;

  // The kind buttons' store, public for the automation class.
  void Store(const std::string& kind, bool askDuplicate) { PositionSpeichern(kind, askDuplicate); }

 protected:
  ui::TextBox& MainNumberBox() override;
  ui::TextBox& MainQuantityBox() override;
  std::string LoadedSection() override;
  void TakeLastNumber() override;
  void PositionSpeichern(const std::string& kind, bool askDuplicate) override;
  void MarkStoredRow() override;
  void RaisePositionChanged(const std::string& change, const std::string& section) override;
};

}  // namespace lvx
