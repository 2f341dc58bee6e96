#pragma once
// UI templates: JSON documents (format in content/README.md, "UI templates") parsed once and
// instantiated any number of times into object trees with their widgets.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/json_reader.h"

namespace eng::ui {

struct TemplateError {
    std::string file;
    JsonPos pos;
    std::string message;
    // "file:line:column: message"
    std::string str() const;
};

class UiTemplate;

// What instantiation offers the component builders: the objects made so far by path.
struct InstanceContext {
    const UiTemplate& source;
    Object& root;
    // The instance's object at a template path ("" is the root); null, with an error log
    // naming the template, when the template has no such path.
    Object* resolve(std::string_view path) const;
};

// A click binding (or a behaviour's set-up call) as a template writes it, kept for
// instantiation and for the check that every bound handler exists.
struct TemplateBinding {
    JsonPos pos;
    std::string owner_path;   // the object whose list holds it
    std::string target;       // a path in the template, or "@Name" for a global look-up
    std::string class_name;
    std::string method;
    std::vector<Arg> args;    // object arguments hold an empty handle here
    std::vector<std::optional<std::string>> object_paths;  // per argument, the path of an object argument
};

class UiTemplate {
public:
    using Builder = std::function<void(Object&, const InstanceContext&)>;

    // Parses a template; a malformed one gives an error with the file and the line and
    // column of the fault. Never throws.
    static std::variant<std::shared_ptr<const UiTemplate>, TemplateError> parse(std::string_view file,
                                                                                std::string_view text);

    const std::string& file() const { return m_file; }
    const std::string& root_name() const { return m_nodes.front().name; }
    const std::vector<TemplateBinding>& bindings() const { return m_bindings; }

    // Builds the tree under parent (a root of the current world when null); the root sits
    // at local position 0 and scale 1. Returns the new root, which a behaviour of the
    // template may have destroyed while it was built.
    Object& instantiate(Object* parent) const;

    // The paths of its objects from the root, the root's ("") first, parents before children.
    std::vector<std::string> paths() const;

private:
    friend class TemplateParser;
    friend struct InstanceContext;

    struct Node {
        std::string path;
        std::string name;
        int parent = -1;
        bool active = true;
        Vec3 position;
        Vec3 scale{1, 1, 1};
        Vec3 rotation;  // Euler degrees
        // Run in three passes over the whole tree: behaviours, then widgets, then the
        // behaviours' set-up calls, so that every target exists when it is needed.
        std::vector<Builder> behaviours;
        std::vector<Builder> builders;
        std::vector<Builder> calls;
    };

    std::string m_file;
    std::vector<Node> m_nodes;  // the root first, every parent before its children
    std::vector<TemplateBinding> m_bindings;
};

// Told of every instance a template builds: the template and the new root, once its objects
// are made and before their components are built (so what those look up is the instance's).
// One observer for the process; none by default.
using InstanceObserver = std::function<void(const UiTemplate& source, Object& root)>;
// Replaces the observer and returns the previous one; an empty one turns the telling off.
InstanceObserver set_instance_observer(InstanceObserver observer);

// The templates loaded so far, by name; the resource loader fills it.
class TemplateLibrary {
public:
    // Parses and stores the template under name, replacing an older one; a malformed one
    // is logged as an error (file, line, column) and not stored.
    bool load(std::string name, std::string_view text);
    // Null when no template of that name is loaded (silent).
    std::shared_ptr<const UiTemplate> find(std::string_view name) const;
    // Instantiates a loaded template; null, with an error log, when it is not loaded.
    Object* instantiate(std::string_view name, Object* parent) const;
    const std::map<std::string, std::shared_ptr<const UiTemplate>, std::less<>>& all() const { return m_templates; }

private:
    std::map<std::string, std::shared_ptr<const UiTemplate>, std::less<>> m_templates;
};

}  // namespace eng::ui
