/*
 * Keeps the game status in one static value and reports each change made through setStatus as a
 * trace event. A win or a loss also schedules a delayed call, by name, that asks for the next
 * scene.
 */
#include "core/control_games.h"
#include "platform/engine/long_lived.h"
#include "core/control_data.h"
#include "core/control_scene.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "presentation/control_audio.h"

namespace qv {

void ControlGames::describe(TypeBuilder<ControlGames>& t) {
    // These strings must match the names passed to invoke, which finds the handlers by them.
    t.handler("replayScene", &ControlGames::replayScene);
    t.handler("sendSceneBonus", &ControlGames::sendSceneBonus);
}

void ControlGames::start() {
    if (!claimLongLivedSlot(mGames, *this)) return;
}

const char* ControlGames::statusName(int status) {
    switch (status) {
    case GAMES_BEGIN: return "BEGIN";
    case GAMES_PLAY: return "PLAY";
    case GAMES_PAUSE: return "PAUSE";
    case GAMES_WIN: return "WIN";
    case GAMES_LOSE: return "LOSE";
    default: return "UNKNOWN";
    }
}

void ControlGames::setStatus(int status) {
    // Set before the event goes out, so a listener that reads inS sees the new status.
    inS = status;
    world().trace().emit("game_status", {{"status", statusName(status)}});
}

void ControlGames::sendStatusBegin() { setStatus(GAMES_BEGIN); }
void ControlGames::sendStatusPlay() { setStatus(GAMES_PLAY); }
void ControlGames::sendStatusPause() { setStatus(GAMES_PAUSE); }

void ControlGames::sendStatusWin() {
    if (auto* audio = ControlAudio::mAudio.get()) audio->mSoundWin();
    setStatus(GAMES_WIN);
    if (auto* data = ControlData::mData.get()) data->setLvWin(data->mLv);
    invoke("sendSceneBonus", 0.8f);
}

void ControlGames::sendStatusLose() {
    setStatus(GAMES_LOSE);
    invoke("replayScene", 1.0f);
}

// The current level number is left alone, so the same level is played again.
void ControlGames::replayScene() { requestScene("Games"); }

void ControlGames::sendSceneBonus() { requestScene("Ends"); }

} // namespace qv
