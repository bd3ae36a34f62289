#include "core/control_data.h"
#include "platform/engine/long_lived.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/store/preferences.h"
#include "screens/end_scene.h"
#include "services/analytic_manager.h"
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

void ControlData::save() { store().save(); }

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
}

void ControlData::setLvWin(int inL) {
    if (getLvStatus(inL) < LV_WIN) {
        setLvStatus(inL, LV_WIN);
        EndScene::isBonus = true;
        if (auto* a = AnalyticManager::instance.get()) a->AnalyticsLevels(inL);
    }
    if (getLvStatus(inL + 1) == LV_LOCK) setLvStatus(inL + 1, LV_PLAY);
}

// The flag is saved at once: the coins paid for it already are, and a crash in between
// must not leave the player charged without the hint.
void ControlData::setLvHints(int inL) {
    store().setInt(key(SAVE_HINT, inL), LV_HINT);
    save();
}

int ControlData::getLvHints(int inL) const { return store().getInt(key(SAVE_HINT, inL), LV_HINT_NO); }

void ControlData::setLvSkip(int inL) {
    store().setInt(key(SAVE_SKIP, inL), LV_SKIP);
    if (getLvStatus(inL + 1) == LV_LOCK)
        setLvStatus(inL + 1, LV_PLAY);
    else
        save();  // as with the hint: the skip was paid for and saved with the balance
}

int ControlData::getLvSkip(int inL) const { return store().getInt(key(SAVE_SKIP, inL), LV_SKIP_NO); }

void ControlData::addCoin(int valueAdd) {
    mCoins += valueAdd;
    store().setInt(SAVE_COIN, mCoins);
    save();
    world().trace().emit("coins", {{"change", valueAdd}, {"balance", mCoins}});
}

void ControlData::getCoins() { mCoins = store().getInt(SAVE_COIN, 0); }

} // namespace qv
