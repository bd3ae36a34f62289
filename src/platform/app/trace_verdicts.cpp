/*
 * Adds verdict forms to an Expectations registry, each with one function that checks its words and
 * one that judges the run. Both answer with a string, where empty means fine and anything else is
 * the message. Judging an event form parses the words again into an EventPattern and tests the
 * trace's history against it, event by event. The parser's error is dropped at that point, so
 * judging counts on words that have passed the check. The forms about errors and logged text read
 * the log's tally instead and need no history.
 */
#include "platform/app/trace_verdicts.h"
#include "platform/app/expectations.h"
#include "platform/app/script.h"
#include "platform/app/script_host.h"
#include "platform/engine/log.h"
#include <cctype>
#include <cmath>

namespace qv {

namespace {

using nlohmann::json;

// Enough for any event kind's fields; a longer line is a typo.
constexpr int kMaxConditions = 32;
// How many events a failure message shows.
constexpr size_t kShown = 3;

bool fieldChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool isOrdering(TraceCondition::Op op) {
    using Op = TraceCondition::Op;
    return op == Op::Less || op == Op::LessOrEqual || op == Op::Greater || op == Op::GreaterOrEqual;
}

// The type of the event's field picks the comparison, not the look of the value. With `=5` a
// number field 5.0 is equal, while a string field "5.0" is not. A value that does not parse as a
// number equals no number field. Arrays and objects are compared with their compact dump, so a
// list is written `[1,2]` without spaces.
bool equalTo(const json& field, const std::string& value) {
    if (field.is_string()) return field.get_ref<const std::string&>() == value;
    if (field.is_number()) {
        auto number = parseScriptNumber(value);
        return number && field.get<double>() == *number;
    }
    if (field.is_boolean()) return value == (field.get<bool>() ? "true" : "false");
    if (field.is_null()) return value == "null";
    return field.dump() == value;
}

// Null with `error` set means there is no history to judge, which differs from an empty one.
// Otherwise `no event` and `count 0` would pass on a run that recorded nothing.
const std::vector<json>* historyOf(ScriptHost& host, std::string& error) {
    const Trace& trace = host.world().trace();
    if (!trace.keepsHistory()) {
        error = "this run keeps no trace history";
        return nullptr;
    }
    return &trace.history();
}

// The result keeps the history's order, so its front is the earliest match. It holds pointers into
// `history`, which must not change while they are in use.
std::vector<const json*> matching(const std::vector<json>& history, const EventPattern& pattern) {
    std::vector<const json*> found;
    for (const json& e : history)
        if (pattern.matches(e)) found.push_back(&e);
    return found;
}

std::string plural(size_t n, const std::string& word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

std::string listed(const std::vector<const json*>& events) {
    std::string text;
    for (const json* e : events) text += (text.empty() ? "" : "; ") + e->dump();
    return text;
}

/// What happened instead of a wanted event: the last few events of the same kind.
std::string describeKind(const std::vector<json>& history, const std::string& kind) {
    EventPattern any{kind, {}};
    auto same = matching(history, any);
    if (same.empty()) return "there was no '" + kind + "' event";
    // Starts kShown places before the end, or at the beginning when there are fewer: of 5 events
    // it copies those at index 2, 3 and 4, of 2 events both.
    std::vector<const json*> last(same.end() - long(std::min(same.size(), kShown)), same.end());
    return "none matches; " + plural(same.size(), "'" + kind + "' event") + ", the last: " + listed(last);
}

// Accepts whole numbers from 0 to 1e9, which fit a 32-bit long. 2.5 is refused because its floor
// is 2. `out` is left alone on an error.
std::string parseCount(const std::string& word, long& out) {
    auto n = parseScriptNumber(word);
    if (!n || *n < 0 || *n > 1e9 || std::floor(*n) != *n) return "expected a count from 0, got '" + word + "'";
    out = long(*n);
    return {};
}

std::string parsePatternFrom(const std::vector<std::string>& args, size_t first, EventPattern& out) {
    return parseEventPattern(std::vector<std::string>(args.begin() + long(first), args.end()), out);
}

std::string noErrors() {
    const log::Tally& t = log::tally();
    if (t.errors == 0 && t.warnings == 0) return {};
    std::string found = plural(size_t(t.errors), "error") + " and " + plural(size_t(t.warnings), "warning") +
                        " were logged";
    if (!t.lines.empty()) found += ", the first: '" + t.lines.front() + "'";
    return found;
}

} // namespace

// Cuts the word where the field name ends: `frame>=10` gives the field `frame` and the rest
// `>=10`, which must begin with an operator; what follows that is the value. `error` may be null.
std::optional<TraceCondition> parseTraceCondition(const std::string& word, std::string* error) {
    using Op = TraceCondition::Op;
    auto fail = [&](const std::string& why) -> std::optional<TraceCondition> {
        if (error) *error = "bad condition '" + word + "': " + why;
        return std::nullopt;
    };
    TraceCondition c;
    c.text = word;
    size_t i = 0;
    while (i < word.size() && fieldChar(word[i])) ++i;
    if (i == 0) return fail("expected FIELD=VALUE");
    c.field = word.substr(0, i);
    std::string rest = word.substr(i);
    // Tried in this order, so two-character operators have to come before their one-character
    // beginnings. With `<` first, `<=5` would be read as less than the value `=5`.
    static const std::pair<const char*, Op> ops[] = {
        {"!=", Op::NotEqual}, {"<=", Op::LessOrEqual}, {">=", Op::GreaterOrEqual},
        {"=", Op::Equal},     {"<", Op::Less},         {">", Op::Greater}, {"~", Op::Contains}};
    bool found = false;
    for (const auto& [spelling, op] : ops) {
        std::string s = spelling;
        if (rest.compare(0, s.size(), s) == 0) {
            c.op = op;
            c.value = rest.substr(s.size());
            found = true;
            break;
        }
    }
    if (!found) return fail("expected =, !=, <, <=, >, >= or ~ after '" + c.field + "'");
    // `x==5` has matched `=` by now and left `=5`, which would otherwise be taken as the value to
    // compare with.
    if (c.op == Op::Equal && !c.value.empty() && c.value.front() == '=') return fail("'==' is written '='");
    if (isOrdering(c.op) && !parseScriptNumber(c.value)) return fail("an ordering needs a number");
    // Every string contains the empty text, so this would hold for any string field. An empty
    // value stays allowed for `=` and `!=`, where `name=` asks for an empty string.
    if (c.op == Op::Contains && c.value.empty()) return fail("'~' needs the text to look for");
    return c;
}

bool holds(const json& event, const TraceCondition& c) {
    using Op = TraceCondition::Op;
    auto it = event.find(c.field);
    // Missing is not the same as null: `x=null` needs the field to be present, while `x!=null`
    // also holds when it is absent.
    if (it == event.end()) return c.op == Op::NotEqual;
    const json& field = *it;
    switch (c.op) {
    case Op::Equal: return equalTo(field, c.value);
    case Op::NotEqual: return !equalTo(field, c.value);
    case Op::Contains:
        return field.is_string() && field.get_ref<const std::string&>().find(c.value) != std::string::npos;
    case Op::Less: case Op::LessOrEqual: case Op::Greater: case Op::GreaterOrEqual: {
        auto want = parseScriptNumber(c.value);
        // Orderings fail on anything but a number, so for a string field both `x<5` and `x>=5` are
        // false.
        if (!field.is_number() || !want) return false;
        double v = field.get<double>();
        if (c.op == Op::Less) return v < *want;
        if (c.op == Op::LessOrEqual) return v <= *want;
        if (c.op == Op::Greater) return v > *want;
        return v >= *want;
    }
    }
    return false;
}

bool EventPattern::matches(const json& event) const {
    auto it = event.find("event");
    if (it == event.end() || !it->is_string() || it->get_ref<const std::string&>() != kind) return false;
    for (const TraceCondition& c : conditions)
        if (!holds(event, c)) return false;
    return true;
}

// Clears `out` first, so it can be reused. After an error it may hold only part of the pattern.
std::string parseEventPattern(const std::vector<std::string>& words, EventPattern& out) {
    out = {};
    if (words.empty()) return "expected an event kind";
    out.kind = words[0];
    if (out.kind.empty() || out.kind.find('=') != std::string::npos) return "expected an event kind, got '" + out.kind + "'";
    if (int(words.size()) - 1 > kMaxConditions) return "more than " + std::to_string(kMaxConditions) + " conditions";
    for (size_t i = 1; i < words.size(); ++i) {
        std::string error;
        auto c = parseTraceCondition(words[i], &error);
        if (!c) return error;
        out.conditions.push_back(*c);
    }
    return {};
}

void addTraceExpectations(Expectations& e) {
    e.add("event", {"event KIND [FIELD=VALUE ...]", 1, 1 + kMaxConditions,
                    [](const std::vector<std::string>& a) {
        EventPattern p;
        return parseEventPattern(a, p);
    },
                    [](ScriptHost& host, const std::vector<std::string>& a) {
        std::string error;
        const auto* history = historyOf(host, error);
        if (!history) return error;
        EventPattern p;
        parseEventPattern(a, p);
        return matching(*history, p).empty() ? describeKind(*history, p.kind) : std::string();
    }});
    e.add("count", {"count N KIND [FIELD=VALUE ...]", 2, 2 + kMaxConditions,
                    [](const std::vector<std::string>& a) {
        long n = 0;
        if (auto error = parseCount(a[0], n); !error.empty()) return error;
        EventPattern p;
        return parsePatternFrom(a, 1, p);
    },
                    [](ScriptHost& host, const std::vector<std::string>& a) {
        std::string error;
        const auto* history = historyOf(host, error);
        if (!history) return error;
        long want = 0;
        parseCount(a[0], want);
        EventPattern p;
        parsePatternFrom(a, 1, p);
        auto found = matching(*history, p);
        // The count has to be exact: `count 2` fails on three matches, and `count 0` passes on
        // none.
        if (long(found.size()) == want) return std::string();
        std::string frames;
        for (size_t i = 0; i < found.size() && i < 10; ++i)
            frames += (i ? ", " : "") + found[i]->value("frame", json()).dump();
        return plural(found.size(), "event") + " matched" + (found.empty() ? "" : " (frames " + frames + ")");
    }});
    e.add("no", {"no event KIND [FIELD=VALUE ...] | no errors", 1, 2 + kMaxConditions,
                 [](const std::vector<std::string>& a) {
        if (a[0] == "errors") return a.size() == 1 ? std::string() : "expected 'expect no errors'";
        // The word range is shared with `no errors`, so a bare `no event` has to be caught by this
        // size test.
        if (a[0] != "event" || a.size() < 2) return std::string("expected 'expect no event KIND ...' or 'expect no errors'");
        EventPattern p;
        return parsePatternFrom(a, 1, p);
    },
                 [](ScriptHost& host, const std::vector<std::string>& a) {
        // Answered before the history is asked for, so `no errors` works in a run that keeps none.
        if (a[0] == "errors") return noErrors();
        std::string error;
        const auto* history = historyOf(host, error);
        if (!history) return error;
        EventPattern p;
        parsePatternFrom(a, 1, p);
        auto found = matching(*history, p);
        if (found.empty()) return std::string();
        return plural(found.size(), "event") + " matched, the first: " + found.front()->dump();
    }});
    e.add("logged", {"logged TEXT", 1, 1,
                     [](const std::vector<std::string>& a) {
        return a[0].empty() ? std::string("expected the text to look for") : std::string();
    },
                     [](ScriptHost&, const std::vector<std::string>& a) {
        const log::Tally& t = log::tally();
        for (const std::string& line : t.lines)
            if (line.find(a[0]) != std::string::npos) return std::string();
        if (t.lines.empty()) return std::string("no warning or error was logged");
        return "no warning or error contains it; the last: '" + t.lines.back() + "'";
    }});
}

} // namespace qv
