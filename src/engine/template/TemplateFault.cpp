/*
 * Turns a fault into one line of text: place, kind and message joined by colons, as in "UI_Shop at
 * Title: bad clip: no length".
 */
#include "engine/template/TemplateFault.h"

namespace engine {

std::string_view ToString(TemplateFaultKind kind) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a kind is added.
    switch (kind) {
        case TemplateFaultKind::Syntax: return "syntax";
        case TemplateFaultKind::Structure: return "structure";
        case TemplateFaultKind::UnknownComponent: return "unknown component";
        case TemplateFaultKind::BadProperty: return "bad property";
        case TemplateFaultKind::MissingReference: return "missing reference";
        case TemplateFaultKind::ReferenceCycle: return "reference cycle";
        case TemplateFaultKind::BadClip: return "bad clip";
        case TemplateFaultKind::RootName: return "root name";
        case TemplateFaultKind::DuplicateName: return "duplicate name";
        case TemplateFaultKind::MissingBinding: return "missing binding";
        case TemplateFaultKind::InactiveBinding: return "inactive binding";
        case TemplateFaultKind::WrongKindBinding: return "wrong kind binding";
        case TemplateFaultKind::DuplicateBinding: return "duplicate binding";
        case TemplateFaultKind::NotPoolable: return "not poolable";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "fault";
}

std::string TemplateFault::Describe() const { return where + ": " + std::string(ToString(kind)) + ": " + message; }

}  // namespace engine
