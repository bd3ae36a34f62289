#pragma once
// The board of the "Games" scene: loads the current level's template on its first frame,
// the question banner on its second, and starts play on its third. Its rectangle is the
// frame of board space for every level.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"
#include <string>

namespace qv {

class GameBroad : public Component {
public:
    static inline Handle<GameBroad> mGB;

    /// The board's own rectangle: parent of the loaded templates, frame of board space.
    Handle<Object> mRT;
    int inLoad = 0;
    /// Shown instead of the level when one of its templates can't be loaded, with a way back
    /// to the map; hidden otherwise. Optional, like its message text.
    Handle<Object> mBroken;
    Handle<Text> mTextBroken;

    static void describe(TypeBuilder<GameBroad>& t);
    void start() override;
    void update(float dt) override;

    /// The random stream of the level on the board: restarted from the run's seed (--seed)
    /// and the level number when the level is placed, so a level draws the same numbers
    /// for one seed whatever adverts, particles or other levels have drawn before.
    Random& levelRandom() { return mRandom; }
    /// The seed of level `level`'s stream in a run seeded with `runSeed`.
    static std::uint64_t levelSeed(std::uint64_t runSeed, int level);

    /// "Prefabs/GS12", "Prefabs/GQ12".
    static std::string levelTemplate(int level);
    static std::string questionTemplate(int level);

private:
    Random mRandom;
    bool place(const std::string& path);
    void showBroken(const std::string& path);
    void holdWhileLoading();
};

} // namespace qv
