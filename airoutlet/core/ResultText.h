#pragma once
// Texts of the cells of a result row.
#include <string>

// The value rounded half to even, without decimals.
std::string WholeText(double value);
// A residual velocity as its cell shows it against the permissible one:
// the two-decimal text, or ">0.5" / ">>0.5" for a value above the limit
// and above 0.5 / 0.6; `over` tells whether it is above the limit.
std::string MarkedVelocity(double value, double limit, bool& over);
// Price cell: the stored price (whole price-list units) times the count
// when the count is not 0, divided by the factor, rounded to the decimals
// and formatted. An empty text for a configuration without price (-1).
std::string PriceText(double price, double count, double factor, int decimals,
                      const std::string& format);
