/*
 * Both components act once, at start-up: one positions itself, the other deactivates itself.
 */
#include "core/game_question.h"
#include "platform/engine/object.h"

namespace qv {

void GameQuestion::start() { object().setAnchoredPosition(mPosBegin); }

void ControlLoading::start() {
    mLoading = this;
    object().setActive(false);
}

} // namespace qv
