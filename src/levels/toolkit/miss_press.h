#pragma once
// A press on a piece that is not the answer (the near bug that only looks big, the candle that
// looks finished, a calculator key that is not a digit): the piece gives a short shake and the
// button click sounds, so a wrong guess is seen to be taken and turned down rather than lost.
// Put it on the piece and bind the piece's click to its own btnMiss (the target is the piece's
// path from the template root):
//
//   "name": "Mouse", "components": [{"type": "Image", "receptive": true}, {"type": "MissPress"}],
//   "events": {"click": [{"target": "Mouse", "component": "MissPress", "handler": "btnMiss"}]}
//
// Gated. Every press clicks; a shake under way goes on rather than starting again, and the
// piece ends it at the turn it had before.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"
#include <cstddef>

namespace qv {

class MissPress : public Component {
public:
    static void describe(TypeBuilder<MissPress>& t) { t.handler("btnMiss", &MissPress::btnMiss); }

    /// Bound to the piece's own press; gated.
    void btnMiss();
    bool shaking() const { return shaking_; }

    /// Degrees off the piece's rest turn, one swing after another, and the time of each.
    static constexpr float kSwings[] = {7, -7, 4, 0};
    static constexpr float kSwingSeconds = 0.07f;

private:
    void swing(std::size_t index);
    bool shaking_ = false;
    float rest_ = 0;  // degrees: the turn the shake started from and ends at
};

} // namespace qv
