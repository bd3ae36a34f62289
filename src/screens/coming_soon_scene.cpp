/*
 * Counts the levels not yet won, picks a heading and body to suit, and sends the player back to
 * the map. The back key runs the same handler as the button, so both play the sound.
 */
#include "screens/coming_soon_scene.h"

#include "core/control_data.h"
#include "core/control_scene.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"
#include "screens/screen_common.h"

namespace qv {

void ComingSoonScene::describe(TypeBuilder<ComingSoonScene>& t) {
    t.field("mTextHeading", &ComingSoonScene::mTextHeading)
        .field("mTextBody", &ComingSoonScene::mTextBody)
        .handler("btnBack", &ComingSoonScene::btnBack);
}

std::pair<std::string, std::string> ComingSoonScene::wording(int unsolved) {
    if (unsolved == 0) return {"You have solved every level.", "New puzzles are on the way. Come back soon!"};
    // A player who skipped here has not solved them all; the map still holds those levels.
    std::string count = unsolved == 1 ? "One level is" : std::to_string(unsolved) + " levels are";
    return {"You have reached the end.", count + " still waiting on the map to be solved."};
}

void ComingSoonScene::start() {
    int unsolved = 0;
    // Levels are numbered from 1 up to and including the maximum. With no level data the count
    // stays 0, which selects the all-solved wording.
    if (ControlData* data = ControlData::mData.get())
        for (int level = 1; level <= ControlData::mLvMax; ++level)
            if (data->getLvStatus(level) != ControlData::LV_WIN) ++unsolved;
    auto [heading, body] = wording(unsolved);
    if (Text* t = mTextHeading.get()) t->text = heading;
    if (Text* t = mTextBody.get()) t->text = body;
    onBackKey(*this, [this] {
        btnBack();
        return true;
    });
}

void ComingSoonScene::btnBack() {
    buttonSound();
    requestScene("Maps");
}

} // namespace qv
