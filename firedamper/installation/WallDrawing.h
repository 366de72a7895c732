#pragma once
// The nineteen elements of the wall designer's section picture: pen width,
// fastener, board, sheet and stud profile; the damper casing with its
// flanges and bead, the installation frames ER1 and ER3, the joint fill and
// the flange spacers; the wall body with its studs, boards and thickness
// dimension, the doublings, the fixing bracket, the board fasteners of
// variant 20, and the slab and wave band of the standard details.
//
// Each element draws one component in world millimetres on the build-up's
// DrawTarget (the designer's picture box or the printer), through the
// program's drawing module, on the view of the last FitView. x runs along
// the damper axis from its A-side end, y across it (larger y lower on the
// target; y = 0 the casing line, the wall at negative y). Elements draw over
// what is there and leave the target's pen, colours and styles as they set
// them; the next element sets what it needs.
#include <array>
#include <cstdint>
#include <string>

#include "firedamper/installation/WallBuildUp.h"
#include "platform/surface.h"

// What the elements read of the designer's controls, taken when a drawing
// starts.
struct WallDrawingInputs {
  std::array<std::string, 3> LayerA;  // texts of cmbA1(0..2)
  std::array<std::string, 3> LayerN;  // texts of cmbN1(0..2)
  std::string FrameText;              // text of cmbMetFrame
  std::int32_t FrameValue = 0;        // stored value of its selected entry (0.1 mm)
  int Tab = 0;                        // current tab of SSTab1
  std::int32_t Variant = 0;           // the request's installation variant
  std::string PlateText;              // the language text of "txtPlate"
};

// Colours of the picture (classic &HBBGGRR).
inline constexpr std::int32_t kWallBlue = 0xFF0000;       // thin sheets
inline constexpr std::int32_t kWallLightGrey = 0xC0C0C0;  // flange spacers
inline constexpr std::int32_t kWallGrey = 0x8C8C8C;       // casing extension, ER3 inner edge
inline constexpr std::int32_t kWallSlabGrey = 0x808080;   // slab

class WallDrawing {
 public:
  // The build-up is read and, by DrawBoardFasteners, written (RevealLining).
  WallDrawing(WallBuildUp& wall, WallDrawingInputs inputs);
  virtual ~WallDrawing() = default;
  WallDrawing(const WallDrawing&) = delete;
  WallDrawing& operator=(const WallDrawing&) = delete;

  WallBuildUp& Wall() { return wall_; }
  const WallDrawingInputs& Inputs() const { return in_; }
  // The build-up's DrawTarget; raises 91 when there is none.
  gfx::Surface& Target();

  // ---- Basic elements.
  // Sets the pen for a width in mm; the result is the device offset by
  // which callers move an outline inward (8 x pen on the picture box, the
  // pen in dots on the printer).
  virtual std::int32_t SetPenWidth(double width);
  // A half-disc head of 4 mm radius facing `angle` (0 towards +x, 90 up)
  // and a shank of `length` mm; nothing below 1 mm.
  virtual void DrawFastener(std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t angle);
  // A filled, outlined board with 45-degree hatching (bit 1 falling, bit 2
  // rising lines, 120 device units apart).
  virtual void DrawBoardRect(double x1, double y1, double x2, double y2, std::int32_t hatch);
  // A thin sheet: a blue filled rectangle; the line colour stays blue.
  virtual void DrawSteelRect(double x1, double y1, double x2, double y2);
  // A C-shaped stud in section: web along y from x1 to x2, flanges from y
  // to y + depth, with lips when the N side has no boards.
  virtual void DrawStudProfile(double x1, double x2, double y, double depth);
  virtual void FillDamperBead(std::int32_t y, bool mirrored);

  // ---- Casing, frames and joint.
  virtual void DrawFrameER1(std::int32_t y, bool mirrored);
  virtual void DrawFrameER3(std::int32_t y, bool mirrored);
  virtual void DrawJointFill(std::int32_t y, bool mirrored);
  virtual void DrawFlangeSpacers();
  virtual void LabelFlangeSpacers();
  virtual void DrawDamperCasing(std::int32_t y, bool mirrored);
  virtual void DrawCasingExtension();

  // ---- Wall and standard details.
  virtual void DrawWallBody();
  virtual void DrawDoublings();
  virtual void DrawFixingBracket();
  virtual void DrawBoardFasteners();
  virtual void DrawSlab(std::int32_t y);
  virtual void DrawWaveBand(std::int32_t y);

 private:
  double P(int k) const { return wall_.LayerPos[static_cast<size_t>(k)] / 10.0; }
  void DrawLayerParts(std::string parts, std::int32_t start, double y, int direction);
  WallBuildUp& wall_;
  WallDrawingInputs in_;
};
