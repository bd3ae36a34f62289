#include "levels/logic/gs31.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace qv {

void GS31::start() {
    // A row that can never be solved is a template fault: say so once here rather than let
    // the player turn dials that lead nowhere.
    if (arrString.empty()) log::error(where() + ": arrString has no faces");
    if (arrAnswer.size() < arrValue.size())
        log::error(where() + ": arrAnswer has " + std::to_string(arrAnswer.size()) + " faces for " +
                   std::to_string(arrValue.size()) + " dials; the row can never match");
    for (std::size_t i = 0; i < arrValue.size(); ++i) drawDial(i);
}

void GS31::btnGames(int inB) {
    if (!playing()) return;
    if (inB < 0 || static_cast<std::size_t>(inB) >= arrValue.size()) {
        log::error(where() + ": no dial " + std::to_string(inB) + " (it has " + std::to_string(arrValue.size()) + ")");
        return;
    }
    const auto i = static_cast<std::size_t>(inB);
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
        log::error(where() + ": no text for dial " + std::to_string(i));
        return false;
    }
    const int value = arrValue[i];
    if (value < 0 || static_cast<std::size_t>(value) >= arrString.size()) {
        log::error(where() + ": dial " + std::to_string(i) + " is on face " + std::to_string(value) + " of " +
                   std::to_string(arrString.size()));
        return false;
    }
    text->text = arrString[static_cast<std::size_t>(value)];
    return true;
}

std::string GS31::where() const {
    const ComponentType* t = type();
    return (t ? t->name : std::string("GS31")) + " on '" + object().name + "'";
}

} // namespace qv
