/*
 * Shows a title and text in a message dialog that other screens reach through mControlNotify, so
 * awake() must have filled that handle before they look for it.
 */
#include "screens/control_notify.h"
#include "platform/engine/object.h"

namespace qv {

void ControlNotify::describe(TypeBuilder<ControlNotify>& t) {
    t.field("mTextTitle", &ControlNotify::mTextTitle)
        .field("mTextDes", &ControlNotify::mTextDes)
        .handler("btnClose", &ControlNotify::btnClose);
}

void ControlNotify::awake() {
    mControlNotify = this;
    object().setActive(false);
}

void ControlNotify::setNotify(const std::string& mtextTitleS, const std::string& mtextDesS) {
    object().setActive(true);
    // A label whose handle is empty is skipped, and the dialog still shows.
    if (Text* title = mTextTitle.get()) title->text = mtextTitleS;
    if (Text* des = mTextDes.get()) des->text = mtextDesS;
}

void ControlNotify::btnClose() { object().setActive(false); }

} // namespace qv
