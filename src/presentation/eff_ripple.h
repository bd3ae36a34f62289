#pragma once
// The touch ripple: over its time (real frame time, so also under an open dialog) the ring
// grows from one scale to another and fades out, then destroys its own object.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"

namespace qv {

class Image;

class EffRipple : public Component {
public:
    /// Seconds the ripple takes to grow and fade; then its object is destroyed.
    float mTime = 0.45f;
    float mScaleFrom = 0.3f;
    float mScaleTo = 1;
    /// Alpha at the start; it falls to 0 by the end.
    float mAlphaFrom = 0.8f;

    static void describe(TypeBuilder<EffRipple>& t);
    void start() override;
    void update(float dt) override;

private:
    void show(float progress);

    Handle<Image> mImg;
    float elapsed_ = 0;
};

} // namespace qv
