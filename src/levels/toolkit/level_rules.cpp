/*
 * Links level scripts to the core: the gate reads the shared game status, and outcomes and sounds
 * go to the ControlGames and ControlAudioS alive at that moment. Both are looked up afresh on each
 * call through a helper that logs a missing one, so callers need only a null test.
 */
#include "levels/toolkit/level_rules.h"
#include "core/control_games.h"
#include "platform/engine/log.h"

namespace qv {

bool playing() { return ControlGames::inS == ControlGames::GAMES_PLAY; }

namespace {

ControlGames* statusOwner(const char* report) {
    ControlGames* games = ControlGames::mGames.get();
    if (!games) log::error(std::string("a level reported ") + report + " with no ControlGames alive; nothing follows");
    return games;
}

// `clip` serves the log text only; the caller picks the sound, so the two numbers must agree.
ControlAudioS* levelSounds(int clip) {
    ControlAudioS* audio = ControlAudioS::mAudio.get();
    if (!audio)
        log::warn("level sound " + std::to_string(clip) + " asked for, but the level template carries no ControlAudioS");
    return audio;
}

} // namespace

void reportWin() {
    if (ControlGames* games = statusOwner("a win")) games->sendStatusWin();
}

void reportLose() {
    if (ControlGames* games = statusOwner("a loss")) games->sendStatusLose();
}

ContactOutcome contactOutcome(const std::string& tag) {
    if (tag == ControlGames::TAG_WIN) return ContactOutcome::Win;
    if (tag == ControlGames::TAG_LOSE) return ContactOutcome::Lose;
    return ContactOutcome::None;
}

// The returned outcome comes from the tag alone: it is Win or Lose even when no ControlGames was
// there to take the report.
ContactOutcome reportContact(const Contact& contact) {
    ContactOutcome outcome = contactOutcome(contact.otherTag);
    if (outcome == ContactOutcome::Win) reportWin();
    else if (outcome == ContactOutcome::Lose) reportLose();
    return outcome;
}

void levelSound0() {
    if (ControlAudioS* audio = levelSounds(0)) audio->btnSound0();
}

void levelSound1() {
    if (ControlAudioS* audio = levelSounds(1)) audio->btnSound1();
}

void levelSound2() {
    if (ControlAudioS* audio = levelSounds(2)) audio->btnSound2();
}

} // namespace qv
