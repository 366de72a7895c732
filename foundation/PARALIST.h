#pragma once
// Items of literal value lists: the constant tables of the calculation
// models are written as such lists, counted from 0.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// Item i as a 16-bit integer (halves to the even neighbour); an index
// outside the list raises error 9.
std::int16_t ParaInt(std::int16_t i, std::span<const double> list);
std::int16_t ParaInt(std::int16_t i, std::initializer_list<double> list);
// Item i as a double; an index outside the list raises error 9.
double ParaDbl(std::int16_t i, std::span<const double> list);
double ParaDbl(std::int16_t i, std::initializer_list<double> list);

// Lists written as texts: an item that is not a number raises error 13.
std::int16_t ParaInt(std::int16_t i, std::initializer_list<std::string_view> list);
double ParaDbl(std::int16_t i, std::initializer_list<std::string_view> list);
