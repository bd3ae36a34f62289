#pragma once
// The message dialog: a title and a line of text from any component ("Ad Notice"). It
// stands over every other dialog and leaves the game clock alone.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"
#include <string>

namespace qv {

class ControlNotify : public Component {
public:
    /// The message dialog of the current "Games" scene; taken on creation.
    static inline Handle<ControlNotify> mControlNotify;

    Handle<Text> mTextTitle;
    Handle<Text> mTextDes;

    static void describe(TypeBuilder<ControlNotify>& t);
    /// Takes the slot and hides the dialog, before any start-up of the scene.
    void awake() override;

    /// Shows the dialog with this title and description.
    void setNotify(const std::string& mtextTitleS, const std::string& mtextDesS);
    /// Hides the dialog.
    void btnClose();
};

} // namespace qv
