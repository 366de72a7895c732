#pragma once
// What the fire damper program keeps beside its main window: the globals
// of a loaded stored position, the lookups of the filtered lists, and what
// it hands to the shared library (position list layout, windows).
#include <array>
#include <cstdint>
#include <string>

#include "firedamper/model/AccessoryCatalogue.h"
#include "platform/picture.h"
#include "platform/vberror.h"

// The stored position loaded into the main window.
extern std::string CurrentSection;  // its section; empty: none
extern std::string CurrentEingaben; // the inputs string of the current or loaded request
extern std::string CurrentEinga2;   // the accessory inputs of a loaded accessory position
extern std::int16_t PositionLoaded;
extern std::int16_t EditingStoredPosition;

// Entry `index` of a list-position array; 9 outside it, as the classic
// runtime raises for a subscript out of range.
template <typename T, std::size_t N>
const T& ListValue(const std::array<T, N>& a, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) vb::Raise(9);
  return a[static_cast<std::size_t>(index)];
}
template <typename T, std::size_t N, typename V>
void SetListValue(std::array<T, N>& a, int index, const V& value) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) vb::Raise(9);
  a[static_cast<std::size_t>(index)] = value;
}

// The limit group of the current type (its slot in the user's limits).
std::int16_t LimitGroupOfType();
// The picture file, or an empty picture when it is missing or unreadable.
gfx::Picture LoadTypePictureOrEmpty(const std::string& path);

// The notice of the fire damper program in the notice window over the main
// window: titled with the text of `captionKey`, the multi-line text of
// `textKey`, shown unless the user's value of `switchKey` in the program's
// settings file is "FALSE"; ticking the window's box stores "FALSE" there.
void ShowNotice(const std::string& captionKey, const std::string& textKey, const std::string& switchKey);

// The windows the main window opens that other parts of the program own.
void ShowStoreWindow();
void ShowLimitSettings();
void SaveUserLimits();
void UnloadOtherWindows();

// Registers the program with the shared library: its position list layout,
// its windows, and how the start-up opens the main window.
void InstallFireDamperProgram();

// The user's limits: read at start, saved when the main window unloads.
void LoadUserLimits();
