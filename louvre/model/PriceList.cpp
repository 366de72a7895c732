#include "louvre/model/PriceList.h"

#include <vector>

#include "foundation/ProgramContext.h"
#include "foundation/modIniIO.h"
#include "louvre/model/LouvreSelection.h"
#include "louvre/model/SizeSeries.h"
#include "louvre/model/TypeDocuments.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace lvx {

PriceListInfoRecord PriceListInfo;

namespace {

const std::string& File() { return PriceListInfo.PriceFile; }

std::string Value(const std::string& section, const std::string& key, const std::string& def = "") {
  return IniGetValue(section, key, def, 0, File());
}

// The stored value of a size table at a size; 0 when the table has none
// (a missing list reads "0", a row short of the column gives the 0 put
// behind it).
std::int32_t TableValue(const std::string& section, double width, double height) {
  // The column first: the second lookup may renew the cache.
  const ListEntries& b = SplitListOnce(Value(section, "B", "0"));
  const std::size_t column = b.texts.empty() ? 0 : EntryAtLeast(b, width);
  const ListEntries& h = SplitListOnce(Value(section, "H", "0"));
  const std::string row = h.texts.empty() ? "0" : h.texts[EntryAtLeast(h, height)];
  return NthNumber(static_cast<std::int16_t>(column), Value(section, row, "0") + " 0");
}

// A surcharge: "15%" raises the percentage, "40" the extra amount, each
// times the multiplier.
void AddSurcharge(const std::string& text, std::int32_t multiplier, std::int32_t& percent, std::int64_t& extra) {
  if (text.empty()) return;
  const double v = vb::Val(text);
  if (vb::Right(text, 1) == "%")
    percent = vb::CLng(percent + multiplier * v);
  else
    extra = vb::CLng(static_cast<double>(extra) + multiplier * v);
}

std::string ComponentSection(std::int32_t type) {
  std::string section = TypeCode(type);
  if (type == 4 && LouvreSelection.InsectScreen) section += "-F";
  if (type == 5) section += LouvreSelection.BladeBearing != 0 ? "-M" : "-N";
  return section;
}

std::string Field(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}

std::int32_t Number(const std::string& text) { return vb::CLng(vb::Val(text)); }

}  // namespace

void SetPriceFile(const std::string& path) { PriceListInfo = TakePriceListHeader(path); }

std::string PriceTitle() { return Value("GLOBAL", "TITEL", "?"); }

std::string PriceUnit() { return PriceListInfo.Unit; }

std::int16_t PriceDecimals() { return PriceListInfo.Decimals; }

double ConvertPrice(std::int32_t value) { return ConvertListPrice(value, PriceListInfo); }

std::int32_t ConfigurationPrice() {
  const LouvreSelectionRecord& s = LouvreSelection;
  const bool combination = s.DimGroup == kGroupCombination;
  // The mounting items of QWK have a table of their own; any other
  // selection, a damper alone too, takes the common one.
  std::string mountingSection = "MR_GF";
  std::int64_t total = 0;
  std::int64_t extra = 0;
  for (std::int32_t k = 0; k < 3; ++k) {
    const bool counts = k == 2 ? combination : ComponentTakesPart(k);
    if (!counts) continue;
    const std::string section = k == 2 ? "KOMBI" : ComponentSection(ComponentType(k));
    if (k == 0 && s.LouvreType == 4) mountingSection = "QWK_ER";
    // In a combination the louvre is 100 mm wider and 83 mm taller than
    // the damper behind it.
    const bool enlarged = k == 0 && combination;
    const std::int32_t base = TableValue(section, s.Width + (enlarged ? 100 : 0), s.Height + (enlarged ? 83 : 0));
    // A field -1 means "no price" as much as a missing one.
    if (base <= 0) return -1;
    std::int32_t percent = 100;
    if (k == 0 && s.SpecialColour) AddSurcharge(Value(section, "RAL"), 1, percent, extra);
    if (k == 1) {
      const std::string actuator = vb::Trim(s.Actuator);
      // QM and QS have no actuators: a code kept from a damper type chosen
      // before (the inputs string keeps it too) prices nothing.
      if (!actuator.empty() && DefaultActuator() >= 0)
        AddSurcharge(Value("LVXZUB", actuator), NeedsTwoActuators() ? 2 : 1, percent, extra);
    }
    total += static_cast<std::int64_t>(vb::Int(static_cast<double>(base) / 100 * percent + 0.5));
  }
  const std::int32_t frames = HasMountingFrame(s.Mounting);
  const std::int32_t flanges = CounterFlangeCount(s.Mounting);
  // A mounting item without a price adds nothing.
  if (frames > 0) {
    const std::int32_t frame =
        TableValue(mountingSection, s.Width + (combination ? 100 : 0), s.Height + (combination ? 83 : 0));
    if (frame > 0) extra += static_cast<std::int64_t>(frames) * frame;
  }
  if (flanges > 0) {
    const std::int32_t flange = TableValue(mountingSection, s.Width, s.Height);
    if (flange > 0) extra += static_cast<std::int64_t>(flanges) * flange;
  }
  return vb::CLng(static_cast<double>(total + extra));
}

bool DecodeInputs(const std::string& section) {
  LouvreSelectionRecord& s = LouvreSelection;
  gEingaben = IniGetValue(section, "Eingaben", "", 0, gProjectFile);
  if (vb::Left(gEingaben, 5) != "V1.0:") return false;
  const std::vector<std::string> blocks = vb::Split(vb::Mid(gEingaben, 6), "*");
  const std::vector<std::string> types = vb::Split(Field(blocks, 0), ",");
  s.DimGroup = Number(Field(types, 0));
  s.LouvreType = Number(Field(types, 1));
  if (s.LouvreType > 9) return false;
  // "1:9010": the flag before the colour's number.
  s.SpecialColour = vb::Val(Field(types, 2)) != 0;
  s.InsectScreen = vb::Val(Field(types, 3)) != 0;
  s.Frame = vb::Val(Field(types, 4)) != 0;
  s.DamperType = Number(Field(types, 5));
  if (s.DamperType >= 10) return false;
  s.Actuator = Field(types, 6);
  s.OpposedBlades = vb::Val(Field(types, 7)) != 0;
  s.LinkageInside = vb::Val(Field(types, 8)) != 0;
  s.BladeBearing = Number(Field(types, 9));
  s.DamperLength = Number(Field(types, 10));
  s.LeftActuator = vb::Val(Field(types, 11)) != 0;
  const std::vector<std::string> sizing = vb::Split(Field(blocks, 1), ",");
  s.AirDirection = Number(Field(sizing, 0));
  s.Mounting = Number(Field(sizing, 1));
  s.BladeAngle = Number(Field(sizing, 2));
  // Then volume flow, the four limits, width and height as typed.
  s.Width = Number(Field(sizing, 8));
  s.Height = Number(Field(sizing, 9));
  s.Width = Number(IniGetValue(section, "Bm", "", 0, gProjectFile));
  s.Height = Number(IniGetValue(section, "Hm", "", 0, gProjectFile));
  return true;
}

}  // namespace lvx
