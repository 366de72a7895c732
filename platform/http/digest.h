#pragma once
// Checksums and signatures of downloaded data (OpenSSL's libcrypto).
#include <optional>
#include <string>
#include <string_view>

namespace net {

// The SHA-256 of the bytes as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

// The SHA-256 of bytes that come in pieces (a download as it arrives).
class Sha256Stream {
 public:
  Sha256Stream();
  ~Sha256Stream();
  Sha256Stream(const Sha256Stream&) = delete;
  Sha256Stream& operator=(const Sha256Stream&) = delete;
  void Add(std::string_view bytes);
  // The checksum of everything added, as Sha256Hex gives it; the stream
  // starts afresh after it.
  std::string Hex();

 private:
  void* ctx_;
};

// Whether `signature` (64 bytes) is a valid Ed25519 signature of `message`
// by the holder of `publicKey` (32 bytes). False for keys or signatures
// of another length.
bool Ed25519Verify(std::string_view publicKey, std::string_view message, std::string_view signature);
// The Ed25519 signature (64 bytes) of `message` with the 32-byte private
// key, and the public key (32 bytes) that belongs to it: what a release
// is signed with.
std::string Ed25519Sign(std::string_view privateKey, std::string_view message);
std::string Ed25519PublicKeyOf(std::string_view privateKey);

// The bytes that hex digits (either case, blanks and line ends around
// them ignored) spell; nothing when the text is not an even number of hex
// digits.
std::optional<std::string> HexBytes(std::string_view hex);
// Bytes as lower-case hex digits.
std::string HexOf(std::string_view bytes);

}  // namespace net
