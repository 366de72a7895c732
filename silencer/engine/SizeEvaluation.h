#pragma once
// The inner loop of the silencer size search: for the kind and series in
// CurrentKind, every length with a required gap, every splitter count and
// the height the volume flow needs; each size within the ranges goes to
// the main window's ErgebnisInsGrid through CandidateSize.
namespace snx {

void EvaluateSizes();

}  // namespace snx
