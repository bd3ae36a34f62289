#pragma once
// Templates that build on templates (format: docs/templates.md). An object that names a
// "base" template becomes that template's root with the object's own keys laid over it
// and its "override" entries laid over the base's descendants. This works on the JSON
// alone, before anything is built, so the merged template is checked like any other.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

struct Template;

/// How deep objects may nest in a template. Building, drawing and destroying walk the tree
/// recursively, so a runaway file must be refused before it reaches them.
constexpr int kMaxTemplateDepth = 64;

/// Loads a base by resource path, itself already resolved; nullptr with `error` set when
/// it can't be read or is refused.
using BaseLoader = std::function<std::shared_ptr<const Template>(const std::string& resource, std::string* error)>;

/// Replaces every object of `t.root` that names a base by its merged form. `chain` holds the
/// templates being resolved around this one, outermost first, so that a cycle is refused
/// instead of loading forever; it is left as it was found. false, with `error` naming the
/// file and the place, when a base is unknown or builds on itself, or an override names an
/// object the base does not have.
bool resolveBases(Template& t, std::vector<std::string>& chain, const BaseLoader& loadBase, std::string* error);

} // namespace qv
