/*
 * Checks that one list of bindings serves both to declare a screen and to bind it at run time.
 * DeclareScreen turns the class into a declaration, the catalog hands that to the template
 * library, and the library builds an instance on which the screen's Init finds its objects by
 * name. A name added to an enum therefore reaches the template and the binding together.
 */
#include "core/ScreenDeclaration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UI_Base.h"
#include "core/UIManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TestFolder.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/template/TemplateValidator.h"
#include "engine/ui/BindEnum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace UIBases {
namespace {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Text;

namespace Screens {

// Declares its bindings once; Init and the declaration both read them.
class UI_Declared : public UI_Base {
public:
    // The enumerators' names are the names of the objects in the template. B_Close stands in two
    // of the enums, so one object is bound both as a Button and as a GameObject.
    IDLE_BIND_ENUM(Texts, T_Title, T_Count)
    IDLE_BIND_ENUM(Buttons, B_Close, B_Ok)
    IDLE_BIND_ENUM(Objects, Panel, B_Close)
    using Bindings = BindingList<Binds<Text, Texts>, Binds<Button, Buttons>, Binds<GameObject, Objects>>;

    bool Init() override {
        // Nothing is bound when the base refuses, and the caller gets the same false.
        if (!UI_Base::Init()) return false;
        BindAll(Bindings{});
        return true;
    }
};

}  // namespace Screens

using Screens::UI_Declared;

TEST(ScreenDeclarationTest, AScreenIsDeclaredByItsClassNameFolderAndBindings) {
    engine::Engine engine;
    const engine::ScreenDecl decl = DeclareScreen<UI_Declared>(Managers::Base::UIManager::kPopupFolder, true);
    EXPECT_EQ(decl.className, "UI_Declared");
    // The path is the prefab root, the folder and the class name without its namespaces:
    // UIBases::Screens::UI_Declared gives UI_Declared.
    EXPECT_EQ(decl.templatePath, "Prefabs/UI/Popup/UI_Declared");
    EXPECT_TRUE(decl.poolable);
    // Copied into plain pairs so the whole list is compared at once, including the order of the
    // kinds and of the names within each.
    std::vector<std::pair<std::string, std::vector<std::string>>> bindings;
    for (const engine::BindingDecl& b : decl.bindings) bindings.emplace_back(b.kind, b.names);
    EXPECT_EQ(bindings, (std::vector<std::pair<std::string, std::vector<std::string>>>{
                            {"Text", {"T_Title", "T_Count"}},
                            {"Button", {"B_Close", "B_Ok"}},
                            {"GameObject", {"Panel", "B_Close"}}}));
}

// The template generated from the declaration passes the checks, and Init binds every member
// on it: declaration and binding come from the one list.
TEST(ScreenDeclarationTest, InitBindsEveryDeclaredNameOnTheTemplateMadeFromTheDeclaration) {
    engine::Engine engine;
    engine::test::TestFolder folder;
    // This test writes no template into the folder, so the instance made below has to come from
    // the registered declaration.
    const engine::Assets assets(folder.path());
    engine::ScreenCatalog screens;
    screens.Register(DeclareScreen<UI_Declared>(Managers::Base::UIManager::kSceneFolder));
    // The library is given pointers to the assets and the catalog, so both are declared before it
    // and outlive it.
    engine::TemplateLibrary library(&assets, nullptr, &screens);
    // An empty result means the validator found no problem with the generated template.
    EXPECT_TRUE(engine::TemplateValidator(library).CheckScreen(screens.screens().front()).empty());

    GameObject* instance = library.Instantiate("Prefabs/UI/Scene/UI_Declared");
    ASSERT_NE(instance, nullptr);
    auto* screen = instance->AddComponent<UI_Declared>();
    // Init does the binding, so it has to run before the first Get.
    ASSERT_TRUE(screen->Init());
    for (auto member : {UI_Declared::Texts::T_Title, UI_Declared::Texts::T_Count}) {
        EXPECT_NE(screen->Get<Text>(member), nullptr) << static_cast<int>(member);
    }
    for (auto member : {UI_Declared::Buttons::B_Close, UI_Declared::Buttons::B_Ok}) {
        EXPECT_NE(screen->Get<Button>(member), nullptr) << static_cast<int>(member);
    }
    // One object bound as two kinds.
    EXPECT_EQ(screen->Get<GameObject>(UI_Declared::Objects::B_Close),
              &screen->Get<Button>(UI_Declared::Buttons::B_Close)->gameObject());
}

}  // namespace
}  // namespace UIBases
