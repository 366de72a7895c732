// A project of positions as the air outlet and louvre programs store them,
// for the tender text tool's job: every order code the air outlet
// program's own code builder writes for every type id, variant, size, air
// direction, front and box finish, damper, lip seal and ceiling grid it
// offers, and the louvre program's builder for its louvres, dampers and
// combinations with every option and actuator (the builders and their
// tables are the programs' models, linked here, not copied). The distinct
// codes are spread over the positions so that every type code and every
// variant of a type is among them, followed by the positions of the other
// programs in the demo project: `positions` in all. Positions are
// numbered in groups of 100 (01.001 ...), the sections written as the
// store writes them (Position, Anzahl, BEST, Preis, SORT), in
// Windows-1252. The same arguments give the same bytes.
// The language texts come from the demo project's folder, or from the
// data folder given behind (for a demo project made by
// tnd_program_positions in a folder of its own).
//   tnd_outlet_project <demo project> <positions> <new project> [<data folder>]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "airoutlet/model/OrderCode.h"
#include "airoutlet/model/OutletOptions.h"
#include "airoutlet/model/SizesNecks.h"
#include "airoutlet/model/TypeCatalogue.h"
#include "airoutlet/model/TypeTexts.h"
#include "foundation/SPRACHEN.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/SizeSeries.h"
#include "platform/codec.h"

namespace {

struct Code {
  int type = 0, variant = 0;
  std::string text;
};

// Every code the builder gives, once, in the order of type, variant, size
// and options.
std::vector<Code> AllCodes() {
  std::vector<Code> out;
  std::set<std::string> seen;
  for (std::int16_t t = 2; t <= 15; ++t) {
    std::int16_t variants = 0, sizes = 0;
    try {
      variants = VariantCount(t);
      sizes = SizeCount(t);
    } catch (...) {
      continue;
    }
    for (std::int16_t v = 0; v <= variants; ++v)
      for (std::int16_t s = 0; s <= sizes; ++s)
        for (std::int16_t supply : {0, -1})
          for (std::int32_t front = 1; front <= 8; ++front)
            for (std::int16_t box : {0, 1, 2})
              for (std::int16_t damper : {0, -1})
                for (std::int16_t lip : {0, -1})
                  for (std::int16_t grid : {0, 600, 625})
                    for (std::int16_t round : {0, -1}) {
                      OutletOptions = {};
                      OutletOptions.Supply = supply;
                      OutletOptions.FrontColourKind = front;
                      OutletOptions.FrontRal = 9010;
                      OutletOptions.BoxColourKind = box;
                      OutletOptions.BoxRal = 7035;
                      OutletOptions.Damper = damper;
                      OutletOptions.LipSeal = lip;
                      OutletOptions.GridSize = grid;
                      OutletOptions.RoundShape = round;
                      std::string code;
                      try {
                        if (t >= 6 && SizeText(t, s, v, 0).empty()) continue;
                        const std::int16_t neck = PreferredNeckNumber(t, v, s);
                        code = BuildOrderKey(t, v, s, neck < 0 ? 0 : neck, supply, round, grid);
                      } catch (...) {
                        continue;
                      }
                      if (code.empty() || code.find("???") != std::string::npos) continue;
                      if (seen.insert(code).second) out.push_back({t, v, code});
                    }
  }
  return out;
}

// Every order code the louvre program's builder gives for its louvres,
// dampers and combinations with every option and actuator it offers, at
// two sizes, once each.
std::vector<std::string> LouvreCodes() {
  std::vector<std::string> out;
  std::set<std::string> seen;
  const char* const actuators[] = {"", "std", "F", "S20", "S40", "F2i", "SM", "L15", "QV0", "QV1"};
  struct Kind {
    std::int32_t group, louvre, damper;
  };
  std::vector<Kind> kinds;
  for (std::int32_t l = 1; l <= 4; ++l) kinds.push_back({lvx::kGroupLouvre, l, 0});
  for (std::int32_t d = 5; d <= 9; ++d) kinds.push_back({lvx::kGroupDamper, 0, d});
  for (std::int32_t l = 1; l <= 4; ++l)
    for (std::int32_t d = 5; d <= 9; ++d) kinds.push_back({lvx::kGroupCombination, l, d});
  for (const Kind& k : kinds)
    for (const auto& [w, h] : {std::pair{600, 345}, std::pair{1400, 840}})
      for (std::int32_t mounting = 0; mounting <= 4; ++mounting)
        for (int flags = 0; flags < 64; ++flags)
          for (const char* actuator : actuators)
            for (std::int32_t direction : {0, 2}) {
              lvx::ResetLouvreSelection();
              lvx::LouvreSelectionRecord& s = lvx::LouvreSelection;
              s.DimGroup = k.group;
              s.LouvreType = k.louvre;
              s.DamperType = k.damper;
              s.Width = w;
              s.Height = h;
              s.Mounting = mounting;
              s.Frame = flags & 1;
              s.SpecialColour = flags & 2;
              s.RalNumber = 1015;
              s.InsectScreen = flags & 4;
              s.OpposedBlades = flags & 8;
              s.LinkageInside = flags & 16;
              s.BladeBearing = flags & 32 ? 1 : 0;
              s.LeftActuator = flags & 1;
              s.Actuator = actuator;
              s.AirDirection = direction;
              const std::string code = lvx::OrderCode();
              if (!code.empty() && seen.insert(code).second) out.push_back(code);
            }
  return out;
}

struct Section {
  std::string name;
  std::vector<std::string> lines;
};

std::vector<Section> SectionsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<Section> sections;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      sections.push_back({line.substr(1, line.find(']') - 1), {}});
    } else if (!sections.empty()) {
      sections.back().lines.push_back(line);
    }
  }
  return sections;
}

