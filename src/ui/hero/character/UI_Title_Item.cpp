/*
 * Shows one title in the title tab and handles its three buttons: obtain, wear and level up.
 * SetInfo has to run first; it picks the design row and the user row, binds the buttons and starts
 * a watcher that calls SetStatus. The button handlers change the data and leave the redraw to that
 * watcher, since SetStatus derives the whole look from the two rows and the equip controller. A
 * title not yet owned also goes through SetLockedStatus, which draws the progress towards
 * obtaining it.
 */
#include "ui/hero/character/UI_Title_Item.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/RepeatingScale.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbTitle.h"
#include "engine/localization/Localization.h"
#include "engine/localization/NumberFormat.h"
#include "rules/DesignRow.h"
#include "rules/EquipController.h"
#include "ui/hero/character/CharacterTexts.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserTitle.h"

namespace UIs {
namespace {

using Utils::FormatText;
using Utils::LocalString;

// Shortens a count to three digits with a unit; behindPoint is the number of decimals.
std::string Units(std::int64_t count, int behindPoint) {
    return Define::AddUnit(platform::BigInteger(count), 3, behindPoint);
}

}  // namespace

engine::ScreenDecl UI_Title_Item::Declaration() {
    return UIBases::DeclareScreen<UI_Title_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_Title_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::GetOrAddComponent<Features::RepeatingScale>(*Get<engine::GameObject>(GameObjects::IMG_Badge));
    return true;
}

void UI_Title_Item::SetInfo(const Data::DbTitle& title) {
    // Binding comes first, because the texts and buttons used below are looked up with Get.
    Init();
    // Only the address is kept, so the design row must outlive this item.
    title_ = &title;
    info_ = Data::DbUserTitle::Get(title.Id);
    // The user table holds a row for every design title.
    if (!info_) throw std::logic_error("DbUserTitle has no row " + std::to_string(title.Id));
    OnLanguageChanged();
    engine::GameObject& levelUp = Get<engine::ui::Image>(Images::B_LevelUp)->gameObject();
    Utils::Extension::BindEvent(
        &levelUp, [this] { return LevelUpCondition(); }, [this](engine::ui::PointerEventData&) { LevelUp(); },
        Utils::UIEffectType::Bounce, false, Utils::UIEvent::LongClick);
    // Taken after BindEvent and kept so that LevelUp can end a held press.
    longClickBtn_ = engine::Handle<UIBases::UI_EventHandler>(levelUp.GetComponent<UIBases::UI_EventHandler>());
    Utils::Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Equip), [this] { return EquipCondition(); },
        [this](engine::ui::PointerEventData&) { EquipTitle(); }, Utils::UIEffectType::Bounce, true);
    Utils::Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Unlock), [this] { return GetCondition(); },
        [this](engine::ui::PointerEventData&) { GetTitle(); }, Utils::UIEffectType::None, true);
    Utils::EventsManager::Config config;
    config.handler = [this] { SetStatus(); };
    // Each of these fields changes something SetStatus draws: the level its texts and stat, the
    // worn title the wear button, and DoCount the progress and the level-up state.
    config.updatedField = {&info_->Level, &Controller::EquipController::Data().Title, &info_->DoCount};
    levelEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(config));
    SetStatus();
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
}

void UI_Title_Item::OnEnable() {
    UI_Base::OnEnable();
    if (levelEventsManager_) levelEventsManager_->Reconnect(true);
}

