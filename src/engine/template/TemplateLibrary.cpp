/*
 * Turns a logical path into an object tree in two stages: Load gets a parsed template from the
 * cache, a file or generated text, and InstanceBuilder makes objects from it. The builder creates
 * objects while queuing steps, then runs the steps; references go back through Load and Build. The
 * cache and the set of reported paths share one mutex, which is not held while files are read and
 * parsed, so two threads may parse the same path and the first to store it wins.
 */
#include "engine/template/TemplateLibrary.h"

#include <algorithm>
#include <filesystem>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Layers.h"
#include "engine/template/AnimationClips.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/PropertyReader.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/template/TemplateGenerator.h"
#include "engine/template/TemplateParser.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr const char* kExtension = ".json";

// Builds one instance: objects and components first, settings once every object exists (so
// settings can name other objects), nested templates in place.
class InstanceBuilder {
public:
    InstanceBuilder(TemplateLibrary& library, std::vector<TemplateFault>& faults) : library_(library), faults_(faults) {}

    // The template's root under parent, still inactive.
    GameObject* Build(const Template& source, GameObject* parent);

private:
    // A node to place, or one of its components to read; a node's components follow it.
    struct Step {
        // The pointers lead into the template and the registry, which must both stay in place
        // until Build has run the steps.
        GameObject* object;
        const TemplateNode* node;
        const ComponentDecl* decl = nullptr;  // null for the node itself
        const ComponentRegistry::Entry* type = nullptr;
        Component* component = nullptr;  // the node's rect transform, if any, for the node itself
    };

    void Create(const TemplateNode& node, GameObject& object, std::vector<Step>& steps);
    void Nest(const TemplateNode& reference, GameObject& parent);
    void Place(const TemplateNode& node, GameObject& object, ui::RectTransform* rect);
    void SetLayer(const TemplateNode& node, GameObject& object);
    // Uses the top of the stack, so a fault at a reference is placed in the template that holds
    // the reference, both before the nested Build pushes its path and after it pops it.
    std::string Where(const TemplateNode& node) const { return FaultPlace(stack_.back(), node.path); }

    TemplateLibrary& library_;
    std::vector<TemplateFault>& faults_;
    // The paths of the templates being built, each held by its template.
    std::vector<std::string_view> stack_;
};

GameObject* InstanceBuilder::Build(const Template& source, GameObject* parent) {
    stack_.push_back(source.path);
    GameObject* root = GameObject::Create(source.name, parent);
    // Children get their own active flags in Create; this switch on the root holds the instance
    // back until the caller of Build sets the final flag.
    root->SetActive(false);
    // Set before Create, so that a layer given by the root node overrides the inherited one.
    if (parent) root->layer = parent->layer;
    std::vector<Step> steps;
    Create(source.root, *root, steps);
    // Steps run parents first, and each node is placed before its components are read. Nested
    // templates ran their own steps during Create, so their objects are already there for these
    // settings to name.
    for (const Step& step : steps) {
        if (!step.decl) {
            // Only a node step gets here, and its component is a RectTransform or null, which is
            // what makes the cast valid.
            Place(*step.node, *step.object, static_cast<ui::RectTransform*>(step.component));
            continue;
        }
        const ComponentDecl& decl = *step.decl;
        PropertyReader settings(decl.settings, *step.object, stack_.back(), step.node->path, decl.type, faults_);
        ComponentRegistry::Read(*step.type, *step.component, settings);
    }
    // Popping leaves only the templates still being built on the stack, so two siblings may refer
    // to the same template without counting as a cycle.
    stack_.pop_back();
    return root;
}

void InstanceBuilder::SetLayer(const TemplateNode& node, GameObject& object) {
    if (node.layer.empty()) return;
    const int layer = Layers::NameToLayer(node.layer);
    // An unknown name leaves the object on the layer it already has.
    if (layer < 0) {
        faults_.push_back({TemplateFaultKind::BadProperty, Where(node), "there is no layer '" + node.layer + "'"});
    } else {
        object.layer = layer;
    }
}

