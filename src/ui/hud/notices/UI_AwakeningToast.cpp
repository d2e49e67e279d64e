/*
 * Fills an overlay with one item's new level and then lets the show clip drive it. SetInfo writes
 * the texts, pictures and stars, resets the particle counter and starts the clip. The clip's
 * events then call back by name: PlayParticles replays the bursts, EnableTouchClose opens the gate
 * for touches and WhenAnimationDone closes the overlay. A touch on the dimmer ends in the same
 * WhenAnimationDone, but only while touchClose_ is set.
 */
#include "ui/hud/notices/UI_AwakeningToast.h"

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/hud/widgets/UI_Star.h"

namespace UIs {

using Managers::Base::UIManager;

engine::ScreenDecl UI_AwakeningToast::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_AwakeningToast>(UIManager::kSceneFolder, true);
    decl.children = {engine::Child<engine::ui::Image>(kDimmedPath), engine::Child<engine::GameObject>(kStarPath)};
    return decl;
}

bool UI_AwakeningToast::Init() {
    // Both OnEnable and SetInfo call Init, so the binding and registering below depend on the base
    // letting the call through.
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    engine::AnimationEvents::Register("PlayParticles", &UI_AwakeningToast::PlayParticles);
    engine::AnimationEvents::Register("EnableTouchClose", &UI_AwakeningToast::EnableTouchClose);
    engine::AnimationEvents::Register("WhenAnimationDone", &UI_AwakeningToast::WhenAnimationDone);
    animator_ = gameObject().GetOrAddComponent<engine::Animator>();
    // The dimmer always takes touches, so nothing beneath is touched; it closes only once allowed.
    Utils::Extension::BindEvent(
        gameObject().FindChild(kDimmedPath), [this] { return touchClose_; },
        [this](engine::ui::PointerEventData&) { WhenAnimationDone(); }, Utils::UIEffectType::None, false);
    starUI_ = gameObject().FindChild(kStarPath)->GetOrAddComponent<UI_Star>();
    return true;
}

// Shuts the gate at each enabling, so a flag left from an earlier showing cannot let a touch close
// this one early.
void UI_AwakeningToast::OnEnable() {
    Init();
    touchClose_ = false;
}

engine::ui::Text& UI_AwakeningToast::TextOf(Texts text) const { return *Get<engine::ui::Text>(text); }

void UI_AwakeningToast::SetInfo(const engine::Sprite* equipSprite, const std::string& equipName, int curLevel,
                                int prevMax, int nowMax, Data::GradeType grade, const std::string& effect) {
    Init();
    prevPlayed_ = 0;
    NoticeParts::Show(*Get<engine::ui::Image>(Images::IMG_Equip), equipSprite);
    NoticeParts::Show(*Get<engine::ui::Image>(Images::IMG_Grade), NoticeParts::GradeFrame(grade));
    TextOf(Texts::T_Name).text = equipName;
    TextOf(Texts::T_AwakeningLevel).text =
        Utils::FormatText(Utils::LocalString::Get(kLevelText), std::to_string(curLevel));
    TextOf(Texts::T_MaxLevel).text =
        Utils::FormatText(Utils::LocalString::Get(kMaxLevelText), std::to_string(prevMax), std::to_string(nowMax));
    TextOf(Texts::T_Awakening).text = effect;
    TextOf(Texts::T_Grade).text = NoticeParts::GradeName(grade);
    // The same curLevel fills the level text and the stars, so the two agree.
    starUI_->Set(curLevel);
    if (Managers::Base::SoundManager* sound = Managers::Manager::Sound())
        sound->PlaySFX(Managers::Base::SFXType::Reward);
    // Started last, when the content is in place for the clip's events.
    animator_->Play(kShowClip);
}

// The index runs over the Particles enum, so kParticleCount has to match its number of entries,
// now 3 (indexes 0 to 2).
void UI_AwakeningToast::PlayParticles(int max) {
    NoticeParts::ReplayUpTo(prevPlayed_, max, kParticleCount,
                            [this](int index) { return Get<engine::ParticleSystem>(index); });
}

void UI_AwakeningToast::WhenAnimationDone() {
    UIManager::PlayCloseSound();
    // Cleared before the close, so a second touch on the dimmer is refused.
    touchClose_ = false;
    if (UIManager* ui = Managers::Manager::UI()) ui->CloseSingleUI(this);
}

}  // namespace UIs
