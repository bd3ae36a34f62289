// Quorvel's entry point: the platform's program with the game plugged in.
#include "core/game_script.h"
#include "game_types.h"
#include "platform/app/app.h"

int main(int argc, char** argv) {
    qv::GameSetup game;
    game.registerTypes = qv::registerGameTypes;
    game.addExpectations = qv::addGameScriptForms;
    game.startScene = "Start";
    return qv::runApp(argc, argv, game);
}
