#include "platform/console.h"

#include <cstdio>

namespace con {

namespace {

void Put(std::FILE* to, std::string_view text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), to);
}

}  // namespace

void Err(std::string_view text) { Put(stderr, text); }

void Out(std::string_view text) { Put(stdout, text); }

void Flush() {
  std::fflush(stdout);
  std::fflush(stderr);
}

}  // namespace con
