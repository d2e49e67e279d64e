#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/template/Template.h"

namespace engine {

class Assets;
class ComponentRegistry;
class GameObject;
class ScreenCatalog;

// Templates by logical path ("Prefabs/UI/Scene/UI_Sample" is Prefabs/UI/Scene/UI_Sample.json
// in the asset folder), each parsed once and kept. A path without a file whose last part names
// a registered screen class gets a template generated from that screen's bound names, with a
// log line.
//
// An instance is built inactive, every setting read, then switched to the template's active
// flag, so components start with their settings in place. It is named after the template.
class TemplateLibrary {
public:
    // Null arguments use the shared asset folder, component registry and screen catalog.
    explicit TemplateLibrary(const Assets* assets = nullptr, const ComponentRegistry* registry = nullptr,
                             const ScreenCatalog* screens = nullptr);

    // Null when there is neither a file nor a screen to generate from (logged once).
    std::shared_ptr<const Template> Load(std::string_view path);
    bool HasFile(std::string_view path) const;
    // Parses the template's file into the cache unless it is there; never logs. The cached
    // template, or null when there is no file (left to Load). Safe beside Load on another thread.
    std::shared_ptr<const Template> ReadAhead(std::string_view path);

    // Null when the template cannot be loaded or its file is not JSON. Faults found while
    // building are logged once per template.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // Builds the template; faults go to the list instead of the log.
    GameObject* Instantiate(const Template& source, GameObject* parent, std::vector<TemplateFault>& faults);

    // The logical paths of every template file under Prefabs/, sorted.
    std::vector<std::string> TemplateFiles() const;
    void Clear();

    const ComponentRegistry& registry() const;
    const ScreenCatalog& screens() const;

    static TemplateLibrary& Shared();

private:
    const Assets& assets() const;
    std::shared_ptr<const Template> Read(std::string_view path);

    const Assets* assets_;
    const ComponentRegistry* registry_;
    const ScreenCatalog* screens_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache_;  // null: nothing there
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
