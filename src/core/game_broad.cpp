#include "core/game_broad.h"
#include "core/control_data.h"
#include "core/control_games.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include <vector>

namespace qv {

void GameBroad::describe(TypeBuilder<GameBroad>& t) {
    t.field("mBroken", &GameBroad::mBroken);
    t.field("mTextBroken", &GameBroad::mTextBroken);
}

std::string GameBroad::levelTemplate(int level) { return "Prefabs/GS" + std::to_string(level); }
std::string GameBroad::questionTemplate(int level) { return "Prefabs/GQ" + std::to_string(level); }

std::uint64_t GameBroad::levelSeed(std::uint64_t runSeed, int level) {
    return Random::streamSeed(runSeed, static_cast<std::uint64_t>(level));
}

static int currentLevel() {
    ControlData* data = ControlData::mData.get();
    return data ? data->mLv : 1;
}

void GameBroad::start() {
    mGB = this;
    mRT = &object();
    if (Object* broken = mBroken.get()) broken->setActive(false);
    if (auto* games = ControlGames::mGames.get()) games->sendStatusBegin();
    holdWhileLoading();
}

void GameBroad::update(float) {
    if (ControlGames::inS != ControlGames::GAMES_BEGIN) return;
    switch (inLoad) {
    case 0: {
        // Seeded before the template is placed: its start-ups are the first to draw.
        const Random* run = world().system<Random>();
        mRandom.seed(levelSeed(run ? run->seedValue() : 1, currentLevel()));
        place(levelTemplate(currentLevel()));
        break;
    }
    case 1:
        place(questionTemplate(currentLevel()));
        break;
    case 2:
        if (auto* games = ControlGames::mGames.get()) games->sendStatusPlay();
        break;
    default:
        break;
    }
    ++inLoad;
    holdWhileLoading();
}

// The level, its question and play come on successive frames; the player sees none of them
// before the last, and they run back to back rather than a display refresh apart.
void GameBroad::holdWhileLoading() {
    if (ControlGames::inS == ControlGames::GAMES_BEGIN) world().holdFrame();
}

bool GameBroad::place(const std::string& path) {
    if (mBroken && mBroken->activeSelf()) return false;  // already explained; the rest won't help
    std::string error;
    auto tmpl = world().templates().load(path, &error);
    Object* made = tmpl ? world().templates().instantiate(*tmpl, mRT.get(), &error) : nullptr;
    if (made) return true;
    showBroken(path);
    log::error("level " + std::to_string(currentLevel()) + " can't be shown: " + error);
    world().trace().emit("level_broken", {{"level", currentLevel()}, {"template", path}, {"error", error}});
    return false;
}

// A level that is missing or refused must not strand the player: what was placed of it
// goes, and the board says so with its way back to the map. Play still starts, so the
// heads-up display (skip, settings) keeps working.
void GameBroad::showBroken(const std::string&) {
    std::vector<Object*> placed;
    for (const auto& child : object().children())
        if (child.get() != mBroken.get()) placed.push_back(child.get());
    for (Object* child : placed) world().destroy(*child);
    if (Text* text = mTextBroken.get())
        text->text = "Level " + std::to_string(currentLevel()) + " can't be shown yet.";
    if (Object* broken = mBroken.get()) broken->setActive(true);
}

} // namespace qv
