/*
 * Formats a cell's value: 0 and up in decimal, negatives as a question mark.
 */
#include "levels/toolkit/digit_cells.h"

namespace qv {

std::string cellLabel(int value) { return value < 0 ? "?" : std::to_string(value); }

} // namespace qv
