/*
 * Runs one row of the stats bought with gold: its texts, its upgrade button and its badge. SetInfo
 * fills the row and hands the lock object to UI_StatLocked; the row's watchers are created only in
 * the unlock callback, so a locked row does not follow gold, level or badge changes.
 * WhenLevelChanged redraws the preview and the price, and SetLevelUpButtons colours the button by
 * the result of Condition. A purchase takes the gold first, then raises the level and forces a
 * save.
 */
#include "ui/hero/character/UI_Stat_Item.h"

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
#include "data/DbGoldStat.h"
#include "data/DbStat.h"
#include "engine/localization/Localization.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/SettingController.h"
#include "ui/hero/character/CharacterTexts.h"
#include "ui/hero/character/UI_StatLocked.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserSetting.h"

namespace UIs {
namespace {

using namespace CharacterTexts;

// The step is read from the setting at each use and not cached, so a click uses the current
// choice. It is 1, 10 or -1 for Max.
std::int32_t Step() { return Controller::SettingController::Data().StatUpCount.Value(); }

}  // namespace

engine::ScreenDecl UI_Stat_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Stat_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::ui::Text>(kName), engine::Child<engine::ui::Text>(kMaxLevel),
                     engine::Child<engine::GameObject>(kLock)};
    return decl;
}

bool UI_Stat_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::GetOrAddComponent<Features::RepeatingScale>(*Get<engine::GameObject>(GameObjects::IMG_Badge));
    return true;
}

// Finds a text by child path. The result is null when the child or its text component is absent,
// which OnLanguageChanged checks for.
engine::ui::Text* UI_Stat_Item::TextAt(const char* name) const {
    engine::GameObject* go = const_cast<engine::GameObject&>(gameObject()).FindChild(name);
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

void UI_Stat_Item::SetInfo(const Data::DbGoldStat& stat) {
    Init();
    meta_ = &stat;
    // The design row and the controller's state for the same id are both pointed to, not owned.
    // They have to be set before the lock receives its callback, since WhenUnlocked uses them.
    stat_ = &Controller::StatController::I().Get(stat.Id);
    OnLanguageChanged();
    Get<engine::ui::Image>(Images::IMG_Stat)->sprite =
        Managers::Manager::Resource()->Load<engine::Sprite>(kIconPrefix + Utils::EnumToString(stat.Id));
    engine::GameObject& button = Get<engine::ui::Image>(Images::B_LevelUp)->gameObject();
    Utils::Extension::BindEvent(
        &button, [this] { return Condition(); }, [this](engine::ui::PointerEventData&) { OnLevelUpButtonClicked(); },
        Utils::UIEffectType::Bounce, false, Utils::UIEvent::LongClick);
    // Kept so that OnLevelUpButtonClicked can end a hold that is still running.
    longClickBtn_ = engine::Handle<UIBases::UI_EventHandler>(button.GetComponent<UIBases::UI_EventHandler>());
    // Hidden before the lock is set up: for a stat already unlocked, WhenUnlocked runs inside Set
    // and may show the badge, and hiding it afterwards would undo that.
    Get<engine::GameObject>(GameObjects::IMG_Badge)->SetActive(false);
    engine::GameObject* lock = Util::FindChild(&gameObject(), kLock, true);
    Utils::Extension::GetOrAddComponent<UI_StatLocked>(*lock)->Set(stat, [this] { WhenUnlocked(); });
    // A locked row has no watcher to draw it, so its level, price and button are drawn here once.
    WhenLevelChanged();
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
}

void UI_Stat_Item::WhenUnlocked() {
    Utils::EventsManager::Config level;
    level.handler = [this] { WhenLevelChanged(); };
    // The step setting is watched next to the level because the preview, the price and the button
    // all depend on it.
    level.updatedField = {&stat_->Level(), &Controller::SettingController::Data().StatUpCount};
    levelEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(level));
    Utils::EventsManager::Config badge;
    badge.handler = [this] { WhenBadgeChanged(); };
    badge.updatedField = {&Controller::BadgeController::Data().Stats};
    badgeEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(badge));
    Utils::EventsManager::Config gold;
    // Gold shares the level handler, as what the player can afford decides the state of the
    // button.
    gold.handler = [this] { WhenLevelChanged(); };
    gold.updatedField = {&Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Gold)};
    goldEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(gold));
    // Draws the badge for the first time, as SetInfo left it hidden.
    WhenBadgeChanged();
}

