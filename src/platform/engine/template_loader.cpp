/*
 * Turns JSON templates into trees of live objects. Loading parses a file, merges its bases and
 * caches the result; building walks that JSON, creating objects and components, and puts
 * references aside until the whole tree stands. Most failures let the walk go on: the build
 * context tracks the current place and keeps the first error, and the tree is dropped at the end.
 * A tree that built without error is then put under a parent or into the world, where its building
 * flags are cleared before it is activated.
 */
#include "platform/engine/template_loader.h"
#include "platform/engine/log.h"
#include "platform/engine/template_bases.h"
#include "platform/engine/world.h"

namespace qv {
using nlohmann::json;

namespace {

// Far deeper than any picture needs (the game's deepest is a handful of levels).
constexpr int kMaxDepth = kMaxTemplateDepth;

/// Collects the first error with its place, and the references to resolve after the build.
class BuildContext final : public FieldContext {
public:
    explicit BuildContext(World& w) : world(w) {}

    bool fail(const std::string& message) override {
        if (error.empty()) error = place() + ": " + message;
        return false;
    }
    bool spriteExists(const std::string& path) const override {
        return world.content().spriteFile(path).has_value();
    }
    std::shared_ptr<const Template> loadTemplate(const std::string& path) override {
        std::string why;
        auto t = world.templates().load(path, &why);
        if (!t) fail(why);
        return t;
    }
    void deferReference(const std::string& path, std::function<bool(Object&)> resolve) override {
        deferred.push_back({places, path, std::move(resolve)});
    }
    void pushIndex(size_t i) override { places.push_back(std::to_string(i)); }
    void popIndex() override { places.pop_back(); }

    void push(const std::string& key) { places.push_back(key); }
    void pop() { places.pop_back(); }
    // Joins the open keys and indexes into a path: "children", "2", "rect" reads /children/2/rect,
    // and the top of the template is a lone slash.
    std::string place() const {
        std::string p;
        for (auto& s : places) p += "/" + s;
        return p.empty() ? "/" : p;
    }

