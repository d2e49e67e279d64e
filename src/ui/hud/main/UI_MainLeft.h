#pragma once

#include <string>
#include <string_view>

#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "core/UI_Scene.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

// The left column of the field HUD: the host of the quest banner, the event buttons, the
// advertisement-buff candle and the guild button.
class UI_MainLeft : public UIBases::UI_Scene {
public:
    static constexpr const char* kSafeArea = "SafeArea";

    // Each widget's object; the guide points at UI_AdBuff.
    IDLE_BIND_ENUM(Widgets, UI_MainQuest, UI_MainEvents, UI_AdBuff, UI_MainGuild)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, Widgets>>;

    static engine::ScreenDecl Declaration();

    // The declaration of a widget that sits in this layer's template under that name.
    template <class Widget>
    static engine::ScreenDecl DeclareWidget(std::string_view objectName) {
        engine::ScreenDecl decl = UIBases::DeclareScreen<Widget>(Managers::Base::UIManager::kSceneFolder);
        decl.templatePath = std::string(Managers::Base::ResourceManager::kPrefabFolder) +
                            Managers::Base::UIManager::kSceneFolder + "UI_MainLeft";
        decl.objectPath = std::string(kSafeArea) + "/" + std::string(objectName);
        return decl;
    }

    bool Init() override;
    bool NeedRaycast() override { return true; }
};

}  // namespace UIs
