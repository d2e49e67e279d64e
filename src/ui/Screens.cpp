#include "ui/Screens.h"

#include <utility>
#include <vector>

#include "core/AnimationEventSetter.h"
#include "core/CIScene.h"
#include "core/ScrollViewComponents.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/PropertyReader.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/UI_FadeOnScene.h"
#include "ui/hud/UI_Login.h"
#include "ui/hud/login/UI_Prologue.h"
#include "ui/hud/story/UI_Story.h"
#include "ui/hud/story/UI_StoryToast.h"
#include "ui/hud/story/UI_Story_Item.h"
#include "ui/hud/widgets/UI_Joystick.h"

namespace UIs {
namespace {

// Screens whose flows move on at a clip's event carry an animator in their templates.
void RegisterAnimation(engine::ComponentRegistry& components) {
    components.Register<engine::Animator>("Animator", [](engine::Animator& animator, engine::PropertyReader& settings) {
        if (auto state = settings.String("defaultState")) animator.defaultState = *state;
    });
    engine::AnimationEvents::Register("DoAction", &Features::AnimationEventSetter::DoAction);
    UI_Prologue::RegisterEvents();
    UI_StoryToast::RegisterEvents();
}

}  // namespace

void RegisterScreens(engine::ComponentRegistry& components, engine::ScreenCatalog& screens) {
    Features::RegisterScrollViewComponents(components);
    RegisterAnimation(components);
    std::vector<engine::ScreenDecl> declarations{Scenes::CIScene::Declaration(), UI_Login::Declaration(),
                                                 UI_FadeOnScene::Declaration(),  UI_Prologue::Declaration(),
                                                 UI_Joystick::Declaration(),     UI_Story::Declaration(),
                                                 UI_Story_Item::Declaration(),   UI_StoryToast::Declaration()};
    for (engine::ScreenDecl& decl : declarations) screens.Register(std::move(decl));
}

}  // namespace UIs
