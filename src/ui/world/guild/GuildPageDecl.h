#pragma once

#include <string>

#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"

namespace UIs {

// The guild pages each have a template of their own, carrying the page's class, which the guild
// popup's template places.
template <class Page>
engine::ScreenDecl DeclareGuildPage() {
    return UIBases::DeclareScreen<Page>(Managers::Base::UIManager::kSubItemFolder);
}

// The object of a guild page's template that holds its controls.
inline constexpr const char* kGuildPagePanel = "IMG_PagePanel";

// A part that sits on a guild page's panel under that name.
template <class Part, class Page>
engine::ScreenDecl DeclareGuildPagePart(const std::string& objectName) {
    engine::ScreenDecl decl = UIBases::DeclareScreen<Part>(Managers::Base::UIManager::kSubItemFolder);
    decl.templatePath = DeclareGuildPage<Page>().templatePath;
    decl.objectPath = std::string(kGuildPagePanel) + "/" + objectName;
    return decl;
}

}  // namespace UIs
