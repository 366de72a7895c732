#pragma once
// Whether a dimension's label stands clear of its own line: the label's
// strokes are what a drawing with the font records beyond the same drawing
// without it (the line, ticks and arrows come after the label in both);
// no line piece may come nearer the box round the label's strokes than a
// quarter of the label's height, or the figure reads as struck through.
// The box is taken along the line (its first piece, which both drawings
// begin with after the label), so a slanted label is measured as it reads.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace dimtest {

struct LabelBox {
  double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
  void Add(double x, double y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
};

// Whether the segment meets the box (Liang-Barsky clipping).
inline bool SegmentMeetsBox(const LabelBox& b, double x1, double y1, double x2, double y2) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

// "" when the label is clear, else what meets it (in device twips).
inline std::string LinesThroughTheLabel(const std::vector<gfx::DrawOp>& withFont,
                                        const std::vector<gfx::DrawOp>& withoutFont) {
  if (withFont.size() <= withoutFont.size()) return "no label drawn";
  const size_t label = withFont.size() - withoutFont.size();
  const gfx::DrawOp& piece = withFont[label];
  const double angle = std::atan2(piece.dy2 - piece.dy1, piece.dx2 - piece.dx1);
  const double c = std::cos(angle), s = std::sin(angle);
  // Into the line's frame: x along the line, y across it.
  auto u = [&](double x, double y) { return x * c + y * s; };
  auto v = [&](double x, double y) { return -x * s + y * c; };
  LabelBox box;
  for (size_t i = 0; i < label; ++i) {
    const gfx::DrawOp& op = withFont[i];
    box.Add(u(op.dx1, op.dy1), v(op.dx1, op.dy1));
    if (op.kind == gfx::DrawOp::Kind::Line) box.Add(u(op.dx2, op.dy2), v(op.dx2, op.dy2));
  }
  const double clear = (std::min(box.bottom - box.top, box.right - box.left)) / 4;
  box.left -= clear, box.right += clear, box.top -= clear, box.bottom += clear;
  std::string met;
  for (size_t i = label; i < withFont.size(); ++i) {
    const gfx::DrawOp& op = withFont[i];
    if (op.kind != gfx::DrawOp::Kind::Line) continue;
    if (SegmentMeetsBox(box, u(op.dx1, op.dy1), v(op.dx1, op.dy1), u(op.dx2, op.dy2), v(op.dx2, op.dy2)))
      met += "(" + std::to_string(op.dx1) + ", " + std::to_string(op.dy1) + ")-(" + std::to_string(op.dx2) + ", " +
             std::to_string(op.dy2) + ") meets the label (along the line " + std::to_string(box.left) + ", " +
             std::to_string(box.top) + ")-(" + std::to_string(box.right) + ", " + std::to_string(box.bottom) + "); ";
  }
  return met;
}

}  // namespace dimtest
