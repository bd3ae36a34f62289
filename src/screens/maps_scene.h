#pragma once
// The level map: one button per level under the scrolling content, scrolled so that the
// row of the furthest level reached is in view.
#include "platform/engine/component.h"
#include "platform/engine/field_parse.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"

namespace qv {

class MapsScene : public Component {
public:
    /// The template of one level button (carries a MapsBtn).
    TemplateRef mMapsBtn;
    /// The scrolling content that holds the buttons (a GridLayout of four a row).
    Handle<Object> mRT;

    static constexpr int kColumns = 4;
    static constexpr int kRowHeight = 200;
    static constexpr int kTopOffset = -700;
    /// The map's frame that starts preparing the furthest level's pictures.
    static constexpr int kWarmUpFrame = 3;

    /// The content's anchored y that brings the row of level `highest` into view.
    static int scrollFor(int highest);

    static void describe(TypeBuilder<MapsScene>& t);
    void start() override;
    /// Once the map is on screen, the pictures of the furthest level reached are made ready.
    void update(float dt) override;

    /// Button sound, then quit.
    void btnBack();

private:
    int frames_ = 0;
    int highest_ = 1;
};

} // namespace qv
