#include "core/control_data.h"
#include "platform/engine/long_lived.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/store/preferences.h"
#include "screens/end_scene.h"
#include "services/analytic_manager.h"
#include <algorithm>
#include <stdexcept>

namespace qv {

namespace {

std::string key(const char* prefix, int level) { return prefix + std::to_string(level); }

} // namespace

PreferencesStore& ControlData::store() const {
    auto* s = world().system<PreferencesStore>();
    // Every runtime provides the store; a world without one is a programming error.
    if (!s) throw std::logic_error("ControlData needs the preferences store");
    return *s;
}

void ControlData::save() {
    if (stepDepth_ > 0) savePending_ = true;
    else store().save();
}

ControlData::SaveStep::~SaveStep() {
    if (--data_.stepDepth_ == 0 && data_.savePending_) {
        data_.savePending_ = false;
        data_.store().save();
    }
}

void ControlData::start() {
    if (!claimLongLivedSlot(mData, *this)) return;
    mLv = 1;
    getCoins();
}

int ControlData::getLvStatus(int inL) const {
    return store().getInt(key(SAVE_LV, inL), inL == 1 ? LV_PLAY : LV_LOCK);
}

void ControlData::setLvStatus(int inL, int inPS) {
    store().setInt(key(SAVE_LV, inL), inPS);
    save();
    world().trace().emit("level_status", {{"level", inL}, {"status", inPS}});
}

void ControlData::setLvWin(int inL) {
    SaveStep step(*this);
    if (getLvStatus(inL) < LV_WIN) {
        setLvStatus(inL, LV_WIN);
        // Paid here rather than when the level-complete screen opens: a program that ends in
        // between must not keep the win without its bonus.
        addCoin(mCoinBonus);
        EndScene::isBonus = true;
        if (auto* a = AnalyticManager::instance.get()) a->AnalyticsLevels(inL);
    }
    if (getLvStatus(inL + 1) == LV_LOCK) setLvStatus(inL + 1, LV_PLAY);
}

// Saved at once, or with the coins paid for it when the buyer holds a SaveStep.
void ControlData::setLvHints(int inL) {
    store().setInt(key(SAVE_HINT, inL), LV_HINT);
    save();
}

int ControlData::getLvHints(int inL) const { return store().getInt(key(SAVE_HINT, inL), LV_HINT_NO); }

void ControlData::setLvSkip(int inL) {
    SaveStep step(*this);
    store().setInt(key(SAVE_SKIP, inL), LV_SKIP);
    if (getLvStatus(inL + 1) == LV_LOCK) setLvStatus(inL + 1, LV_PLAY);
    save();
}

int ControlData::getLvSkip(int inL) const { return store().getInt(key(SAVE_SKIP, inL), LV_SKIP_NO); }

void ControlData::addCoin(int valueAdd) {
    mCoins = int(std::clamp<long long>((long long)mCoins + valueAdd, 0, mCoinMax));
    store().setInt(SAVE_COIN, mCoins);
    save();
    world().trace().emit("coins", {{"change", valueAdd}, {"balance", mCoins}});
}

void ControlData::getCoins() { mCoins = std::clamp(store().getInt(SAVE_COIN, 0), 0, mCoinMax); }

} // namespace qv
