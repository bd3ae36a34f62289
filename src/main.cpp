// Quorvel's entry point: the platform's program with the game plugged in.
#include "core/game_script.h"
#include "game_types.h"
#include "platform/app/app.h"
#include "platform/app/runtime.h"
#include "platform/render/renderer.h"

int main(int argc, char** argv) {
    qv::GameSetup game;
    game.registerTypes = qv::registerGameTypes;
    game.addExpectations = qv::addGameScriptForms;
    game.onStart = [](qv::Runtime& rt) {
        // A wide window shows bands beside the portrait canvas: the house ink, not black.
        if (qv::Renderer* r = rt.renderer()) r->bandColor = qv::Color{0x2E / 255.f, 0x3A / 255.f, 0x59 / 255.f, 1};
    };
    game.startScene = "Start";
    return qv::runApp(argc, argv, game);
}
