/*
 * Shows one rung of the promotion ladder and runs its three buttons. SetInfo stores the promotion
 * row, fills the texts and images that depend on it alone, and then hands over to
 * WhenPromotionChanged, which sets the buttons from the player's stored promotion and best stage
 * and ends in WhenCostumeChanged. Two event managers rerun those refreshes when user data changes;
 * OnDisable disposes them and OnEnable reconnects them. The row is kept as a bare pointer, so it
 * must outlive the item, and the refreshes do nothing until it is set.
 */
#include "ui/hero/character/UI_Promotion_Item.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCostume.h"
#include "data/DbPromotion.h"
#include "data/DbScenario.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/story/UI_Story.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"

namespace UIs {

using Controller::EquipController;
using Controller::LevelController;

namespace {

const engine::Sprite* LoadSprite(const std::string& name) {
    return Managers::Manager::Resource()->Load<engine::Sprite>(name);
}

// The id of the highest promotion the player holds. The ladder tests below compare ids with it as
// plain numbers, so ids have to rise by one from rung to rung.
std::int32_t Held() { return LevelController::Data().Promotion.Value(); }

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

engine::ScreenDecl UI_Promotion_Item::Declaration() {
    return UIBases::DeclareScreen<UI_Promotion_Item>(Managers::Base::UIManager::kSubItemFolder);
}

// Binds the buttons, loads the sprites and sets up the watchers, all of it skipped when the base
// Init returns false. SetInfo calls it as well, so a caller need not initialise the item first.
bool UI_Promotion_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    using Utils::Extension;
    // The click is let through even when CanEnter is false, because EnterDungeon then answers with
    // a toast that names the obstacle.
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Enter), Functions::TrueCondition, [this](auto&) { EnterDungeon(); },
        Utils::UIEffectType::None);
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Equip), [this] { return EquipCondition(); },
        [this](auto&) { EquipCostume(); });
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Replay), Functions::TrueCondition, [this](auto&) { ShowReplay(); },
        Utils::UIEffectType::None);
    // The order matters: WhenCostumeChanged picks index 0 for a costume that is not worn and 1 for
    // one that is.
    btnSprites_ = {LoadSprite(kWearSprite), LoadSprite(kTakeOffSprite)};
    Data::DbUserLevel& level = LevelController::Data();
    Utils::EventsManager::Config promotion;
    promotion.handler = [this] { WhenPromotionChanged(); };
    // MaxStage is watched too because CanEnter depends on it: a new best stage can open the next
    // rung without the held promotion changing.
    promotion.updatedField = {&level.Promotion, &level.MaxStage};
    promotionEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(promotion));
    Data::DbUserEquip& equip = EquipController::Data();
    Utils::EventsManager::Config costume;
    costume.handler = [this] { WhenCostumeChanged(); };
    // The costume may belong to the body or the weapon, so both slots are watched.
    costume.updatedField = {&equip.BodyCostume, &equip.WeaponCostume};
    costumeEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(costume));
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
    return true;
}

void UI_Promotion_Item::OnEnable() {
    UI_Base::OnEnable();
    if (promotionEventsManager_) promotionEventsManager_->Reconnect(true);
    if (costumeEventsManager_) costumeEventsManager_->Reconnect(true);
}

