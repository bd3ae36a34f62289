#pragma once
// Templates and scenes from JSON files under content/ (format: docs/templates.md).
// A template is checked in full when it is copied: an unknown component, field,
// handler or sprite, a bad value or a path that does not resolve refuses the whole
// template with one message naming the file and the place inside it.
#include <nlohmann/json.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class Object;
class World;

struct Template {
    std::string resource;  ///< "Prefabs/GS8"
    std::string file;      ///< the file it was read from
    nlohmann::json root;
};

class TemplateLoader {
public:
    explicit TemplateLoader(World& world) : world_(world) {}

    /// Reads and parses `resource`.json and merges the templates it builds on (cached).
    /// nullptr, with `error` set, when it is missing, is not JSON or a base is refused.
    std::shared_ptr<const Template> load(const std::string& resource, std::string* error = nullptr);
    /// Builds a copy under `parent` (a root when nullptr). Nothing is built and nullptr is
    /// returned, with `error` set, when the template is refused. Entry points of the copy
    /// run as for any new object: creation and enable now, start-up before its first frame.
    Object* instantiate(const Template& t, Object* parent, std::string* error = nullptr);
    /// Builds a copy that is not yet in the world and has run nothing; place() puts it there.
    std::unique_ptr<Object> buildDetached(const Template& t, std::string* error) { return build(t, error); }
    Object* place(std::unique_ptr<Object> built, Object* parent);
    /// Checks a template by building it aside and throwing the result away.
    bool validate(const Template& t, std::string* error);
    void clearCache() { cache_.clear(); }

private:
    std::unique_ptr<Object> build(const Template& t, std::string* error);
    World& world_;
    std::map<std::string, std::shared_ptr<const Template>> cache_;
    std::vector<std::string> resolving_;  ///< templates whose bases are being loaded, outermost first
};

} // namespace qv
