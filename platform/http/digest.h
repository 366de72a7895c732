#pragma once
// Checksums of downloaded data (OpenSSL's libcrypto).
#include <string>
#include <string_view>

namespace net {

// The SHA-256 of the bytes as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace net
