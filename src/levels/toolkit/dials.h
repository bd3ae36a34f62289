#pragma once
// Wheels, dials and hats: pieces that turn through a fixed list of faces on each press and
// are solved when every one shows the face of the answer. The keypad and the dial levels
// share these two rules.
#include <vector>

namespace qv {

/// The face after `value` on a dial of `faces` faces: one on, and back to 0 after the last.
int nextFace(int value, int faces);

/// True when each of the first values.size() entries of `answer` equals the value at its
/// index; an answer shorter than the values never matches.
bool showsAnswer(const std::vector<int>& values, const std::vector<int>& answer);

} // namespace qv
