#pragma once
// Wheels, dials and hats: pieces that turn through a fixed list of faces on each press and
// are solved when every one shows the face of the answer. The keypad and the dial levels
// share these two rules.
#include "platform/engine/component.h"
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qv {

/// The face after `value` on a dial of `faces` faces: one on, and back to 0 after the last
/// (or from any value that is not a face of the dial).
int nextFace(int value, int faces);

/// True when each of the first values.size() entries of `answer` equals the value at its
/// index; an answer shorter than the values never matches.
bool showsAnswer(const std::vector<int>& values, const std::vector<int>& answer);

/// Where a row of dials names itself in the log: its type and its object ("GS8 on 'GS8'").
std::string dialRowName(const Component& row);

/// The index of the dial a press is bound to, or nothing when the row of `dials` has no such
/// one: a template fault, logged as "<row>: no <noun> <inB> (it has <dials>)".
std::optional<std::size_t> pressedDial(const Component& row, const char* noun, int inB, std::size_t dials);

} // namespace qv
