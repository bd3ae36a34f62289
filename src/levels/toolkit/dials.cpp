#include "levels/toolkit/dials.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"

namespace qv {

int nextFace(int value, int faces) {
    // A value off the dial (a template fault already reported) restarts it at face 0: the
    // turn itself can never overflow.
    if (value < 0 || value >= faces) return 0;
    return value == faces - 1 ? 0 : value + 1;
}

bool showsAnswer(const std::vector<int>& values, const std::vector<int>& answer) {
    if (answer.size() < values.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] != answer[i]) return false;
    return true;
}

std::string dialRowName(const Component& row) {
    const ComponentType* type = row.type();
    return (type ? type->name : std::string("dial row")) + " on '" + row.object().name + "'";
}

std::optional<std::size_t> pressedDial(const Component& row, const char* noun, int inB, std::size_t dials) {
    if (inB >= 0 && static_cast<std::size_t>(inB) < dials) return static_cast<std::size_t>(inB);
    log::error(dialRowName(row) + ": no " + noun + " " + std::to_string(inB) + " (it has " + std::to_string(dials) + ")");
    return std::nullopt;
}

} // namespace qv
