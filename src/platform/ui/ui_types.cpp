/*
 * Ties each UI component class to the string name it is registered under, which need not be
 * changed when a class moves to another header.
 */
#include "platform/ui/ui_types.h"
#include "platform/engine/registry.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace qv {

void registerUiTypes(Registry& registry) {
    registry.add<Image>("Image");
    registry.add<Text>("Text");
    registry.add<ScrollView>("ScrollView");
    registry.add<GridLayout>("GridLayout");
    registry.add<RectMask>("RectMask");
}

} // namespace qv
