/*
 * Shows the book unit's level and sells the next one for pet growth stones. Init binds the button
 * and creates three watchers, on the stones, the level and the equipped pets, each of which
 * redraws its part of the panel. Growth pays and raises the level without drawing anything itself;
 * the watchers do that. The watchers are disposed while the panel is disabled and reconnected when
 * it is enabled.
 */
#include "ui/hero/pet/UI_Bible.h"

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "data/DbBibleLevel.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"
#include "userdata/DbUserEquip.h"

namespace UIs {
namespace {

using Data::CurrencyType;

platform::BigInteger OwnedStones() {
    return Controller::CurrencyController::I().GetStoneModel(CurrencyType::PetGrowthStone).Value();
}

std::int32_t BibleLevel() { return Controller::LevelController::Data().BibleLevel.Value(); }

}  // namespace

engine::ScreenDecl UI_Bible::Declaration() { return PetParts::DeclarePanel<UI_Bible>(PetParts::kBiblePath); }

std::string UI_Bible::IncreaseText(std::int64_t current, const std::int64_t* next) {
    std::string text = std::to_string(current);
    // With 120 now and 150 next the text is "120<color=#FFD53B> >> 150</color>"; at the last level
    // it is just "120".
    if (next) text += kNextColor + std::to_string(*next) + "</color>";
    return text;
}

bool UI_Bible::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    engine::GameObject& button = Get<engine::ui::Image>(Images::B_Growth)->gameObject();
    Utils::Extension::BindEvent(
        &button, [this] { return GrowthCondition(); }, [this](engine::ui::PointerEventData&) { Growth(); },
        Utils::UIEffectType::Bounce, false, Utils::UIEvent::LongClick);
    // Kept so that Growth can end a held press once the next level is out of reach.
    longClickBtn_ = button.GetComponent<UIBases::UI_EventHandler>();
    Controller::CurrencyController& currency = Controller::CurrencyController::I();
    petGrowthChangeEventManager_ =
        PetParts::Watch(this, [this] { WhenStoneChanged(); }, {&currency.GetStoneModel(CurrencyType::PetGrowthStone)});
    levelChangedEventManager_ =
        PetParts::Watch(this, [this] { WhenLevelChanged(); }, {&Controller::LevelController::Data().BibleLevel});
    equipChangedEventManager_ =
        PetParts::Watch(this, [this] { WhenEquipChanged(); }, {&Controller::EquipController::Data().Pets});
    // These two calls fill the whole panel, because WhenLevelChanged ends by calling
    // WhenStoneChanged.
    WhenEquipChanged();
    WhenLevelChanged();
    return true;
}

void UI_Bible::OnEnable() {
    UI_Base::OnEnable();
    for (auto* watcher : {&petGrowthChangeEventManager_, &levelChangedEventManager_, &equipChangedEventManager_}) {
        // The watchers are null until Init has made them, and the panel may be enabled before
        // that.
        if (*watcher) (*watcher)->Reconnect(true);
    }
}

void UI_Bible::OnDisable() {
    for (auto* watcher : {&petGrowthChangeEventManager_, &levelChangedEventManager_, &equipChangedEventManager_}) {
        // Disposes the watcher's connection but keeps the object, which OnEnable needs for
        // Reconnect.
        if (*watcher) (*watcher)->Dispose();
    }
    UI_Base::OnDisable();
}

engine::ui::Text* UI_Bible::TextOf(Texts text) const { return Get<engine::ui::Text>(text); }

// Null at the last level, so callers test the result before they read a price or a value from it.
const Data::DbBibleLevel* UI_Bible::NextRow() { return Data::DbBibleLevel::Get(BibleLevel() + 1); }

bool UI_Bible::GrowthCondition() const {
    const Data::DbBibleLevel* next = NextRow();
    return next && OwnedStones() >= next->SpendCount;
}

void UI_Bible::Growth() {
    const Data::DbBibleLevel* next = NextRow();
    // Payment comes before the level-up, so a refused spend leaves the level as it was. The row is
    // read before the level rises, which makes the price that of the level being bought.
    if (!next || !Controller::CurrencyController::I().TryUse(CurrencyType::PetGrowthStone, next->SpendCount)) return;
    if (auto* sound = Managers::Manager::Sound()) sound->PlaySFX(Managers::Base::SFXType::UI_Upgrade);
    Controller::LevelController::I().BibleLevelUp();
    // Checked against the new level's successor. With 25 stones and prices of 10 and then 20, the
    // first purchase leaves 15, so the held press stops there.
    if (!GrowthCondition() && longClickBtn_) longClickBtn_->StopLongClick();
}

void UI_Bible::WhenEquipChanged() {
    EquipmentView::SetText(TextOf(Texts::T_HpPlus),
                           std::to_string(Controller::EquipController::I().GetPetHpBonus()) + "%");
}

void UI_Bible::WhenLevelChanged() {
    const std::int32_t level = BibleLevel();
    // The current level's row is used as a reference without a check, while the next one may be
    // missing and is passed on as a null pointer.
    const Data::DbBibleLevel& current = Controller::DesignRow<Data::DbBibleLevel>(level);
    const Data::DbBibleLevel* next = NextRow();
    EquipmentView::SetText(TextOf(Texts::T_Level), EquipmentView::GrowthLevel(level));
    EquipmentView::SetText(TextOf(Texts::T_Attack), IncreaseText(current.Attack, next ? &next->Attack : nullptr));
    EquipmentView::SetText(TextOf(Texts::T_Hp), IncreaseText(current.Hp, next ? &next->Hp : nullptr));
    // The price belongs to the next level, so a new level changes the cost and the button even
    // when the stones stay the same.
    WhenStoneChanged();
}

void UI_Bible::WhenStoneChanged() {
    const Data::DbBibleLevel* next = NextRow();
    engine::ui::Image* button = Get<engine::ui::Image>(Images::B_Growth);
    // At the last level a fixed text replaces the cost and the button is grey, whatever stones are
    // left.
    if (!next) {
        EquipmentView::SetText(TextOf(Texts::T_GrowthCost), Utils::LocalString::Get(kLastLevelText));
        EquipmentView::Grey(button, true);
        return;
    }
    const platform::BigInteger owned = OwnedStones();
    const bool enough = owned >= next->SpendCount;
    const std::string ownedText = EquipmentView::Amount(owned);
    const std::string price = EquipmentView::Amount(next->SpendCount);
    EquipmentView::SetText(TextOf(Texts::T_GrowthCost),
                           enough ? ownedText + "/" + price : kLackColor + ownedText + "</color>/" + price);
    EquipmentView::Grey(button, !enough);
}

}  // namespace UIs
