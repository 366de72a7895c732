/*
 * Turns the wall designer's list and layer texts into thicknesses, and finds the pairs of A-side
 * and N-side doublings that fit a damper. Every number in a text is read through WallVal, and
 * texts of several parts are split by Parts first. ComputeWallDoublings adds up frame and layers,
 * then tries each pair of candidates against the rule for that kind of wall. The functions share
 * only constants, so they can be called in any order.
 */
#include "firedamper/installation/WallBuildUp.h"

#include <cstdlib>

#include "foundation/modIniIO.h"
#include "platform/vbarith.h"
#include "platform/vbconvert.h"
#include "platform/vbstring.h"

namespace {

// The frame list in its compact form: stud widths and gaps in mm separated
// by ":", a gap ending in "s" (a plate would end in "w").
constexpr const char* kFrameForms[] = {
    "0",       "50",       "60",         "75",       "85",       "100",       "125",      "150",       "50:50",
    "75:75",   "100:100",  "50:5s:50",   "75:5s:75", "100:5s:100", "50:50s:50", "75:50s:75", "100:50s:100",
};

// Each part of `text` between `separator`s, the first one first.
std::vector<std::string> Parts(const std::string& text, std::string_view separator) {
  // The split runs before the loop test, so an empty text still gives one empty part, which
  // WallVal reads as 0.
  std::vector<std::string> parts;
  std::string rest = text;
  do {
    parts.push_back(SplitFirst(rest, separator));
  } while (!rest.empty());
  return parts;
}

}  // namespace

// The lists show the user's decimal mark and a typed layer may hold
// either mark: both read as the decimal point.
double WallVal(const std::string& text) { return vb::Val(vb::Replace(text, ",", ".")); }

WallFrameEntry MakeWallFrameEntry(const std::string& compact, const std::string& spaltText,
                                  const std::string& plateText) {
  // "50:5s:50" becomes "50 mm: 5s mm: 50 mm" here. The gap is then found by "s mm", so the unit
  // must be added first.
  const std::string base = vb::Replace(compact + " mm", ":", " mm: ");
  WallFrameEntry entry;
  entry.text = vb::Replace(vb::Replace(base, "s mm", " mm " + spaltText), "w mm", " mm " + plateText);
  std::int16_t sum = 0;
  // The depth is read from base, before the caller's texts go in: 50 + 5 + 50 = 105 mm, stored as
  // 1050.
  for (const std::string& part : Parts(base, ":")) sum = vb::CInt(sum + WallVal(part));
  entry.depth = vb::CInt(sum * 10.0);
  return entry;
}

std::vector<WallFrameEntry> WallFrameEntries(const std::string& spaltText, const std::string& plateText) {
  std::vector<WallFrameEntry> entries;
  for (const char* form : kFrameForms) entries.push_back(MakeWallFrameEntry(form, spaltText, plateText));
  return entries;
}

namespace {
// The board thicknesses (mm) of a framed wall.
constexpr double kBoards[] = {10, 12.5, 15, 20, 25};
}  // namespace

std::string WallBoardEntries(bool hasFrame, bool frameWithoutColon, std::int32_t variant) {
  if (!hasFrame) return "40#60";
  std::string entries;
  for (const double b : kBoards) entries += (entries.empty() ? "" : "#") + vb::CStr(b);
  if (frameWithoutColon && variant == 20)
    for (const double b : kBoards) entries += "#" + vb::CStr(b) + ";" + vb::CStr(0.5);
  return entries;
}

std::int16_t WallBoardEntryValue(const std::string& entry) {
  std::int16_t value = 0;
  for (const std::string& part : Parts(entry, ";")) value = vb::CInt(value + WallVal(part) * 10);
  return value;
}

std::vector<std::string> WallDoublingEntries() {
  std::vector<std::string> entries;
  for (const double b : kBoards) entries.push_back(vb::CStr(b));
  return entries;
}

std::int32_t WallLayerSum(const std::vector<std::string>& layerTexts) {
  std::int32_t sum = 0;
  for (const std::string& text : layerTexts)
    for (const std::string& part : Parts(text, ";")) sum = vb::CLng(WallVal(part) * 10 + sum);
  return sum;
}

std::string CleanLayerText(const std::string& text, bool endsAtFirstSemicolon, std::int32_t variant) {
  // n counts semicolons and nothing is kept once it reaches 2; starting at 1 makes the first ";"
  // end the text.
  int n = endsAtFirstSemicolon ? 1 : 0;
  std::string result;
  // Bytes of letters beyond ASCII are dropped like any other letter.
  for (const char c : text) {
    bool keep = false;
    if (c >= '0' && c <= '9') {
      keep = true;
    } else if (c == ';') {
      // Counted even when it is dropped, so outside variant 20 the second ";" still ends the text.
      ++n;
      keep = variant == 20;
    } else if (c == ',' || c == '.') {
      keep = true;
    }
    if (keep && n < 2) result += c;
  }
  int p = vb::InStr(result, ";");
  if (p > 0) {
    // InStr counts from 1, so p - 2 is the index of the character before ";": "30;0.5" becomes
    // "3;0.5". p must move back with it, or the sheet thickness would be read from the wrong
    // place.
    if (WallVal(result) > 25 && p > 1) {
      result.erase(static_cast<size_t>(p - 2), 1);
      --p;
    }
    const std::string after = vb::Mid(result, p + 1);
    if (!after.empty() && WallVal(after) > 1) result = vb::Left(result, p) + "1";
  } else if (WallVal(result) > 60) {
    result.pop_back();
  }
  return result;
}

