#pragma once
// The build-up of a damper installed in a lightweight partition wall, as
// the wall designer (frmWand) holds it: the six layers along the damper
// axis, the boundaries the drawing derives from them, and the rules that
// turn the designer's lists and typed layer texts into thicknesses and into
// the admissible doublings. Layer thicknesses and positions are in tenths
// of a millimetre, every other length in millimetres. The rules here take
// plain values so that they can be checked without a window; frmWand
// calls them from its handlers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {
class Surface;
}

// Index of each layer in WallBuildUp::LayerThickness, from the damper
// flange towards the N side.
enum WallLayer : int {
  kFlangeGap = 0,
  kDoublingA = 1,
  kBoardsA = 2,
  kFrameDepth = 3,
  kBoardsN = 4,
  kDoublingN = 5,
};

// The number of entries of the designer's variant list it can hold.
inline constexpr int kWallVariantSlots = 48;

struct WallBuildUp {
  // The six layers (0.1 mm): flange gap, A-side doubling, A-side boards,
  // stud frame depth (0: no frame), N-side boards, N-side doubling.
  std::array<std::int32_t, 6> LayerThickness{};
  // x of the layer boundaries (0.1 mm): [0] the flange at 2200, then each
  // boundary the previous one plus the layer between them. Set by the
  // drawing before each drawing.
  std::array<std::int32_t, 7> LayerPos{};
  std::int32_t OpeningEdgeY = 0;   // mm: 0 for variant 20, else -40 (set by the drawing)
  std::int32_t RevealLining = 0;   // mm: 12 for a frame with a gap, else 0; -10 set by the fastener drawing
  std::int32_t DamperLength = 0;   // mm: the length picked in cmbLang
  bool Symmetric = false;          // the N side follows the A side
  std::int16_t DrawingOption = 0;  // 0..7: the standard detail chosen on the second tab
  std::array<std::int32_t, kWallVariantSlots> VariantByListIndex{};
  std::int32_t SavedEinbau = 0;  // the request's situation and variant when the designer opened
  std::int32_t SavedEBvar = 0;
  double Pi = 0;
  std::int32_t FrameFillColour = 0;  // classic colour &HBBGGRR
  std::int32_t BoardFillColour = 0;
  // Where the picture goes: the designer's picWand, the printer while it
  // prints. Never null once the designer has loaded.
  gfx::Surface* DrawTarget = nullptr;

  std::int32_t& FlangeGap() { return LayerThickness[kFlangeGap]; }
  std::int32_t& DoublingA() { return LayerThickness[kDoublingA]; }
  std::int32_t& BoardsA() { return LayerThickness[kBoardsA]; }
  std::int32_t& FrameDepth() { return LayerThickness[kFrameDepth]; }
  std::int32_t& BoardsN() { return LayerThickness[kBoardsN]; }
  std::int32_t& DoublingN() { return LayerThickness[kDoublingN]; }
  std::int32_t FlangeGap() const { return LayerThickness[kFlangeGap]; }
  std::int32_t DoublingA() const { return LayerThickness[kDoublingA]; }
  std::int32_t BoardsA() const { return LayerThickness[kBoardsA]; }
  std::int32_t FrameDepth() const { return LayerThickness[kFrameDepth]; }
  std::int32_t BoardsN() const { return LayerThickness[kBoardsN]; }
  std::int32_t DoublingN() const { return LayerThickness[kDoublingN]; }
};

// ---- The lists of the designer.

// One entry of the metal frame list: its display text and its depth
// (0.1 mm, the entry's ItemData).
struct WallFrameEntry {
  std::string text;
  std::int32_t depth = 0;
};
// The 17 frame entries in list order; a gap ("s") shows the text of
// spaltText, a plate ("w") that of plateText.
std::vector<WallFrameEntry> WallFrameEntries(const std::string& spaltText, const std::string& plateText);
// The display text and the depth of one compact frame form ("50:5s:50").
WallFrameEntry MakeWallFrameEntry(const std::string& compact, const std::string& spaltText,
                               const std::string& plateText);

// The "#"-separated entries of the board layer lists, in the user's
// number format (a board and its sheet separated by ";"): with a frame the
// board thicknesses, for variant 20 on a single frame also the boards with
// a 0.5 mm sheet; without a frame the solid wall thicknesses.
std::string WallBoardEntries(bool hasFrame, bool singleFrame, std::int32_t variant);
// The list value of a board entry: its ";"-separated leading numbers x 10,
// accumulated as a 16-bit integer (overflow raises 6).
std::int16_t WallBoardEntryValue(const std::string& entry);
// The doubling thicknesses of lstAufdopp, in list order.
std::vector<std::string> WallDoublingEntries();

// ---- Operations on values.

// The leading number of a text, "," read as the decimal point as "."
// (0 when none).
double WallVal(const std::string& text);
// The sum over the layer texts of each ";"-separated part's leading number
// x 10, rounded half to even after each addition (BoardsA, BoardsN).
std::int32_t WallLayerSum(const std::vector<std::string>& layerTexts);
// A typed layer text cleaned as it is typed. endsAtFirstSemicolon: a double
// frame or no frame is chosen (the first ";" then ends the text).
std::string CleanLayerText(const std::string& text, bool endsAtFirstSemicolon, std::int32_t variant);
// True when the frame needs one stud only: its leading number x 10 reaches
// its depth.
bool WallSingleFrame(const std::string& frameText, std::int32_t frameDepth);
// The width (mm) of the first stud of a frame text.
std::int32_t StudWidth(const std::string& frameText);
// The doubling (0.1 mm) of a result cell: its "+"-separated parts x 10, rounded half to even after each addition.
std::int32_t WallDoublingFromCell(const std::string& cell);
// The flange gap (0.1 mm) of variant 20 for the sum s of the five other
// layers: (1200 - s) / 2 rounded half to even below 1200, else 0.
std::int32_t WallFlangeGapV20(std::int32_t layerSum);

// What the recomputation of the admissible doublings reads.
struct WallDoublingInput {
  std::int32_t variant = 0;       // the request's installation variant
  std::int32_t frameDepth = 0;    // 0.1 mm
  std::int32_t boardsA = 0;       // 0.1 mm
  std::int32_t damperLength = 0;  // mm
  std::array<std::string, 3> layersA;  // texts of cmbA1(0..2)
  std::array<std::string, 3> layersN;  // texts of cmbN1(0..2)
  bool n0Visible = true;               // cmbN1(0) is shown
  std::vector<std::int32_t> selectedDoublings;  // ItemData of the selected lstAufdopp entries, in order
};
// One admissible build-up: wall thickness, A-side and N-side doubling
// (all 0.1 mm; the grid shows them in mm).
struct WallDoublingRow {
  std::int32_t wall = 0;
  std::int32_t doublingA = 0;
  std::int32_t doublingN = 0;
};
struct WallDoublingResult {
  // A first layer is still being typed (thinner than 10 mm): the picture
  // is cleared and nothing else follows.
  bool layerIncomplete = false;
  std::vector<WallDoublingRow> rows;
};
WallDoublingResult ComputeWallDoublings(const WallDoublingInput& in);
