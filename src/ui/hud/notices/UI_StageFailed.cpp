/*
 * Puts up the card of a lost run and leaves it either by fading out or by a shortcut into another
 * screen. Set works out the sorting order from the field and the neighbours' answer, then applies
 * it to the card and its title. The animation event and a touch on the dimmer lead to
 * WhenAnimationDone, the three buttons to OpenGuide, and both do nothing once a close is under
 * way.
 */
#include "ui/hud/notices/UI_StageFailed.h"

#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "data/Enums.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace UIs {

// The local static gives all cards one seam, built at the first call.
Utils::Seam<UI_StageFailed::INeighbours>& UI_StageFailed::Neighbours() {
    static Utils::Seam<INeighbours> neighbours("UIs::UI_StageFailed::Neighbours");
    return neighbours;
}

engine::ScreenDecl UI_StageFailed::Declaration() {
    return UIBases::DeclareScreen<UI_StageFailed>(Managers::Base::UIManager::kSceneFolder, true);
}

// Stage and Promotion give 10 whatever the second argument says; another field gives 30, or 10
// while abilities are changing.
int UI_StageFailed::OrderFor(Data::FieldType field, bool changingAbility) {
    if (field == Data::FieldType::Stage || field == Data::FieldType::Promotion) return kLowOrder;
    return changingAbility ? kLowOrder : kHighOrder;
}

bool UI_StageFailed::Init() {
    if (!UI_Scene::Init()) return false;
    static const bool registered = [] {
        engine::AnimationEvents::Register("PlayParticle", &UI_StageFailed::PlayParticle);
        engine::AnimationEvents::Register("WhenAnimationDone", &UI_StageFailed::WhenAnimationDone);
        return true;
    }();
    static_cast<void>(registered);
    BindAll(Bindings{});
    SetUpOverlay(order_);
    for (const Buttons button : {Buttons::B_Character, Buttons::B_Summon, Buttons::B_Inventory}) {
        if (auto* image = Get<engine::ui::Image>(button)) {
            Utils::Extension::BindEvent(
                &image->gameObject(), [] { return true; }, [this, button](auto&) { OpenGuide(button); },
                Utils::UIEffectType::None);
        }
    }
    BindTouchClose(Get<engine::GameObject>(Objects::IMG_Dimmed), [this] { WhenAnimationDone(); });
    return true;
}

void UI_StageFailed::OnEnable() {
    ResultOverlay::OnEnable();
    DisableTouchClose();
    PlaySound(Managers::Base::SFXType::Failed);
}

void UI_StageFailed::Set(Data::FieldType field) {
    // Init comes first because the title is reached through its bindings. It sets the overlay up
    // with the order_ of that moment, 30 on a new card, so the order is applied again below; at 10
    // the title lies at 12.
    Init();
    order_ = OrderFor(field, Neighbours().Call(&INeighbours::IsChangingAbility));
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(order_);
    if (auto* title = Get<engine::ui::Canvas>(Canvases::T_Title)) title->SetSortingOrder(order_ + kTitleAbove);
}

void UI_StageFailed::OpenGuide(Buttons button) {
    if (IsClosing()) return;
    if (auto* ui = Managers::Manager::UI()) {
        // Closing comes before opening, or CloseAllPopupUI would take the new popup down too.
        // After this only the static seam and the by-value button are used, no member of the card.
        ui->CloseSingleUI(this);
        ui->CloseAllPopupUI(true);
    }
    Neighbours().Call(&INeighbours::OpenBottomPopup, button);
}

void UI_StageFailed::PlayParticle(int index) {
    // The index comes from the animation event; a value other than SoulFrostDeath's is ignored.
    if (index == static_cast<int>(Particles::SoulFrostDeath)) {
        RestartParticle(Get<engine::ParticleSystem>(Particles::SoulFrostDeath));
    }
}

void UI_StageFailed::WhenAnimationDone() {
    if (IsClosing()) return;
    FadeAndClose({});
}

}  // namespace UIs
