#pragma once
// What the user is told when a calculation lists no result: the collected
// rejection reasons, reduced where two of them only say that the window
// between two limits was missed on either side, and joined into one text.
#include <array>
#include <cstdint>
#include <string>

using ReasonFlags = std::array<std::int16_t, 24>;

// Clears the pairs (3, 2), (9, 4), (10, 5), (1, 0) while at least three
// reasons are set, then replaces 21 and 19 by 22 the same way.
void ReduceReasons(ReasonFlags& reasons);
// "ErrStart", the texts "ErrCalc<n>" of the set reasons, "ErrEnde", with
// every "\n" turned into a line break; empty when no reason is set.
std::string RejectMessage(const ReasonFlags& reasons);
