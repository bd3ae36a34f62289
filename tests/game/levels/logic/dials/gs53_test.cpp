/*
 * Tests level 53, where each press gives a character the next of four hats and the row wins when
 * every character wears its answer. WrittenTemplate reads the level's JSON directly, so the
 * expected hat places do not come from the component being tested. The fixture compares each hat's
 * picture, size and position with those places, and takes snapshots of all four hats to show that
 * a press left the others alone. The tests cover the start, a full circle of presses, the win,
 * presses outside play and presses for characters that do not exist.
 */
#include "game/levels/level_fixture.h"
#include "levels/logic/dials/gs53.h"
#include "platform/ui/sprite_size.h"
#include <fstream>
#include <map>

namespace qv {
namespace {

using test::LevelFixture;

constexpr const char* kButton = "sounds/button";
constexpr const char* kWin = "sounds/win";

// The level template as written, read past the game: where each kind of hat belongs on its
// wearer is the template's hat minus its character, and the template's own start hats.
struct WrittenTemplate {
    // Indexed by hat kind, not by character: adding entry k to any character's position gives the
    // place of hat k on that character.
    std::vector<Vec2> offsetOfKind;
    std::vector<int> startValues;

    WrittenTemplate() {
        std::ifstream in(std::string(QV_CONTENT) + "/Prefabs/GS53.json");
        nlohmann::json root = nlohmann::json::parse(in);
        std::map<std::string, Vec2> pos;
        for (const auto& child : root["children"])
            pos[child["name"]] = Vec2{child["rect"]["pos"][0].get<float>(), child["rect"]["pos"][1].get<float>()};
        const auto& gs = root["components"][0];
        // Entry k of both lists is read as a pair, so the template has to show hat kind k on
        // character k. A hat at (10, 120) over a body at (10, 40) gives the offset (0, 80). A name
        // that is not a direct child of the root makes at() throw.
        for (int k = 0; k < 4; ++k)
            offsetOfKind.push_back(pos.at(gs["arrRTHat"][k]) - pos.at(gs["arrRTBody"][k]));
        startValues = gs["arrValue"].get<std::vector<int>>();
    }
};

// Equality is exact, floats included, so even a tiny shift of a hat counts as a change.
struct HatLook {
    std::string sprite;
    Vec2 pos, size;
    bool operator==(const HatLook&) const = default;
};

class GS53Hats : public ::testing::Test {
protected:
    // Declared before gs, which is looked up in this level while the members are being
    // initialised.
    LevelFixture lv{53};
    GS53* gs = lv.component<GS53>();
    WrittenTemplate written;

    void SetUp() override { lv.sounds.clear(); }  // the music has started; only the level's own clips count

    Object& hat(int i) { return *gs->arrRTHat[i]; }
    HatLook look(int i) {
        Object& h = hat(i);
        return {h.getComponent<Image>()->sprite.path, h.anchoredPosition(), h.sizeDelta()};
    }
    std::vector<HatLook> looks() { return {look(0), look(1), look(2), look(3)}; }

