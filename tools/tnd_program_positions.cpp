// A project of positions as the fire damper, silencer and flow controller
// programs store them, for the tender text tool's job: the demo project's
// sections, and behind them positions of the order codes the three
// programs' own builders (their models and the controller's accessory
// catalogue, linked here, not copied) write for every type their type
// lists offer: fire dampers at their smallest and largest size with every
// actuator, end switch, installation variant and option; silencers of
// both series and thicknesses at three sizes with every profile, class
// and split; flow controllers at two sizes with every drive, sensor,
// communication kind, sleeve, option, factory setting and combined
// silencer, and the accessories offered for them. Each position's keys
// stand as the program's store writes them (FDXD: ANTR, the result row's
// keys, Eingaben, BEST; SNXD: the row's keys, Eingaben, Einga2, the
// splits, BEST; VCX: the body of a stored controller position, a combined
// silencer's companion section behind it; an accessory's Typ, BM, BEST
// and Einga2). Of each program one code of every type code and variant
// comes first, then others spread evenly up to `per program` positions.
// tnd_outlet_project puts these positions behind the air outlets and
// louvres. The same arguments give the same bytes.
//   tnd_program_positions <demo project> <per program> <new project>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "firedamper/model/AccessoryCatalogue.h"
#include "firedamper/model/Actuators.h"
#include "firedamper/model/DamperOrderCode.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "firedamper/model/InstallRules.h"
#include "firedamper/model/SizeSeries.h"
#include "flowcontroller/model/ControllerState.h"
#include "flowcontroller/model/ControllerTypes.h"
#include "flowcontroller/model/FactorySettings.h"
#include "flowcontroller/model/Options.h"
#include "flowcontroller/model/OrderKey.h"
#include "flowcontroller/model/PositionRecord.h"
#include "flowcontroller/window/frmZUBEH_Catalogue.h"
#include "foundation/SPRACHEN.h"
#include "platform/codec.h"
#include "silencer/engine/OrderCode.h"
#include "silencer/engine/ProgramState.h"

