#pragma once
// Small helpers every test program shares: the classic error number a
// call raises, and a fresh temporary folder per test.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <algorithm>

#include "platform/os_testutil.h"
#include "platform/vberror.h"

namespace testsupport {

// The classic error number that `f` raises; 0 when it returns.
template <typename F>
int ErrorOf(F&& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

// A fresh temporary folder, removed with everything in it at the end
// (the operating-system layer's own helper).
using TempDir = ostest::TempDir;

}  // namespace testsupport
