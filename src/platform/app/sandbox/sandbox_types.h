#pragma once
// The sandbox scene's own small components (content/Scenes/Sandbox.json): a scene kept to
// show and check every platform piece at work, and the smallest examples of using them.
#include "platform/engine/component.h"
#include "platform/engine/field_parse.h"
#include "platform/engine/registry.h"
#include "platform/tween/ease.h"
#include <string>

namespace qv {

class AudioSource;
class Image;
class Text;

/// Follows the pointer while it holds the object: bind "grab" to the object's pointer-down
/// and "drop" to its pointer-up. A body on the object is carried (not simulated) meanwhile
/// and falls again from rest when dropped.
class SandboxDrag : public Component {
public:
    void grab();
    void drop();
    void update(float dt) override;
    static void describe(TypeBuilder<SandboxDrag>& t);

private:
    void carryBody(bool carried);

    bool held_ = false;
    Vec2 grabOffset_;  // from the pointer to the object's pivot, in world units
};

/// Slides its object in from `offset` (parent units, relative to where the template puts
/// it) to its place when it starts, after `delay` seconds, over `duration` seconds.
class SandboxSlideIn : public Component {
public:
    Vec2 offset{-1100, 0};
    float delay = 0.2f;
    float duration = 0.8f;
    Ease ease = Ease::BackOut;
    void start() override;
    static void describe(TypeBuilder<SandboxSlideIn>& t);
};

/// A button that plays the clip of the AudioSource on its object and counts the plays in
/// `counter`. Bind "play" to the click, "pressDown"/"pressUp" to down and up for feedback.
class SandboxSoundButton : public Component {
public:
    Handle<Text> counter;
    void play();
    void pressDown();
    void pressUp();
    int plays() const { return plays_; }
    static void describe(TypeBuilder<SandboxSoundButton>& t);

private:
    int plays_ = 0;
};

/// Fills the Image on its object up and down again every `period` seconds of game time and
/// shows the percentage in `label`.
class SandboxGauge : public Component {
public:
    float period = 6;
    Handle<Text> label;
    void update(float dt) override;
    static void describe(TypeBuilder<SandboxGauge>& t);

private:
    float time_ = 0;
};

/// Registers the four sandbox components.
void registerSandboxTypes(Registry& registry);

} // namespace qv
