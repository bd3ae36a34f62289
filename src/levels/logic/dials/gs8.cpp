#include "levels/logic/dials/gs8.h"
#include "platform/engine/log.h"
#include <string>

namespace qv {

void GS8::start() {
    checkTemplate();
    for (std::size_t i = 0; i < arrValue.size(); ++i) drawDial(i);
}

void GS8::btnGames(int inB) {
    if (!playing()) return;
    if (!turnDial(inB)) return;
    if (isSolved()) reportWin();
    else buttonSound();
}

void GS8::onDestroy() {
    arrS.clear();
    arrValue.clear();
    arrAnswer.clear();
    arrImg.clear();
}

void GS8::checkTemplate() const {
    const std::string level = object().name + ": ";
    if (arrS.empty()) log::error(level + "arrS lists no faces; the dials cannot turn");
    if (arrImg.size() < arrValue.size())
        log::error(level + "arrImg has " + std::to_string(arrImg.size()) + " pictures for " +
                   std::to_string(arrValue.size()) + " dials");
    if (arrAnswer.size() < arrValue.size())
        log::error(level + "arrAnswer has " + std::to_string(arrAnswer.size()) + " answers for " +
                   std::to_string(arrValue.size()) + " dials; the row can never be solved");
    for (std::size_t i = 0; i < arrValue.size(); ++i)
        if (arrValue[i] < 0 || arrValue[i] >= static_cast<int>(arrS.size()))
            log::error(level + "dial " + std::to_string(i) + " starts on face " + std::to_string(arrValue[i]) +
                       ", outside the " + std::to_string(arrS.size()) + " faces of arrS");
}

bool GS8::turnDial(int inB) {
    std::optional<std::size_t> dial = pressedDial(*this, "dial", inB, arrValue.size());
    if (!dial) return false;
    arrValue[*dial] = nextFace(arrValue[*dial], static_cast<int>(arrS.size()));
    return drawDial(*dial);
}

bool GS8::drawDial(std::size_t i) {
    Image* img = i < arrImg.size() ? arrImg[i].get() : nullptr;
    const int face = arrValue[i];
    if (!img) {
        log::error(object().name + ": dial " + std::to_string(i) + " has no picture in arrImg");
        return false;
    }
    if (face < 0 || face >= static_cast<int>(arrS.size())) {
        log::error(object().name + ": dial " + std::to_string(i) + " shows face " + std::to_string(face) +
                   ", but arrS has " + std::to_string(arrS.size()) + " faces");
        return false;
    }
    img->sprite = arrS[static_cast<std::size_t>(face)];
    return true;
}

} // namespace qv