void UI_Title_Item::OnDisable() {
    if (levelEventsManager_) levelEventsManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_Title_Item::OnLanguageChanged() {
    if (title_) Get<engine::ui::Text>(Texts::T_MaxLevel)->text = CharacterTexts::MaxLevelText(title_->MaxLevel);
}

// Level 0 means not obtained yet. info_ is not tested here, so callers must do that first, as
// EquipCondition and SetStatus do.
bool UI_Title_Item::Owned() const { return info_->Level.Value() >= 1; }

bool UI_Title_Item::GetCondition() const { return info_ && info_->CanHave(); }

bool UI_Title_Item::LevelUpCondition() const { return info_ && info_->CanLevelUp(); }

bool UI_Title_Item::EquipCondition() const {
    return info_ && (Owned() || Controller::EquipController::I().IsEquipped(*info_));
}

void UI_Title_Item::SetStatus() {
    if (!title_ || !info_) return;
    const bool owned = Owned();
    const bool worn = Controller::EquipController::I().IsEquipped(*info_);
    Get<engine::GameObject>(GameObjects::B_Unlock)->SetActive(!owned);
    Get<engine::GameObject>(GameObjects::IMG_Equip)->SetActive(worn);
    Get<engine::ui::Image>(Images::B_Equip)->sprite =
        Managers::Manager::Resource()->Load<engine::Sprite>(worn ? kWornSprite : kWearSprite);
    Get<engine::ui::Text>(Texts::T_Equip)->text = LocalString::Get(worn ? kWornText : kWearText);
    Get<engine::ui::Image>(Images::B_LevelUp)->material = Define::GetUIMaterial(!LevelUpCondition());
    Get<engine::GameObject>(GameObjects::IMG_Badge)->SetActive(LevelUpCondition());
    if (!owned) SetLockedStatus();

    // A title at level 0 is drawn as level 1, so the player sees the stat it would give once
    // obtained.
    const std::int32_t shown = std::max(info_->Level.Value(), 1);
    const bool atTop = shown == title_->MaxLevel;
    const std::int32_t value = title_->Value;
    // Goal entry 0 is the goal for obtaining the title and entry n the one for going from level n
    // to n + 1. It is a lambda so that the entry is read only below the top level, where a next
    // goal exists.
    const auto goal = [this, shown] { return Controller::DesignEntry(*title_, title_->Goal, "Goal", shown); };
    Get<engine::ui::Text>(Texts::T_Cost)->text =
        atTop ? LocalString::Get(kMaxLevelReachedText) : Units(info_->DoCount.Value(), 1) + "/" + Units(goal(), 1);
    // The stat grows by Value per level: with Value 5 at level 3 the line shows 15 now and 5 + 15
    // = 20 next. The product is taken in 64 bits so that a large Value does not overflow 32.
    Get<engine::ui::Text>(Texts::T_Stat)->text =
        atTop ? StringMaker::GetFinalString(title_->Option, std::int64_t{shown} * value)
              : StringMaker::GetIncreaseString(title_->Option, std::int64_t{shown} * value,
                                               std::int64_t{value} + std::int64_t{shown} * value);
    Get<engine::ui::Text>(Texts::T_LevelName)->text =
        title_->GetNameWithColor() + " " + (owned ? CharacterTexts::LevelText(shown) : std::string());
    Get<engine::ui::Text>(Texts::T_LevelUpGoal)->text =
        atTop ? LocalString::Get(kMaxLevelReachedText)
              : FormatText(LocalString::Get(kNextGoalText), LocalString::Get(title_->GoalId), Units(goal(), 2));
}

// The progress towards the first goal; a secret title hides it until the title can be had.
void UI_Title_Item::SetLockedStatus() {
    const bool canHave = info_->CanHave();
    const bool secret = title_->IsSecret && !canHave;
    const std::int32_t first = Controller::DesignEntry(*title_, title_->Goal, "Goal", 0);
    Get<engine::GameObject>(GameObjects::IMG_Get)->SetActive(canHave);
    Get<engine::GameObject>(GameObjects::Progress)->SetActive(!canHave);
    // A first goal of 0 would divide by zero, so the bar stays empty then, as it does for a hidden
    // goal. Otherwise 30 done of 120 fills 0.25 of it.
    Get<engine::ui::Image>(Images::IMG_ProgressBar)
        ->SetFillAmount(secret || first == 0 ? 0.f
                                             : static_cast<float>(info_->DoCount.Value()) / static_cast<float>(first));
    Get<engine::ui::Text>(Texts::T_Goal)->text =
        secret ? LocalString::Get(kSecretGoalText)
               : FormatText(LocalString::Get(kGoalText), LocalString::Get(title_->GoalId),
                            engine::FormatNumber(info_->DoCount.Value(), 0), engine::FormatNumber(first, 0));
    // An obtainable title moves to the place its user row gives, so a redraw can change the order
    // of the list.
    if (canHave) Reorder(info_->GetOrder());
}

void UI_Title_Item::GetTitle() {
    info_->GetTitle();
    ShowToast(FormatText(LocalString::Get(kObtainedToast), title_->GetNameWithColor()));
    // The order is read again after the title has been taken, because it may differ from the one
    // used while it was only obtainable.
    Reorder(info_->GetOrder());
}

void UI_Title_Item::EquipTitle() { Controller::EquipController::I().Equip(*info_); }

void UI_Title_Item::LevelUp() {
    if (auto* sounds = Managers::Manager::Sound()) sounds->PlaySFX(Managers::Base::SFXType::UI_Upgrade);
    info_->LevelUp();
    // The condition is checked again after the level has risen. Once the next level is out of
    // reach the hold is stopped, or the press would go on repeating.
    if (!LevelUpCondition() && longClickBtn_) longClickBtn_->StopLongClick();
}

void UI_Title_Item::Reorder(int index) { gameObject().SetSiblingIndex(index); }

}  // namespace UIs
