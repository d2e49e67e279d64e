/*
 * Shows one stat raised with level points and carries out its purchase, leaving the reset to a
 * popup. SetInfo must come before any use of the buttons: it finds the controller's record for the
 * row, binds the clicks and gives the lock a callback. The watchers are made only in that
 * callback, so until then the row is drawn but does not follow the data. Afterwards a change of
 * level, chosen step or point balance redraws the texts and buttons. A purchase takes the points
 * first and raises the level second.
 */
#include "ui/hero/character/UI_LevelPoint_Item.h"

#include <utility>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/RepeatingScale.h"
#include "core/ResourceManager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbLevelPoint.h"
#include "data/DbStat.h"
#include "engine/localization/Localization.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/SettingController.h"
#include "ui/hero/character/CharacterTexts.h"
#include "ui/hero/character/UI_ResetLevelPoint.h"
#include "ui/hero/character/UI_StatLocked.h"
#include "ui/hero/character/UI_Stat_Item.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserSetting.h"

namespace UIs {
namespace {

using namespace CharacterTexts;

// Read afresh at each use, so a newly chosen step counts from the next press or redraw.
std::int32_t Step() { return Controller::SettingController::Data().LevelUpCount.Value(); }

// Returned by reference because WhenUnlocked takes the field's address to watch it.
Data::DbField<std::int32_t>& Points() {
    return Controller::CurrencyController::I().GetEtcModel(Data::CurrencyType::LevelPoint);
}

}  // namespace

engine::ScreenDecl UI_LevelPoint_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_LevelPoint_Item>(Managers::Base::UIManager::kSubItemFolder);
    // These three are looked up by name rather than through the bound enums, so they are declared
    // by name.
    decl.children = {engine::Child<engine::ui::Text>(kName), engine::Child<engine::ui::Text>(kMaxLevel),
                     engine::Child<engine::GameObject>(kLock)};
    return decl;
}

bool UI_LevelPoint_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::GetOrAddComponent<Features::RepeatingScale>(*Get<engine::GameObject>(GameObjects::IMG_Badge));
    return true;
}

void UI_LevelPoint_Item::SetInfo(const Data::DbLevelPoint& row) {
    // The binding has to be done before the Get calls below, whether by this call or an earlier
    // one, so the result is not tested.
    Init();
    // Set before anything else is filled in: the texts, both click conditions and the preview read
    // through this pointer. The record stays the controller's, and the row only points at it.
    levelPoint_ = &Controller::LevelPointController::I().Get(row);
    OnLanguageChanged();
    engine::GameObject& levelUp = Get<engine::ui::Image>(Images::B_LevelUp)->gameObject();
    Utils::Extension::BindEvent(
        &levelUp, [this] { return LevelUpCondition(); },
        [this](engine::ui::PointerEventData&) { OnLevelUpButtonClicked(); }, Utils::UIEffectType::Bounce, false,
        Utils::UIEvent::LongClick);
    longClickBtn_ = engine::Handle<UIBases::UI_EventHandler>(levelUp.GetComponent<UIBases::UI_EventHandler>());
    Utils::Extension::BindEvent(
        &Get<engine::ui::Image>(Images::B_Reset)->gameObject(), [this] { return levelPoint_->CanReset(); },
        [this](engine::ui::PointerEventData&) { OnResetButtonClicked(); }, Utils::UIEffectType::Bounce, true);
    // The sprite's name is the prefix plus the enum name of the stat, so a new stat needs a sprite
    // named that way.
    Get<engine::ui::Image>(Images::IMG_Stat)->sprite =
        Managers::Manager::Resource()->Load<engine::Sprite>(UI_Stat_Item::kIconPrefix + Utils::EnumToString(row.Id));
    // Hidden before the lock is set up. If the lock called back at once, hiding the badge
    // afterwards would undo what WhenBadgeChanged had just decided.
    Get<engine::GameObject>(GameObjects::IMG_Badge)->SetActive(false);
    engine::GameObject* lock = Util::FindChild(&gameObject(), kLock, true);
    Utils::Extension::GetOrAddComponent<UI_StatLocked>(*lock)->Set(row, [this] { WhenUnlocked(); });
    // Called outside the unlock callback, so a row that is still locked also shows its level and
    // value.
    WhenLevelChanged();
    // With no localization running there is nothing to subscribe to, and the texts written above
    // stay as they are.
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
}

void UI_LevelPoint_Item::WhenUnlocked() {
    Utils::EventsManager::Config level;
    level.handler = [this] { WhenLevelChanged(); };
    // The preview depends on all three: the level is its start, the step its length, and the
    // points decide the look of the button.
    level.updatedField = {&levelPoint_->Level(), &Controller::SettingController::Data().LevelUpCount, &Points()};
    pointEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(level));
    Utils::EventsManager::Config badge;
    badge.handler = [this] { WhenBadgeChanged(); };
    badge.updatedField = {&Controller::BadgeController::Data().LevelPoint};
    badgeEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(badge));
    // SetInfo hid the badge, so it is decided here at once instead of at the next change of the
    // flag.
    WhenBadgeChanged();
}

