/*
 * Adds up frame time and destroys the owning object once the total reaches the limit.
 */
#include "platform/effects/destroy_after.h"
#include "platform/engine/world.h"

namespace qv {

void DestroyAfter::update(float dt) {
    elapsed_ += dt;
    // With `seconds` at 0 this already holds on the first update.
    if (elapsed_ >= seconds) world().destroy(object());
}

void DestroyAfter::describe(TypeBuilder<DestroyAfter>& t) {
    t.field("seconds", [](DestroyAfter& d, const nlohmann::json& j, FieldContext& ctx) {
        float v = 0;
        if (!parseField(j, v, ctx)) return false;
        if (v < 0) return ctx.fail("seconds can't be negative");
        d.seconds = v;
        return true;
    });
}

} // namespace qv
