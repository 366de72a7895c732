#pragma once
// Shared pieces of the section picture's tests: a picture box and a
// printer to draw on, a build-up with the designer's start values, a
// "ruler" font that makes stroke texts readable from a recording, and a
// drawing that logs the elements called from outside.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "firedamper/installation/WallDrawing.h"
#include "firedamper/installation/ZEICHNEN.h"
#include "foundation/ZEICHNEN.h"
#include "platform/printer.h"
#include "platform/surface.h"
#include "platform/vbruntime.h"

namespace walltest {

using Kind = gfx::DrawOp::Kind;

inline gfx::Surface PictureBox(double width = 9000, double height = 4000) {
  gfx::Surface s;
  s.SetDeviceSize(width, height);
  s.SetOuterSize(width + 60, height + 60);
  return s;
}

// The designer's fixed values of a build-up.
inline WallBuildUp StartWall(gfx::Surface& target) {
  WallBuildUp w;
  w.Pi = 4 * std::atan(1.0);
  w.FrameFillColour = gfx::RGB(255, 255, 192);
  w.BoardFillColour = gfx::RGB(255, 255, 224);
  w.DamperLength = 500;
  w.DrawTarget = &target;
  return w;
}

// A view of `scale` device units per mm with world (0, 0) at device (0, 0).
inline void View(double scale) {
  ViewTransform = {};
  ViewTransform.ScaleX = scale;
  ViewTransform.ScaleY = scale;
}

// Every code k is a stroke from the pen of length k / 1280 of the size
// (k font units), so a text reads back from the lengths of its strokes.
inline void RulerFont() {
  auto& f = fdx::ZEICHNEN::StrokeFont;
  f = {};
  for (int k = 1; k <= 255; ++k) {
    std::string v = "0;128," + std::to_string(k) + ";128,";
    fdx::ZEICHNEN::ParseGlyph(v);
    f.GlyphStart[static_cast<size_t>(k + 1)] = f.GlyphPointCount;
  }
}

// The text drawn in the ruler font at `size` by the strokes `pick` accepts,
// in drawing order, as Windows-1252 codes turned back into UTF-8.
template <typename Pick>
std::string ReadRulerText(const gfx::Surface& s, double size, Pick pick) {
  std::string out;
  for (const gfx::DrawOp& o : s.Ops()) {
    if (o.kind != Kind::Line || !pick(o)) continue;
    const double len = std::hypot(o.x2 - o.x1, o.y2 - o.y1);
    out += vb::Chr(static_cast<int>(std::lround(len * 1280 / size)));
  }
  return out;
}

// A drawing that notes each element called from outside (the elements an
// element calls itself are not noted), with its arguments.
class LoggingDrawing : public WallDrawing {
 public:
  using WallDrawing::WallDrawing;
  std::vector<std::string> calls;

  void DrawFastener(std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t a) override {
    Note("DrawFastener", {double(x), double(y), double(l), double(a)}, [&] { WallDrawing::DrawFastener(x, y, l, a); });
  }
  void DrawBoardRect(double x1, double y1, double x2, double y2, std::int32_t h) override {
    Note("DrawBoardRect", {x1, y1, x2, y2, double(h)}, [&] { WallDrawing::DrawBoardRect(x1, y1, x2, y2, h); });
  }
  void DrawSteelRect(double x1, double y1, double x2, double y2) override {
    Note("DrawSteelRect", {x1, y1, x2, y2}, [&] { WallDrawing::DrawSteelRect(x1, y1, x2, y2); });
  }
  void DrawStudProfile(double x1, double x2, double y, double d) override {
    Note("DrawStudProfile", {x1, x2, y, d}, [&] { WallDrawing::DrawStudProfile(x1, x2, y, d); });
  }
  void FillDamperBead(std::int32_t y, bool m) override {
    Note("FillDamperBead", {double(y), double(m)}, [&] { WallDrawing::FillDamperBead(y, m); });
  }
  void DrawFrameER1(std::int32_t y, bool m) override {
    Note("DrawFrameER1", {double(y), double(m)}, [&] { WallDrawing::DrawFrameER1(y, m); });
  }
  void DrawFrameER3(std::int32_t y, bool m) override {
    Note("DrawFrameER3", {double(y), double(m)}, [&] { WallDrawing::DrawFrameER3(y, m); });
  }
  void DrawJointFill(std::int32_t y, bool m) override {
    Note("DrawJointFill", {double(y), double(m)}, [&] { WallDrawing::DrawJointFill(y, m); });
  }
  void DrawFlangeSpacers() override { Note("DrawFlangeSpacers", {}, [&] { WallDrawing::DrawFlangeSpacers(); }); }
  void LabelFlangeSpacers() override { Note("LabelFlangeSpacers", {}, [&] { WallDrawing::LabelFlangeSpacers(); }); }
  void DrawDamperCasing(std::int32_t y, bool m) override {
    Note("DrawDamperCasing", {double(y), double(m)}, [&] { WallDrawing::DrawDamperCasing(y, m); });
  }
  void DrawCasingExtension() override {
    Note("DrawCasingExtension", {}, [&] { WallDrawing::DrawCasingExtension(); });
  }
  void DrawWallBody() override { Note("DrawWallBody", {}, [&] { WallDrawing::DrawWallBody(); }); }
  void DrawDoublings() override { Note("DrawDoublings", {}, [&] { WallDrawing::DrawDoublings(); }); }
  void DrawFixingBracket() override { Note("DrawFixingBracket", {}, [&] { WallDrawing::DrawFixingBracket(); }); }
  void DrawBoardFasteners() override {
    Note("DrawBoardFasteners", {}, [&] { WallDrawing::DrawBoardFasteners(); });
  }
  void DrawSlab(std::int32_t y) override { Note("DrawSlab", {double(y)}, [&] { WallDrawing::DrawSlab(y); }); }
  void DrawWaveBand(std::int32_t y) override {
    Note("DrawWaveBand", {double(y)}, [&] { WallDrawing::DrawWaveBand(y); });
  }

 private:
  template <typename F>
  void Note(const std::string& name, std::vector<double> args, F&& call) {
    if (depth_ == 0) {
      std::string s = name;
      if (!args.empty()) {
        s += "(";
        for (size_t i = 0; i < args.size(); ++i) {
          std::string a = std::to_string(args[i]);
          a.erase(a.find_last_not_of('0') + 1);
          if (a.back() == '.') a.pop_back();
          s += (i ? "," : "") + a;
        }
        s += ")";
      }
      calls.push_back(s);
    }
    ++depth_;
    call();
    --depth_;
  }
  int depth_ = 0;
};

}  // namespace walltest
