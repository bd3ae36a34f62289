#pragma once
// The question banner on the root of every question template: puts itself where the
// template says.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/registry.h"

namespace qv {

class GameQuestion : public Component {
public:
    Vec2 mPosBegin;

    static void describe(TypeBuilder<GameQuestion>& t) { t.field("mPosBegin", &GameQuestion::mPosBegin); }
    void start() override;
};

/// A loading overlay: hides itself at start-up; nothing shows it again.
class ControlLoading : public Component {
public:
    static inline Handle<ControlLoading> mLoading;

    static void describe(TypeBuilder<ControlLoading>&) {}
    void start() override;
};

} // namespace qv
