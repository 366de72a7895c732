#pragma once
// The silencer size under evaluation or chosen: the search writes its
// dimensions, the result grid completes it (pressure drop, flow noise)
// and adds it as a row, the row details bring it back in line with the
// chosen row. One record per process.
#include <array>
#include <cstdint>

namespace snx {

struct CandidateSizeRecord {
  std::int32_t Lm = 0;             // length, mm
  std::int32_t LengthIndex = 0;    // (Lm - 500) \ 250
  std::int32_t Hm = 0;             // height, mm
  std::int32_t Bm = 0;             // width, mm
  std::int32_t GapTotal = 0;       // KA * Sp, mm
  std::int32_t SplitterTotal = 0;  // KA * KD, mm
  std::int32_t KD = 0;             // splitter thickness, 100 or 200 mm
  std::int32_t KindIndex = 0;      // KD / 100 - 1
  std::int32_t Sp = 0;             // gap width, mm
  std::int32_t GapAreaMm2 = 0;     // GapTotal * Hm
  double GapArea = 0;              // m²
  std::int32_t KA = 0;             // splitter count
  double dP = 0;                   // pressure drop, Pa
  double Zeta = 0;                 // pressure-loss coefficient
  double Vol = 0;                  // volume flow, m³/h
  double Velocity = 0;             // in the gaps, m/s
  double FaceVelocity = 0;         // in front of the silencer, m/s
  double Lw = 0;                   // flow noise, dB
  std::array<double, 8> Loss{};    // insertion loss 63 Hz .. 8 kHz, dB
};
extern CandidateSizeRecord CandidateSize;

}  // namespace snx
