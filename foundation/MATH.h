#pragma once
// Decibel arithmetic of the acoustic calculations.

double Pow10(double x);
// Decimal logarithm; a non-positive argument raises error 5.
double Log10(double x);
// The level of n equal sources of the given level.
double Log10Level(double level, double n);
