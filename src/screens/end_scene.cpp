#include "screens/end_scene.h"

#include "core/control_data.h"
#include "core/control_scene.h"
#include "presentation/control_audio.h"
#include "screens/rate_scene.h"
#include "screens/screen_common.h"
#include "services/ads_manager.h"

namespace qv {

void EndScene::describe(TypeBuilder<EndScene>& t) {
    t.field("mTextBonus", &EndScene::mTextBonus)
        .field("mImgCoins", &EndScene::mImgCoins)
        .field("mTextTitle", &EndScene::mTextTitle)
        .handler("btnNext", &EndScene::btnNext);
}

void EndScene::start() {
    // The screen's one way on is its next button; the back key takes it too.
    onBackKey(*this, [this] {
        btnNext();
        return true;
    });
    ControlData* data = ControlData::mData.get();
    if (isBonus) {
        // Shown only: the bonus was paid and saved with the win.
        if (Text* bonus = mTextBonus.get()) bonus->text = std::string("+").append(std::to_string(ControlData::mCoinBonus));
    } else {
        if (Image* coins = mImgCoins.get()) coins->object().setActive(false);
        if (Text* bonus = mTextBonus.get()) bonus->object().setActive(false);
        if (Text* title = mTextTitle.get()) title->text = "Complete level " + std::to_string(data ? data->mLv : 0);
    }
    isBonus = false;
}

void EndScene::btnNext() {
    buttonSound();
    ControlScene* scene = ControlScene::mControl.get();
    ControlData* data = ControlData::mData.get();
    // The level only moves on when the scene that follows it will be accepted.
    if (!scene || !data || scene->mTimeScene >= 0) return;
    data->mLv += 1;
    if (data->mLv > ControlData::mLvMax) {
        scene->sendScene("ComingSoon");
    } else if (data->mLv >= RateScene::inRateLevel) {
        scene->sendScene("Rate");
    } else {
        if (auto* ads = AdsManager::Instance.get()) ads->showFullAds();
        scene->sendScene("Games");
    }
}

} // namespace qv
