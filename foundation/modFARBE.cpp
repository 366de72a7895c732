#include "foundation/modFARBE.h"

#include <algorithm>

#include "foundation/ProgramContext.h"
#include "foundation/REGISTRY.h"
#include "foundation/modIniIO.h"
#include "platform/vbruntime.h"

std::array<std::int32_t, 10> CellForeColour{};
std::array<std::int32_t, 10> CellBackColour{};

namespace {

struct StateDefaults {
  const char* captionKey;
  const char* foreSet0;
  const char* foreSet1;
  const char* back;  // both sets
};

// The second set (express delivery) tells itself by its dark blue text:
// white text vanished on the white and yellow cells.
constexpr StateDefaults kStates[5] = {
    {"lblstOK", "0,0,0", "0,0,192", "0,192,0"},
    {"lblstNI", "0,0,0", "0,0,192", "255,255,255"},
    {"lblstNV", "0,0,0", "0,0,192", "255,192,128"},
    {"lblstGM", "0,0,0", "0,0,192", "224,224,128"},
    {"lblstNP", "0,0,0", "0,0,192", "255,255,255"},
};

// One colour component. A component outside 0..255 would spill into the
// next one (or overflow the colour), so it is held at the nearest bound.
std::int32_t Component(const std::string& piece) {
  double v = 0;
  try {
    v = vb::Val(piece);
  } catch (const vb::Error&) {
    v = 0;  // a number beyond any range counts as no number
  }
  v = std::clamp(v, 0.0, 255.0);
  return vb::CLng(v);
}

// The value of a key: the user's section over DEFAULT over the default.
std::string ColourSetting(const std::string& user, const std::string& key, const std::string& def) {
  const std::string common = IniGetValue("DEFAULT", key, def, 32, gProgramIni);
  return IniGetValue(user, key, common, 32, gProgramIni);
}

}  // namespace

std::int32_t ParseColourValue(const std::string& value) {
  std::string rest = value;
  const std::int32_t red = Component(SplitFirst(rest, ","));
  const std::int32_t green = Component(SplitFirst(rest, ","));
  const std::int32_t blue = Component(rest);
  return red + 256 * green + 65536 * blue;
}

const char* StateCaptionKey(int state) {
  if (state < 0 || state > 4) vb::Raise(9);
  return kStates[state].captionKey;
}

void LoadColours() {
  const std::string user = GetUser();
  for (int set = 0; set <= 1; ++set) {
    for (int state = 0; state <= 4; ++state) {
      const std::string digits = std::to_string(state) + std::to_string(set);
      const StateDefaults& d = kStates[state];
      CellForeColour[set * 5 + state] =
          ParseColourValue(ColourSetting(user, "FG" + digits, set == 0 ? d.foreSet0 : d.foreSet1));
      CellBackColour[set * 5 + state] = ParseColourValue(ColourSetting(user, "BG" + digits, d.back));
    }
  }
}
