#include "screens/rate_scene.h"

#include "core/control_data.h"
#include "core/control_scene.h"
#include "platform/app/open_url.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/store/preferences.h"
#include "presentation/control_audio.h"
#include "screens/screen_common.h"
#include <nlohmann/json.hpp>

namespace qv {

void RateScene::describe(TypeBuilder<RateScene>& t) {
    t.handler("setRate", &RateScene::setRate)
        .handler("sendRate", &RateScene::sendRate)
        .handler("btnCancel", &RateScene::btnCancel);
}

void RateScene::getRate(World& world) {
    if (auto* store = world.system<PreferencesStore>()) inRateLevel = store->getInt(SAVE_RATE, kDefaultRate);
}

// Declining moves the next prompt further out: 6, 14, 30, 62.
void RateScene::start() {
    // Back is "later": the player goes on without rating.
    onBackKey(*this, [this] {
        btnCancel();
        return true;
    });
    ControlData* data = ControlData::mData.get();
    inRateLevel = 2 * (data ? data->mLv : 0) + 2;
    if (auto* store = world().system<PreferencesStore>()) {
        store->setInt(SAVE_RATE, inRateLevel);
        store->save();
    }
}

void RateScene::setRate() {
    inRateLevel = kRated;
    if (auto* store = world().system<PreferencesStore>()) {
        store->setInt(SAVE_RATE, inRateLevel);
        store->save();
    }
}

std::string RateScene::storeUrl(World& world) {
    auto text = world.content().read("settings", ".json");
    if (!text) {
        log::error("rate: content/settings.json can't be read, so the store page address is unknown");
        return {};
    }
    auto settings = nlohmann::json::parse(*text, nullptr, false);
    if (!settings.is_object() || !settings.contains("storeUrl") || !settings["storeUrl"].is_string()) {
        log::error("rate: settings.json has no \"storeUrl\" text, so the store page can't be opened");
        return {};
    }
    return settings["storeUrl"].get<std::string>();
}

void RateScene::sendRate() {
    // A press the scene guard would refuse does nothing at all: the answer is kept and the
    // store page opened only when the prompt also goes away.
    ControlScene* scenes = ControlScene::mControl.get();
    if (!scenes || scenes->mTimeScene >= 0) return;
    setRate();
    // A missing or refused address is logged; the player still goes on to the level.
    if (std::string url = storeUrl(world()); !url.empty()) openUrl(world(), url);
    requestScene("Games");
}

void RateScene::btnCancel() {
    buttonSound();
    requestScene("Games");
}

} // namespace qv
