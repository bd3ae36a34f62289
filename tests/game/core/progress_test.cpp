// The stored progress: statuses, coins, hint and skip flags, and what a win or a skip unlocks.
#include "core/control_data.h"
#include "screens/end_scene.h"
#include "platform/store/preferences.h"
#include "support/game_fixture.h"
#include <nlohmann/json.hpp>
#include <vector>

namespace qv {
namespace {

// Keeps one ControlData and a record of all trace events for each test. The listener is attached
// before CoreKeep loads, so events raised while the scene comes up are recorded as well, and the
// list is not cleared within a test.
struct Progress : ::testing::Test {
    test::GameFixture f{"progress"};
    ControlData* data = nullptr;
    std::vector<nlohmann::json> events;
    void SetUp() override {
        f.world().trace().listener = [this](const nlohmann::json& e) { events.push_back(e); };
        ASSERT_TRUE(f.scene("CoreKeep"));
        data = ControlData::mData.get();
        ASSERT_NE(data, nullptr);
    }
    // An absent key reads as -1, which tells a value that was never written from a stored 0.
    int stored(const std::string& key) { return f.store().getInt(key, -1); }
    // Counts the saves since set-up, not since the last call, so tests take the count before and
    // after a step and compare the difference.
    int saves() const {
        int n = 0;
        for (const auto& e : events) n += e.value("event", "") == "store_saved";
        return n;
    }
    /// The level events sent to analytics, by their value.
    std::vector<int> levelEvents() {
        std::vector<int> out;
        for (const auto& e : events)
            if (e.value("event", "") == "analytics_event" && e.value("name", "") == "LEVELS") out.push_back(e.value("value", -1));
        return out;
    }
};

TEST_F(Progress, AFreshInstallHasLevelOnePlayableAndNothingElse) {
    EXPECT_EQ(data->getLvStatus(1), ControlData::LV_PLAY);
    for (int n = 2; n <= ControlData::mLvMax; ++n) ASSERT_EQ(data->getLvStatus(n), ControlData::LV_LOCK) << n;
    for (int n = 1; n <= ControlData::mLvMax; ++n) {
        ASSERT_EQ(data->getLvHints(n), 0) << n;
        ASSERT_EQ(data->getLvSkip(n), 0) << n;
    }
    EXPECT_EQ(data->mCoins, 0);
    EXPECT_EQ(data->mLv, 1);
    // With an empty store, the playable level 1 and the locked others can only come from defaults
    // applied on reading.
    EXPECT_EQ(f.store().size(), 0u) << "reading must not write anything";
}

TEST_F(Progress, TheFirstWinPaysTheBonusAndUnlocksTheNextLevelInOneSave) {
    data->setLvStatus(5, ControlData::LV_PLAY);
    const int savesBefore = saves();
    data->setLvWin(5);
    EXPECT_EQ(saves() - savesBefore, 1) << "won, paid and the next level opened in one write";
    EXPECT_EQ(stored("lv5"), ControlData::LV_WIN);
    EXPECT_EQ(stored("lv6"), ControlData::LV_PLAY);
    EXPECT_EQ(stored("coin"), ControlData::mCoinBonus);
    EXPECT_TRUE(EndScene::isBonus);
    EXPECT_EQ(levelEvents(), std::vector<int>{5});

    // The flag is static and still true from the first win; unless it is cleared here, the check
    // below could not tell whether the second win set it again.
    EndScene::isBonus = false;
    data->setLvWin(5);
    EXPECT_FALSE(EndScene::isBonus) << "a second win earns no bonus";
    EXPECT_EQ(stored("coin"), ControlData::mCoinBonus);
    EXPECT_EQ(levelEvents(), std::vector<int>{5}) << "nor a second analytics event";
    EXPECT_EQ(stored("lv5"), ControlData::LV_WIN);
    EXPECT_EQ(stored("lv6"), ControlData::LV_PLAY);
}

TEST_F(Progress, EveryStoredStatusIsTracedWithItsLevel) {
    data->setLvStatus(5, ControlData::LV_PLAY);
    data->setLvWin(5);
    data->setLvWin(5);  // a second win stores nothing new
    std::vector<std::pair<int, int>> traced;
    for (const auto& e : events)
        if (e.value("event", "") == "level_status") traced.emplace_back(e.value("level", -1), e.value("status", -1));
    // The first entry comes from setLvStatus, the next two from the first win, which stores level
    // 5 as won before it opens level 6.
    const std::vector<std::pair<int, int>> expected = {
        {5, ControlData::LV_PLAY}, {5, ControlData::LV_WIN}, {6, ControlData::LV_PLAY}};
    EXPECT_EQ(traced, expected);
}

TEST_F(Progress, AWinNeverLowersTheNextLevel) {
    data->setLvStatus(6, ControlData::LV_WIN);
    data->setLvWin(5);
    EXPECT_EQ(stored("lv6"), ControlData::LV_WIN);
}

TEST_F(Progress, ASkipUnlocksTheNextLevelButLeavesItsOwnStatus) {
    struct Case { int next; int nextAfter; };
    // Both passes share one store, so the statuses of levels 7 and 8 are set again each time. A
    // locked level 8 must open, while one already won must stay won.
    for (Case c : {Case{ControlData::LV_LOCK, ControlData::LV_PLAY}, Case{ControlData::LV_WIN, ControlData::LV_WIN}}) {
        data->setLvStatus(7, ControlData::LV_PLAY);
        data->setLvStatus(8, c.next);
        data->setLvSkip(7);
        EXPECT_EQ(stored("skip7"), 1);
        EXPECT_EQ(stored("lv7"), ControlData::LV_PLAY) << "a skipped level is not won";
        EXPECT_EQ(stored("lv8"), c.nextAfter);
    }
}

TEST_F(Progress, CoinsAreStoredAndSavedAtOnce) {
    data->addCoin(45);
    data->addCoin(-45);
    EXPECT_EQ(data->mCoins, 0);
    EXPECT_EQ(stored("coin"), 0);
    data->addCoin(10);
    data->setLvHints(3);
    data->setLvSkip(4);
    data->mLv = 12;

    // What is on disk is what a restart reads.
    f.restart();
    ASSERT_TRUE(f.scene("CoreKeep"));
    ControlData* again = ControlData::mData.get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->mCoins, 10);
    EXPECT_EQ(again->getLvHints(3), 1);
    EXPECT_EQ(again->getLvSkip(4), 1);
    // Nothing set level 5 directly: the skip of level 4 opened it, and that has to survive the
    // restart too.
    EXPECT_EQ(again->getLvStatus(5), ControlData::LV_PLAY);
    EXPECT_EQ(again->mLv, 1) << "the current level is never stored";
}

// A step that changes several values makes one save, when its outermost part ends.
TEST_F(Progress, AStepSavesOnceWhenItEnds) {
    data->addCoin(200);
    const int before = saves();
    {
        // The save is made when this object is destroyed at the closing brace, so the count is
        // unchanged inside the block and one higher after it.
        ControlData::SaveStep step(*data);
        data->addCoin(-ControlData::mSkipCoin);
        data->setLvSkip(7);  // a step of its own inside: it waits for the outer one
        data->setLvHints(7);
        EXPECT_EQ(saves(), before) << "nothing is written while the step lives";
    }
    EXPECT_EQ(saves() - before, 1);
    // A second store opened on the same file reads what was really written, where f.store() could
    // answer from memory. The coins are 200 less the 100 of a skip.
    PreferencesStore onDisk(f.store().filePath());
    EXPECT_EQ(onDisk.getInt("coin", -1), 100);
    EXPECT_EQ(onDisk.getInt("skip7", -1), 1);
    EXPECT_EQ(onDisk.getInt("lv8", -1), ControlData::LV_PLAY);
    EXPECT_EQ(onDisk.getInt("hint7", -1), 1);
}

// Balances stay within 0 to mCoinMax, whatever a save holds and whatever is paid on top.
TEST_F(Progress, TheBalanceSaturatesInsteadOfWrapping) {
    // The stored value is brought into range before the payment is added. In the third row
    // 2147483647 first becomes mCoinMax, so the hint's price comes off that; in the last row -5
    // becomes 0, so the advert coins count in full. The lowest int is written as -2147483647 - 1
    // because 2147483648 does not fit an int.
    struct Case { int stored, add, balance; } cases[] = {
        {ControlData::mCoinMax - 5, ControlData::mCoinBonus, ControlData::mCoinMax},
        {2147483647, ControlData::mCoinBonus, ControlData::mCoinMax},
        {2147483647, -ControlData::mHintCoin, ControlData::mCoinMax - ControlData::mHintCoin},
        {-2147483647 - 1, -ControlData::mSkipCoin, 0},
        {-5, ControlData::mAdCoins, ControlData::mAdCoins},
    };
    for (const Case& c : cases) {
        f.store().setInt("coin", c.stored);
        // setInt changes the store behind ControlData's back, so the balance has to be read again
        // before mCoins reflects it.
        data->getCoins();
        EXPECT_GE(data->mCoins, 0) << c.stored;
        EXPECT_LE(data->mCoins, ControlData::mCoinMax) << c.stored;
        data->addCoin(c.add);
        EXPECT_EQ(data->mCoins, c.balance) << c.stored << " + " << c.add;
        EXPECT_EQ(stored("coin"), c.balance) << c.stored << " + " << c.add;
    }
    // The first win of a level on a balance at the top keeps it there.
    f.store().setInt("coin", 2147483640);
    data->getCoins();
    // A bonus of 10 on the raw 2147483640 would pass the largest int, 2147483647, so the sum must
    // start from the limited balance.
    data->setLvWin(9);
    EXPECT_EQ(stored("coin"), ControlData::mCoinMax);
}

TEST_F(Progress, ACopyInALaterSceneRemovesItselfAndKeepsTheFirst) {
    data->addCoin(30);
    ASSERT_TRUE(f.scene("CoreKeep"));
    EXPECT_EQ(ControlData::mData.get(), data);
    EXPECT_EQ(data->mCoins, 30);
    int keeps = 0;
    // A removed copy may still be listed among the roots, so objects marked destroyed are left out
    // of the count.
    for (const auto& root : f.world().roots()) keeps += root->name == "Keep" && !root->destroyed();
    EXPECT_EQ(keeps, 1);
}

} // namespace
} // namespace qv
