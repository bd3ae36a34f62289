#include "levels/toolkit/obj_pass.h"
#include "levels/toolkit/dials.h"
#include "levels/toolkit/level_rules.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include <string>

namespace qv {

void ObjPass::start() {
    // A keypad that could never be solved, or a wheel that starts on no digit, is a template fault:
    // say so once here rather than let the player turn wheels that lead nowhere.
    if (arrAnswer.size() < arrValue.size())
        log::error(dialRowName(*this) + ": arrAnswer has " + std::to_string(arrAnswer.size()) + " digits for " +
                   std::to_string(arrValue.size()) + " wheels; the code can never match");
    for (std::size_t i = 0; i < arrValue.size(); ++i)
        if (arrValue[i] < 0 || arrValue[i] >= WHEEL_FACES)
            log::error(dialRowName(*this) + ": wheel " + std::to_string(i) + " starts on " +
                       std::to_string(arrValue[i]) + ", not a digit");
    for (std::size_t i = 0; i < arrValue.size(); ++i) showValue(i);
}

void ObjPass::btnGames(int inB) {
    if (!playing()) return;
    levelSound0();
    std::optional<std::size_t> wheel = pressedDial(*this, "wheel", inB, arrValue.size());
    if (!wheel) return;
    const std::size_t i = *wheel;
    arrValue[i] = nextFace(arrValue[i], WHEEL_FACES);
    if (!showValue(i)) return;
    // Tested after every press, so a keypad that starts on its code is won only by a press.
    if (showsAnswer(arrValue, arrAnswer)) reportWin();
}

void ObjPass::onDestroy() {
    arrValue.clear();
    arrAnswer.clear();
    arrText.clear();
}

bool ObjPass::showValue(std::size_t i) {
    Text* text = i < arrText.size() ? arrText[i].get() : nullptr;
    if (!text) {
        log::error(dialRowName(*this) + ": no text for wheel " + std::to_string(i));
        return false;
    }
    text->text = std::to_string(arrValue[i]);
    return true;
}

} // namespace qv
