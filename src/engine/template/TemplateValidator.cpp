/*
 * Checks templates by building them in a scratch World and examining the objects that result.
 * CheckFile loads one template and collects the faults of instantiating it; CheckScreen builds a
 * screen's template and compares it with the names and child paths the screen declares. CheckAll
 * runs the first over every template file and the second over every registered screen, and between
 * them looks for files that share a name. Faults are returned as lists, so one bad template does
 * not stop the rest.
 */
#include "engine/template/TemplateValidator.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/template/TemplateLibrary.h"

namespace engine {
namespace {

// What one bound name matches in an instance.
struct Matches {
    // Objects with the name that are active up to the starting object and carry the bound kind;
    // exactly one is wanted.
    int activeWithKind = 0;
    // Active objects with the name but not the kind; they matter only when none has the kind.
    int activeWithoutKind = 0;
    int inactive = 0;
};

// Counts the objects of the name below root, treating root as shown (screens bind when shown).
void Count(GameObject& object, bool active, const BindingDecl& binding, const std::string& name, Matches& matches) {
    if (object.Name() == name) {
        // An inactive object is counted without asking for its kind, so it is never told apart as
        // the wrong kind.
        if (!active) {
            ++matches.inactive;
        } else if (binding.carries(object)) {
            ++matches.activeWithKind;
        } else {
            ++matches.activeWithoutKind;
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = *object.GetChild(i);
        // Activity is passed down, so everything below an inactive object counts as inactive, even
        // a child that is itself switched on.
        Count(child, active && child.activeSelf(), binding, name, matches);
    }
}

void CheckBinding(GameObject& instance, const BindingDecl& binding, const std::string& where,
                  std::vector<TemplateFault>& faults) {
    for (const std::string& name : binding.names) {
        // Each name is counted afresh and must match on its own; one found name does not make up
        // for another.
        Matches m;
        Count(instance, true, binding, name, m);
        const std::string what = name + " (" + binding.kind + ")";
        // The order of these cases picks the most telling fault. One active match with the kind
        // passes even if inactive or wrong-kind objects share the name. With none, a wrong kind is
        // reported before an inactive object, and "missing" is left for a name found nowhere.
        if (m.activeWithKind > 1) {
            faults.push_back({TemplateFaultKind::DuplicateBinding, where, what + " is found " + std::to_string(m.activeWithKind) + " times"});
        } else if (m.activeWithKind == 1) {
            continue;
        } else if (m.activeWithoutKind > 0) {
            faults.push_back({TemplateFaultKind::WrongKindBinding, where, what + " is there without a " + binding.kind});
        } else if (m.inactive > 0) {
            faults.push_back({TemplateFaultKind::InactiveBinding, where, what + " is there but inactive"});
        } else {
            faults.push_back({TemplateFaultKind::MissingBinding, where, what + " is missing"});
        }
    }
}

// Follows the path as GameObject::FindChild does; a second child of one name on the way is one
// the lookup can never reach, so it counts as found twice.
void CheckChild(GameObject* from, const ChildDecl& child, const std::string& where,
                std::vector<TemplateFault>& faults) {
    const bool beside = child.from == ChildDecl::From::Parent;
    const std::string what = child.path + " (" + child.kind + (beside ? ", beside the screen)" : ")");
    // A null start skips the walk and is reported as missing below.
    GameObject* current = from;
    std::string_view rest = child.path;
    while (current && !rest.empty()) {
        const std::string_view part = rest.substr(0, rest.find('/'));
        // Steps past the part and its slash: "a/b" yields "a" with "b" left, then "b" with nothing
        // left. The size test keeps substr from starting beyond the end on the last part.
        rest = part.size() < rest.size() ? rest.substr(part.size() + 1) : std::string_view{};
        GameObject* first = nullptr;
        int count = 0;
        // Looks at direct children only and counts inactive ones too, unlike Count. It runs
        // through all of them, since a second match is what has to be found.
        for (std::size_t i = 0; i < current->childCount(); ++i) {
            GameObject* candidate = current->GetChild(i);
            if (candidate->Name() != part) continue;
            if (!first) first = candidate;
            ++count;
        }
        if (count > 1) {
            faults.push_back({TemplateFaultKind::DuplicateBinding, where,
                              what + ": " + std::string(part) + " is found " + std::to_string(count) + " times"});
            return;
        }
        // With no match this becomes null, which ends the loop and leads to the "missing" fault.
        current = first;
    }
    if (!current) {
        faults.push_back({TemplateFaultKind::MissingBinding, where, what + " is missing"});
    } else if (!child.carries(*current)) {
        faults.push_back({TemplateFaultKind::WrongKindBinding, where, what + " is there without a " + child.kind});
    }
}

void CheckChildren(GameObject& instance, const ScreenDecl& screen, const std::string& where,
                   std::vector<TemplateFault>& faults) {
    GameObject* own = screen.objectPath.empty() ? &instance : instance.FindChild(screen.objectPath);
    if (!own) {
        // One fault stands for the whole screen here; checking each child below a missing object
        // would only repeat it.
        faults.push_back(
            {TemplateFaultKind::MissingBinding, where, "the screen's object " + screen.objectPath + " is missing"});
        return;
    }
    // Beside the template's root is outside the template.
    GameObject* parent = own == &instance ? nullptr : own->parent();
    for (const ChildDecl& child : screen.children) {
        // For a screen on the template's root, parent is null, so a child declared beside it is
        // reported as missing.
        CheckChild(child.from == ChildDecl::From::Parent ? parent : own, child, where, faults);
    }
}

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is returned.
std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

std::vector<TemplateFault> TemplateValidator::CheckFile(std::string_view path) {
    std::vector<TemplateFault> faults;
    const auto source = library_.Load(path);
    if (!source) {
        faults.push_back({TemplateFaultKind::MissingReference, std::string(path), "no template"});
        return faults;
    }
    World scratch;  // instances for checking never touch the game's world
    library_.Instantiate(*source, nullptr, faults);
    return faults;
}

std::vector<TemplateFault> TemplateValidator::CheckScreen(const ScreenDecl& screen) {
    std::vector<TemplateFault> faults;
    const std::string where = screen.className + " (" + screen.templatePath + ")";
    const auto source = library_.Load(screen.templatePath);
    if (!source) {
        faults.push_back({TemplateFaultKind::MissingReference, where, "no template and nothing to generate one from"});
        return faults;
    }
    // Checked one way only: a poolable template used by a screen that is not pooled is no fault.
    if (screen.poolable && !source->poolable) {
        faults.push_back({TemplateFaultKind::NotPoolable, where, "the screen is pooled but its template is not poolable"});
    }
    // Has to exist before Instantiate runs and stay in scope until the last check, as the instance
    // is examined down to the end of the method.
    World scratch;
    std::vector<TemplateFault> buildFaults;  // reported by CheckFile for files
    GameObject* instance = library_.Instantiate(*source, nullptr, buildFaults);
    // For a template read from a file these faults are dropped, or CheckAll would list them twice.
    // A generated one gets them reported here.
    if (source->generated) faults.insert(faults.end(), buildFaults.begin(), buildFaults.end());
    // A screen on an object inside the template binds below that object.
    GameObject* own = screen.objectPath.empty() ? instance : instance->FindChild(screen.objectPath);
    // If the object is missing, the bindings are skipped and CheckChildren reports it, so it shows
    // up once.
    if (own) {
        for (const BindingDecl& binding : screen.bindings) CheckBinding(*own, binding, where, faults);
    }
    CheckChildren(*instance, screen, where, faults);
    return faults;
}

std::vector<TemplateFault> TemplateValidator::CheckAll() {
    std::vector<TemplateFault> faults;
    // Groups the paths by their last part: "Prefabs/A/Box" and "Prefabs/B/Box" both fall under
    // "Box" and give one fault that lists the two.
    std::map<std::string, std::vector<std::string>> byName;
    for (const std::string& path : library_.TemplateFiles()) {
        const auto found = CheckFile(path);
        faults.insert(faults.end(), found.begin(), found.end());
        byName[LastPart(path)].push_back(path);
    }
    for (const auto& [name, paths] : byName) {
        if (paths.size() < 2) continue;
        std::string list;
        for (const std::string& p : paths) list += (list.empty() ? "" : ", ") + p;
        faults.push_back({TemplateFaultKind::DuplicateName, name, "templates of one name: " + list});
    }
    for (const ScreenDecl& screen : library_.screens().screens()) {
        const auto found = CheckScreen(screen);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}

}  // namespace engine
