#pragma once
// Template faults, said one way everywhere. A level relies on its template: lists as long as
// it uses, every referenced piece present, values in their range. Start-up checks what it can
// and says what is missing; a handler that reaches past a list's end, or finds a piece
// missing, logs one template fault and stops there, and the game goes on.
//
//   if (!needAtLeast(*this, "arrImg", arrImg, arrValue.size())) mBroken = true;
//   Image* img = templateEntry(*this, "arrImg", arrImg, inB);
//   if (!img) return;
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

/// How a component names itself in the log: its registered type and its object
/// ("GS8 on 'GS8'").
std::string componentName(const Component& owner);

/// Logs one template fault of `owner`: "<GS8 on 'GS8'>: template fault: <what>".
void templateFault(const Component& owner, const std::string& what);

/// `i` as an index into `list` (named for the log) of `size` entries, or nothing and one
/// template fault ("arrImg has no entry 5 (it has 3)") when it lies outside.
std::optional<std::size_t> templateIndex(const Component& owner, const char* list, long long i, std::size_t size);

/// Entry `i` of a template list, or nullptr and one template fault when there is none.
template <class T>
T* templateEntry(const Component& owner, const char* list, std::vector<T>& entries, long long i) {
    std::optional<std::size_t> at = templateIndex(owner, list, i, entries.size());
    return at ? &entries[*at] : nullptr;
}
template <class T>
const T* templateEntry(const Component& owner, const char* list, const std::vector<T>& entries, long long i) {
    std::optional<std::size_t> at = templateIndex(owner, list, i, entries.size());
    return at ? &entries[*at] : nullptr;
}

/// The piece entry `i` of a list of handles points at, or nullptr and one template fault
/// when there is no such entry or its piece is gone.
template <class T>
T* templateEntry(const Component& owner, const char* list, std::vector<Handle<T>>& entries, long long i) {
    return templateEntry(owner, list, std::as_const(entries), i);
}
template <class T>
T* templateEntry(const Component& owner, const char* list, const std::vector<Handle<T>>& entries, long long i) {
    std::optional<std::size_t> at = templateIndex(owner, list, i, entries.size());
    if (!at) return nullptr;
    T* piece = entries[*at].get();
    if (!piece) templateFault(owner, std::string(list) + " entry " + std::to_string(i) + " points at nothing");
    return piece;
}

// Start-up checks: each returns whether the template passes, and logs one fault when not.

/// `list` has at least `count` entries.
bool needAtLeast(const Component& owner, const char* list, std::size_t has, std::size_t count);
template <class T>
bool needAtLeast(const Component& owner, const char* list, const std::vector<T>& entries, std::size_t count) {
    return needAtLeast(owner, list, entries.size(), count);
}

/// Lists `a` and `b` have one length.
bool needSameLength(const Component& owner, const char* a, std::size_t aSize, const char* b, std::size_t bSize);
template <class A, class B>
bool needSameLength(const Component& owner, const char* a, const std::vector<A>& as, const char* b,
                    const std::vector<B>& bs) {
    return needSameLength(owner, a, as.size(), b, bs.size());
}

/// `value` (named for the log: "mSpeed", "arrValue[2]") lies in [low, high].
bool needInRange(const Component& owner, const std::string& name, long long value, long long low, long long high);
/// Every entry of `values` lies in [low, high]; one fault per entry outside.
bool needAllInRange(const Component& owner, const char* list, const std::vector<int>& values, long long low,
                    long long high);

} // namespace qv
