#pragma once
// The level-complete screen: pays the bonus of a first win and moves on to the next
// level, the rate prompt or the closing screen.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace qv {

class EndScene : public Component {
public:
    /// Raised by the first win of a level; consumed when this screen starts.
    static inline bool isBonus = false;

    Handle<Text> mTextBonus;
    Handle<Image> mImgCoins;
    Handle<Text> mTextTitle;

    static void describe(TypeBuilder<EndScene>& t);
    void start() override;

    void btnNext();
};

} // namespace qv
