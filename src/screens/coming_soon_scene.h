#pragma once
// The closing screen past the last level; its back (and the back key) leads to the map.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"
#include <string>
#include <utility>

namespace qv {

class ComingSoonScene : public Component {
public:
    /// The heading and the line under it, worded for how the player got here.
    Handle<Text> mTextHeading;
    Handle<Text> mTextBody;

    static void describe(TypeBuilder<ComingSoonScene>& t);
    void start() override;

    /// Button sound, then the map.
    void btnBack();

    /// The heading and line for a player with `unsolved` levels not won (skipped past).
    static std::pair<std::string, std::string> wording(int unsolved);
};

} // namespace qv
