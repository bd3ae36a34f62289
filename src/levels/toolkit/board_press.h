#pragma once
// A press anywhere on the level's board, for levels that react to the pointer going down
// wherever it lands rather than on one piece. The in-level bar lies outside the board and an
// open dialog lies over it: a press on either is meant for them, not for the level.
namespace qv {

class World;

/// True in a frame in which the primary pointer went down on the board: inside the board
/// rectangle, with the game clock running (a dialog stops it), and with nothing outside the
/// board (a dialog's veil or card, a button of the bar) the topmost pressable thing there.
/// Without a board (a bare scene) any press counts.
bool boardPressed(World& world);

} // namespace qv