void UI_Stat_Item::OnEnable() {
    UI_Base::OnEnable();
    // The watchers are null until the row is unlocked, and the row can be enabled before that.
    for (auto* watcher : {levelEventsManager_.get(), badgeEventsManager_.get(), goldEventManager_.get()}) {
        if (watcher) watcher->Reconnect(true);
    }
}

void UI_Stat_Item::OnDisable() {
    for (auto* watcher : {levelEventsManager_.get(), badgeEventsManager_.get(), goldEventManager_.get()}) {
        if (watcher) watcher->Dispose();
    }
    UI_Base::OnDisable();
}

void UI_Stat_Item::OnLanguageChanged() {
    if (!meta_) return;
    const Data::DbStat& stat = Controller::DesignRow<Data::DbStat>(meta_->Id);
    if (engine::ui::Text* name = TextAt(kName)) name->text = Utils::LocalString::Get(stat.StaticNameId);
    if (engine::ui::Text* max = TextAt(kMaxLevel)) max->text = MaxLevelText(meta_->GetMaxLevel());
}

// Asks with true, where the preview and the click ask with false: this result decides whether the
// button may act, theirs how many levels to show and price.
bool UI_Stat_Item::Condition() const { return stat_ && stat_->CanLevelUp(Step(), true) > 0; }

void UI_Stat_Item::WhenLevelChanged() {
    if (!stat_) return;
    const std::int32_t step = Step();
    const std::int32_t levels = stat_->CanLevelUp(step, false);
    const std::int32_t level = stat_->Level().Value();
    Get<engine::ui::Text>(Texts::T_Level)->text = LevelPreview(level, step, levels);
    Get<engine::ui::Text>(Texts::T_Cost)->text = Define::AddUnit(stat_->GetNeedGoldForLevelUp(levels), 3, 2);
    // Compares the value now with the value after the purchase: at level 12 with 10 levels to
    // gain, those of levels 12 and 22. With no levels to gain, both values are the same.
    Get<engine::ui::Text>(Texts::T_Stat)->text = StatPreview(
        stat_->GetStatValueMultiplied(level), stat_->GetStatValueMultiplied(level + levels), stat_->form, levels);
    SetLevelUpButtons(Condition());
}

void UI_Stat_Item::SetLevelUpButtons(bool can) {
    Get<engine::ui::Image>(Images::B_LevelUp)->material = Define::GetUIMaterial(!can);
    Get<engine::ui::Text>(Texts::T_Cost)->color = can ? engine::Color::White() : Define::ColorFF454A;
    Get<engine::ui::Text>(Texts::T_LevelUp)->color = can ? engine::Color::White() : Define::ColorCFCFCF;
}

void UI_Stat_Item::WhenBadgeChanged() {
    const auto& flags = Controller::BadgeController::Data().Stats.Value();
    // The row's Index picks its flag. A negative index would turn into a huge unsigned number, so
    // the bounds test below rejects that as well as an index past the end.
    const auto index = static_cast<std::size_t>(meta_->Index);
    Get<engine::GameObject>(GameObjects::IMG_Badge)->SetActive(index < flags.size() && flags[index]->Value());
    SetLevelUpButtons(Condition());
}

void UI_Stat_Item::OnLevelUpButtonClicked() {
    // One count sets both the price and the levels gained, so what is paid matches what is given.
    const std::int32_t levels = stat_->CanLevelUp(Step(), false);
    if (levels == 0) return;
    // The payment has the last word: when it is refused, no level is given, no effect plays and
    // nothing is saved.
    if (Controller::CurrencyController::I().TryUse(Data::CurrencyType::Gold, stat_->GetNeedGoldForLevelUp(levels))) {
        stat_->LevelUp(levels);
        PlayUpgradeFeedback(Get<engine::GameObject>(GameObjects::EffectPosition), Managers::Base::SFXType::UI_Upgrade);
        SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::STAT_LEVEL_UP);
    }
    // Holding the button ends once the next step is no longer affordable.
    if (!Condition() && longClickBtn_) longClickBtn_->StopLongClick();
}

}  // namespace UIs