    // A reference waiting for the finished tree. It copies the places because the walk has popped
    // them by then, and an error must still point at the spot that made the reference.
    struct Deferred {
        std::vector<std::string> places;
        std::string path;
        std::function<bool(Object&)> resolve;
    };
    World& world;
    std::vector<std::string> places;
    std::vector<Deferred> deferred;
    std::string error;
};

struct Scope {
    BuildContext& ctx;
    Scope(BuildContext& c, const std::string& key) : ctx(c) { ctx.push(key); }
    ~Scope() { ctx.pop(); }
};

bool readRect(const json& j, RectFields& r, BuildContext& ctx) {
    if (!j.is_object()) return ctx.fail("expected an object");
    bool ok = true;
    // The JSON library iterates keys in sorted order, not file order. So "anchor" comes before
    // "anchorMax" and "anchorMin", which can then change one side, and "stretch" comes after
    // "size" and zeroes it.
    for (auto& [key, value] : j.items()) {
        Scope s(ctx, key);
        if (key == "anchorMin") ok = parseField(value, r.anchorMin, ctx) && ok;
        else if (key == "anchorMax") ok = parseField(value, r.anchorMax, ctx) && ok;
        else if (key == "anchor") {  // both anchors at one point
            ok = parseField(value, r.anchorMin, ctx) && ok;
            r.anchorMax = r.anchorMin;
        } else if (key == "stretch") {  // anchors at the parent's corners
            bool stretch = false;
            ok = parseField(value, stretch, ctx) && ok;
            if (stretch) { r.anchorMin = {0, 0}; r.anchorMax = {1, 1}; r.sizeDelta = {0, 0}; }
        } else if (key == "pivot") ok = parseField(value, r.pivot, ctx) && ok;
        else if (key == "pos") ok = parseField(value, r.anchoredPosition, ctx) && ok;
        else if (key == "size") ok = parseField(value, r.sizeDelta, ctx) && ok;
        else if (key == "scale") ok = parseField(value, r.localScale, ctx) && ok;
        else if (key == "rotation") ok = parseField(value, r.rotation, ctx) && ok;
        else ok = ctx.fail("unknown rectangle field '" + key + "'");
    }
    return ok;
}

bool readComponent(const json& j, Object& obj, BuildContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        return ctx.fail("a component needs a \"type\"");
    const std::string typeName = j["type"].get<std::string>();
    const ComponentType* type = ctx.world.registry().find(typeName);
    if (!type) return ctx.fail("unknown component '" + typeName + "'");
    auto comp = ctx.world.registry().create(typeName);
    Component& c = obj.attach(std::move(comp));
    bool ok = true;
    for (auto& [key, value] : j.items()) {
        if (key == "type") continue;
        Scope s(ctx, key);
        // Taken before the type's own fields are looked up, so a registered field called "enabled"
        // would not be reached from here.
        if (key == "enabled") {
            bool en = true;
            ok = parseField(value, en, ctx) && ok;
            c.setEnabled(en);
            continue;
        }
        auto f = type->fields.find(key);
        if (f == type->fields.end()) { ok = ctx.fail("unknown field '" + key + "' of " + typeName); continue; }
        ok = f->second.set(c, value, ctx) && ok;
    }
    return ok;
}

bool readBinding(const json& j, Object& obj, std::vector<EventBinding>& out, BuildContext& ctx) {
    if (!j.is_object()) return ctx.fail("expected a binding object");
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "component" && key != "handler" && key != "arg") {
            Scope s(ctx, key);
            return ctx.fail("unknown binding field '" + key + "'");
        }
    if (!j.contains("component") || !j["component"].is_string() || !j.contains("handler") || !j["handler"].is_string())
        return ctx.fail("a binding needs \"component\" and \"handler\"");
    const std::string typeName = j["component"].get<std::string>();
    const std::string handlerName = j["handler"].get<std::string>();
    const ComponentType* type = ctx.world.registry().find(typeName);
    if (!type) { Scope s(ctx, "component"); return ctx.fail("unknown component '" + typeName + "'"); }
    const HandlerSpec* h = type->handler(handlerName);
    if (!h) { Scope s(ctx, "handler"); return ctx.fail("unknown handler '" + handlerName + "' of " + typeName); }
    EventBinding b;
    // Points into the registry's entry, so that entry must outlive the objects holding the
    // binding.
    b.handler = h;
    if (j.contains("arg")) {
        Scope s(ctx, "arg");
        if (!h->takesInt) return ctx.fail("handler '" + handlerName + "' takes no argument");
        if (!parseField(j["arg"], b.arg, ctx)) return false;
    } else if (h->takesInt) {
        return ctx.fail("handler '" + handlerName + "' needs an integer \"arg\"");
    }
    // The deferred step finds the binding by index, which stays right if the vector moves its
    // elements. The list itself belongs to an object of the tree, which build keeps alive until
    // those steps have run.
    size_t index = out.size();
    out.push_back(b);
    // With no target given, this path goes to the template root's lookup like any other, not to
    // the object that holds the binding.
    std::string target = ".";
    if (auto it = j.find("target"); it != j.end()) {
        Scope s(ctx, "target");
        if (!it->is_string()) return ctx.fail("expected a path to an object");
        target = it->get<std::string>();
    }
    // Resolved against the template root once everything is built; the object path is
    // relative to the root like every other reference.
    ctx.deferReference(target, [&out, index, type, &ctx, typeName](Object& targetObj) {
        // Types match by the address of their registry entry. When the object has several
        // components of that type, the first one is bound.
        for (auto& c : targetObj.components())
            if (c->type() == type) { out[index].target = Handle<Component>(c.get()); return true; }
        return ctx.fail("the target object has no " + typeName);
    });
    (void)obj;
    return true;
}

// Fills obj from j and recurses into its children. The root comes in at depth 1, so 64 nested
// levels pass and the 65th is refused.
bool readObject(const json& j, Object& obj, BuildContext& ctx, int depth) {
    if (!j.is_object()) return ctx.fail("expected an object");
    if (depth > kMaxDepth) return ctx.fail("children nested deeper than " + std::to_string(kMaxDepth) + " levels");
    bool ok = true;
    for (auto& [key, value] : j.items()) {
        Scope s(ctx, key);
        if (key == "name") ok = parseField(value, obj.name, ctx) && ok;
        else if (key == "tag") ok = parseField(value, obj.tag, ctx) && ok;
        else if (key == "active") {
            bool active = true;
            ok = parseField(value, active, ctx) && ok;
            obj.setActive(active);
        } else if (key == "keepAcrossScenes") ok = parseField(value, obj.keepAcrossScenes, ctx) && ok;
        else if (key == "rect") {
            RectFields r = obj.rect();
            ok = readRect(value, r, ctx) && ok;
            obj.setRect(r);
        } else if (key == "components" || key == "children") {
            // handled below, after the object's own fields
        } else if (key == "events") {
            if (!value.is_object()) { ok = ctx.fail("expected an object of event lists"); continue; }
            for (auto& [ev, list] : value.items()) {
                Scope se(ctx, ev);
                std::vector<EventBinding>* out = ev == "down" ? &obj.events.down
                                               : ev == "up" ? &obj.events.up
                                               : ev == "click" ? &obj.events.click : nullptr;
                if (!out) { ok = ctx.fail("unknown event '" + ev + "' (down, up or click)"); continue; }
                if (!list.is_array()) { ok = ctx.fail("expected a list of bindings"); continue; }
                out->reserve(list.size());  // bindings are resolved in place later
                for (size_t i = 0; i < list.size(); ++i) {
                    Scope sb(ctx, std::to_string(i));
                    ok = readBinding(list[i], obj, *out, ctx) && ok;
                }
            }
        } else ok = ctx.fail("unknown object field '" + key + "'");
    }
    if (auto it = j.find("components"); it != j.end()) {
        Scope s(ctx, "components");
        if (!it->is_array()) ok = ctx.fail("expected a list of components");
        else
            for (size_t i = 0; i < it->size(); ++i) {
                Scope sc(ctx, std::to_string(i));
                ok = readComponent((*it)[i], obj, ctx) && ok;
            }
    }
    if (auto it = j.find("children"); it != j.end()) {
        Scope s(ctx, "children");
        if (!it->is_array()) ok = ctx.fail("expected a list of objects");
        else
            for (size_t i = 0; i < it->size(); ++i) {
                Scope sc(ctx, std::to_string(i));
                auto child = std::make_unique<Object>(ctx.world, "Object");
                // Raised before the child joins the tree, and left up until place clears it for
                // the whole tree.
                child->building = true;
                Object& ref = obj.adoptChild(std::move(child));
                ok = readObject((*it)[i], ref, ctx, depth + 1) && ok;
            }
    }
    return ok;
}

void clearBuilding(Object& o) {
    o.building = false;
    for (auto& ch : o.children()) clearBuilding(*ch);
}

} // namespace

