#pragma once
// The insertion loss of the combined silencers in dB and the relative
// flow-noise shape of the splitter silencers, transcribed value by value;
// bands 63 Hz to 8 kHz.
#include <array>
#include <cstdint>

namespace vcx::tables {

// Round silencers (kind 3 QRW600, kind 4 QRW900) by diameter.
struct SilencerLossRow {
  std::int32_t kind;
  std::int32_t diameter;
  std::array<double, 8> loss;
};
inline constexpr std::array<SilencerLossRow, 14> kRoundSilencerLoss = {{
    {3, 80, {9, 5, 13, 31, 38, 41, 41, 23}},
    {3, 100, {11, 7, 12, 29, 37, 45, 42, 23}},
    {3, 125, {4, 7, 10, 25, 30, 39, 36, 19}},
    {3, 160, {3, 5, 7, 21, 24, 35, 27, 17}},
    {3, 200, {3, 3, 6, 19, 22, 30, 20, 16}},
    {3, 250, {7, 2, 4, 15, 18, 25, 17, 16}},
    {3, 315, {1, 2, 4, 12, 16, 19, 15, 14}},
    {4, 100, {11, 9, 17, 39, 44, 47, 45, 29}},
    {4, 125, {6, 8, 13, 35, 44, 47, 45, 24}},
    {4, 160, {6, 6, 9, 30, 36, 46, 33, 21}},
    {4, 200, {7, 5, 9, 26, 29, 42, 27, 20}},
    {4, 250, {6, 3, 6, 21, 26, 34, 21, 19}},
    {4, 315, {3, 3, 5, 18, 24, 25, 17, 16}},
    {4, 400, {2, 2, 6, 20, 22, 21, 18, 15}},
}};

// Splitter silencers (kinds 1 and 2) in tenths of a dB by width index;
// the row of column -1 serves every other index.
struct SplitterLossRow {
  std::int32_t col;
  std::array<std::int32_t, 8> tenths;
};
inline constexpr std::array<SplitterLossRow, 4> kSplitterLoss = {{
    {1, {5, 20, 76, 120, 98, 90, 66, 54}},
    {3, {9, 26, 92, 154, 137, 107, 87, 73}},
    {5, {11, 29, 100, 172, 158, 117, 97, 83}},
    {-1, {16, 37, 123, 213, 213, 163, 125, 106}},
}};

// The relative flow-noise shape of the splitter silencers in dB.
inline constexpr std::array<double, 8> kSplitterFlowNoiseShape = {3.8, -1.5, -1.1, -2.4, -5.4, -8.2, -13.5, -17.8};

}  // namespace vcx::tables
