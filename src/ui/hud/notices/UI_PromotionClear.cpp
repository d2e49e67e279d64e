/*
 * Presents the promotion level the player now holds and moves on to the next run when it closes.
 * Set reads the level, looks up its row and writes the name, costume, bonuses and icon. The clip's
 * events replay the particles and call WhenAnimationDone, which a touch on the dimmer reaches too.
 */
#include "ui/hud/notices/UI_PromotionClear.h"

#include <string>

#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCostume.h"
#include "data/DbPromotion.h"
#include "data/Enums.h"
#include "engine/Log.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/LevelController.h"

namespace UIs {

engine::ScreenDecl UI_PromotionClear::Declaration() {
    return UIBases::DeclareScreen<UI_PromotionClear>(Managers::Base::UIManager::kSceneFolder, true);
}

bool UI_PromotionClear::Init() {
    if (!UI_Scene::Init()) return false;
    // Handlers are registered by name for the class, not for an instance, so once per program is
    // enough.
    static const bool registered = [] {
        engine::AnimationEvents::Register("PlayParticles", &UI_PromotionClear::PlayParticles);
        engine::AnimationEvents::Register("WhenAnimationDone", &UI_PromotionClear::WhenAnimationDone);
        return true;
    }();
    static_cast<void>(registered);
    BindAll(Bindings{});
    SetUpOverlay(kSortingOrder);
    BindTouchClose(Get<engine::GameObject>(Objects::IMG_Dimmed), [this] { WhenAnimationDone(); });
    return true;
}

void UI_PromotionClear::Set() {
    Init();
    // Comes after Init, which binds the dimmer's touch, and is repeated at each showing.
    DisableTouchClose();
    PlaySound(Managers::Base::SFXType::Reward);
    const int level = Controller::LevelController::Data().Promotion.Value();
    const Data::DbPromotion* promotion = Data::DbPromotion::Get(level);
    // With no row for the level, the texts and icon keep what they held; the reward sound has
    // already been asked for.
    if (!promotion) {
        engine::Log::Error("UI_PromotionClear: no promotion row ", level);
        return;
    }
    const Data::DbCostume* costume = Data::DbCostume::Get(promotion->CostumeId);
    // A missing costume row leaves the first reward line empty, while the attack and HP lines
    // still follow.
    const std::string costumeName = costume ? Utils::LocalString::Get(costume->NameId) : std::string();
    if (auto* text = Get<engine::ui::Text>(Texts::T_Promotion)) {
        text->text =
            Utils::FormatText(Utils::LocalString::Get(kPromotionText), Utils::LocalString::Get(promotion->NameId));
    }
    if (auto* text = Get<engine::ui::Text>(Texts::T_Reward)) {
        // The three lines, parted by line breaks, go into the reward text as a single argument.
        const std::string bonuses =
            costumeName + "\n" +
            StringMaker::GetFinalStringWithColor(Data::StatType::FinalAttackBonus, promotion->Attack, kBonusColor) +
            "\n" + StringMaker::GetFinalStringWithColor(Data::StatType::FinalHpBonus, promotion->Hp, kBonusColor);
        text->text = Utils::FormatText(Utils::LocalString::Get(kRewardText), bonuses);
    }
    if (auto* icon = Get<engine::ui::Image>(Images::IMG_PromotionIcon)) {
        icon->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(promotion->Resource);
    }
}

void UI_PromotionClear::PlayParticles() {
    RestartParticle(Get<engine::ParticleSystem>(Particles::FeatherExplosion));
    RestartParticle(Get<engine::ParticleSystem>(Particles::MagicDust));
}

void UI_PromotionClear::WhenAnimationDone() {
    // The clip's end and a touch can both arrive here; a call during closing is dropped, so one
    // showing does not start two fades.
    if (IsClosing()) return;
    // The callback captures nothing, so it does not rely on this overlay still existing. It reads
    // the field when it runs, not when the fade begins, and takes Stage if there is no field
    // manager.
    FadeAndClose([] {
        StartNextRunOn(Managers::Manager::Field() ? Managers::Manager::Field()->CurField() : Data::FieldType::Stage,
                       true);
    });
}

}  // namespace UIs
