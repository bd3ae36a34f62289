#pragma once
// The game status every level script and the heads-up display consult, and the two
// entry points by which a level ends.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"

namespace qv {

class ControlGames : public Component {
public:
    static inline Handle<ControlGames> mGames;

    static constexpr int GAMES_BEGIN = 0, GAMES_PLAY = 1, GAMES_PAUSE = 2, GAMES_WIN = 3, GAMES_LOSE = 4;
    static constexpr const char* TAG_WIN = "win";
    static constexpr const char* TAG_LOSE = "lose";

    /// The game status; belongs to the class, so it keeps its value across scenes.
    static inline int inS = GAMES_BEGIN;

    static void describe(TypeBuilder<ControlGames>& t);
    void start() override;

    void sendStatusBegin();
    void sendStatusPlay();
    void sendStatusPause();
    /// Win sound, GAMES_WIN, the win recorded, and "Ends" 0.8 s of game time later.
    void sendStatusWin();
    /// GAMES_LOSE, and the same level again 1 s of game time later.
    void sendStatusLose();

    /// "BEGIN", "PLAY", ... for the trace and messages.
    static const char* statusName(int status);

private:
    void setStatus(int status);
    // Run only as delayed calls by name.
    void replayScene();
    void sendSceneBonus();
};

} // namespace qv
