#pragma once
// A stored controller position as the project file holds it: the section
// body in its fixed key order, the companion section of a combined
// silencer (written for the project's other tools, read by none), the
// level lists of its octave spectra and the number form of its prices;
// and the position state the main window and the store window share.
#include <array>
#include <cstdint>
#include <string>

#include "flowcontroller/model/ControllerState.h"

namespace vcx {

// ---- Position state of the program.

// Section of the position loaded from the position list or stored last;
// empty when none.
extern std::string CurrentSection;
// The accessory inputs string of a loaded accessory position.
extern std::string CurrentEinga2;
// The current result belongs to CurrentSection (-1) or not (0).
extern std::int16_t PositionLoaded;
// The position was loaded by double click and no other list row was
// selected since: a store may replace it.
extern std::int16_t EditingStoredPosition;
// Width, height and length of the position being loaded, for the result
// grid to find its row.
extern std::array<std::string, 3> SelectedResultSize;

// Puts the position state back to its start values.
void ResetPositionState();

// ---- Texts of a position section.

// The eight bands in rising order, separated by single blanks: a level
// from the threshold (20) up rounded to a whole number, one below it
// written "<20" (19.6 gives "<20", 20.4 "20").
std::string OctaveLevelList(const OctaveLevels& levels, double threshold = 20);
// The eight lines "06=.." to "8k=..", each a whole number of at least two
// digits and ended by CR LF.
std::string OctaveKeyLines(const OctaveLevels& levels);

// A price as the project file keeps it: a plain decimal number with a
// point, no thousands marks, at most 15 significant digits (1234.5).
std::string StoredNumberText(double value);
// The value of a price as the result grid shows it, read in the number
// format it was shown in (the user's): "1.234,50" in German and
// "1,234.50" in English are both 1234.5. Empty or no number: 0.
double ShownPriceValue(const std::string& shown);

// The keys of a controller position, each as it is written.
struct PositionRecord {
  std::string number, kind;
  std::int32_t quantity = 0;
  // Typ Bm Hm Lm dP Lw Lx va Vol kg as the chosen result row shows them.
  std::array<std::string, 10> rowValues;
  std::string prei1, preis, sort, eingaben, einstellung, best, lwain;
  bool hasLwaex = false;
  std::string lwaex;
  // With a combined silencer: the controller's own weight and pressure
  // drop, and the companion section's name.
  bool withSilencer = false;
  std::string kgVCX, dPVCX, part2;
};

// The result row's value keys in the order of the body.
inline constexpr const char* kRowValueKeys[10] = {"Typ", "Bm", "Hm", "Lm", "dP", "Lw", "Lx", "va", "Vol", "kg"};

// The body lines of the section, joined by CR LF.
std::string PositionSectionBody(const PositionRecord& r);

// The prices of a position from the price text of its result row: none
// (both empty) when the row shows no price, so that a configuration the
// price list cannot price is not stored as free.
struct PositionPrices {
  std::string unit, total;
};
PositionPrices PricesFromShown(const std::string& shownPrice, std::int32_t quantity);

// The acoustic keys of a position of the size in ControllerSizeData at the
// velocity va and the controller's own pressure drop, both as the
// evaluation of the size found them: the values the result row, the
// octave-band window and the data sheet show were computed from the same
// two, not from their rounded texts.
struct PositionAcoustics {
  double controllerDrop = 0;  // the pressure drop without the combined silencer's share
  std::string lwain;
  bool hasLwaex = false;
  std::string lwaex;
};
PositionAcoustics AcousticsOf(double va, double controllerDrop);

// The body of the combined silencer's companion section for the size in
// ControllerSizeData (which has a silencer) at the evaluated va and the
// total pressure drop of controller and silencer, its lines joined by
// CR LF.
std::string CompanionSilencerBody(double va, double dP);

}  // namespace vcx
