/*
 * Runs a row of dials whose state is one face index per entry of arrValue. Start-up checks the
 * lists and may refuse the row; after that a press goes through btnGames, which turns one value,
 * has the level draw it through showFace, then tests the whole row. The free functions at the end
 * are ready-made bodies for showFace and write only when their list lookups succeed.
 */
#include "levels/toolkit/dials.h"
#include "levels/toolkit/level_rules.h"
#include "levels/toolkit/template_checks.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/control_audio.h"

namespace qv {

int nextFace(int value, int faces) {
    // A value off the dial (a template fault already reported) restarts it at face 0: the
    // turn itself can never overflow.
    if (value < 0 || value >= faces) return 0;
    return value == faces - 1 ? 0 : value + 1;
}

bool showsAnswer(const std::vector<int>& values, const std::vector<int>& answer) {
    // Guards the loop below, which indexes answer by the positions of values. Extra answer entries
    // are ignored, and an empty values list counts as a match.
    if (answer.size() < values.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] != answer[i]) return false;
    return true;
}

void DialRow::start() {
    // A level that called refuse before handing over to this method gets neither the checks nor
    // the drawing.
    if (mRefused) return;
    checkSolution();
    checkFaces();
    // Must come before drawRow, because showFace is promised a valid face. Ten faces allow start
    // values 0 to 9.
    if (!needAllInRange(*this, "arrValue", arrValue, 0, static_cast<long long>(faceCount()) - 1)) {
        refuse("a start value is not a face of the dial");
        return;
    }
    if (mSettings.drawnAtStart) drawRow();
}

void DialRow::btnGames(int inB) {
    if (!playing() || mRefused) return;
    if (mSettings.sound == DialSound::ButtonFirst) buttonSound();
    if (mSettings.sound == DialSound::Level0First) levelSound0();
    std::optional<std::size_t> dial = templateIndex(*this, "arrValue", inB, arrValue.size());
    if (!dial) return;
    arrValue[*dial] = nextFace(arrValue[*dial], faceCount());
    // The value has already turned when showFace fails, so the new face is kept but the row is not
    // tested.
    if (!showFace(*dial)) return;
    // Tested after a press only, so a row that starts solved is won by no press but the one
    // that brings it back there.
    if (solved()) {
        reportWin();
        return;
    }
    if (mSettings.sound == DialSound::UnlessWon) buttonSound();
}

void DialRow::checkSolution() const { needAtLeast(*this, "arrAnswer", arrAnswer, arrValue.size()); }

void DialRow::onDestroy() {
    arrValue.clear();
    arrAnswer.clear();
}

void DialRow::refuse(const std::string& why) {
    mRefused = true;
    templateFault(*this, why + "; the row takes no presses");
}

void DialRow::drawRow() {
    for (std::size_t i = 0; i < arrValue.size(); ++i) showFace(i);
}

bool showSprite(const Component& owner, const char* faceList, const std::vector<Sprite>& faces, int value,
                const char* imageList, const std::vector<Handle<Image>>& images, std::size_t i) {
    // The image is looked up only once the sprite is found, so a press with both entries lacking
    // logs one fault, not two.
    const Sprite* face = templateEntry(owner, faceList, faces, value);
    Image* img = face ? templateEntry(owner, imageList, images, static_cast<long long>(i)) : nullptr;
    if (img) img->sprite = *face;
    return img != nullptr;
}

bool showText(const Component& owner, const char* list, const std::vector<Handle<Text>>& texts, std::size_t i,
              const std::string& face) {
    Text* text = templateEntry(owner, list, texts, static_cast<long long>(i));
    if (text) text->text = face;
    return text != nullptr;
}

bool showWord(const Component& owner, const char* faceList, const std::vector<std::string>& faces, int value,
              const char* textList, const std::vector<Handle<Text>>& texts, std::size_t i) {
    const std::string* face = templateEntry(owner, faceList, faces, value);
    return face && showText(owner, textList, texts, i, *face);
}

} // namespace qv
