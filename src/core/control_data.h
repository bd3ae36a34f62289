#pragma once
// The player's progress: the level being played, the coin balance, and per level its
// status, hint flag and skip flag. The only component that reads or writes them in the
// preferences store; everyone reaches it through ControlData::mData.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include <string>

namespace qv {

class PreferencesStore;

class ControlData : public Component {
public:
    static inline Handle<ControlData> mData;

    static constexpr int mLvMax = 62;
    static constexpr int mAdCoins = 40;
    static constexpr int mHintCoin = 45;
    static constexpr int mSkipCoin = 100;
    static constexpr int mCoinBonus = 10;

    static constexpr int LV_LOCK = 0, LV_PLAY = 1, LV_WIN = 2;
    static constexpr int LV_HINT_NO = 0, LV_HINT = 1;
    static constexpr int LV_SKIP_NO = 0, LV_SKIP = 1;

    static constexpr const char* SAVE_LV = "lv";
    static constexpr const char* SAVE_COIN = "coin";
    static constexpr const char* SAVE_HINT = "hint";
    static constexpr const char* SAVE_SKIP = "skip";

    /// The current level, 1-based; in memory only, 1 again at every start.
    int mLv = 1;
    /// The coin balance, mirrored from the store at registration.
    int mCoins = 1;

    static void describe(TypeBuilder<ControlData>&) {}
    void start() override;

    int getLvStatus(int inL) const;
    /// Stores the status and saves at once.
    void setLvStatus(int inL, int inPS);
    /// A win: first wins store LV_WIN, raise the completion bonus and tell analytics; every
    /// win makes a locked next level playable.
    void setLvWin(int inL);
    void setLvHints(int inL);
    int getLvHints(int inL) const;
    /// A purchased skip: the flag, and a locked next level made playable.
    void setLvSkip(int inL);
    int getLvSkip(int inL) const;
    /// Adds `valueAdd` coins (negative to spend), stores and saves; never refuses.
    void addCoin(int valueAdd);
    /// Reloads the balance from the store (0 when absent).
    void getCoins();

private:
    PreferencesStore& store() const;
    void save();
};

} // namespace qv
