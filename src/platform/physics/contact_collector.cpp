#include "platform/physics/contact_collector.h"
#include "platform/physics/body_record.h"
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace qv {

ContactCollector::Pair ContactCollector::pairOf(b2Contact* contact) {
    const b2Body* a = contact->GetFixtureA()->GetBody();
    const b2Body* b = contact->GetFixtureB()->GetBody();
    return a < b ? Pair{a, b} : Pair{b, a};
}

void ContactCollector::BeginContact(b2Contact* contact) {
    Pair pair = pairOf(contact);
    if (pair.first == pair.second) return;
    if (++touching_[pair] != 1) return;  // the bodies already touch through other fixtures
    BodyRecord* a = recordOf(pair.first);
    BodyRecord* b = recordOf(pair.second);
    if (a && b) events_.push_back({a->object, b->object});
}

void ContactCollector::EndContact(b2Contact* contact) {
    // Box2D also ends contacts outside the step (a body destroyed or disabled).
    auto it = touching_.find(pairOf(contact));
    if (it != touching_.end() && --it->second <= 0) touching_.erase(it);
}

std::vector<ContactCollector::Event> ContactCollector::take() {
    std::vector<Event> out;
    out.swap(events_);
    return out;
}

} // namespace qv
