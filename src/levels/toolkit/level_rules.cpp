#include "levels/toolkit/level_rules.h"
#include "core/control_games.h"

namespace qv {

bool playing() { return ControlGames::inS == ControlGames::GAMES_PLAY; }

void reportWin() {
    if (ControlGames* games = ControlGames::mGames.get()) games->sendStatusWin();
}

void reportLose() {
    if (ControlGames* games = ControlGames::mGames.get()) games->sendStatusLose();
}

ContactOutcome contactOutcome(const std::string& tag) {
    if (tag == ControlGames::TAG_WIN) return ContactOutcome::Win;
    if (tag == ControlGames::TAG_LOSE) return ContactOutcome::Lose;
    return ContactOutcome::None;
}

ContactOutcome reportContact(const Contact& contact) {
    ContactOutcome outcome = contactOutcome(contact.otherTag);
    if (outcome == ContactOutcome::Win) reportWin();
    else if (outcome == ContactOutcome::Lose) reportLose();
    return outcome;
}

void levelSound0() {
    if (ControlAudioS* audio = ControlAudioS::mAudio.get()) audio->btnSound0();
}

void levelSound1() {
    if (ControlAudioS* audio = ControlAudioS::mAudio.get()) audio->btnSound1();
}

} // namespace qv