bool WallSingleFrame(const std::string& frameText, std::int32_t frameDepth) {
  return WallVal(frameText) * 10 >= frameDepth;
}

std::int32_t StudWidth(const std::string& frameText) {
  const int star = vb::InStr(frameText, "*");
  return vb::CLng(star > 0 ? WallVal(vb::Mid(frameText, star + 1)) : WallVal(frameText));
}

std::int32_t WallDoublingFromCell(const std::string& cell) {
  std::int32_t sum = 0;
  for (const std::string& part : Parts(cell, "+")) sum = vb::CLng(WallVal(part) * 10 + sum);
  return sum;
}

std::int32_t WallFlangeGapV20(std::int32_t layerSum) {
  // 1200.0 keeps the halving in floating point, so that CLng does the rounding: 1165 gives 17.5
  // and then 18.
  return layerSum < 1200 ? vb::CLng((1200.0 - layerSum) / 2) : 0;
}

WallDoublingResult ComputeWallDoublings(const WallDoublingInput& in) {
  WallDoublingResult result;
  const bool hasFrame = in.frameDepth > 0;
  const double n0 = WallVal(in.layersN[0]);
  // Only variant 20, a wall without N-side boards or one without a frame
  // take doublings.
  if (!(in.variant == 20 || n0 == 0 || !hasFrame)) return result;

  std::int32_t total = in.frameDepth;
  for (size_t i = 0; i < in.layersA.size(); ++i) {
    for (const std::string& part : Parts(in.layersA[i], ";")) total = vb::CLng(total + WallVal(part) * 10);
    for (const std::string& part : Parts(in.layersN[i], ";")) total = vb::CLng(total + WallVal(part) * 10);
  }

  // 0 stands for no doubling and is tried on both sides whatever is selected.
  std::vector<std::int32_t> candidates{0};
  candidates.insert(candidates.end(), in.selectedDoublings.begin(), in.selectedDoublings.end());
  if (n0 == 0 || !hasFrame) {
    // A one-sided or solid wall may need thicker doublings, 30 to 45 mm.
    for (const std::int32_t d : {300, 350, 375, 400, 450}) candidates.push_back(d);
    if (total == 0) total = in.boardsA;
  }

  const double a0 = WallVal(in.layersA[0]);
  // Exactly 0 passes, as it means no board; only a value between 0 and 10 mm stops the work.
  if ((a0 > 0 && a0 < 10) || (in.n0Visible && n0 > 0 && n0 < 10)) {
    result.layerIncomplete = true;
    return result;
  }

  const std::int32_t lm = in.damperLength;
  auto addRow = [&](std::int32_t wall, std::int32_t dA, std::int32_t dN) { result.rows.push_back({wall, dA, dN}); };
  for (const std::int32_t dA : candidates) {
    for (const std::int32_t dN : candidates) {
      // The outermost N-side layer: the doubling, or the first N board when there is none.
      const std::int32_t outerN = dN != 0 ? dN : vb::CLng(n0 * 10);
      const std::int32_t t = vb::AddLng(vb::AddLng(dA, total), dN);
      if (!hasFrame && in.variant != 20) {
        // Solid wall: both sides take the same doubling and the total must come near 100 mm, as in
        // 300 + 400 + 300 = 1000.
        if (t >= 970 && t <= 1030 && dA == dN) addRow(total, dA, dN);
      } else if (n0 == 0) {
        if (std::abs(dN - dA) <= 100 && t >= 1100 && t <= 1200 && in.variant == 20) addRow(total, dA, dN);
        // Boards under 50 mm must reach 60 mm together with the doubling: 400 + 200 passes, 400 +
        // 150 does not.
        const bool tooThin = in.boardsA < 500 && in.boardsA + dA < 600;
        if (!tooThin && dN == 0 && in.variant == 21 && dA <= 250) addRow(in.boardsA, dA, 0);
      } else {
        // Only variant 20 gets here, because the first check returns for other framed walls with
        // N-side boards.
        const bool isLong = t >= (lm - 220) * 10 && lm != 355;
        const bool thinCore = t - outerN < 1300;
        const bool offBand = (isLong || thinCore) && (t < 1100 || t > 1200);
        const bool uneven = std::abs(dA - dN) > 100 && !hasFrame;
        // A total outside 110 to 120 mm drops the pair only if the wall is long or thin without
        // its outer N layer, and that remainder is also below the damper length less 210 mm. Sides
        // more than 10 mm apart drop it only without a frame.
        if ((t - outerN < (lm - 210) * 10 && offBand) || uneven) continue;
        addRow(total, dA, dN);
      }
    }
  }
  return result;
}