// Returns the template with its bases merged, or nullptr on failure. Only success is cached, so a
// refused file is read again on the next call, while a cached one is handed out without looking at
// the disk.
std::shared_ptr<const Template> TemplateLoader::load(const std::string& resource, std::string* error) {
    if (auto it = cache_.find(resource); it != cache_.end()) return it->second;
    auto file = world_.content().resolve(resource, ".json");
    if (!file) {
        if (error) *error = resource + ".json: not found in the content folders";
        return nullptr;
    }
    auto bytes = world_.content().read(resource, ".json");
    auto t = std::make_shared<Template>();
    t->resource = resource;
    t->file = *file;
    try {
        t->root = json::parse(bytes ? *bytes : std::string());
    } catch (const json::exception& e) {
        // The parser's own words say where: "syntax error while parsing object - unexpected
        // end of input; expected '}'" with the line and column.
        if (error) *error = *file + ": not valid JSON: " + e.what();
        return nullptr;
    }
    // Bases come back through load, so each is resolved and cached before the template above it:
    // for A on B on C, C is cached first and A last. All share resolving_ as the chain. If C named
    // A again, A would not be in the cache yet, but the chain would hold it, and that stops the
    // recursion.
    auto loadBase = [this](const std::string& base, std::string* why) { return load(base, why); };
    if (!resolveBases(*t, resolving_, loadBase, error)) return nullptr;
    cache_[resource] = t;
    return t;
}

// Works in two passes: readObject creates the whole tree, then the deferred references are looked
// up from the root, since a path may name an object that comes later in the walk. The result is
// detached and still flagged as building; place makes it live.
std::unique_ptr<Object> TemplateLoader::build(const Template& t, std::string* error) {
    BuildContext ctx(world_);
    auto root = std::make_unique<Object>(world_, "Object");
    root->building = true;
    bool ok = readObject(t.root, *root, ctx, 1);
    for (auto& d : ctx.deferred) {
        // Restores the place where the reference was written, so that an error names it.
        ctx.places = d.places;
        Object* target = root->find(d.path);
        if (!target) ok = ctx.fail("path '" + d.path + "' does not resolve") && ok;
        else ok = d.resolve(*target) && ok;
    }
    // Both are checked: a setter may report an error yet return true, or return false without a
    // message, which gives the bare "refused".
    if (!ok || !ctx.error.empty()) {
        if (error) *error = t.file + ": " + (ctx.error.empty() ? "refused" : ctx.error);
        // Nothing of a refused template ever ran; drop it without entry points.
        root->markDestroyedRecursive();
        return nullptr;
    }
    return root;
}

// A full build whose tree is thrown away at once, so it finds the same errors as instantiate and
// costs about as much.
bool TemplateLoader::validate(const Template& t, std::string* error) { return build(t, error) != nullptr; }

// Returns nullptr when the build is refused; neither the parent nor the world has adopted anything
// by then.
Object* TemplateLoader::instantiate(const Template& t, Object* parent, std::string* error) {
    auto built = build(t, error);
    return built ? place(std::move(built), parent) : nullptr;
}

// The order matters: the tree is adopted first, so that the question whether it is active is asked
// in its final position, and the building flags drop throughout before activateTree is called. A
// null parent makes it a root of the world. An inactive tree is placed but not activated.
Object* TemplateLoader::place(std::unique_ptr<Object> built, Object* parent) {
    Object& ref = parent ? parent->adoptChild(std::move(built)) : world_.adoptRoot(std::move(built));
    clearBuilding(ref);
    if (ref.activeInHierarchy()) world_.activateTree(ref);
    return &ref;
}

} // namespace qv