namespace {

// A position: its order code, the head that chooses its template (type
// code and the part that makes a variant) and its section body without
// Position, SORT and BEST.
struct Stored {
  std::string code, variant;
  std::function<std::string(const std::string& number, int quantity, int sort)> body;
};

// The distinct codes first by variant, then spread evenly, at most `count`.
std::vector<const Stored*> Choose(const std::vector<Stored>& all, size_t count) {
  std::vector<const Stored*> chosen;
  std::set<size_t> taken;
  std::set<std::string> variants;
  for (size_t i = 0; i < all.size(); ++i)
    if (variants.insert(all[i].variant).second) {
      chosen.push_back(&all[i]);
      taken.insert(i);
    }
  const size_t rest = count > chosen.size() ? count - chosen.size() : 0;
  for (size_t k = 0; k < rest && taken.size() < all.size(); ++k) {
    size_t i = (k * all.size()) / std::max<size_t>(rest, 1);
    while (taken.count(i)) i = (i + 1) % all.size();
    taken.insert(i);
    chosen.push_back(&all[i]);
  }
  return chosen;
}

std::string Head(const std::string& code) { return code.substr(0, code.find('-')); }

std::string Price(int i, int quantity, std::string& total) {
  const long long cents = 20000 + (i * 7919) % 300000;
  char unit[32], sum[32];
  std::snprintf(unit, sizeof unit, "%lld.%02lld", cents / 100, cents % 100);
  const long long all = cents * quantity;
  if (all % 100 == 0) std::snprintf(sum, sizeof sum, "%lld", all / 100);
  else std::snprintf(sum, sizeof sum, "%lld.%02lld", all / 100, all % 100);
  total = sum;
  return unit;
}

// ---- Fire dampers ---------------------------------------------------------

std::vector<Stored> FireDamperPositions() {
  std::vector<Stored> out;
  std::set<std::string> seen;
  const int variants[] = {0,  14, 21, 22, 23, 24, 28, 29, 30, 31, 33, 34,
                          35, 36, 37, 38, 39, 40, 42, 43, 44, 45, 47};
  for (DamperType t = 0; t <= 31; ++t) {
    bool offered = false;
    DamperSelection = {};
    for (std::int32_t g = 0; g <= 3; ++g) offered = offered || TypeInGroup(t, g);
    if (!offered) continue;
    for (const bool largest : {false, true})
      for (int variant : variants)
        for (int flags = 0; flags < 8; ++flags) {
          DamperTypeData = {};
          DamperSelection = {};
          DamperSelection.EBvar = variant;
          DamperSelection.KoLot = flags & 1 ? -1 : 0;
          DamperSelection.KoGeh = flags & 2 ? -1 : 0;
          DamperSelection.ESR = flags & 4 ? -1 : 0;
          DamperSelection.Mot2 = flags & 4 ? -1 : 0;
          DamperSelection.BefARX = flags & 1 ? -1 : 0;
          DamperSelection.RAdir = flags & 2 ? -1 : 0;
          DamperSelection.LipSeal = flags & 4 ? -1 : 0;
          DamperSelection.BigActuator = flags & 1 ? -1 : 0;
          DamperSelection.XeTyp = flags % 7;
          DamperSelection.AirDirection = flags & 1;
          DamperSelection.ActuatorSide = flags % 4;
          DamperSelection.ProfSt = 20 + 5 * (flags % 3);
          DamperSelection.MotZub = static_cast<std::int16_t>(flags % 3);
          DamperSelection.SchuSiWi = flags & 2 ? 1 : 0;
          DamperSelection.RevOpen = flags % 5;
          DamperSelection.Ausf = flags % 4;
          // The modular types fill their size tables first, as the window
          // does before it sets a type up.
          try {
            const std::int32_t wi = WidthMaxIndex(t, 0), hi = HeightMaxIndex(t, 0);
            SetupType(t, largest ? std::max(wi, 0) : 0, largest ? std::max(hi, 0) : 0);
          } catch (...) {
            continue;
          }
          const std::int32_t actuators = ActuatorMaxIndex();
          for (std::int32_t a = 0; a <= std::max(actuators, 0); ++a) {
            std::int32_t i = a;
            if (actuators >= 0) DamperTypeData.ActuatorCode = ActuatorCodeList(i);
            for (std::int32_t e = -1; e <= EndSwitchMaxIndex(); ++e) {
              DamperSelection.EndSwitch = e;
              DamperSelection.SplitL1 = 0;
              std::string code;
              try {
                code = BuildOrderKey();
              } catch (...) {
                continue;
              }
              if (code.empty() || !seen.insert(code).second) continue;
              const DamperTypeDataRecord d = DamperTypeData;
              const std::string antr = ActuatorMaxIndex() > 0 ? ActuatorShowText(d.ActuatorCode) : "";
              const bool withActuator = ActuatorMaxIndex() > 0;
              const std::string type = TypeCode(t).empty() ? TypeDisplayName(t) : TypeCode(t);
              out.push_back({code, Head(code) + "|" + std::to_string(variant),
                             [=, n = out.size()](const std::string& number, int quantity, int sort) {
                               std::string total;
                               const std::string unit = Price(static_cast<int>(n), quantity, total);
                               std::ostringstream b;
                               b << "Version=V1.0\nPosition=" << number << "^N\n";
                               if (withActuator) b << "ANTR=" << antr << "\n";
                               b << "Anzahl=" << quantity << "\nTyp=" << type << "\nBm=" << d.B << "\nHm="
                                 << d.H << "\nLm=" << d.L
                                 << "\ndP=42.5\nLW=48.1\nv0=6.2\nva=4.9\nVol=1500\nAD=3000\nkg=" << d.WeightKg
                                 << "\nPrei1=" << unit << "\nPreis=" << total << "\nSORT=" << sort
                                 << "\nEingaben=V1.0:0,0,24,0:0:0:0,100,90:K01,0,0,0,0,0,0,1,1,0,*,-1,0,0,0,0,0,"
                                    "0,2,50,*1500,,,,,,"
                                 << d.B << "=,300,,,*\n";
                               return b.str();
                             }});
            }
          }
        }
  }
  // The accessories the accessory window offers for each type, under every
  // outlet family, air direction, inspection opening, installation variant,
  // design, housing and actuator side that choose among them, stored as its
  // store writes them (Typ the short text, BM the size, Hm for a
  // rectangular damper, BEST the order code, Einga2 the row's kind).
  std::set<std::string> accessories;
  for (DamperType t = 0; t <= 31; ++t) {
    bool offered = false;
    for (std::int32_t g = 0; g <= 3; ++g) offered = offered || TypeInGroup(t, g);
    if (!offered) continue;
    for (std::int32_t outlet = 0; outlet <= 6; ++outlet)
      for (int flags = 0; flags < 64; ++flags) {
        DamperTypeData = {};
        DamperSelection = {};
        DamperSelection.XeTyp = outlet;
        DamperSelection.AirDirection = flags & 1;
        DamperSelection.RevOpen = flags & 2 ? 4 : 0;
        DamperSelection.EBvar = flags & 4 ? 28 : flags & 8 ? 42 : 0;
        DamperSelection.Ausf = flags & 16 ? 2 : 0;
        DamperSelection.KoGeh = flags & 16 ? -1 : 0;
        DamperSelection.ActuatorSide = flags & 32 ? 3 : 0;
        DamperSelection.LipSeal = flags & 32 ? -1 : 0;
        try {
          // The modular types fill their size tables first; a middle size
          // gives every size part of a code a value.
          const std::int32_t wi = WidthMaxIndex(t, 0), hi = HeightMaxIndex(t, 0);
          SetupType(t, std::max(wi, 0) / 2, std::max(hi, 0) / 2);
        } catch (...) {
          continue;
        }
        const DamperTypeDataRecord d = DamperTypeData;
        for (std::int32_t k = 0; k <= 93; ++k) {
          std::int32_t kind = k;
          if (!AccessoryForType(kind)) continue;
          std::string code, typ;
          try {
            code = AccessoryOrderCode(kind);
            typ = AccessoryShortText(kind);
          } catch (...) {
            continue;
          }
          if (code.empty() || !accessories.insert(code).second) continue;
          const bool round = IsRoundType(t);
          out.push_back({code, "Z|" + std::to_string(k) + "|" + Head(code),
                         [=, n = out.size()](const std::string& number, int quantity, int sort) {
                           std::string total;
                           const std::string unit = Price(static_cast<int>(n), quantity, total);
                           std::ostringstream b;
                           b << "Version=V1.0\nPosition=" << number << "^N\nAnzahl=" << quantity << "\nTyp=" << typ
                             << "\n";
                           if (!round) b << "Hm=" << d.H << "\n";
                           b << "BM=" << d.B << "\nPrei1=" << unit << "\nPreis=" << total << "\nSORT=" << sort
                             << "\nEingaben=V1.0:0,0,24,0:0:0:0,100,90:K01,0,0,0,0,0,0,1,1,0,*,-1,0,0,0,0,0,"
                                "0,2,50,*1500,,,,,,"
                             << d.B << "=,300,,,*\nBEST=" << code << "\nEinga2=0:0::," << d.B << ",," << d.H
                             << ",*" << k << ":1,*" << k << "\n";
                           return b.str();
                         }});
        }
      }
  }
  return out;
}

// ---- Silencers ------------------------------------------------------------

std::vector<Stored> SilencerPositions() {
  std::vector<Stored> out;
  std::set<std::string> seen;
  for (const bool qlm : {true, false})
    for (const char* thickness : {"100", "200"})
      for (const auto& [count, width, height, length] :
           {std::tuple{1, 300, 300, 500}, std::tuple{6, 2002, 550, 750}, std::tuple{12, 2400, 2400, 3000}})
        for (std::int32_t profile : {33, 30, 20, 40})
          for (int flags = 0; flags < 16; ++flags) {
            snx::SilencerOptions = {};
            snx::SilencerOptions.SeriesQLM = qlm ? -1 : 0;
            snx::SilencerOptions.PerforatedSheet = flags & 1 ? -1 : 0;
            snx::SilencerOptions.SealClass3 = flags & 2 ? -1 : 0;
            snx::SilencerOptions.PressureClass2 = flags & 4 ? -1 : 0;
            snx::SilencerOptions.ProfileNumber = profile;
            snx::OrderCodeParts p;
            p.type = qlm ? "QLM" : "QN";
            p.thickness = thickness;
            p.count = count;
            p.width = width;
            p.height = height;
            p.length = length;
            p.splitInWidth = qlm && width > 2000 && (flags & 8);
            p.stackedInHeight = qlm && !p.splitInWidth && height > 2000 && (flags & 8);
            const std::string code = snx::BuildOrderCode(p);
            if (!seen.insert(code).second) continue;
            const bool sw = p.splitInWidth, sh = p.stackedInHeight;
            out.push_back({code, Head(code) + "|" + (sw ? "N" : sh ? "U" : "") + std::to_string(profile),
                           [=, n = out.size()](const std::string& number, int quantity, int sort) {
                             std::string total;
                             const std::string unit = Price(static_cast<int>(n), quantity, total);
                             std::ostringstream b;
                             b << "Version=V1.0\nPosition=" << number << "^N\nAnzahl=" << quantity
                               << "\nTyp=" << (qlm ? "QLM" : "QN") << "\nKD=" << thickness << "\nKA=" << count
                               << "\nSp=132\nBm=" << width << "\nHm=" << height << "\nLm=" << length
                               << "\ndP=48\nLW=46\n06=3\n12=6\n25=14\n50=13\n1k=15\n2k=13\n4k=10\n8k=8\nVol=16000"
                                  "\nkg=75\nPrei1="
                               << unit << "\nPreis=" << total << "\nSORT=" << sort
                               << "\nEingaben=-&-,-,-,40B,-#-,Geh,3,,,15,,,,,,16000,100,,,45,,,2000=,,,2,"
                               << number << ",\nEinga2=\nKL=ungeteilt\nKH=" << (sh ? "geteilt" : "ungeteilt")
                               << "\n";
                             if (qlm) b << "KB=" << width << " mm\n";
                             if (sw) b << "KT=(" << count / 2 << ", " << count - count / 2 << ")\n";
                             return b.str();
                           }});
          }
  return out;
}

// ---- Flow controllers -----------------------------------------------------

std::vector<Stored> ControllerPositions() {

  std::vector<Stored> out;
  std::set<std::string> seen;
  for (std::int32_t t = 0; t <= 10; ++t) {
    // The types the type list offers in one of its groups.
    bool offered = false;
    for (std::int32_t g = 0; g <= 3; ++g) offered = offered || vcx::TypeInGroup(t, g);
    if (!offered) continue;
    const bool round = vcx::IsRoundType(t);
    for (const auto& [b, h] : {std::pair{100, 200}, std::pair{400, 600}})
      for (std::int32_t silencer : {vcx::kNoSilencer, vcx::kQLMV, vcx::kQLMVL, vcx::kQRW600, vcx::kQRW900})
        for (int flags = 0; flags < 8; ++flags) {
          if ((silencer == vcx::kQLMV || silencer == vcx::kQLMVL) == round && silencer != vcx::kNoSilencer) continue;
          vcx::ControllerSizeData = {};
          vcx::ControllerSizeData.Type = t;
          vcx::ControllerSizeData.B = b;
          vcx::ControllerSizeData.H = round ? 0 : h;
          vcx::ControllerSizeData.Silencer = silencer;
          vcx::LipSeal = flags & 1 ? -1 : 0;
          vcx::InsulationShell = flags & 2 ? -1 : 0;
          vcx::MotorCover = flags & 4 ? -1 : 0;
          vcx::SleeveKind = flags % 3;
          const std::int32_t drives = vcx::DriveOptionCount();
          for (std::int32_t dr = 0; dr <= std::max(drives, 0); ++dr)
            for (std::int32_t sensor = 0; sensor <= 6; ++sensor)
              for (std::int32_t comm = 1; comm <= 5; ++comm) {
                if (sensor > 0 && !vcx::SensorAllowed(t, sensor)) continue;
                vcx::ControllerSizeData.Variant = drives >= 0 ? vcx::DriveCode(dr) : "";
                vcx::SensorIndex = sensor;
                vcx::CommKindIndex = comm;
                const std::string key = vcx::BuildOrderKey();
                // No factory setting ("-"), or one of the first modes the
                // type and drive offer with its default set points, in
                // the order the store writes them.
                const std::int32_t modes = vcx::SettingModeCount();
                for (std::int32_t setting = 0; setting <= std::min(modes + 1, 3); ++setting) {
                  std::string part = "-";
                  if (setting > 0) {
                    const std::int32_t m = setting - 1;
                    part += vcx::SettingModeCode(m);
                    for (int slot : {4, 5, 0, 1, 2, 3})
                      if (vcx::SettingAllowed(m, slot)) part += "-" + std::to_string(vcx::SetpointDefault(m, slot));
                  }
                  std::string code = key;
                  if (const size_t at = code.find("-..."); at != std::string::npos) code.replace(at, 4, part);
                  if (!seen.insert(code).second) continue;
                  const std::string type = vcx::TypeCode(t);
                  const bool withSilencer = silencer != vcx::kNoSilencer;
                  const std::string variant = vcx::ControllerSizeData.Variant;
                  out.push_back(
                      {code, Head(code) + "|" + variant + "|" + std::to_string(silencer) + "|" + std::to_string(setting > 0),
                       [=, n = out.size()](const std::string& number, int quantity, int sort) {
                         vcx::PositionRecord r;
                         r.number = number;
                         r.kind = "N";
                         r.quantity = quantity;
                         r.rowValues = {type, std::to_string(b), round ? "" : std::to_string(h), "334", "80.0", "52.9",
                                        "36.6", "8.8", "1000", "3"};
                         std::string total;
                         r.prei1 = Price(static_cast<int>(n), quantity, total);
                         r.preis = total;
                         r.sort = std::to_string(sort);
                         r.eingaben = "V1.0:2," + variant + ",0,0,0*1000,80,,,,,,*";
                         r.best = code;
                         r.lwain = "61 61 55 50 46 43 38 37";
                         r.hasLwaex = true;
                         r.lwaex = "34 29 25 25 28 33 28 21";
                         r.withSilencer = withSilencer;
                         if (withSilencer) {
                           r.kgVCX = "3";
                           r.dPVCX = "78.5";
                           r.part2 = "SILENCER";
                         }
                         std::string body = vcx::PositionSectionBody(r);
                         std::string lf;
                         for (char ch : body)
                           if (ch != '\r') lf += ch;
                         return lf + "\n";
                       }});
                }
              }
        }
  }
  // The accessories the accessory window offers for each type, at both
  // sizes, stored as its store writes them (Typ and BEST the order code,
  // BM the size, Hm for a rectangular type).
  for (std::int32_t t = 0; t <= 10; ++t)
    for (std::int32_t b : {100, 200}) {
      vcx::ControllerSizeData = {};
      vcx::ControllerSizeData.Type = t;
      vcx::ControllerSizeData.B = b;
      for (std::int32_t item = 0; item < vcx::kAccessoryItems; ++item) {
        if (!vcx::AccessoryAvailable(item)) continue;
        const std::string code = vcx::AccessoryTypeCode(item);
        if (!seen.insert(code).second) continue;
        const bool round = vcx::IsRoundType(t);
        out.push_back({code, Head(code) + "|" + std::to_string(item),
                       [=, n = out.size()](const std::string& number, int quantity, int sort) {
                         std::string total;
                         const std::string unit = Price(static_cast<int>(n), quantity, total);
                         std::ostringstream body;
                         body << "Version=V1.0\nPosition=" << number << "^N\nAnzahl=" << quantity << "\nTyp=" << code
                              << "\n";
                         if (!round) body << "Hm=200\n";
                         body << "BM=" << b << "\nPrei1=" << unit << "\nPreis=" << total << "\nSORT=" << sort
                              << "\nEingaben=V1.0:" << t << ",,0,0,0*1000,80,,,,,,*\nBEST=" << code
                              << "\nEinga2=" << item << ":1\n";
                         return body.str();
                       }});
      }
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
    if (!line.empty() && line[0] == '[') sections.push_back({line.substr(1, line.find(']') - 1), {}});
    else if (!sections.empty()) sections.back().lines.push_back(line);
  }
  return sections;
}

std::string Three(int n) {
  std::string digits = std::to_string(n);
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: tnd_program_positions <demo project> <per program> <new project>\n");
    return 2;
  }
  const int perProgram = std::atoi(argv[2]);
  if (perProgram < 1 || perProgram > 800) {
    std::fprintf(stderr, "tnd_program_positions: %s positions per program: 1 to 800\n", argv[2]);
    return 2;
  }
  const std::string demoPath = argv[1];
  const std::string folder = demoPath.substr(0, demoPath.find_last_of('/') + 1);
  const std::vector<Section> demo = SectionsOf(demoPath);
  std::ostringstream out;
  for (const Section& s : demo) {
    out << "[" << s.name << "]\n";
    for (const std::string& l : s.lines) out << l << "\n";
  }
  int sort = 1000, number = 0;
  struct Program {
    const char* prefix;
    const char* language;
    std::vector<Stored> (*positions)();
  };
  for (const Program& p : {Program{"FDXD", "FDXDIM.LNG", FireDamperPositions},
                           Program{"SNXD", "SNXDIM.LNG", SilencerPositions},
                           Program{"VCX", "VCXDIM.LNG", ControllerPositions}}) {
    SetLanguage("de", folder + p.language);
    const std::vector<Stored> all = p.positions();
    const std::vector<const Stored*> chosen = Choose(all, static_cast<size_t>(perProgram));
    std::set<std::string> heads, allHeads;
    for (const Stored& s : all) allHeads.insert(Head(s.code));
    for (size_t i = 0; i < chosen.size(); ++i) {
      const std::string section = std::string(p.prefix) + Three(static_cast<int>(i) + 100);
      const std::string position = "09." + Three(++number % 1000);
      std::string body = chosen[i]->body(position, 1 + static_cast<int>(i % 5), ++sort);
      // The store writes BEST behind Eingaben (fire damper, silencer) or
      // in the body's own order (flow controller, whose body has it).
      if (body.find("\nBEST=") == std::string::npos) body += "BEST=" + chosen[i]->code + "\n";
      if (const size_t at = body.find("PART2=SILENCER"); at != std::string::npos)
        body.replace(at, 14, "PART2=" + section + "SNX");
      out << "[" << section << "]\n" << codec::Utf8ToCp1252(body);
      if (body.find("PART2=") != std::string::npos)
        out << "[" << section << "SNX]\nTYP=QRW\nBm=200\nHm=-1\nLm=600\nkg=5\ndP=1.5\n";
      heads.insert(Head(chosen[i]->code));
    }
    std::fprintf(stderr, "tnd_program_positions: %s %zu positions of %zu codes, %zu of %zu type codes:", p.prefix,
                 chosen.size(), all.size(), heads.size(), allHeads.size());
    for (const std::string& h : allHeads) std::fprintf(stderr, " %s", codec::Cp1252ToUtf8(h).c_str());
    std::fprintf(stderr, "\n");
  }
  std::string bytes;
  for (char ch : out.str()) bytes += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  std::ofstream file(argv[3], std::ios::binary);
  file << bytes;
  return file ? 0 : 1;
}