    // Character i wears hat kind `kind`: its picture, at the picture's own size, where that
    // kind belongs on character i.
    void expectWears(int i, int kind) {
        SCOPED_TRACE("character " + std::to_string(i) + " wearing kind " + std::to_string(kind));
        EXPECT_EQ(gs->arrValue[i], kind);
        HatLook l = look(i);
        EXPECT_EQ(l.sprite, gs->arrSprite[kind].path);
        auto natural = spriteSize(lv.world().content(), gs->arrSprite[kind].path);
        ASSERT_TRUE(natural.has_value());
        EXPECT_EQ(l.size, *natural);
        // The place depends on both the wearer and the kind, so a hat that kept its last wearer's
        // or last kind's offset would fail here.
        Vec2 expected = gs->arrRTBody[i]->anchoredPosition() + written.offsetOfKind[kind];
        EXPECT_NEAR(l.pos.x, expected.x, 1e-3);
        EXPECT_NEAR(l.pos.y, expected.y, 1e-3);
    }
    void press(int i) { lv.tap(*gs->arrRTBody[i]); }
};

TEST_F(GS53Hats, StartsInHatsTwoZeroThreeOneWhateverTheTemplateSays) {
    ASSERT_NE(gs, nullptr);
    ASSERT_NE(written.startValues, std::vector<int>({2, 0, 3, 1})) << "the template must not hide the forced start";
    EXPECT_EQ(gs->arrValue, std::vector<int>({2, 0, 3, 1}));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(gs->arrPosOffer[k], written.offsetOfKind[k]) << "hat kind " << k;
        // If two kinds shared an offset, a hat put in the other kind's place would still pass
        // expectWears.
        for (int j = 0; j < k; ++j)
            EXPECT_NE(written.offsetOfKind[k], written.offsetOfKind[j]) << "kinds " << j << " and " << k << " share a place";
    }
    for (int i = 0; i < 4; ++i) expectWears(i, gs->arrValue[i]);
    EXPECT_NE(gs->arrValue, gs->arrAnswer) << "the level must not start solved";
}

TEST_F(GS53Hats, APressHandsOnlyThatCharacterTheNextHatAndWrapsAfterTheFourth) {
    // From the start no character alone can complete the answer, so each goes full circle.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("character " + std::to_string(i));
        int kind = gs->arrValue[i];
        for (int n = 0; n < 4; ++n) {
            std::vector<HatLook> before = looks();
            std::size_t sounds = lv.sounds.size();
            // Over four presses the body and the hat are each tapped twice, and both must turn the
            // same character by one.
            if (n % 2) lv.tap(hat(i)); else press(i);  // the hat answers a press as its wearer does
            kind = (kind + 1) % 4;
            expectWears(i, kind);
            for (int j = 0; j < 4; ++j)
                if (j != i) {
                    EXPECT_EQ(look(j), before[j]) << "character " << j << "'s hat moved";
                }
            EXPECT_EQ(std::vector<std::string>(lv.sounds.begin() + sounds, lv.sounds.end()),
                      std::vector<std::string>({kButton}));
        }
        // Back on the start hat, so the next character's circle also begins from the untouched
        // start row.
        EXPECT_EQ(gs->arrValue[i], GS53::START_HATS[i]);
    }
    EXPECT_FALSE(lv.won());
}

TEST_F(GS53Hats, TheWinningPressIsSilentAndLaterPressesDoNothing) {
    // Everyone but the last character first, then the last one's final turn.
    for (int i = 0; i < 4; ++i) {
        // Adding 4 keeps the difference from going negative: from kind 3 to answer 1 is (1 - 3 +
        // 4) % 4 = 2 presses. The last character stops one press short, which needs it to start
        // off its answer.
        int turns = (gs->arrAnswer[i] - gs->arrValue[i] + 4) % 4 - (i == 3 ? 1 : 0);
        for (int n = 0; n < turns; ++n) press(i);
    }
    ASSERT_FALSE(lv.won());
    std::size_t sounds = lv.sounds.size();
    press(3);
    EXPECT_TRUE(lv.won());
    EXPECT_EQ(gs->arrValue, gs->arrAnswer);
    EXPECT_EQ(std::vector<std::string>(lv.sounds.begin() + sounds, lv.sounds.end()),
              std::vector<std::string>({kWin}))
        << "the win sound only, no button sound";

    std::vector<HatLook> won = looks();
    // Counted again after the win sound, so the presses below must add nothing at all.
    sounds = lv.sounds.size();
    for (int i = 0; i < 4; ++i) press(i);
    EXPECT_EQ(gs->arrValue, gs->arrAnswer);
    EXPECT_EQ(looks(), won);
    EXPECT_EQ(lv.sounds.size(), sounds);
    EXPECT_EQ(lv.count(kWin), 1);
}

TEST_F(GS53Hats, PressesBeforePlayDoNothing) {
    ControlGames::inS = ControlGames::GAMES_BEGIN;  // as in the board's first frames
    std::vector<HatLook> start = looks();
    for (int i = 0; i < 4; ++i) press(i);
    EXPECT_EQ(gs->arrValue, std::vector<int>({2, 0, 3, 1}));
    EXPECT_EQ(looks(), start);
    EXPECT_TRUE(lv.sounds.empty()) << ::testing::PrintToString(lv.sounds);

    ControlGames::inS = ControlGames::GAMES_PLAY;
    // Character 0 goes from kind 2 to 3, a single step, which shows that its earlier press was
    // dropped and not saved up for when play began.
    press(0);
    expectWears(0, 3);
}

TEST_F(GS53Hats, APressBoundToAFifthCharacterIsReportedAndChangesNothing) {
    test::LogCapture log;
    std::vector<HatLook> start = looks();
    // Called directly, since no character's tap would send these: 4 is one past the last index and
    // -1 is just before the first. Each call must log its own error.
    gs->btnGames(4);
    gs->btnGames(-1);
    EXPECT_EQ(log.count("GS53"), 2);
    EXPECT_EQ(gs->arrValue, std::vector<int>({2, 0, 3, 1}));
    EXPECT_EQ(looks(), start);
    EXPECT_TRUE(lv.sounds.empty()) << ::testing::PrintToString(lv.sounds);
}

} // namespace
} // namespace qv
