#pragma once
// Digit cells: number cells that count up by one on each press, from 9 back to 0, showing
// their value as text. They are a dial row (dials.h) of ten faces; a cell that holds anything
// but a digit (an open cell's negative mark, a given number above 9) turns to 0 on its first
// press, by the row's own `nextFace`.
#include <string>

namespace qv {

/// The faces of a digit cell: 0 to 9.
inline constexpr int kDigitFaces = 10;

/// What a cell shows: its value in decimal, or "?" for an open cell (a negative value).
std::string cellLabel(int value);

} // namespace qv
