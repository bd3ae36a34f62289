#pragma once
// Verdicts on what a run has done so far, read from the trace's events as parsed fields
// (never as JSON text, so neither key order nor number spelling matters) and from the
// developer log's tally: `expect event`, `expect count`, `expect no event`, `expect no errors`
// and `expect logged` (docs/scripts.md).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class Expectations;

/// One `FIELD=VALUE` word (or `!=`, `<`, `<=`, `>`, `>=`, `~`) about a field of an event.
struct TraceCondition {
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains };
    std::string field;
    Op op = Op::Equal;
    std::string value;  ///< as written
    std::string text;   ///< the whole word, for messages
};

/// Parses one condition word; nothing, with `error` set, when it is malformed (no field name,
/// no operator, an ordering against something that is not a number).
std::optional<TraceCondition> parseTraceCondition(const std::string& word, std::string* error);

/// Whether `event`'s field holds the condition. A number field compares as a number (`x=750`
/// holds for 750.0), a boolean as `true`/`false`, a string as written; `~` asks whether a string
/// field contains the value. A missing field holds only `!=`.
bool holds(const nlohmann::json& event, const TraceCondition& condition);

/// The event kind and conditions of a verdict: `KIND [CONDITION...]`.
struct EventPattern {
    std::string kind;
    std::vector<TraceCondition> conditions;
    bool matches(const nlohmann::json& event) const;
};

/// Parses `words` (the kind, then the conditions); an error message, empty when fine.
std::string parseEventPattern(const std::vector<std::string>& words, EventPattern& out);

/// The verdict forms: event, count, no (event, errors), logged.
void addTraceExpectations(Expectations& expectations);

} // namespace qv
