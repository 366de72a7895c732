/*
 * Builds the signed text of a statement and turns such a text back into a statement once its
 * signature holds. Signing and checking both go through StatementMessage, so any change to its
 * layout must be matched in the parser here and invalidates signatures already issued.
 */
#include "update/SignedStatement.h"

#include <vector>

#include "platform/http/digest.h"
#include "platform/vbstring.h"

namespace {

constexpr std::string_view kHead = "VTMONLUPD-SIGNED-FILE 1";

// At most 18 digits, so the largest value, 999999999999999999, fits in 64 bits and std::stoll
// cannot throw out of range.
bool Digits(std::string_view s) { return !s.empty() && s.size() <= 18 && s.find_first_not_of("0123456789") == std::string::npos; }

bool HexDigits(std::string_view s, std::size_t n) {
  return s.size() == n && s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

}  // namespace

std::string StatementMessage(const SignedStatement& s) {
  return std::string(kHead) + "\nNAME=" + s.name + "\nVER=" + s.version + "\nSIZE=" + std::to_string(s.size) +
         "\nSHA256=" + vb::LCase(s.sha256) + "\n";
}

std::string SignedStatementFile(const SignedStatement& s, std::string_view privateKey) {
  const std::string message = StatementMessage(s);
  return message + "SIG=" + net::HexOf(net::Ed25519Sign(privateKey, message)) + "\n";
}

std::optional<SignedStatement> VerifiedStatement(std::string_view file, std::string_view publicKey) {
  std::vector<std::string> lines;
  while (!file.empty()) {
    const std::size_t eol = file.find('\n');
    // Without a final LF, eol is npos and substr takes the whole rest.
    std::string line(file.substr(0, eol));
    file = eol == std::string_view::npos ? std::string_view() : file.substr(eol + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Trailing empty lines are already dropped; an empty line elsewhere shifts the fields and fails.
  if (lines.size() != 6 || lines[0] != kHead) return std::nullopt;
  const char* keys[] = {"NAME=", "VER=", "SIZE=", "SHA256=", "SIG="};
  std::string values[5];
  for (int i = 0; i < 5; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i) + 1];
    const std::string key = keys[i];
    if (line.compare(0, key.size(), key) != 0) return std::nullopt;
    values[i] = line.substr(key.size());
  }
  // An empty version passes here; CheckStatement tests it later.
  if (values[0].empty() || !Digits(values[2]) || !HexDigits(values[3], 64) || !HexDigits(values[4], 128))
    return std::nullopt;
  SignedStatement s{values[0], values[1], std::stoll(values[2]), vb::LCase(values[3])};
  const std::optional<std::string> signature = net::HexBytes(values[4]);
  // The message is rebuilt from the parsed fields, so CR LF or an upper-case hash still verifies.
  if (!signature || !net::Ed25519Verify(publicKey, StatementMessage(s), *signature)) return std::nullopt;
  return s;
}
