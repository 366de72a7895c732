#pragma once
// The geometry of laying identical outlets out in a rectangular room: how
// many outlets the room's flow needs and allows, which counts along the
// length (NA) and the width (NB) are tried, and the spacings and wall
// distances of one pair of counts. No physics here: the caller rates each
// layout with the calculation model.
#include <cstdint>
#include <vector>

struct RoomCountWindow {
  std::int32_t Nmin = 0;  // smallest count that carries the flow
  std::int32_t Nmax = 0;  // largest count the lowest flow per outlet allows
};

// Vtot the room's flow, Vmin / Vmax the flow window of one outlet (m³/h),
// floorArea in m² and perOutlet the floor area one outlet needs at least.
RoomCountWindow CountWindow(double Vtot, double Vmin, double Vmax, double floorArea, double perOutlet);

// Outlet counts given by the user (0 = free): 0 when they fit the window,
// else the rejection flag (3 too few outlets, 2 too many).
int GivenCountsFlag(int NAg, int NBg, const RoomCountWindow& n);

struct CountRange {
  int lo = 1;
  int hi = 0;  // empty when hi < lo
};
// The counts along the length that are tried.
CountRange NARange(int NAg, int NBg, const RoomCountWindow& n, bool supply);
// The counts along the width tried with NA along the length.
CountRange NBRange(int NA, int NBg, const RoomCountWindow& n);

struct LayoutRequest {
  double L = 0, W = 0;    // room length and width (m)
  int NA = 1, NB = 1;     // outlets along length and width
  double WAg = 0, WBg = 0;  // entered wall distances (0 = free)
  double Amax = 0;        // the type's largest spacing
  bool supply = true;
  bool snapping = false;  // aligned to the ceiling grid (supply air only)
  int G = 0;              // grid size in mm
};

struct RoomLayout {
  double A = 0, B = 0, WA = 0, WB = 0;  // spacings and wall distances (m)
  bool gridAligned = false;             // one of the grid-aligned variants
};

// The layouts of one pair of counts in the order they are rated: one plain
// layout, or up to four grid-aligned variants (each spacing rounded down
// and up to the grid).
std::vector<RoomLayout> RoomLayouts(const LayoutRequest& r);
