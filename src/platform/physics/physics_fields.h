#pragma once
// Template field parsers shared by the body and the colliders (internal to the module).
#include "platform/engine/field_parse.h"

namespace qv {

bool parseFiniteVec2(const nlohmann::json& j, Vec2& out, FieldContext& ctx);
/// A number of 0 or more.
bool parseNonNegative(const nlohmann::json& j, float& out, FieldContext& ctx);
/// A number above 0.
bool parsePositive(const nlohmann::json& j, float& out, FieldContext& ctx);
/// [w, h] with both above 0.
bool parsePositiveVec2(const nlohmann::json& j, Vec2& out, FieldContext& ctx);

} // namespace qv
