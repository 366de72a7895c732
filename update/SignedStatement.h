#pragma once
// What the maker signs for a file whose replacement decides what runs (a
// program, a library, a settings file that names programs): a statement of
// the file's name, version, size and SHA-256, published beside the file
// as <name>.SIG. A signature of the bytes alone would let a server hand a
// signed file out under another name, or an older signed build as a newer
// one; the statement binds all four.
//
// The file <name>.SIG is text, one field a line (LF or CR LF):
//   VTMONLUPD-SIGNED-FILE 1
//   NAME=<file name as in the file list>
//   VER=<version>
//   SIZE=<bytes, decimal>
//   SHA256=<64 hex digits>
//   SIG=<128 hex digits>
// SIG is the Ed25519 signature of the first five lines, each ended by LF,
// with the SHA-256 in lower case (StatementMessage).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct SignedStatement {
  std::string name;
  std::string version;
  std::int64_t size = 0;
  std::string sha256;  // lower-case hex
};

// The bytes the maker's key signs.
std::string StatementMessage(const SignedStatement& s);
// The .SIG file of a statement signed with the 32-byte private key.
std::string SignedStatementFile(const SignedStatement& s, std::string_view privateKey);
// The statement of a .SIG file whose signature the 32-byte public key
// confirms; nothing when the file is no statement or the signature fails.
std::optional<SignedStatement> VerifiedStatement(std::string_view file, std::string_view publicKey);
