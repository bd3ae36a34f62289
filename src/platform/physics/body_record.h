#pragma once
// What the physics world keeps for each body it made (internal to the physics module).
#include "platform/engine/handle.h"
#include "platform/engine/math.h"
#include <box2d/b2_body.h>
#include <cstddef>

namespace qv {

class Object;
class PhysicsComponent;

struct BodyRecord {
    b2Body* body = nullptr;
    Handle<Object> object;
    PhysicsComponent* owner = nullptr;
    /// The object's rectangle version when last compared; a root object with the same
    /// version cannot have moved.
    unsigned version = 0;
    /// The object's pivot (world units) and canvas rotation (degrees) when last synced.
    Vec2 objectPosition;
    float objectAngle = 0;
    /// The body's position (world units) and angle (radians) when last synced.
    b2Vec2 bodyPosition{0, 0};
    float bodyAngle = 0;
    size_t index = 0;  ///< place in the world's list, for removal in constant time
};

/// The record of a body made by the physics world (nullptr for any other body).
inline BodyRecord* recordOf(const b2Body* body) {
    return reinterpret_cast<BodyRecord*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

} // namespace qv
