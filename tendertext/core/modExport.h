#pragma once
// What the exchange-file writers of the tender text tool share: the stored
// numbers of a position and the line breaker that works on converted bytes.
#include <string>
#include <string_view>
#include <vector>

// A value the programs store (Preis, Anzahl) as a number: always with "."
// as decimal mark, whatever the user's number format. An empty value gives
// `empty`; a value that is no number raises 13 naming the position.
double StoredNumber(const std::string& value, double empty, const std::string& key,
                    const std::string& position);

// The total price divided by the quantity; a quantity of 0 raises 11 naming
// the position, so no file is written with a price that cannot be.
double UnitPriceOf(double total, double quantity, const std::string& position);

// The quantity and prices of one position as an exchange record can carry
// them: the quantity a whole number of pieces from 1 to `maxQuantity`, the
// unit price (the stored total over the quantity, to the cent) and the
// total (the quantity times that unit price) not negative and, in cents,
// at most `maxUnitCents` and `maxTotalCents`.
// Anything else raises an error naming the position, before a file is
// written: a receiver would read a wrapped or negative number as a price.
struct PositionAmounts {
  long long quantity = 1;
  long long totalCents = 0;
  long long unitCents = 0;
};
PositionAmounts AmountsOf(const std::string& quantityText, const std::string& priceText,
                          const std::string& position, long long maxQuantity, long long maxTotalCents,
                          long long maxUnitCents);

// The bytes of a record as the receivers read them: every control byte
// (below 32, and 127) becomes a blank, so a stored NUL, TAB or line break
// neither ends nor splits a record and every record keeps its length.
std::string Printable(std::string bytes);

// NextTextLine on a text that is already in its output code page, one byte
// a character: `umlauts` are the seven bytes that stand for ä, ö, ü, Ä, Ö,
// Ü and ß in that code page (the breaker treats them as small letters);
// every other byte above 127 is a character of no class.
std::string NextLineOfBytes(int width, std::string& bytes, std::string_view umlauts);

// The positions the last export left out because their texts could not be
// made (a template that fails on them), each as "01.004: reason". Every
// export empties the list when it starts; the window names them.
std::vector<std::string>& ExportRefusals();
void NoteRefusal(const std::string& position, const std::string& reason);

// A text of a position (short text, long text, free text) as an exchange
// file can carry it without a receiver misreading it: control bytes (a
// damaged project's NUL, a TAB) dropped, a lone CR or LF made a line
// break, lines left blank by that dropped, a run of "$" shortened to one
// and a run of three or more "_" to two (a receiver takes "$$" and "___"
// for a value field or a print line to fill in) and, with `gaeb2000`, an
// "[end]" in any case written "(end)", as "[end]" would close the value.
// `changed` tells whether anything was changed.
std::string CleanPositionText(const std::string& text, bool gaeb2000, bool& changed);

// The positions whose texts the last export cleaned (CleanPositionText),
// each as "01.004"; every export empties the list when it starts.
std::vector<std::string>& ExportCleanings();
// Cleans the text of a position and notes the position when that changed
// it (once a position).
std::string CleanedTextOf(const std::string& position, const std::string& text, bool gaeb2000);