void UI_Promotion_Item::OnDisable() {
    // The managers are disposed but not destroyed, so OnEnable can reconnect them. The
    // subscription in languageWatch_ is left in place and does not follow the enabled state.
    if (promotionEventsManager_) promotionEventsManager_->Dispose();
    if (costumeEventsManager_) costumeEventsManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_Promotion_Item::OnLanguageChanged() {
    if (promotion_) SetInfo(*promotion_);
}

void UI_Promotion_Item::SetInfo(const Data::DbPromotion& promotion) {
    Init();
    promotion_ = &promotion;
    const Data::DbScenario* scenario = Data::DbScenario::Get(promotion.StartScenarioId);
    if (auto* text = Get<engine::ui::Text>(Texts::T_ScenarioName)) {
        text->text = scenario ? Utils::LocalString::Get(scenario->NameId) : std::string();
    }
    if (auto* text = Get<engine::ui::Text>(Texts::T_Position)) text->text = Utils::LocalString::Get(promotion.NameId);
    if (auto* text = Get<engine::ui::Text>(Texts::T_Attack)) {
        text->text =
            StringMaker::GetFinalStringWithColor(Data::StatType::FinalAttackBonus, promotion.Attack, kBonusColor);
    }
    if (auto* text = Get<engine::ui::Text>(Texts::T_Hp)) {
        text->text = StringMaker::GetFinalStringWithColor(Data::StatType::FinalHpBonus, promotion.Hp, kBonusColor);
    }
    if (auto* icon = Get<engine::ui::Image>(Images::IMG_PromotionIcon)) icon->sprite = LoadSprite(promotion.Resource);
    const Data::DbCostume* costume = Costume();
    if (auto* skin = Get<engine::ui::Image>(Images::IMG_Skin)) {
        if (costume) skin->sprite = LoadSprite(kSkinPrefix + costume->Resource);
        // Without a costume the image is hidden rather than cleared, and it comes back once
        // SetInfo is given a row that has one.
        SetShown(&skin->gameObject(), costume != nullptr);
    }
    WhenPromotionChanged();
}

const Data::DbCostume* UI_Promotion_Item::Costume() const {
    return promotion_ ? Data::DbCostume::Get(promotion_->CostumeId) : nullptr;
}

// Holding a rung implies holding the lower ones: with 3 stored, promotions 1 to 3 are held and 4
// is not.
bool UI_Promotion_Item::IsHeld() const { return promotion_ && Held() >= promotion_->Id; }

// Only the rung directly above the held one can be entered. With 3 stored and an UnlockCondition
// of 200, promotion 4 opens at a best stage of 200, while promotion 5 stays shut at any stage.
bool UI_Promotion_Item::CanEnter() const {
    return promotion_ && promotion_->Id == Held() + 1 &&
           LevelController::Data().MaxStage.Value() >= promotion_->UnlockCondition;
}

bool UI_Promotion_Item::EquipCondition() const { return IsHeld() && Costume() != nullptr; }

void UI_Promotion_Item::WhenPromotionChanged() {
    if (!promotion_) return;
    const bool held = IsHeld();
    SetShown(Get<engine::GameObject>(GameObjects::B_Enter), !held);
    // A promotion without a costume has nothing to wear.
    SetShown(Get<engine::GameObject>(GameObjects::B_Equip), EquipCondition());
    SetShown(Get<engine::GameObject>(GameObjects::B_Replay), held);
    // The enter button stays visible on a rung that is not held yet; its material alone tells
    // whether CanEnter holds.
    if (auto* enter = Get<engine::ui::Image>(Images::B_Enter)) enter->material = Define::GetUIMaterial(!CanEnter());
    // Becoming held is what reveals the equip button, so its sprite and label are brought up to
    // date here as well.
    WhenCostumeChanged();
}

void UI_Promotion_Item::WhenCostumeChanged() {
    const Data::DbCostume* costume = Costume();
    if (!IsHeld() || !costume) return;
    const bool worn = EquipController::I().IsEquipped(costume->Position, costume->Id);
    if (auto* button = Get<engine::ui::Image>(Images::B_Equip)) button->sprite = btnSprites_[worn ? 1 : 0];
    if (auto* label = Get<engine::ui::Text>(Texts::T_Equip)) {
        label->text = Utils::LocalString::Get(worn ? kUnequipText : kEquipText);
    }
}

// Worn where the costume is worn: a promotion's costume may dress the weapon.
void UI_Promotion_Item::EquipCostume() {
    // The same call serves both labels of the button, wear and take off.
    if (const Data::DbCostume* costume = Costume()) EquipController::I().EquipCostume(costume->Position, costume->Id);
}

void UI_Promotion_Item::ShowStory(Data::StoryType type) const {
    // Entry and replay both use the starting scenario; only the type passed on to the popup
    // differs.
    const Data::DbScenario* scenario = promotion_ ? Data::DbScenario::Get(promotion_->StartScenarioId) : nullptr;
    if (!scenario) {
        engine::Log::Error("UI_Promotion_Item: no scenario for promotion ", promotion_ ? promotion_->Id : 0);
        return;
    }
    auto* story = Managers::Manager::UI()->ShowPopupUI<UI_Story>();
    if (!story) return;
    story->Set(scenario->StartScriptId, scenario->EndScriptId, type);
    story->SetStoryName(Utils::LocalString::Get(scenario->NameId));
}

void UI_Promotion_Item::ShowReplay() { ShowStory(Data::StoryType::Replay); }

void UI_Promotion_Item::EnterDungeon() {
    if (!promotion_) return;
    Managers::Game::FieldManager* field = Managers::Manager::Field();
    // Entry is refused anywhere but on a Stage field, before the promotion's own conditions are
    // looked at.
    if (!field || field->CurField() != Data::FieldType::Stage) return ShowToast(kOnlyOnLadderToast);
    if (CanEnter()) {
        // Popups are closed before ShowStory opens the story, which would otherwise be closed
        // along with them.
        Managers::Manager::UI()->CloseAllPopupUI(true);
        field->EnterDungeon(Data::FieldType::Promotion, promotion_->Id);
        return ShowStory(Data::StoryType::PromotionStart);
    }
    // For a rung not yet held, one of two reasons remains. With 3 stored, promotion 5 gives 4 < 5
    // and the toast asks for the earlier one first; promotion 4 gives 4 < 4, which is false, and
    // falls through to the stage it needs.
    if (Held() + 1 < promotion_->Id) return ShowToast(kEarlierFirstToast);
    ShowToast(
        Utils::FormatText(Utils::LocalString::Get(kStageTooLowToast), std::to_string(promotion_->UnlockCondition)));
}

}  // namespace UIs
