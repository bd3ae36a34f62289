#include "platform/engine/template_bases.h"
#include "platform/engine/template_loader.h"
#include "platform/engine/object.h"  // the loader's header needs a whole Object
#include <algorithm>

namespace qv {
using nlohmann::json;

namespace {

/// Collects the first error with its place in the file being resolved.
struct Resolver {
    std::vector<std::string>& chain;
    const BaseLoader& loadBase;
    std::vector<std::string> places;
    std::string error;
    int depth = 0;

    bool fail(const std::string& message) {
        if (error.empty()) {
            std::string p;
            for (auto& s : places) p += "/" + s;
            error = (p.empty() ? "/" : p) + ": " + message;
        }
        return false;
    }
};

/// Counts how deep the resolution has descended; past the nesting limit it stops there and
/// leaves the refusal to the build, which names the limit.
struct Descent {
    int& depth;
    explicit Descent(int& d) : depth(d) { ++depth; }
    ~Descent() { --depth; }
};

struct Scope {
    Resolver& r;
    Scope(Resolver& res, const std::string& key) : r(res) { r.places.push_back(key); }
    ~Scope() { r.places.pop_back(); }
};

bool resolveObject(json& obj, Resolver& r);

/// The one child of `parent` called `name`; nullptr when there is none, and a refusal when
/// there are several, since an override must not guess which one it means.
json* childNamed(json& parent, const std::string& name, Resolver& r) {
    auto it = parent.find("children");
    if (it == parent.end() || !it->is_array()) return nullptr;
    json* found = nullptr;
    for (auto& child : *it) {
        auto n = child.is_object() ? child.find("name") : child.end();
        if (!child.is_object() || n == child.end() || *n != name) continue;
        if (found) { r.fail("the base has more than one '" + name + "' here"); return nullptr; }
        found = &child;
    }
    return found;
}

/// Merges a list of components into the base's: an entry changes the fields it gives of the
/// base's component of the same type, or adds a component the base does not have.
bool layComponents(json& target, json& list, Resolver& r) {
    if (!list.is_array()) return r.fail("expected a list of components");
    json& mine = target["components"];
    if (!mine.is_array()) mine = json::array();
    bool ok = true;
    for (size_t i = 0; i < list.size(); ++i) {
        Scope s(r, std::to_string(i));
        json& entry = list[i];
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            ok = r.fail("a component needs a \"type\"");
            continue;
        }
        auto same = [&](const json& c) { return c.is_object() && c.value("type", json()) == *type; };
        auto count = std::count_if(mine.begin(), mine.end(), same);
        if (count > 1) { ok = r.fail("the base has more than one " + type->get<std::string>()); continue; }
        if (count == 0) { mine.push_back(std::move(entry)); continue; }
        json& base = *std::find_if(mine.begin(), mine.end(), same);
        for (auto& [key, value] : entry.items()) base[key] = std::move(value);
    }
    return ok;
}

/// Lays the keys of `patch` over the object `target`: rectangle fields one by one,
/// components by type, event lists by kind, children added after the base's, anything else
/// replaced. What the keys say is checked later, when the merged template is built. The
/// values are moved, not copied: the patch is thrown away, and a deep one must not be walked.
bool layOver(json& target, json& patch, Resolver& r) {
    bool ok = true;
    for (auto& [key, value] : patch.items()) {
        if (key == "base" || key == "override") continue;
        Scope s(r, key);
        if (key == "components") {
            ok = layComponents(target, value, r) && ok;
        } else if (key == "children") {
            if (!value.is_array()) { ok = r.fail("expected a list of objects"); continue; }
            json& mine = target["children"];
            if (!mine.is_array()) mine = json::array();
            for (size_t i = 0; i < value.size(); ++i) {
                Scope sc(r, std::to_string(i));
                json child = std::move(value[i]);
                ok = resolveObject(child, r) && ok;
                mine.push_back(std::move(child));
            }
        } else if ((key == "rect" || key == "events") && value.is_object() && target.contains(key) &&
                   target[key].is_object()) {
            for (auto& [field, v] : value.items()) target[key][field] = std::move(v);
        } else {
            target[key] = std::move(value);
        }
    }
    return ok;
}

/// Applies `"override": {"Path/To/Object": {keys...}}` to the merged copy of a base.
bool applyOverrides(json& merged, json& overrides, const std::string& baseName, Resolver& r) {
    Scope s(r, "override");
    if (!overrides.is_object()) return r.fail("expected an object of object paths");
    bool ok = true;
    for (auto& [path, patch] : overrides.items()) {
        Scope sp(r, path);
        json* at = &merged;
        size_t from = 0;
        while (at && from <= path.size()) {
            size_t to = std::min(path.find('/', from), path.size());
            at = childNamed(*at, path.substr(from, to - from), r);
            from = to + 1;
        }
        if (!r.error.empty()) return false;
        if (!at) { ok = r.fail("no object '" + path + "' in the base " + baseName); continue; }
        if (!patch.is_object()) { ok = r.fail("expected an object"); continue; }
        if (patch.contains("base") || patch.contains("override"))
            { ok = r.fail("an override can't name a base of its own"); continue; }
        ok = layOver(*at, patch, r) && ok;
    }
    return ok;
}

bool resolveObject(json& obj, Resolver& r) {
    if (!obj.is_object()) return true;  // the build says what is wrong with it
    Descent d(r.depth);
    if (r.depth > kMaxTemplateDepth) return true;
    auto baseKey = obj.find("base");
    if (baseKey == obj.end()) {
        if (obj.contains("override")) { Scope s(r, "override"); return r.fail("\"override\" needs a \"base\""); }
        auto children = obj.find("children");
        if (children == obj.end() || !children->is_array()) return true;
        bool ok = true;
        Scope s(r, "children");
        for (size_t i = 0; i < children->size(); ++i) {
            Scope sc(r, std::to_string(i));
            ok = resolveObject((*children)[i], r) && ok;
        }
        return ok;
    }
    json merged;
    std::string baseName;
    {
        Scope s(r, "base");
        if (!baseKey->is_string()) return r.fail("expected the resource path of a template");
        baseName = baseKey->get<std::string>();
        if (std::find(r.chain.begin(), r.chain.end(), baseName) != r.chain.end()) {
            std::string loop;
            for (auto& c : r.chain) loop += c + " -> ";
            return r.fail("'" + baseName + "' builds on itself (" + loop + baseName + ")");
        }
        std::string why;
        auto base = r.loadBase(baseName, &why);
        if (!base) return r.fail("base '" + baseName + "': " + why);
        merged = base->root;
    }
    if (!merged.is_object()) { Scope s(r, "base"); return r.fail("base '" + baseName + "' is not an object"); }
    bool ok = layOver(merged, obj, r);
    if (auto o = obj.find("override"); o != obj.end()) ok = applyOverrides(merged, *o, baseName, r) && ok;
    if (ok) obj = std::move(merged);
    return ok;
}

} // namespace

bool resolveBases(Template& t, std::vector<std::string>& chain, const BaseLoader& loadBase, std::string* error) {
    Resolver r{chain, loadBase, {}, {}, 0};
    chain.push_back(t.resource);
    bool ok = resolveObject(t.root, r);
    chain.pop_back();
    if (!ok && error) *error = t.file + ": " + (r.error.empty() ? "refused" : r.error);
    return ok;
}

} // namespace qv
