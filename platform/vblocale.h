#pragma once
// The user's regional settings as the classic runtime saw them: decimal and
// thousands marks, the date and time separators, the short and long date
// pictures and the month and day names. They are a setting of this layer,
// German by default, and never taken from the host's C locale, so that a
// program formats and reads numbers the same way on every machine.
#include <array>
#include <string>

namespace vb {

struct NumberFormat {
  std::string decimal = ",";
  std::string thousands = ".";
  std::string dateSeparator = ".";
  std::string timeSeparator = ":";
  // Date and time pictures in the syntax of FormatDate ("/" and ":" stand
  // for the separators above; other characters are literal).
  std::string shortDate = "dd.mm.yyyy";
  std::string longDate = "dddd, d. mmmm yyyy";
  std::string mediumDate = "dd. mmm yy";
  std::string longTime = "hh:nn:ss";
  std::string mediumTime = "hh:nn AMPM";
  std::string shortTime = "hh:nn";
  std::string currency = "\xE2\x82\xAC";  // the euro sign
  // The picture of Format's "Currency" (positive;negative).
  std::string currencyFormat = "#,##0.00 \"\xE2\x82\xAC\";-#,##0.00 \"\xE2\x82\xAC\"";
  // Designators for 12-hour pictures (AMPM); the German settings have none,
  // the classic runtime then writes "AM"/"PM".
  std::string am = "AM";
  std::string pm = "PM";
  std::array<std::string, 12> monthNames{"Januar",  "Februar", "M\xC3\xA4rz",   "April",
                                         "Mai",     "Juni",    "Juli",          "August",
                                         "September", "Oktober", "November",    "Dezember"};
  std::array<std::string, 12> monthAbbrev{"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                          "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  // Sunday first, as Weekday counts.
  std::array<std::string, 7> dayNames{"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                      "Donnerstag", "Freitag", "Samstag"};
  std::array<std::string, 7> dayAbbrev{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  // Names of the boolean values in conversions and Format ("Wahr"/"Falsch").
  std::string trueName = "Wahr";
  std::string falseName = "Falsch";
};

// The German settings (the default) and United States English settings
// (for tests that show the separators move).
NumberFormat GermanFormat();
NumberFormat EnglishFormat();

// The settings in use. Not thread-safe: set once at start or in a test.
const NumberFormat& UserFormat();
void SetUserFormat(NumberFormat format);

// Sets a format for the lifetime of the object and restores the previous one.
class UserFormatScope {
 public:
  explicit UserFormatScope(NumberFormat format);
  ~UserFormatScope();
  UserFormatScope(const UserFormatScope&) = delete;
  UserFormatScope& operator=(const UserFormatScope&) = delete;

 private:
  NumberFormat saved_;
};

}  // namespace vb
