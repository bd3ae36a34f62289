#pragma once
// The game's words in the script language: `expect level|coins|status|timescale|shown|hidden`
// and the test-only line `level N`, which jumps straight into a level.
namespace qv {

class Expectations;

void addGameScriptForms(Expectations& expectations);

} // namespace qv
