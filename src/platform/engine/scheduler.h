#pragma once
// Delayed calls on the game clock, owned by a component: a call never runs once
// its component has been destroyed.
#include "platform/engine/handle.h"
#include <functional>
#include <vector>

namespace qv {

class Component;

class Scheduler {
public:
    void schedule(Component& owner, double dueTime, std::function<void()> fn);
    /// Runs every call due at or before `now`, earliest first (ties in the order scheduled).
    /// Calls scheduled while running wait for a later frame.
    void runDue(double now);
    size_t pending() const { return calls_.size(); }

private:
    struct Call {
        double due;
        unsigned long seq;
        Handle<Component> owner;
        std::function<void()> fn;
    };
    std::vector<Call> calls_;
    unsigned long nextSeq_ = 0;
};

} // namespace qv
