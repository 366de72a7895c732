// The transfer control loads libcurl at its first transfer: a program that
// makes one (the update program's window holds it) starts without the
// library and the thirty it needs. Exit 0 when libcurl was not in the
// process after the control was made and was there after a transfer.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/http/http.h"

namespace {

bool CurlLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream s;
  s << maps.rdbuf();
  return s.str().find("libcurl") != std::string::npos;
}

}  // namespace

int main() {
  if (CurlLoaded()) {
    std::puts("libcurl was loaded at the start");
    return 1;
  }
  net::HttpTransfer transfer;
  if (CurlLoaded()) {
    std::puts("libcurl was loaded with the control");
    return 1;
  }
  // Port 9 of the loopback: nothing answers, the transfer ends at once.
  int state = 0;
  transfer.StateChanged = [&](int s) { state = s; };
  transfer.URL = "http://127.0.0.1:9/";
  transfer.Execute();
  for (int i = 0; i < 2000 && transfer.StillExecuting(); ++i) transfer.Poll(5);
  if (!CurlLoaded()) {
    std::puts("libcurl was not loaded for the transfer");
    return 1;
  }
  if (state != net::HttpTransfer::kError) {
    std::printf("the transfer to a closed port ended with state %d\n", state);
    return 1;
  }
  return 0;
}