void InstanceBuilder::Create(const TemplateNode& node, GameObject& object, std::vector<Step>& steps) {
    SetLayer(node, object);
    // Two components with a rect and no clips make room for three.
    object.Reserve(node.children.size(), node.components.size() + (node.rect ? 1 : 0) + (node.clips.empty() ? 0 : 1));
    // The rect comes first, so the other components find it in place.
    steps.push_back({&object, &node, nullptr, nullptr, node.rect ? &ui::RectTransform::Of(object) : nullptr});
    for (const ComponentDecl& decl : node.components) {
        const ComponentRegistry::Entry* type = library_.registry().Find(decl.type);
        if (!type) {
            faults_.push_back({TemplateFaultKind::UnknownComponent, Where(node), "no component type '" + decl.type + "'"});
            // Only this component is skipped; the rest of the node is still built.
            continue;
        }
        steps.push_back({&object, &node, &decl, type, type->add(object)});
    }
    if (!node.clips.empty()) object.AddComponent<AnimationClips>()->clips = node.clips;
    for (const TemplateNode& child : node.children) {
        if (!child.reference.empty()) {
            Nest(child, object);
            continue;
        }
        GameObject* created = GameObject::Create(child.name, &object);
        // Copied before the recursion, where the child's own layer, if given, replaces it.
        created->layer = object.layer;
        created->SetActive(child.active);
        Create(child, *created, steps);
    }
}

void InstanceBuilder::Nest(const TemplateNode& reference, GameObject& parent) {
    // If A holds B and B refers to A, the stack is A, B when A is found again. Nothing is created
    // for that reference, and the building goes on.
    if (std::find(stack_.begin(), stack_.end(), reference.reference) != stack_.end()) {
        faults_.push_back({TemplateFaultKind::ReferenceCycle, Where(reference), reference.reference + " contains itself"});
        return;
    }
    // Holding the shared pointer keeps the template alive for the builder's raw pointers even if
    // Clear empties the cache meanwhile.
    const std::shared_ptr<const Template> nested = library_.Load(reference.reference);
    if (!nested) {
        faults_.push_back({TemplateFaultKind::MissingReference, Where(reference), "no template " + reference.reference});
        return;
    }
    faults_.insert(faults_.end(), nested->faults.begin(), nested->faults.end());
    GameObject* root = Build(*nested, &parent);
    // What the reference says is applied after Build, so its name, layer and placement override
    // those of the nested template. The active flag comes last, once everything else is set.
    root->SetName(reference.name);
    SetLayer(reference, *root);
    Place(reference, *root, nullptr);
    root->SetActive(reference.activeGiven ? reference.active : nested->root.active);
}

void InstanceBuilder::Place(const TemplateNode& node, GameObject& object, ui::RectTransform* rect) {
    faults_.insert(faults_.end(), node.placementFaults.begin(), node.placementFaults.end());
    if (node.transform) Apply(*node.transform, object.transform());
    if (node.rect) (rect ? *rect : ui::RectTransform::Of(object)).Place(*node.rect);
}

}  // namespace

TemplateLibrary::TemplateLibrary(const Assets* assets, const ComponentRegistry* registry, const ScreenCatalog* screens)
    : assets_(assets), registry_(registry), screens_(screens) {}

// The shared object is looked up at each call, not in the constructor, so making a library does
// not touch it.
const Assets& TemplateLibrary::assets() const { return assets_ ? *assets_ : Assets::Shared(); }

const ComponentRegistry& TemplateLibrary::registry() const { return registry_ ? *registry_ : ComponentRegistry::Shared(); }

const ScreenCatalog& TemplateLibrary::screens() const { return screens_ ? *screens_ : ScreenCatalog::Shared(); }

