#pragma once
// The inputs string of an air outlet position (key Eingaben, layout
// "V1.1"): every input of the calculation that produced it, so that a
// loaded position restores the window and recalculates. Fields end with
// ","; the parts of field 6 end with "*". The colour fields keep their
// placeholders until a position is stored.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kPhFrontColour = "~FARBFRO~";
inline constexpr const char* kPhLipSeal = "~LIPPDI~";
inline constexpr const char* kPhFrontRal = "~RALFRON~";
inline constexpr const char* kPhBoxColour = "~FARBKAS~";
inline constexpr const char* kPhBoxRal = "~RALKAST~";

// The window's state that the string records, as the controls hold it.
struct InputsSnapshot {
  int shapeFilter = 1;        // 1 to 4
  int installation = 0;       // Combo1 list index
  int gridIndex = 0;          // Combo2 list index
  bool gridSnapping = false;  // chkraster
  bool supply = true;         // optZu
  int damper = 0;             // Check1 value 0/1
  int lipSeal = 0;            // chkLipDicht value 0/1
  std::int32_t neckChoice = 0;  // entry data of cmbStutzen
  std::string neckDiameter;     // text of cmbStutzenDN
  std::string ceilingHeight;    // text of txtCeilHeight
  bool damperOpen = false;      // rdoOpen
  std::vector<bool> types, variants, sizes;  // selection of List1..List3
  std::vector<std::string> room;     // Text2(0..9)
  std::vector<std::string> outlet;   // Text1(1..14)
  int symm = 0, singleRow = 0, filter = 0;  // check box values 0/1
};

// The selection as a bit mask, entry i giving 2^i, in plain digits.
std::string ListMask(const std::vector<bool>& selected);
std::string BuildEingaben(const InputsSnapshot& s);
// The inputs string with its placeholders filled in, as a position stores it.
std::string ResolvePlaceholders(const std::string& eingaben, std::int32_t frontKind,
                                std::int16_t whiteBlades, std::int32_t frontRal,
                                std::int16_t boxKind, std::int32_t boxRal, int lipSeal);
