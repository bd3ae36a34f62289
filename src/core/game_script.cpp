/*
 * Ties script words to the live game: each form pairs a check of its words with a function that
 * compares or changes state reached through the game's static handles or the host's world. Both
 * report by string, where empty means accepted or satisfied and other text is the reason for
 * refusal. The second function converts its words without testing them again, so the check must
 * have accepted them first. Most forms only read; the `level` command writes the current level and
 * asks for a scene.
 */
#include "core/game_script.h"
#include "core/control_data.h"
#include "core/control_games.h"
#include "core/control_scene.h"
#include "platform/app/expectations.h"
#include "platform/app/script.h"
#include "platform/app/script_host.h"
#include "platform/engine/world.h"
#include <cmath>

namespace qv {

namespace {

using Words = std::vector<std::string>;

// Returns an empty string when the word is a whole number, negatives included; 2.5 is refused
// because its floor is 2. The limit of 1e9 stays below the 32-bit int maximum of 2147483647, so
// the std::stoi calls that follow an accepted word have room for the value.
std::string wholeNumber(const std::string& word, const char* what) {
    auto v = parseScriptNumber(word);
    if (!v || std::floor(*v) != *v || std::fabs(*v) > 1e9) return std::string("expected ") + what + ", not '" + word + "'";
    return {};
}

// Relies on the status constants being consecutive from GAMES_BEGIN to GAMES_LOSE. The match is
// exact, so "play" does not find PLAY.
int statusOf(const std::string& name) {
    for (int s = ControlGames::GAMES_BEGIN; s <= ControlGames::GAMES_LOSE; ++s)
        if (name == ControlGames::statusName(s)) return s;
    // The check of `status` turns this value into its error message.
    return -1;
}

std::string objectPath(const std::string& word, std::string* path) {
    // The size test refuses a lone "@", which would leave an empty path; `path` is written only on
    // success, so "@A/B" gives "A/B".
    if (word.size() < 2 || word[0] != '@') return "expected @Path/Of/Object, not '" + word + "'";
    *path = word.substr(1);
    return {};
}

std::string shownCheck(ScriptHost& host, const Words& a, bool wantShown) {
    std::string path;
    // The result can be ignored because pathOnly has already accepted the same word.
    objectPath(a[0], &path);
    Object* o = host.world().find(path);
    // A missing object counts as not shown, so `hidden` succeeds for a path that leads nowhere,
    // and an active object under an inactive parent is hidden too.
    bool shown = o && o->activeInHierarchy();
    if (shown == wantShown) return {};
    // Reached only when the object was wanted shown, since a missing one has already satisfied
    // `hidden`.
    if (!o) return "there is no object at '" + path + "'";
    return shown ? "it is shown" : "it is hidden";
}

} // namespace

void addGameScriptForms(Expectations& e) {
    e.add("level", {"level N", 1, 1, [](const Words& a) { return wholeNumber(a[0], "a level number"); },
                    [](ScriptHost&, const Words& a) -> std::string {
                        ControlData* data = ControlData::mData.get();
                        if (!data) return "there is no progress store";
                        if (data->mLv == std::stoi(a[0])) return {};
                        return "the current level is " + std::to_string(data->mLv);
                    }});
    e.add("coins", {"coins N", 1, 1, [](const Words& a) { return wholeNumber(a[0], "a number of coins"); },
                    [](ScriptHost&, const Words& a) -> std::string {
                        ControlData* data = ControlData::mData.get();
                        if (!data) return "there is no progress store";
                        if (data->mCoins == std::stoi(a[0])) return {};
                        return "the balance is " + std::to_string(data->mCoins);
                    }});
    e.add("status", {"status BEGIN|PLAY|PAUSE|WIN|LOSE", 1, 1,
                     [](const Words& a) -> std::string {
                         if (statusOf(a[0]) < 0) return "unknown game status '" + a[0] + "' (BEGIN, PLAY, PAUSE, WIN, LOSE)";
                         return {};
                     },
                     [](ScriptHost&, const Words& a) -> std::string {
                         if (ControlGames::inS == statusOf(a[0])) return {};
                         return std::string("the game status is ") + ControlGames::statusName(ControlGames::inS);
                     }});
    e.add("timescale", {"timescale X", 1, 1,
                        [](const Words& a) -> std::string {
                            return parseScriptNumber(a[0]) ? "" : "expected a number, not '" + a[0] + "'";
                        },
                        [](ScriptHost& host, const Words& a) -> std::string {
                            // What the game runs at: a held clock (an advert is up) counts as 0.
                            float now = host.world().clock().rate();
                            // Compared with a tolerance, since the rate is a float: 0.50005
                            // satisfies `timescale 0.5`, 0.501 does not.
                            if (std::fabs(now - float(*parseScriptNumber(a[0]))) < 1e-4f) return {};
                            return "the time scale is " + std::to_string(now);
                        }});
    // Only the verdict matters here; the path is thrown away and taken again when the expectation
    // runs.
    auto pathOnly = [](const Words& a) {
        std::string path;
        return objectPath(a[0], &path);
    };
    e.add("shown", {"shown @PATH", 1, 1, pathOnly, [](ScriptHost& h, const Words& a) { return shownCheck(h, a, true); }});
    e.add("hidden", {"hidden @PATH", 1, 1, pathOnly, [](ScriptHost& h, const Words& a) { return shownCheck(h, a, false); }});

    e.addCommand("level", {"level N", 1, 1,
                           [](const Words& a) -> std::string {
                               if (auto err = wholeNumber(a[0], "a level number"); !err.empty()) return err;
                               int n = std::stoi(a[0]);
                               if (n < 1 || n > ControlData::mLvMax)
                                   return "level " + a[0] + " is not from 1 to " + std::to_string(ControlData::mLvMax);
                               return {};
                           },
                           [](ScriptHost&, const Words& a) -> std::string {
                               ControlData* data = ControlData::mData.get();
                               ControlScene* scenes = ControlScene::mControl.get();
                               if (!data || !scenes) return "the game has not started (no progress store or scene switcher)";
                               // Refused before mLv is touched, so a failed command leaves the
                               // current level as it was.
                               if (scenes->mTimeScene >= 0) return "a scene was loaded less than 0.8 s ago (add a wait)";
                               // Set before the scene is requested, because GameBroad reads mLv
                               // when it picks its templates and seeds the level's random stream.
                               data->mLv = std::stoi(a[0]);
                               scenes->sendScene("Games");
                               return {};
                           }});
}

} // namespace qv