void UI_LevelPoint_Item::OnEnable() {
    UI_Base::OnEnable();
    // Both are null until the row unlocks, so a locked row has nothing to reconnect.
    for (auto* watcher : {pointEventsManager_.get(), badgeEventsManager_.get()}) {
        if (watcher) watcher->Reconnect(true);
    }
}

void UI_LevelPoint_Item::OnDisable() {
    for (auto* watcher : {pointEventsManager_.get(), badgeEventsManager_.get()}) {
        if (watcher) watcher->Dispose();
    }
    UI_Base::OnDisable();
}

void UI_LevelPoint_Item::OnLanguageChanged() {
    if (!levelPoint_) return;
    const Data::DbLevelPoint& meta = levelPoint_->meta();
    const auto textAt = [this](const char* name) {
        engine::GameObject* go = gameObject().FindChild(name);
        return go ? go->GetComponent<engine::ui::Text>() : nullptr;
    };
    if (engine::ui::Text* name = textAt(kName)) {
        // The level point row and the stat share one id, which is how the name is found.
        name->text = Utils::LocalString::Get(Controller::DesignRow<Data::DbStat>(meta.Id).StaticNameId);
    }
    if (engine::ui::Text* max = textAt(kMaxLevel)) max->text = MaxLevelText(meta.MaxLevel);
}

// Passes true so that the unspent points count. The preview and the click pass false, and the
// click leaves payment to TryUse.
bool UI_LevelPoint_Item::LevelUpCondition() const { return levelPoint_ && levelPoint_->CanLevelUp(Step(), true) > 0; }

float UI_LevelPoint_Item::StatAt(std::int32_t level) const {
    // The product is taken in 64 bits: 50000 a level at level 100000 is 5000000000, too large for
    // 32. With a value of 5, level 20 and a multiplier of 0.5 the result is 50.
    return levelPoint_->multiply * static_cast<float>(std::int64_t{levelPoint_->meta().Value} * level);
}

void UI_LevelPoint_Item::WhenLevelChanged() {
    if (!levelPoint_) return;
    const std::int32_t step = Step();
    const std::int32_t levels = levelPoint_->CanLevelUp(step, false);
    const std::int32_t level = levelPoint_->Level().Value();
    Get<engine::ui::Text>(Texts::T_Level)->text = LevelPreview(level, step, levels);
    // Compares the stat now with the stat after the purchase: level 20 with 10 levels to gain sets
    // the value at 20 against that at 30. With 0 to gain both values are the same.
    Get<engine::ui::Text>(Texts::T_Stat)->text =
        StatPreview(StatAt(level), StatAt(level + levels), levelPoint_->form, levels);
    Get<engine::ui::Image>(Images::B_LevelUp)->material = Define::GetUIMaterial(!LevelUpCondition());
    Get<engine::ui::Image>(Images::B_Reset)->material = Define::GetUIMaterial(!levelPoint_->CanReset());
}

// The flag only asks for a refresh; the row's own test decides.
void UI_LevelPoint_Item::WhenBadgeChanged() {
    const bool can = LevelUpCondition();
    Get<engine::GameObject>(GameObjects::IMG_Badge)->SetActive(can);
    Get<engine::ui::Image>(Images::B_LevelUp)->material = Define::GetUIMaterial(!can);
}

void UI_LevelPoint_Item::OnLevelUpButtonClicked() {
    // Asked again at the click, because a hold repeats it and each purchase changes the level.
    const std::int32_t levels = levelPoint_->CanLevelUp(Step(), false);
    if (levels == 0) return;
    // A level costs one point, so the number of levels is also the price. Paying comes first: if
    // it is refused, the level stays and nothing is played or saved.
    if (Controller::CurrencyController::I().TryUse(Data::CurrencyType::LevelPoint, levels)) {
        levelPoint_->LevelUp(levels);
        PlayUpgradeFeedback(Get<engine::GameObject>(GameObjects::EffectPosition), Managers::Base::SFXType::UI_Upgrade);
        SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::ALEVEL_UP);
    }
    // Ends a hold once the next step cannot be bought: with 2 points and a step of 1, the second
    // purchase leaves 0 and stops it.
    if (!LevelUpCondition() && longClickBtn_) longClickBtn_->StopLongClick();
}

void UI_LevelPoint_Item::OnResetButtonClicked() {
    // The row resets nothing itself; the popup receives the controller's own record, not the
    // design row.
    if (auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_ResetLevelPoint>()) popup->Set(*levelPoint_);
}

}  // namespace UIs
