#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class TemplateFaultKind {
    Syntax,            // not JSON
    Structure,         // a key of the wrong type, an unknown key, a node without a name
    UnknownComponent,  // a component type nobody registered
    BadProperty,       // a setting of the wrong type, an unknown setting, a missing sprite or object
    MissingReference,  // a nested template that does not exist
    ReferenceCycle,    // a template that contains itself
    BadClip,           // a clip without a name or length, an event outside its clip
    RootName,          // the root's name differs from the file's
    DuplicateName,     // two template files of one name in different folders
    MissingBinding,    // a bound name found nowhere
    InactiveBinding,   // a bound name found only inactive
    WrongKindBinding,  // a bound name found without the bound component
    DuplicateBinding,  // a bound name found twice
    NotPoolable,       // a screen shown from a pool whose template is not poolable
};

std::string_view ToString(TemplateFaultKind kind);

// One fault of a template: which template (or screen), where in it, and what.
struct TemplateFault {
    TemplateFaultKind kind;
    std::string where;
    std::string message;

    std::string Describe() const;
};

}  // namespace engine
