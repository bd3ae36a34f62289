#pragma once
// The start-up screen: reads the rate threshold on its first frame and hands over to the
// level map on its sixth.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace qv {

class LoadingScene : public Component {
public:
    /// Frames seen so far.
    int inLoad = 0;

    static constexpr int kRateFrame = 0;
    static constexpr int kMapsFrame = 5;

    static void describe(TypeBuilder<LoadingScene>& t) { t.field("inLoad", &LoadingScene::inLoad); }
    void update(float dt) override;

private:
    void leaveWithScene();
};

} // namespace qv
