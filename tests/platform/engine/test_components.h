/*
 * Provides a component that writes "label:event" strings into one process-wide list, and a world
 * set up to run it, so a test can compare the exact order of engine calls. Stepping the world
 * through TestWorld leads the engine into the overrides, and each of them appends one line.
 * Building a TestWorld empties the list, so a second one made while the first is in use wipes the
 * first one's log.
 */
#pragma once
// Small components for engine tests: they record their entry points in a shared log.
#include "platform/engine/registry.h"
#include "platform/engine/world.h"
#include "support/test_support.h"
#include <string>
#include <vector>

namespace qv::test {

// The list is made on first use and shared by every file that includes this header; the returned
// reference lets callers clear it.
inline std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

class Recorder : public Component {
public:
    std::string label = "r";
    int count = 0;
    float speed = 0;
    bool flag = false;
    Vec2 point;
    Color tint;
    std::vector<int> values;
    Handle<Object> buddy;
    Handle<Recorder> peer;
    std::vector<Handle<Object>> pieces;
    Sprite picture;

    void awake() override { events().push_back(label + ":awake"); }
    void onEnable() override { events().push_back(label + ":enable"); }
    void start() override { events().push_back(label + ":start"); }
    void update(float) override { ++count; events().push_back(label + ":update"); }
    void onDisable() override { events().push_back(label + ":disable"); }
    void onDestroy() override { events().push_back(label + ":destroy"); }

    void ping() { events().push_back(label + ":ping"); }
    // The argument follows the word directly: label "r" and pick(3) log "r:pick3".
    void pick(int i) { events().push_back(label + ":pick" + std::to_string(i)); }

    static void describe(TypeBuilder<Recorder>& t) {
        t.field("label", &Recorder::label)
            .field("count", &Recorder::count)
            .field("speed", &Recorder::speed)
            .field("flag", &Recorder::flag)
            .field("point", &Recorder::point)
            .field("tint", &Recorder::tint)
            .field("values", &Recorder::values)
            .field("buddy", &Recorder::buddy)
            .field("peer", &Recorder::peer)
            .field("pieces", &Recorder::pieces)
            .field("picture", &Recorder::picture)
            .handler("ping", &Recorder::ping)
            .handler("pick", &Recorder::pick);
    }
};

/// A world with the test content folder and the Recorder registered.
struct TestWorld {
    World world;
    TestWorld() {
        world.content().addFolder(QV_TEST_DATA "/engine");
        world.registry().add<Recorder>("Recorder");
        events().clear();
    }
    void frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
};

} // namespace qv::test