std::string Three(int n) {
  std::string digits = std::to_string(n);
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: tnd_outlet_project <demo project> <positions> <new project> [<data folder>]\n");
    return 2;
  }
  const std::vector<Section> demo = SectionsOf(argv[1]);
  int others = 0;
  for (const Section& s : demo)
    if (s.name.rfind("ARX", 0) != 0)
      for (const std::string& l : s.lines) others += l.rfind("Position=", 0) == 0;
  {
    const std::string demoPath = argv[1];
    const std::string folder =
        argc == 5 ? std::string(argv[4]) + "/" : demoPath.substr(0, demoPath.find_last_of('/') + 1);
    SetLanguage("de", folder + "LVXDIM.LNG");
  }
  const std::vector<std::string> louvres = LouvreCodes();
  // One code of every louvre type code first, then others spread evenly,
  // 120 in all.
  std::vector<std::string> louvreChosen;
  {
    std::set<std::string> heads, taken;
    for (const std::string& c : louvres) {
      std::string marked = c;
      for (size_t at = marked.find(" - "); at != std::string::npos; at = marked.find(" - ", at)) marked.replace(at, 3, " ~ ");
      const std::string head = marked.substr(0, marked.find('-'));
      std::string second = marked.substr(marked.find('-') + 1);
      second = second.substr(0, second.find('-'));
      if (heads.insert(head + "|" + (head == "KOMBI" ? second : "")).second && taken.insert(c).second)
        louvreChosen.push_back(c);
    }
    for (size_t k = 0; louvreChosen.size() < 120 && k < louvres.size(); k += louvres.size() / 100 + 1)
      if (taken.insert(louvres[k]).second) louvreChosen.push_back(louvres[k]);
  }
  others += static_cast<int>(louvreChosen.size());
  const int n = std::atoi(argv[2]) - others;
  if (n < 1 || n > 1000) {
    std::fprintf(stderr, "tnd_outlet_project: %d positions besides the demo's %d others: 1 to 1000 outlets\n",
                 std::atoi(argv[2]), others);
    return 2;
  }
  const std::vector<Code> codes = AllCodes();
  // First one code of every type code (the first order code part) and of
  // every variant of each type, then the others spread evenly.
  std::vector<size_t> chosen;
  std::set<size_t> taken;
  std::set<std::string> typeCodes;
  std::set<std::pair<int, int>> variants;
  for (size_t i = 0; i < codes.size(); ++i) {
    const std::string head = codes[i].text.substr(0, codes[i].text.find('-'));
    const bool newType = typeCodes.insert(head).second;
    const bool newVariant = variants.insert({codes[i].type, codes[i].variant}).second;
    if (newType || newVariant) {
      chosen.push_back(i);
      taken.insert(i);
    }
  }
  if (static_cast<int>(chosen.size()) > n) chosen.resize(static_cast<size_t>(n));
  const size_t rest = static_cast<size_t>(n) - chosen.size();
  for (size_t k = 0; k < rest && taken.size() < codes.size(); ++k) {
    size_t i = (k * codes.size()) / std::max<size_t>(rest, 1);
    while (taken.count(i)) i = (i + 1) % codes.size();
    taken.insert(i);
    chosen.push_back(i);
  }
  for (size_t k = 0; static_cast<int>(chosen.size()) < n; ++k) chosen.push_back(chosen[k]);

  std::ostringstream out;
  for (const Section& s : demo) {
    if (s.name != "ABOUT") continue;
    out << "[ABOUT]\n";
    for (const std::string& l : s.lines)
      if (l.rfind("LastPos=", 0) != 0 && !l.empty()) out << l << "\n";
  }
  int sort = 0;
  for (int i = 0; i < n; ++i) {
    const Code& c = codes[chosen[static_cast<size_t>(i)]];
    const std::string number = (i / 100 + 1 < 10 ? "0" : "") + std::to_string(i / 100 + 1) + "." + Three(i % 100 + 1);
    const int quantity = 1 + i % 7;
    const long long cents = (4000 + (i * 137) % 90000) * quantity;
    char price[32];
    std::snprintf(price, sizeof price, "%lld.%02lld", cents / 100, cents % 100);
    out << "[ARX" << Three(i) << "]\nVersion=V1.1\nPosition=" << number << "^N\nAnzahl=" << quantity
        << "\nBEST=" << codec::Utf8ToCp1252(c.text) << "\nTYP=" << TypeCode(static_cast<std::int16_t>(c.type)) << "\nPreis=" << price
        << "\nSORT=" << ++sort << "\n";
  }
  // The louvre program's positions behind the outlets.
  for (size_t i = 0; i < louvreChosen.size(); ++i) {
    const int at = n + static_cast<int>(i);
    const std::string number = (at / 100 + 1 < 10 ? "0" : "") + std::to_string(at / 100 + 1) + "." + Three(at % 100 + 1);
    out << "[LVX" << Three(static_cast<int>(i) + 100) << "]\nVersion=V1.1\nPosition=" << number << "^N\nAnzahl=1\nBEST="
        << codec::Utf8ToCp1252(louvreChosen[i]) << "\nPreis=" << 500 + 13 * i << ".00\nSORT=" << ++sort << "\n";
  }
  // The other programs' positions of the demo, behind them.
  std::map<std::string, std::string> renamed;
  const int base = (n + static_cast<int>(louvreChosen.size())) / 100 + 2;
  int other = 0;
  for (const Section& s : demo) {
    if (s.name == "ABOUT" || s.name.rfind("ARX", 0) == 0) continue;
    std::string position;
    for (const std::string& l : s.lines)
      if (l.rfind("Position=", 0) == 0) position = l.substr(9);
    out << "[" << s.name << "]\n";
    for (const std::string& l : s.lines) {
      if (l.rfind("Position=", 0) == 0) {
        const std::string kind = position.find('^') == std::string::npos ? "N" : position.substr(position.find('^') + 1);
        out << "Position=" << (base < 10 ? "0" : "") << base << "." << Three(++other) << "^" << kind << "\n";
      } else if (l.rfind("SORT=", 0) == 0) {
        out << "SORT=" << ++sort << "\n";
      } else {
        out << l << "\n";
      }
    }
  }
  std::string bytes;
  for (char ch : out.str()) bytes += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  std::ofstream file(argv[3], std::ios::binary);
  file << bytes;
  std::fprintf(stderr,
               "tnd_outlet_project: %d outlet positions of %zu codes (%zu type codes, %zu variants), %zu louvre "
               "positions of %zu codes\n",
               n, codes.size(), typeCodes.size(), variants.size(), louvreChosen.size(), louvres.size());
  return file ? 0 : 1;
}
