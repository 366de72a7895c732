#include "firedamper/model/Vocabulary.h"

#include <array>
#include <string_view>

#include "firedamper/model/ApprovalNumbers.h"
#include "firedamper/model/DamperState.h"
#include "firedamper/model/DamperTypes.h"
#include "foundation/SPRACHEN.h"
#include "platform/os.h"
#include "platform/vbconvert.h"
#include "platform/vbformat.h"
#include "platform/vbstring.h"

namespace {

constexpr std::array<std::string_view, 16> kSituationKeys = {
    "unbe", "IFeWa", "ILeWa", "AFeWa", "NoFWa", "NoLWa", "NoDe",  "IFeDe",
    "AFeDe", "InLei", "InUnt", "ALeWa", "IHoWa", "IHoDe", "ZErLt", "AErLt"};

// Variant 20's key depends on the type; variant 32 has none.
constexpr std::array<std::string_view, 48> kVariantKeys = {
    "gMr",  "gMW",  "kMr",  "kMW",  "Hang", "Steh", "ScD",  "ScM",  "SMW",  "SMS",  "ScD",  "Pla",
    "Min",  "Mrt",  "Tro",  "ScD",  "MrUn", "lTmU", "lToU", "twMr", "Mrt",  "iER1", "iER2", "iER3",
    "aER1", "anDi", "anKA", "kER2", "iER4", "inRR", "inRE", "anAE", "",     "iRR5", "iRE5", "xAR1",
    "iER5", "iER6", "exVE", "iER7", "exXF", "aOBS", "eAR2", "iHL2", "iHLZ", "iHZ5", "MiW",  "INdR"};

constexpr std::array<std::string_view, 39> kWallTypeKeys = {
    "Funbeka", "Mlockzi", "Mmauerz", "MKalksa", "MGasbet", "MLeBeto", "PGasBet", "PLeBeto",
    "PGips18", "BNormal", "BLe4219", "Lunbeka", "LMGKF",   "LMGKFmi", "LMGV",    "LMKaSi",
    "LGiWoBa", "LGVWoBa", "LMFireW", "LMFecoS", "LOKasi",  "LOVermi", "_Decken", "Leitung",
    "Unter30", "Unter90", "UnterPL", "Unter3S", "UnterOW", "Unter3M", "Unter9M", "LeituQD",
    "Lbelieb", "LQDOhne", "LQDEins", "LQDBeid", "DeckeQD", "HlzOhne", "HlzBeid"};

// Three letters per connection; situation 8 has its own wall connections.
constexpr std::string_view kConnectionCodes = "NIXMETBREPLAWANKANBLLL90ENT";
constexpr std::string_view kConnectionCodesSituation8 = "NIXMETBREPLAWADKADBLLL90ENT";

constexpr std::array<std::string_view, 11> kAddOnKeys = {
    "Kanal", "SchuGi", "RoAnS", "ElasStu", "BaVerl", "BaStuBA", "AschRah", "AbauRah", "BaWSRa", "AbdeGit", "BaStut"};

constexpr std::array<std::string_view, 5> kExecutionKeys = {"VUNG", "VKNG", "VUKG", "EUKG", "EKKG"};

constexpr std::array<std::int32_t, 14> kSituationListOrder = {0, 1, 12, 2, 13, 7, 9, 10, 3, 8, 11, 4, 5, 6};

std::string FrameKey(std::int32_t variant) {
  switch (variant) {
    case 21: case 24: return "ER1";
    case 22: case 27: return "ER2";
    case 23: return "ER3";
    case 28: return "ER4";
    case 29: return "_RR";
    case 30: return "_RE";
    case 31: return "_AE";
    case 33: return "_RR150";
    case 34: return "_RE150";
    case 35: return "AR1";
    case 36: return "ER5";
    case 37: return "ER6";
    case 38: return "_VE";
    case 39: return "ER7";
    case 40: return "_XF";
    case 42: return "AR2";
    case 43: return "ER8";
    case 44: return "_RH";
    case 45: return "RH150";
    default: return {};
  }
}

std::string PositionWord(std::int32_t side) {
  switch (side) {
    case 1: return "left";
    case 2: return "right";
    case 3: return "buttom";
    default: return {};
  }
}

std::string PictureName(std::int32_t type) {
  switch (type) {
    case 0: case 2: case 3: return "QA90";
    case 4: return "QA90_WF";
    case 5: return "QB90";
    case 6: return "QB90_WF";
    case 7: return "QC90";
    case 9: return "QC90E";
    case 10: case 11: case 12: return "QE90";
    case 13: return "QB90K";
    case 15: return "QB90F";
    case 16: return "QAU30";
    case 17: return "QAU90";
    case 18: return "QD18S";
    case 19: return "QD90";
    case 20: case 23: return "QA91";
    case 21: return "QA92K";
    case 24: return "QA92";
    // QA120 is no QA92: without a picture of its own it shows none rather
    // than another type's.
    case 27: return "QA120";
    case 25: return "QB92";
    case 26: return "QAKUE";
    case 30: return "QE92";
    case 31: return "QAU31";
    default: return {};  // 1, 8, 14, 22, 28, 29
  }
}

std::string TwoDigits(std::int32_t n) { return vb::Format(n, "00"); }

}  // namespace

