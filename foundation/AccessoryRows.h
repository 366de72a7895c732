#pragma once
// What the accessory dialogs of the fire damper and the volume flow
// controller programs do alike with their rows: one row per accessory
// offered (a name, a quantity box, a unit, a unit price and a button that
// stores the row as a position of its own), the sum of the rows below
// them and the button that closes the dialog. Which accessories are
// offered, their quantities and prices stay with each program.
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

// A row's unit price as shown: `price` in its label. A price with a "-"
// (the list has none) is hidden and its row's store button is off.
void ShowAccessoryPrice(ui::Label& price, ui::CommandButton& save, const std::string& text);

// The sum and the closing button below the last row (whose quantity box
// stands at `lastTop`), and the dialog's height after them.
void PlaceAccessorySum(ui::Form& dialog, double lastTop, double rowStep, ui::Label& sumCaption, ui::Label& sum,
                       ui::CommandButton& done);

// The rows' quantity boxes, unit prices and store buttons, and the sum.
struct AccessoryRowControls {
  ui::ControlArray<ui::TextBox>& quantities;
  ui::ControlArray<ui::Label>& prices;
  ui::ControlArray<ui::CommandButton>& saves;
  ui::Label& sum;
};
// Row `row` is on (its price and its store button) when its quantity and
// its price are above 0; `sum` shows, in the price format, the sum over
// the rows 0 to `rows` - 1 whose price is on of quantity times price. The
// price is read from its label by `priceOf` (the format it was shown in).
void UpdateAccessorySum(const AccessoryRowControls& c, int row, int rows,
                        const std::function<double(const std::string&)>& priceOf);
