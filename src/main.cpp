// Quorvel's entry point: the platform's program with the game's component types.
#include "platform/app/app.h"
#include "platform/engine/registry.h"

namespace {

// The game's component types join here as the game is built.
void registerGameTypes(qv::Registry&) {}

} // namespace

int main(int argc, char** argv) { return qv::runApp(argc, argv, registerGameTypes); }
