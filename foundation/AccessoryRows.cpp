/*
 * Keeps the rows of an accessory dialog in step with their sum. The Enabled flag of each price
 * label is the shared state: it is set when a row is updated and then decides whether that row
 * counts in the sum.
 */
#include "foundation/AccessoryRows.h"

#include "foundation/ProgramContext.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

void ShowAccessoryPrice(ui::Label& price, ui::CommandButton& save, const std::string& text) {
  price.SetCaption(text);
  if (vb::InStr(1, text, "-") > 0) {
    save.SetEnabled(false);
    price.SetVisible(false);
  } else {
    price.SetVisible(true);
  }
}

void PlaceAccessorySum(ui::Form& dialog, double lastTop, double rowStep, ui::Label& sumCaption, ui::Label& sum,
                       ui::CommandButton& done) {
  // With lastTop 1000 and rowStep 300 the sum stands at 1300, the button at 1570 and the height is
  // 1990 plus the chrome.
  sumCaption.SetTop(lastTop + rowStep);
  sum.SetTop(lastTop + rowStep);
  done.SetTop(sumCaption.Top() + 270);
  dialog.SetHeight(done.Top() + 420 + dialog.ChromeHeight());
}

void UpdateAccessorySum(const AccessoryRowControls& c, int row, int rows,
                        const std::function<double(const std::string&)>& priceOf) {
  const bool usable = vb::Val(c.quantities[row].Text()) > 0 && priceOf(c.prices[row].Caption()) > 0;
  c.prices[row].SetEnabled(usable);
  c.saves[row].SetEnabled(usable);
  double sum = 0;
  // Only `row` was judged anew above; the other rows count by the flag they already carry.
  for (int r = 0; r < rows; ++r)
    if (c.prices[r].Enabled()) sum += vb::Val(c.quantities[r].Text()) * priceOf(c.prices[r].Caption());
  c.sum.SetCaption(vb::Format(sum, gPriceFormat));
}
