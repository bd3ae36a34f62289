#pragma once
// Template fields with a range, so a bad value refuses the template with a clear message
// instead of running backwards or dividing by zero.
#include "platform/engine/registry.h"
#include <cmath>
#include <string>

namespace qv {

/// Declares `name` as a float field that must lie in [lo, hi].
template <class T>
void rangedField(TypeBuilder<T>& t, const std::string& name, float T::*member, float lo, float hi = INFINITY) {
    t.field(name, std::function<bool(T&, const nlohmann::json&, FieldContext&)>(
                      [member, lo, hi](T& c, const nlohmann::json& j, FieldContext& ctx) {
                          float v = 0;
                          if (!parseField(j, v, ctx)) return false;
                          if (!(v >= lo && v <= hi))
                              return ctx.fail(std::isinf(hi) ? "must be " + std::to_string(lo) + " or more"
                                                             : "must lie between " + std::to_string(lo) + " and " +
                                                                   std::to_string(hi));
                          c.*member = v;
                          return true;
                      }));
}

} // namespace qv
