/*
 * Tests indexes, lengths and values that come from a template and logs a fault for each failure.
 * The checks change nothing in the level; they return the result, and the caller decides whether
 * to go on. Messages all pass through templateFault, which puts the component's name in front.
 */
#include "levels/toolkit/template_checks.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"

namespace qv {

namespace {
std::string count(std::size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }
} // namespace

std::string componentName(const Component& owner) {
    const ComponentType* type = owner.type();
    return (type ? type->name : std::string("component")) + " on '" + owner.object().name + "'";
}

void templateFault(const Component& owner, const std::string& what) {
    log::error(componentName(owner) + ": template fault: " + what);
}

std::optional<std::size_t> templateIndex(const Component& owner, const char* list, long long i, std::size_t size) {
    // The sign is tested before the cast, so the unsigned comparison sees only real positions:
    // with 3 entries, 2 passes while 3 and -1 are logged.
    if (i >= 0 && static_cast<unsigned long long>(i) < size) return static_cast<std::size_t>(i);
    templateFault(owner, std::string(list) + " has no entry " + std::to_string(i) + " (it has " + count(size) + ")");
    return std::nullopt;
}

bool needAtLeast(const Component& owner, const char* list, std::size_t has, std::size_t needed) {
    if (has >= needed) return true;
    templateFault(owner, std::string(list) + " has " + count(has) + ", at least " + std::to_string(needed) + " needed");
    return false;
}

bool needSameLength(const Component& owner, const char* a, std::size_t aSize, const char* b, std::size_t bSize) {
    if (aSize == bSize) return true;
    templateFault(owner, std::string(a) + " has " + count(aSize) + " and " + b + " " + count(bSize) +
                             "; they must be one length");
    return false;
}

bool needInRange(const Component& owner, const std::string& name, long long value, long long low, long long high) {
    if (value >= low && value <= high) return true;
    // An empty range, such as 0 to -1, gets its own wording, because no value could pass and the
    // bounds are what needs correcting.
    if (high < low)
        templateFault(owner, name + " is " + std::to_string(value) + ", but nothing is in range (" +
                                 std::to_string(low) + " to " + std::to_string(high) + ")");
    else
        templateFault(owner, name + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
                                 std::to_string(high));
    return false;
}

bool needAllInRange(const Component& owner, const char* list, const std::vector<int>& values, long long low,
                    long long high) {
    // The check stands left of && in the loop, so an earlier failure can't skip it: {9, 1, 12}
    // against 0 to 5 logs entries 0 and 2. An empty list passes.
    bool ok = true;
    for (std::size_t i = 0; i < values.size(); ++i)
        ok = needInRange(owner, std::string(list) + "[" + std::to_string(i) + "]", values[i], low, high) && ok;
    return ok;
}

} // namespace qv
