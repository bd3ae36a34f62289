#pragma once
// The only way the game changes scene: loads a scene by name, puts the clock back to
// normal speed, and refuses further requests for 0.8 s after each load. The guard counts
// real frame time, so a dialog that stops the game clock does not hold it.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include <string>

namespace qv {

class ControlScene : public Component {
public:
    static inline Handle<ControlScene> mControl;

    static constexpr float kGuardSeconds = 0.8f;

    /// Guard timer, seconds of real frame time; a request is accepted only while it is below zero.
    float mTimeScene = 0;
    /// The last scene requested and accepted.
    std::string mTextScene;

    static void describe(TypeBuilder<ControlScene>& t);
    void start() override;
    void update(float dt) override;

    /// Requests the scene `mTS`; dropped without a report while the guard runs.
    void sendScene(const std::string& mTS);
};

/// Asks the live scene switcher for `name`; a world without one (a bare test) changes nothing.
void requestScene(const std::string& name);

} // namespace qv
