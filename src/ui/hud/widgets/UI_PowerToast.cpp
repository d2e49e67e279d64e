/*
 * Plays a timed show of a power gain and closes itself when the animation reports its end. Init
 * prepares the animator, Set fills the texts and restarts the firework, and an animation event
 * leads to WhenAnimationDone.
 */
#include "ui/hud/widgets/UI_PowerToast.h"

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace UIs {

engine::ScreenDecl UI_PowerToast::Declaration() {
    return UIBases::DeclareScreen<UI_PowerToast>(Managers::Base::UIManager::kSceneFolder, true);
}

bool UI_PowerToast::Init() {
    // The static makes the registration happen once for all instances, and it precedes Play so
    // that the handler is known before the show starts. The comma expression just gives the static
    // a value.
    static const bool registered =
        (engine::AnimationEvents::Register("WhenAnimationDone", &UI_PowerToast::WhenAnimationDone), true);
    (void)registered;
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    gameObject().GetOrAddComponent<engine::ui::Canvas>()->SetSortingOrder(kSortingOrder);
    // Every later show plays from the start as the overlay comes back.
    auto* animator = gameObject().GetOrAddComponent<engine::Animator>();
    animator->defaultState = kStartState;
    animator->Play(kStartState);
    return true;
}

void UI_PowerToast::Set(const platform::BigInteger& power, const platform::BigInteger& diff) {
    Init();
    if (auto* text = Get<engine::ui::Text>(Texts::T_Power)) text->text = Define::AddUnit(power, 6, 0);
    if (auto* text = Get<engine::ui::Text>(Texts::T_AddPower)) text->text = "(+" + Define::AddUnit(diff, 6, 0) + ")";
    // Restarted on each Set, so new numbers on an overlay already showing get their own burst.
    if (auto* firework = Get<engine::ParticleSystem>(Particles::FireworkBlue)) firework->Restart(true);
}

void UI_PowerToast::WhenAnimationDone() {
    if (auto* ui = Managers::Manager::UI()) ui->CloseSingleUI(this);
}

}  // namespace UIs
