#pragma once
// The rules every level script shares: when a handler may act, how the outcome is reported,
// what a contact decides, and the level's sounds. Level classes call these instead of
// reaching into the core themselves, so each rule is written once.
#include "platform/engine/component.h"
#include "presentation/control_audio.h"
#include <string>

namespace qv {

/// The status gate: true only while the game status is GAMES_PLAY. A gated handler returns
/// at once when it is false, before any sound or change, so nothing reacts once a win or a
/// loss has been reported and the scene change is pending.
bool playing();

/// Reports the win through ControlGames::mGames (win sound, "Ends" 0.8 s later). Does not
/// look at the status; with no ControlGames alive it logs an error and does nothing else.
void reportWin();
/// Reports the loss through ControlGames::mGames (the level again 1 s later). Does not look
/// at the status; with no ControlGames alive it logs an error and does nothing else.
void reportLose();

/// What a contact with an object of a given tag decides.
enum class ContactOutcome { None, Win, Lose };

/// "win" decides the win, "lose" the loss; every other tag (the empty one too) decides nothing.
ContactOutcome contactOutcome(const std::string& tag);

/// The contact rule: reports the win or the loss that the other object's tag decides and
/// returns which; other tags are ignored. It carries no gate: callers add the gate or a
/// once-only flag as their level needs.
ContactOutcome reportContact(const Contact& contact);

/// Level sounds 0, 1 and 2: the first, second and third clip of the level's own sound
/// player (ControlAudioS); silent while sound is switched off. A level without a player
/// plays nothing and the log says so.
void levelSound0();
void levelSound1();
void levelSound2();

} // namespace qv
