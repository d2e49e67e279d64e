/*
 * Keeps screen declarations in a flat vector in registration order; a replaced entry keeps its
 * slot, and lookups scan from the front.
 */
#include "engine/template/ScreenCatalog.h"

#include <algorithm>

namespace engine {

void ScreenCatalog::Register(ScreenDecl screen) {
    // One class may be made from several templates, one declaration each.
    auto same = [&](const ScreenDecl& s) {
        return s.className == screen.className && s.templatePath == screen.templatePath;
    };
    if (auto it = std::find_if(screens_.begin(), screens_.end(), same); it != screens_.end()) {
        *it = std::move(screen);
    } else {
        screens_.push_back(std::move(screen));
    }
}

const ScreenDecl* ScreenCatalog::Find(std::string_view className) const {
    for (const ScreenDecl& s : screens_) {
        // When several declarations share a class, the earliest registered is returned. The
        // pointer leads into the vector, so it holds only until a Register that grows the list.
        if (s.className == className) return &s;
    }
    return nullptr;
}

const ScreenDecl* ScreenCatalog::FindByTemplate(std::string_view templatePath) const {
    for (const ScreenDecl& s : screens_) {
        if (s.templatePath == templatePath) return &s;
    }
    return nullptr;
}

ScreenCatalog& ScreenCatalog::Shared() {
    static ScreenCatalog shared;
    return shared;
}

}  // namespace engine
