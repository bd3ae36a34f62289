#pragma once
// Collects first contacts between bodies during a Box2D step (internal to the physics
// module). A pair of bodies counts as touching while any pair of their fixtures touches,
// so bodies with several fixtures report one first contact per touch.
#include "platform/engine/handle.h"
#include <box2d/b2_world_callbacks.h>
#include <map>
#include <utility>
#include <vector>

class b2Body;

namespace qv {

class Object;

class ContactCollector final : public b2ContactListener {
public:
    struct Event {
        Handle<Object> a, b;
    };
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// The first contacts collected since the last call, in the order they began.
    std::vector<Event> take();
    /// Pairs of bodies touching now (for tests and diagnostics).
    size_t touchingPairs() const { return touching_.size(); }

private:
    using Pair = std::pair<const b2Body*, const b2Body*>;
    static Pair pairOf(b2Contact* contact);
    std::map<Pair, int> touching_;  // touching fixture pairs per body pair
    std::vector<Event> events_;
};

} // namespace qv
