#include "platform/console.h"

#include <cstdio>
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

}  // namespace

void Err(std::string_view text) {
  if (gHoldDepth > 0)
    Held().append(text);
  else
    Put(stderr, text);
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
