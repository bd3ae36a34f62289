#pragma once
// Level 18: a row of segments shown one per press, from the last down to the first, with a
// fire and smoke copy that moves on to the next segment each time. When the first segment has
// been shown the bomb blows up, which wins.
#include "levels/toolkit/toolkit.h"
#include <vector>

namespace qv {

class GS18 : public Component {
public:
    /// The segments; the fire starts at the last one and ends at index 0.
    std::vector<Handle<Object>> arrGO;
    TemplateRef mParFire, mParSmoke;
    /// The explosion copied at the bomb.
    TemplateRef mBombDestroy;
    Handle<Object> mBomb;
    /// The copies made at start-up.
    Handle<Object> mFire, mSmoke;
    /// The segment the fire is at; -1 once the bomb has gone off.
    int inS = -1;

    static void describe(TypeBuilder<GS18>& t) {
        t.field("arrGO", &GS18::arrGO)
            .field("mParFire", &GS18::mParFire)
            .field("mParSmoke", &GS18::mParSmoke)
            .field("mBombDestroy", &GS18::mBombDestroy)
            .field("mBomb", &GS18::mBomb);
        t.handler("btnGames", &GS18::btnGames);
    }
    void start() override;
    /// Bound to the level's control; the argument is not used.
    void btnGames(int inB);

    void onDestroy() override { arrGO.clear(); }

private:
    /// Puts the fire and smoke at a segment.
    void moveEffects(const Object& segment);
};

} // namespace qv
