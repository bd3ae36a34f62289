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
    /// The balance never goes above this (nor below 0): a payment past it is cut, never wrapped.
    static constexpr int mCoinMax = 999999999;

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

    /// One step of the player: a win with its unlock and bonus, a hint or a skip with the coins
    /// it costs. Every save asked for while a step lives is made once, when the outermost step
    /// ends, so the file holds the state before the step or after it, never between.
    class SaveStep {
    public:
        explicit SaveStep(ControlData& data) : data_(data) { ++data_.stepDepth_; }
        ~SaveStep();
        SaveStep(const SaveStep&) = delete;
        SaveStep& operator=(const SaveStep&) = delete;

    private:
        ControlData& data_;
    };

    static void describe(TypeBuilder<ControlData>&) {}
    void start() override;

    int getLvStatus(int inL) const;
    /// Stores the status and saves at once.
    void setLvStatus(int inL, int inPS);
    /// A win, in one save: a first win stores LV_WIN, pays the completion bonus, raises its flag
    /// for the level-complete screen and tells analytics; every win makes a locked next level
    /// playable.
    void setLvWin(int inL);
    void setLvHints(int inL);
    int getLvHints(int inL) const;
    /// A purchased skip: the flag, and a locked next level made playable.
    void setLvSkip(int inL);
    int getLvSkip(int inL) const;
    /// Adds `valueAdd` coins (negative to spend), stores and saves; never refuses. The balance
    /// stays within 0 to mCoinMax.
    void addCoin(int valueAdd);
    /// Reloads the balance from the store (0 when absent), held within 0 to mCoinMax.
    void getCoins();

private:
    PreferencesStore& store() const;
    void save();

    int stepDepth_ = 0;
    bool savePending_ = false;
};

} // namespace qv
