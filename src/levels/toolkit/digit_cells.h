#pragma once
// Digit cells: number cells that count up by one on each press, from 9 back to 0, showing
// their value as text. They are dials of ten faces, turned by the dial row's rule; a cell that
// holds anything but a digit (an open cell's negative mark, a given number above 9) becomes 0
// on its first press.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/ui/text.h"
#include <string>
#include <vector>

namespace qv {

/// The faces of a digit cell: 0 to 9.
inline constexpr int kDigitFaces = 10;

/// Counts cell inB of `values` up and shows the new value on its text. False, with one
/// template fault logged, when the cell or its text is missing (nothing changes then).
bool countCellUp(const Component& owner, std::vector<int>& values, const std::vector<Handle<Text>>& texts, int inB);

/// What a cell shows: its value in decimal, or "?" for an open cell (a negative value).
std::string cellLabel(int value);

} // namespace qv
