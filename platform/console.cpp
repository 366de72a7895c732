#include "platform/console.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace con {

namespace {

void Put(std::FILE* to, std::string_view text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), to);
}

int gHoldDepth = 0;
std::string& Held() {
  static std::string held;
  return held;
}

void WriteHeld() {
  std::string& held = Held();
  Put(stderr, held);
  held.clear();
}

// Room for the held text. A batch run names a position in a line of about
// seventy bytes, up to a thousand of them: with room for that from the
// first line on, the text is not copied again and again as it grows. The
// room is only reserved; memory is touched as the lines fill it.
constexpr std::size_t kHeldRoom = 64 * 1024;

std::string& HeldWithRoom() {
  std::string& held = Held();
  if (held.capacity() < kHeldRoom) held.reserve(kHeldRoom);
  return held;
}

}  // namespace

void Err(std::string_view text) {
  if (gHoldDepth > 0)
    HeldWithRoom().append(text);
  else
    Put(stderr, text);
}

void Err(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::string text;
  std::string& to = gHoldDepth > 0 ? HeldWithRoom() : text;
  // Grown once and filled: appending the pieces one by one would check
  // and mark the end of the text for each of them.
  const std::size_t at = to.size();
  to.resize(at + size);
  char* out = to.data() + at;
  for (std::string_view piece : pieces) {
    if (!piece.empty()) std::memcpy(out, piece.data(), piece.size());
    out += piece.size();
  }
  if (&to == &text) Put(stderr, text);
}

void Out(std::string_view text) { Put(stdout, text); }

void Flush() {
  std::fflush(stdout);
  WriteHeld();
  std::fflush(stderr);
}

HeldErrors::HeldErrors() { ++gHoldDepth; }

HeldErrors::~HeldErrors() {
  if (--gHoldDepth == 0) WriteHeld();
}

}  // namespace con
