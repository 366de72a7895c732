#pragma once
// What the exchange-file writers of the tender text tool share: the stored
// numbers of a position and the line breaker that works on converted bytes.
#include <string>
#include <string_view>

// A value the programs store (Preis, Anzahl) as a number: always with "."
// as decimal mark, whatever the user's number format. An empty value gives
// `empty`; a value that is no number raises 13 naming the position.
double StoredNumber(const std::string& value, double empty, const std::string& key,
                    const std::string& position);

// The total price divided by the quantity; a quantity of 0 raises 11 naming
// the position, so no file is written with a price that cannot be.
double UnitPriceOf(double total, double quantity, const std::string& position);

// NextTextLine on a text that is already in its output code page, one byte
// a character: `umlauts` are the seven bytes that stand for ä, ö, ü, Ä, Ö,
// Ü and ß in that code page (the breaker treats them as small letters);
// every other byte above 127 is a character of no class.
std::string NextLineOfBytes(int width, std::string& bytes, std::string_view umlauts);
