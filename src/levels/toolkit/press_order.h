#pragma once
// Codes of presses: levels won by pressing their buttons in one order. A level keeps the
// answer list (entry k: what must be pressed k-th) and the count of right presses so far; a
// press is right or wrong against the entry at the count, and a reset brings the count back
// to 0. What a level shows of its progress, and how it meets a wrong press (at once, after a
// pause, or only once the whole code is in), is the level's own.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include <vector>

namespace qv {

/// How one press stands against the order.
enum class OrderPress {
    Right,     ///< it is the entry at the count
    Wrong,     ///< it is another one
    Complete,  ///< the count has already reached the end: there is no entry left to judge it by
};

/// Judges `pressed` as the press after `sofar` right ones of `answer`. A count at or past
/// the end is Complete, never a read past the list; a negative count is Wrong.
OrderPress judgePress(const std::vector<int>& answer, int sofar, int pressed);

/// Judges the press and counts it: a right press moves `sofar` on by one; a wrong or
/// complete one leaves it for the level to deal with.
OrderPress countPress(const std::vector<int>& answer, int& sofar, int pressed);

/// A reset run by a delayed call, of which at most one is pending: a wrong press while one
/// waits schedules no other, so a stale reset can never clear progress made after the first
/// one ran.
class PendingReset {
public:
    bool pending() const { return mPending; }
    /// Schedules `method` of `owner` after `seconds` (game time) unless a reset is already
    /// pending; true when it scheduled one.
    bool schedule(Component& owner, const char* method, float seconds);
    /// The reset method says it has run.
    void ran() { mPending = false; }

private:
    bool mPending = false;
};

/// Progress lights: gives every image of `images` the sprite `look` (missing ones skipped).
void setLook(const std::vector<Handle<Image>>& images, const Sprite& look);
/// Progress marks: hides every object of `objects` (missing ones skipped).
void hideAll(const std::vector<Handle<Object>>& objects);

} // namespace qv
