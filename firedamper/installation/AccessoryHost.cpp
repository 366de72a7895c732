/*
 * Keeps one unowned pointer to the registered host; registering again replaces it, and null
 * unregisters it.
 */
#include "firedamper/installation/AccessoryHost.h"

#include "platform/vberror.h"

namespace fdx {

namespace {
AccessoryHost* g_host = nullptr;
}

AccessoryHost& TheAccessoryHost() {
  if (!g_host) vb::Raise(91);
  return *g_host;
}

void SetAccessoryHost(AccessoryHost* host) { g_host = host; }

}  // namespace fdx
