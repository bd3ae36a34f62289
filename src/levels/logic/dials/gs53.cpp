/*
 * Dresses four characters as a dial row: arrValue holds the hat kind each one wears, and showFace
 * turns a kind into a picture and a place. The places are measured from the template before the
 * row draws anything, since drawing moves the hats.
 */
#include "levels/logic/dials/gs53.h"

namespace qv {

namespace {
constexpr std::size_t kCharacters = 4;
} // namespace

void GS53::start() {
    if (!templateComplete()) {
        refuse("the characters cannot be dressed");
        return;
    }
    // Offsets are later looked up by hat kind, so the template must show character i wearing kind
    // i.
    for (std::size_t i = 0; i < kCharacters; ++i)
        arrPosOffer[i] = arrRTHat[i]->anchoredPosition() - arrRTBody[i]->anchoredPosition();
    arrValue.assign(std::begin(START_HATS), std::end(START_HATS));
    DialRow::start();
}

void GS53::onDestroy() {
    DialRow::onDestroy();
    arrRTBody.clear();
    arrRTHat.clear();
    arrSprite.clear();
    arrPosOffer.clear();
}

// Character 0 starts on kind 2. If body 2 stood at (100, 0) with its hat at (100, 50), the offset
// is (0, 50), and a body at (-100, 0) gets its hat at (-100, 50).
bool GS53::showFace(std::size_t i) {
    const long long kind = arrValue[i];
    Object* hat = templateEntry(*this, "arrRTHat", arrRTHat, static_cast<long long>(i));
    Object* body = templateEntry(*this, "arrRTBody", arrRTBody, static_cast<long long>(i));
    const Sprite* sprite = templateEntry(*this, "arrSprite", arrSprite, kind);
    const Vec2* offset = templateEntry(*this, "arrPosOffer", arrPosOffer, kind);
    Image* img = hat ? hat->getComponent<Image>() : nullptr;
    if (!hat || !body || !sprite || !offset) return false;
    if (!img) {
        templateFault(*this, "hat " + std::to_string(i) + " has no image");
        return false;
    }
    img->sprite = *sprite;
    img->setNativeSize();
    hat->setAnchoredPosition(body->anchoredPosition() + *offset);
    return true;
}

bool GS53::templateComplete() const {
    bool complete = needAtLeast(*this, "arrRTBody", arrRTBody, kCharacters);
    // The call stands before "&& complete" so that every list is checked even after one has
    // failed.
    complete = needAtLeast(*this, "arrRTHat", arrRTHat, kCharacters) && complete;
    complete = needAtLeast(*this, "arrSprite", arrSprite, kCharacters) && complete;
    complete = needAtLeast(*this, "arrPosOffer", arrPosOffer, kCharacters) && complete;
    complete = needAtLeast(*this, "arrAnswer", arrAnswer, kCharacters) && complete;
    // The loop below indexes the lists up to kCharacters, so short ones must stop here.
    if (!complete) return false;
    for (std::size_t i = 0; i < kCharacters; ++i) {
        if (arrRTBody[i] && arrRTHat[i] && arrRTHat[i]->getComponent<Image>()) continue;
        templateFault(*this, "character " + std::to_string(i) + " or its hat (with an image) is missing");
        complete = false;
    }
    return complete;
}

} // namespace qv
