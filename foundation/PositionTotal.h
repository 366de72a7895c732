#pragma once
// The one rule for the prices a position shows and keeps: the unit price as
// the list gives it, rounded to the list's decimals, and the total as the
// quantity times that unit price. A receiving program checks quantity x
// unit price = total, so a total is never taken from an unrounded price.
#include <cstdint>

// `value` rounded to `decimals` places, halves away from zero (as a price
// is shown); the last bits of a binary fraction do not move a half.
double RoundPrice(double value, int decimals);

// A stored list value in list units as the shown price: the value divided
// by `factor`, rounded to `decimals` places, halves up. This is what the
// programs' 0.01 added to the stored value before dividing was for; unlike
// that addition it shows in no place of a list with more decimals.
double ListUnitPrice(double stored, double factor, int decimals);

// The total of a position: `quantity` times the unit price as shown and
// stored (`unitPrice` rounded to `decimals` places), rounded to `decimals`.
double PositionTotal(double unitPrice, double quantity, int decimals);
