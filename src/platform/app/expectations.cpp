/*
 * Registers the platform's `expect` forms, each with a usage line, a word count range, an optional
 * syntax check and a state check. The syntax check judges the words alone; the state check gets
 * the same words with the host, reads the world and returns an empty string or a phrase saying
 * what it found instead. State checks use parsed points and numbers without testing them again, so
 * the syntax check must have accepted the same words first.
 */
#include "platform/app/expectations.h"
#include "platform/app/script_host.h"
#include "platform/ui/text.h"
#include <cmath>
#include <cstdio>

namespace qv {

namespace {

// Returns an empty string when the word names a plain object, else the message to show. The target
// parser accepts more than that, so a target that isn't an object or carries an offset is refused
// here: the state checks look up a bare path.
std::string objectArg(const std::string& word) {
    if (word.empty() || word.front() != '@') return "expected @Path/Of/Object, got '" + word + "'";
    std::string err;
    auto t = parseScriptTarget(word, &err);
    if (!t) return err;
    if (!t->isObject() || t->offset != Vec2{}) return "expected @Path/Of/Object, got '" + word + "'";
    return {};
}

// Drops the leading '@' before the lookup. The word must have passed objectArg, since substr(1)
// throws on an empty string.
Object* objectAt(ScriptHost& host, const std::string& word) { return host.world().find(word.substr(1)); }

// One decimal is enough for a message: 12.34 and 5 give "12.3,5.0".
std::string formatPoint(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f,%.1f", double(p.x), double(p.y));
    return buf;
}

// The words of "@PATH X,Y [TOLERANCE]", where the point is `what`.
std::function<std::string(const std::vector<std::string>&)> objectPointTolerance(const std::string& what) {
    // `what` is captured by value because the returned function outlives this call. It reads a[0]
    // and a[1] unasked, so it relies on the form's minimum of two words.
    return [what](const std::vector<std::string>& a) {
        if (auto err = objectArg(a[0]); !err.empty()) return err;
        if (!parseScriptPoint(a[1])) return "expected " + what + " x,y, got '" + a[1] + "'";
        if (a.size() == 3) {
            auto tol = parseScriptNumber(a[2]);
            if (!tol || *tol <= 0) return "expected a tolerance above 0, got '" + a[2] + "'";
        }
        return std::string();
    };
}

} // namespace

void addPlatformExpectations(Expectations& e) {
    e.add("scene", {"scene NAME", 1, 1, nullptr, [](ScriptHost& host, const std::vector<std::string>& a) {
        const std::string& now = host.world().sceneName();
        return now == a[0] ? std::string() : "the scene is '" + now + "'";
    }});
    e.add("exists", {"exists @PATH", 1, 1, [](auto& a) { return objectArg(a[0]); },
                     [](ScriptHost& host, const std::vector<std::string>& a) {
        return objectAt(host, a[0]) ? std::string() : "there is no such object";
    }});
    e.add("missing", {"missing @PATH", 1, 1, [](auto& a) { return objectArg(a[0]); },
                      [](ScriptHost& host, const std::vector<std::string>& a) {
        return objectAt(host, a[0]) ? "the object exists" : std::string();
    }});
    e.add("active", {"active @PATH", 1, 1, [](auto& a) { return objectArg(a[0]); },
                     [](ScriptHost& host, const std::vector<std::string>& a) {
        Object* o = objectAt(host, a[0]);
        // A missing object fails here and in "inactive" alike, so "inactive" can't pass just
        // because the path is wrong.
        if (!o) return std::string("there is no such object");
        return o->activeInHierarchy() ? std::string() : "the object is inactive";
    }});
    e.add("inactive", {"inactive @PATH", 1, 1, [](auto& a) { return objectArg(a[0]); },
                       [](ScriptHost& host, const std::vector<std::string>& a) {
        Object* o = objectAt(host, a[0]);
        if (!o) return std::string("there is no such object");
        return o->activeInHierarchy() ? "the object is active" : std::string();
    }});
    e.add("near", {"near @PATH X,Y [TOLERANCE]", 2, 3,
                   objectPointTolerance("a script point"),
                   [](ScriptHost& host, const std::vector<std::string>& a) {
        Object* o = objectAt(host, a[0]);
        if (!o) return std::string("there is no such object");
        Vec2 want = *parseScriptPoint(a[1]);
        // The limit itself passes: with the default 10, a centre at 276,488 is exactly 10 from
        // 270,480 and holds.
        double tolerance = a.size() == 3 ? *parseScriptNumber(a[2]) : 10.0;
        Vec2 at = canvasToScript(rectCentre(*o));
        if (Vec2::distance(at, want) <= tolerance) return std::string();
        return "its centre is at " + formatPoint(at);
    }});
    e.add("anchored", {"anchored @PATH X,Y [TOLERANCE]", 2, 3,
                       objectPointTolerance("a position"),
                       [](ScriptHost& host, const std::vector<std::string>& a) {
        Object* o = objectAt(host, a[0]);
        if (!o) return std::string("there is no such object");
        Vec2 want = *parseScriptPoint(a[1]);
        // Compared in the object's own anchored units, with no conversion to script points, hence
        // a separate and tighter default: 0.4 off passes, 1 off fails.
        double tolerance = a.size() == 3 ? *parseScriptNumber(a[2]) : 0.5;
        Vec2 at = o->anchoredPosition();
        if (Vec2::distance(at, want) <= tolerance) return std::string();
        return "its anchored position is " + formatPoint(at);
    }});
    e.add("text", {"text @PATH TEXT", 2, 2, [](auto& a) { return objectArg(a[0]); },
                   [](ScriptHost& host, const std::vector<std::string>& a) {
        Object* o = objectAt(host, a[0]);
        if (!o) return std::string("there is no such object");
        const Text* t = o->getComponent<Text>();
        if (!t) return std::string("the object has no Text");
        // The whole text must match exactly, including case and blanks.
        return t->text == a[1] ? std::string() : "the text is \"" + t->text + "\"";
    }});
}

} // namespace qv
