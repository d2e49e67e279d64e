#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "engine/template/ScreenCatalog.h"

namespace UIBases {

template <class... B>
std::vector<engine::BindingDecl> BindingDecls(BindingList<B...>) {
    return {engine::Binding<typename B::Kind, typename B::Names>()...};
}

// The declaration of a UI_Base screen from its `Bindings`, with the template the UI manager
// makes it from: Prefabs/ + folder (UIManager::kPopupFolder, ...) + its class name.
template <class Screen>
engine::ScreenDecl DeclareScreen(std::string_view folder, bool poolable = false) {
    engine::ScreenDecl decl;
    decl.className = Managers::Base::UIManager::ClassName(typeid(Screen));
    decl.templatePath = Managers::Base::ResourceManager::kPrefabFolder + std::string(folder) + decl.className;
    decl.poolable = poolable;
    decl.bindings = BindingDecls(typename Screen::Bindings{});
    return decl;
}

}  // namespace UIBases
