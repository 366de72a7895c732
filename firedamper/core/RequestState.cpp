#include "firedamper/core/RequestState.h"

#include "platform/vbstring.h"

void SetFixedInputBounds(DamperRequestState& state, std::int32_t typeGroup) {
  const DamperRequestState fresh;
  for (int i = 0; i < kInputFieldCount; ++i) {
    // The type fills the flow maximum, the velocity maxima and the sizes.
    if (i == 0 || i == 2 || i == 3 || (i >= 6 && i <= 8)) continue;
    state.InputMin[static_cast<std::size_t>(i)] = fresh.InputMin[static_cast<std::size_t>(i)];
    state.InputMax[static_cast<std::size_t>(i)] = fresh.InputMax[static_cast<std::size_t>(i)];
  }
  state.InputMin[0] = typeGroup == 2 ? 20 : 50;
  state.InputMin[2] = 0.1;
  state.InputMin[3] = 0.1;
}

std::string ActuatorListEntry(const std::string& code) {
  return vb::Left(code + "   ", 3);
}
