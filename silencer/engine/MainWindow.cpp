/*
 * Keeps the provider in a function-local static, built on first use, so registering also works
 * from another source file's static initialisation.
 */
#include "silencer/engine/MainWindow.h"

#include "platform/vberror.h"

namespace snx {

namespace {

std::function<SilencerMainWindow&()>& Provider() {
  static std::function<SilencerMainWindow&()> provider;
  return provider;
}

}  // namespace

SilencerMainWindow& MainWindow() {
  if (!Provider()) vb::Raise(91);
  return Provider()();
}

void SetMainWindowProvider(std::function<SilencerMainWindow&()> provider) { Provider() = std::move(provider); }

}  // namespace snx
