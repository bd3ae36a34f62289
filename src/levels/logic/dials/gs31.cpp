#include "levels/logic/dials/gs31.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace qv {

void GS31::start() {
    // A row that can never be solved is a template fault: say so once here rather than let
    // the player turn dials that lead nowhere.
    if (arrString.empty()) log::error(dialRowName(*this) + ": arrString has no faces");
    if (arrAnswer.size() < arrValue.size())
        log::error(dialRowName(*this) + ": arrAnswer has " + std::to_string(arrAnswer.size()) + " faces for " +
                   std::to_string(arrValue.size()) + " dials; the row can never match");
    for (std::size_t i = 0; i < arrValue.size(); ++i) drawDial(i);
}

void GS31::btnGames(int inB) {
    if (!playing()) return;
    std::optional<std::size_t> dial = pressedDial(*this, "dial", inB, arrValue.size());
    if (!dial) return;
    const std::size_t i = *dial;
    arrValue[i] = nextFace(arrValue[i], static_cast<int>(arrString.size()));
    if (!drawDial(i)) return;
    // Tested after a press only, so a row that starts on its answer is not won until a press
    // brings it back there; a winning press plays the win sound alone.
    if (showsAnswer(arrValue, arrAnswer)) reportWin();
    else buttonSound();
}

void GS31::onDestroy() {
    arrString.clear();
    arrText.clear();
    arrValue.clear();
    arrAnswer.clear();
}

bool GS31::drawDial(std::size_t i) {
    Text* text = i < arrText.size() ? arrText[i].get() : nullptr;
    if (!text) {
        log::error(dialRowName(*this) + ": no text for dial " + std::to_string(i));
        return false;
    }
    const int value = arrValue[i];
    if (value < 0 || static_cast<std::size_t>(value) >= arrString.size()) {
        log::error(dialRowName(*this) + ": dial " + std::to_string(i) + " is on face " + std::to_string(value) + " of " +
                   std::to_string(arrString.size()));
        return false;
    }
    text->text = arrString[static_cast<std::size_t>(value)];
    return true;
}

} // namespace qv