bool TemplateLibrary::HasFile(std::string_view path) const {
    // Checked before the join, because joining an absolute path would discard the root.
    if (!Assets::IsSafeLogicalPath(path) || assets().root().empty()) return false;
    std::filesystem::path file = assets().root() / path;
    // Appending keeps dots in the name: "a.b" becomes "a.b.json".
    file += kExtension;
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

std::shared_ptr<const Template> TemplateLibrary::Read(std::string_view path) {
    if (HasFile(path)) {
        const auto text = assets().ReadText(path, {kExtension});
        if (text) return TemplateParser::Parse(*text, std::string(path));
    }
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    const std::string_view className = path.substr(path.rfind('/') + 1);
    // The exact path goes first, since one class may be declared with several templates.
    const ScreenDecl* screen = screens().FindByTemplate(path);
    if (!screen) screen = screens().Find(className);
    if (!screen) {
        Log::Error("No template at ", path);
        return nullptr;
    }
    Log::Info("Template ", path, " has no file; one is built from the bound names of ", screen->className);
    auto generated = TemplateParser::Parse(TemplateGenerator::FromScreen(*screen, screens(), registry()), std::string(path));
    generated->generated = true;
    return generated;
}

std::shared_ptr<const Template> TemplateLibrary::Load(std::string_view path) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    }
    std::shared_ptr<const Template> loaded = Read(path);
    std::lock_guard lock(mutex_);
    // A null result is stored too, so a missing template is searched for and logged once. If
    // another thread stored the path first, emplace keeps that entry and all callers share it.
    return cache_.emplace(std::string(path), std::move(loaded)).first->second;
}

std::shared_ptr<const Template> TemplateLibrary::ReadAhead(std::string_view path) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    }
    // Nothing is cached for a missing file, so a later Load can still generate the template or log
    // the error.
    if (!HasFile(path)) return nullptr;
    const auto text = assets().ReadText(path, {kExtension});
    if (!text) return nullptr;
    std::shared_ptr<const Template> parsed = TemplateParser::Parse(*text, std::string(path));
    std::lock_guard lock(mutex_);
    // A load that came first keeps its own.
    return cache_.emplace(std::string(path), std::move(parsed)).first->second;
}

GameObject* TemplateLibrary::Instantiate(const Template& source, GameObject* parent, std::vector<TemplateFault>& faults) {
    faults.insert(faults.end(), source.faults.begin(), source.faults.end());
    GameObject* root = InstanceBuilder(*this, faults).Build(source, parent);
    root->SetActive(source.root.active);
    return root;
}

GameObject* TemplateLibrary::Instantiate(std::string_view path, GameObject* parent) {
    const std::shared_ptr<const Template> source = Load(path);
    if (!source) return nullptr;
    std::vector<TemplateFault> faults;
    GameObject* instance = source->readable ? Instantiate(*source, parent, faults) : nullptr;
    // For a readable template the other overload has already added the parse faults; an unreadable
    // one never gets there.
    if (!source->readable) faults = source->faults;
    if (!faults.empty()) {
        std::lock_guard lock(mutex_);
        // Only the first instance with faults is logged for a path; later ones stay silent until
        // Clear.
        if (reported_.emplace(path).second) {
            for (const TemplateFault& fault : faults) Log::Warning("Template ", fault.Describe());
        }
    }
    return instance;
}

std::vector<std::string> TemplateLibrary::TemplateFiles() const {
    std::vector<std::string> paths;
    const std::filesystem::path root = assets().root();
    std::error_code error;
    if (root.empty() || !std::filesystem::is_directory(root / "Prefabs", error)) return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefabs", error)) {
        if (!entry.is_regular_file() || entry.path().extension() != kExtension) continue;
        // Under the root, "Prefabs/UI/UI_Shop.json" becomes "Prefabs/UI/UI_Shop", with forward
        // slashes on every platform, as Load expects.
        std::filesystem::path logical = entry.path().lexically_relative(root);
        logical.replace_extension();
        paths.push_back(logical.generic_string());
    }
    // Directory iteration has no specified order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void TemplateLibrary::Clear() {
    // Templates still held by callers outlive the cache entry. Emptying both sets means files are
    // read again and their faults logged again.
    std::lock_guard lock(mutex_);
    cache_.clear();
    reported_.clear();
}

TemplateLibrary& TemplateLibrary::Shared() {
    static TemplateLibrary shared;
    return shared;
}

}  // namespace engine
