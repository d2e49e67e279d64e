/*
 * Shows one line of text ahead of a run and starts that run once the clip has ended. Init plays
 * the clip, SetToast sets the text and notes which kind of run was announced, and WhenAnimationEnd
 * reads that note to choose the field.
 */
#include "ui/hud/notices/UI_BossStage.h"

#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "data/Enums.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/hud/notices/ResultOverlay.h"

namespace UIs {

engine::ScreenDecl UI_BossStage::Declaration() {
    return UIBases::DeclareScreen<UI_BossStage>(Managers::Base::UIManager::kSceneFolder, true);
}

bool UI_BossStage::Init() {
    if (!UI_Scene::Init()) return false;
    // A static initialiser runs once per program, so further banners do not register the handler
    // again.
    static const bool registered = [] {
        engine::AnimationEvents::Register("WhenAnimationEnd", &UI_BossStage::WhenAnimationEnd);
        return true;
    }();
    static_cast<void>(registered);
    BindAll(Bindings{});
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    PlayShowClip(gameObject());
    return true;
}

void UI_BossStage::SetToast(int textId) {
    Init();
    if (auto* sound = Managers::Manager::Sound()) sound->PlaySFX(Managers::Base::SFXType::Boss);
    // Only 210241 selects the promotion field; 210030, or another id, leads to the stage field.
    isPromotion_ = textId == kPromotionText;
    if (auto* text = Get<engine::ui::Text>(Texts::T_Boss)) text->text = Utils::LocalString::Get(textId);
}

void UI_BossStage::WhenAnimationEnd() {
    if (auto* ui = Managers::Manager::UI()) ui->CloseSingleUI(this);
    // No boss check: this is the boss run itself.
    StartNextRunOn(isPromotion_ ? Data::FieldType::Promotion : Data::FieldType::Stage, false);
}

}  // namespace UIs
