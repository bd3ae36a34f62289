#include "levels/toolkit/dials.h"

namespace qv {

int nextFace(int value, int faces) {
    int next = value + 1;
    return next >= faces ? 0 : next;
}

bool showsAnswer(const std::vector<int>& values, const std::vector<int>& answer) {
    if (answer.size() < values.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] != answer[i]) return false;
    return true;
}

} // namespace qv
