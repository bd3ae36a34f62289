/*
 * Keeps delayed calls in one unsorted list; each run drops the calls of dead owners and takes out
 * the due ones.
 */
#include "platform/engine/scheduler.h"
#include "platform/engine/component.h"
#include <algorithm>

namespace qv {

void Scheduler::schedule(Component& owner, double dueTime, std::function<void()> fn) {
    calls_.push_back({dueTime, nextSeq_++, Handle<Component>(&owner), std::move(fn)});
}

void Scheduler::runDue(double now) {
    std::erase_if(calls_, [](const Call& c) { return !c.owner; });
    std::vector<Call> due;
    auto split = std::stable_partition(calls_.begin(), calls_.end(), [&](const Call& c) { return c.due > now; });
    // Due calls leave calls_ before any runs, because a running call may schedule another and grow
    // that vector.
    due.assign(std::make_move_iterator(split), std::make_move_iterator(calls_.end()));
    calls_.erase(split, calls_.end());
    // At now = 5, calls due at 5 (seq 2), 3 (seq 7) and 5 (seq 1) run as seq 7, 1, 2.
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& call : due)
        if (call.owner) call.fn();  // an earlier call may have destroyed this owner
}

} // namespace qv