std::string InstallSituationText(std::int32_t& value) {
  if (value < 0 || value > 15) return LngText("txtEB");
  return LngText("txtEB" + std::string(kSituationKeys[static_cast<std::size_t>(value)]));
}

std::string InstallVariantText(std::int32_t value) {
  if (value < 0 || value > 47) return LngText("txtEB");
  if (value == 20 && DamperTypeData.TypeIndex == 21) return LngText("txtEBnoER");
  return LngText("txtEB" + std::string(kVariantKeys[static_cast<std::size_t>(value)]));
}

std::string WallTypeKey(std::int32_t& value) {
  if (value < 0 || value > 38) return {};
  return std::string(kWallTypeKeys[static_cast<std::size_t>(value)]);
}

std::string WallTypeText(std::int32_t& value) { return LngText("WT" + WallTypeKey(value)); }

std::string WallTypeToolTip(std::int32_t& value) {
  const std::string tip = LngTextML("TLT" + WallTypeKey(value));
  return vb::Left(tip, 3) == "TLT" ? std::string() : tip;
}

std::string ConnectionCodeText(std::int32_t& connection) {
  const std::string codes(DamperSelection.Einbau == 8 ? kConnectionCodesSituation8 : kConnectionCodes);
  return LngText("lblAs" + vb::Mid(codes, 3 * connection + 1, 3));
}

std::string ConnectionPartText(std::int32_t& addOn) {
  if (addOn < 0 || addOn > 10) return LngText("lblAn");
  return LngText("lblAn" + std::string(kAddOnKeys[static_cast<std::size_t>(addOn)]));
}

std::string FramePartText() {
  const std::string key = FrameKey(DamperSelection.EBvar);
  if (key.empty()) return {};
  std::int32_t side = DamperSelection.ActuatorSide;
  std::string text = LngText("ABTeil" + key);
  text = vb::Replace(text, "%s", TextPositionKey(side));
  return vb::Replace(text, "%d", vb::CStr(DamperSelection.ProfSt));
}

std::string TextPositionKey(std::int32_t& side) { return LngText("txt" + PositionWord(side)); }

std::string VariantKey() {
  const std::int32_t a = DamperSelection.Ausf;
  if (a < 0 || a > 4) return {};
  return std::string(kExecutionKeys[static_cast<std::size_t>(a)]);
}

std::string AFText() { return LngText("txtAF" + VariantKey()); }

std::string BEText() { return LngText("txtBE" + VariantKey()); }

std::string BEREVText() {
  std::string key = "txtBEREV" + vb::CStr(DamperSelection.RevOpen);
  if (DamperSelection.RevOpen == 4) {
    switch (DamperSelection.ActuatorSide) {
      case 1: key += "L"; break;
      case 2: key += "R"; break;
      case 3: key += "U"; break;
      default: break;
    }
  }
  return vb::Replace(LngText(key), "_", "");
}

std::int32_t InstallSituationByListOrder(std::int32_t& listPosition) {
  if (listPosition < 0 || listPosition > 13) return listPosition;
  return kSituationListOrder[static_cast<std::size_t>(listPosition)];
}

std::int32_t InstallVariantByListOrder(std::int32_t& listPosition) {
  if (listPosition == 0) return 20;
  if (listPosition >= 1 && listPosition <= 20) return listPosition - 1;
  return listPosition;
}

std::string TypeImagePath(std::int32_t type) {
  return os::AppPath() + "\\IMAGES\\" + PictureName(type) + ".JPG";
}

std::string FindCatalogPdf(const std::string& stem) {
  const std::string folder = os::MapPath(os::AppPath() + "\\KATALOG");
  const int stemLength = vb::Len(stem);
  std::string result;
  bool first = true;
  for (const std::string& name : os::Dir(folder, stem + "*.pdf")) {
    if (first) {
      result = name;
      first = false;
      continue;
    }
    const int length = vb::Len(name);
    // A dated file: the stem, "_", four characters, "_", two characters, ".pdf".
    const bool dated = vb::UCase(name) != vb::UCase(stem + ".pdf") && length >= stemLength + 12 &&
                       vb::Mid(name, length - 11, 1) == "_" && vb::Mid(name, length - 6, 1) == "_";
    if (dated && vb::UCase(name) > vb::UCase(result)) result = name;
  }
  return result;
}

std::string ManualPdfName(std::int32_t type) {
  const std::string document = TypeDocumentName(type);
  if (document.empty()) return {};
  return FindCatalogPdf(document + "_HB");
}

std::string ApprovalPdfName(std::int32_t type) {
  const std::string stem = ApprovalDocumentStem(type);
  if (stem.empty()) return {};
  return FindCatalogPdf(stem);
}

std::string OperatingInstructionText(std::int16_t number) { return LngText("txtBetrAnl" + TwoDigits(number)); }

std::string OperatingInstructionPdf(std::int16_t number) {
  const std::string document = LngText("PDFBetrAnl" + TwoDigits(number));
  return FindCatalogPdf(vb::Replace(document, ".pdf", ""));
}
