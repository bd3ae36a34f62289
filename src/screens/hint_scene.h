#pragma once
// The "Hint" scene: the current level's hint picture, and the way back into the level.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"
#include <string>

namespace qv {

class World;

class HintScene : public Component {
public:
    /// Its own rectangle: the parent of the hint picture.
    Handle<Object> mRT;
    /// Shown instead of the picture when the level has none that loads.
    Handle<Object> mNoHint;

    static void describe(TypeBuilder<HintScene>& t);
    /// Places "h/GH" + the current level under mRT.
    void start() override;

    /// Requests "Games": the level starts again from scratch.
    void btnBack();

    /// "h/GH12" for level 12.
    static std::string hintPicture(int level);
    /// Whether level `level` has a hint picture that loads; `why` says what stops it.
    static bool hasHint(World& world, int level, std::string* why = nullptr);
    /// What the hint button says on a level without one.
    static constexpr const char* kNoHintTitle = "Hint";
    static constexpr const char* kNoHintText = "No hint for this level yet.";
};

} // namespace qv
