#pragma once
// Removes its own object after a while: effect copies (an explosion, a ripple) clean up
// after themselves with one line in their template.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace qv {

class DestroyAfter : public Component {
public:
    /// Seconds of game time, counted while the component is active, before the object
    /// (and everything below it) is destroyed.
    float seconds = 1;

    /// Seconds of game time still to go (0 once due).
    float remaining() const { return elapsed_ >= seconds ? 0 : seconds - elapsed_; }

    void update(float dt) override;
    static void describe(TypeBuilder<DestroyAfter>& t);

private:
    float elapsed_ = 0;
};

} // namespace qv
