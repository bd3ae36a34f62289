#include "levels/logic/dials/gs53.h"
#include "platform/engine/log.h"
#include <string>

namespace qv {

namespace {
constexpr std::size_t kCharacters = 4;

void templateFault(const std::string& what) { log::error("GS53: the level template " + what); }
} // namespace

void GS53::start() {
    if (!templateComplete()) return;
    for (std::size_t i = 0; i < kCharacters; ++i)
        arrPosOffer[i] = arrRTHat[i]->anchoredPosition() - arrRTBody[i]->anchoredPosition();
    arrValue.assign(std::begin(START_HATS), std::end(START_HATS));
    for (std::size_t i = 0; i < kCharacters; ++i) redrawHat(static_cast<int>(i));
}

void GS53::btnGames(int inB) {
    if (!playing()) return;
    std::optional<std::size_t> character = pressedDial(*this, "character", inB, arrValue.size());
    if (!character) return;
    arrValue[*character] = nextFace(arrValue[*character], static_cast<int>(arrValue.size()));
    redrawHat(inB);
    if (showsAnswer(arrValue, arrAnswer)) {
        reportWin();
        return;
    }
    buttonSound();
}

void GS53::onDestroy() {
    arrRTBody.clear();
    arrRTHat.clear();
    arrSprite.clear();
    arrPosOffer.clear();
    arrValue.clear();
    arrAnswer.clear();
}

void GS53::redrawHat(int i) {
    std::size_t at = static_cast<std::size_t>(i);
    std::size_t kind = static_cast<std::size_t>(arrValue[at]);
    Object* hat = at < arrRTHat.size() ? arrRTHat[at].get() : nullptr;
    Object* body = at < arrRTBody.size() ? arrRTBody[at].get() : nullptr;
    Image* img = hat ? hat->getComponent<Image>() : nullptr;
    if (!img || !body || kind >= arrSprite.size() || kind >= arrPosOffer.size()) {
        templateFault("cannot show hat kind " + std::to_string(kind) + " on character " + std::to_string(i));
        return;
    }
    img->sprite = arrSprite[kind];
    img->setNativeSize();
    hat->setAnchoredPosition(body->anchoredPosition() + arrPosOffer[kind]);
}

bool GS53::templateComplete() const {
    bool complete = true;
    auto need = [&](std::size_t count, const char* list) {
        if (count >= kCharacters) return;
        templateFault(std::string("has ") + std::to_string(count) + " entries in " + list + ", not 4");
        complete = false;
    };
    need(arrRTBody.size(), "arrRTBody");
    need(arrRTHat.size(), "arrRTHat");
    need(arrSprite.size(), "arrSprite");
    need(arrPosOffer.size(), "arrPosOffer");
    need(arrAnswer.size(), "arrAnswer");
    if (!complete) return false;
    for (std::size_t i = 0; i < kCharacters; ++i) {
        if (arrRTBody[i] && arrRTHat[i] && arrRTHat[i]->getComponent<Image>()) continue;
        templateFault("lacks character " + std::to_string(i) + " or its hat's image");
        complete = false;
    }
    return complete;
}

} // namespace qv
