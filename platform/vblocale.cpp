/*
 * Keeps the regional settings in use as one process-wide value and builds the German and English
 * sets. Setting a format overwrites that object in place, so a reference from UserFormat sees the
 * change. Nested scopes must end in reverse order, since each puts back what it found.
 */
#include "platform/vblocale.h"

#include <utility>

namespace vb {

namespace {

// The local static is built on first use, so static initialisers elsewhere already find the
// defaults.
NumberFormat& Current() {
  static NumberFormat format;
  return format;
}

}  // namespace

NumberFormat GermanFormat() { return NumberFormat{}; }

NumberFormat EnglishFormat() {
  NumberFormat f;
  f.decimal = ".";
  f.thousands = ",";
  f.dateSeparator = "/";
  f.timeSeparator = ":";
  f.shortDate = "m/d/yyyy";
  f.longDate = "dddd, mmmm d, yyyy";
  f.mediumDate = "dd-mmm-yy";
  f.longTime = "h:nn:ss AMPM";
  f.mediumTime = "hh:nn AMPM";
  f.shortTime = "hh:nn";
  f.currency = "$";
  // The symbol is quoted into the picture, so changing `currency` alone leaves this text as it is.
  f.currencyFormat = "\"$\"#,##0.00;(\"$\"#,##0.00)";
  f.am = "AM";
  f.pm = "PM";
  f.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                  "July",    "August",   "September", "October", "November", "December"};
  f.monthAbbrev = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  f.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  f.dayAbbrev = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  f.trueName = "True";
  f.falseName = "False";
  return f;
}

const NumberFormat& UserFormat() { return Current(); }

void SetUserFormat(NumberFormat format) { Current() = std::move(format); }

UserFormatScope::UserFormatScope(NumberFormat format) : saved_(Current()) {
  Current() = std::move(format);
}

UserFormatScope::~UserFormatScope() { Current() = std::move(saved_); }

}  // namespace vb
