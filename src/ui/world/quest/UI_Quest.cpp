/*
 * Runs the quest popup's three tabs, their red dots and the claim-all button. Init builds the rows
 * under their tab's parent, watches the quest badges and opens the repeat tab; after that
 * curOpened_ decides which view, reset text and claim state are shown. RewardCondition reads the
 * badge controller for the open tab's cycle, and both the button's look and its click depend on
 * it. GetAllRewards claims that cycle through the quest controller and passes the summed rewards
 * to ShowQuestRewards.
 */
#include "ui/world/quest/UI_Quest.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/RepeatingScale.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbQuest.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/BadgeController.h"
#include "rules/QuestController.h"
#include "ui/TabLook.h"
#include "ui/world/quest/UI_Quest_Item.h"
#include "userdata/DbUserQuest.h"

namespace UIs {
namespace {

using Data::QuestCycleType;

// Everything that belongs to one tab; the button's enum value is the key TabOf searches by.
struct Tab {
    UI_Quest::Images button;
    UI_Quest::Objects view;
    const char* rowParent;
    QuestCycleType cycle;
    UI_Quest::Objects badge;
};

// The click handlers made in Init hold references to these entries, so the table has to live as
// long as the program.
constexpr std::array<Tab, 3> kTabs{{
    {UI_Quest::Images::B_RepeatTab, UI_Quest::Objects::V_Repeat, UI_Quest::kRepeatParent, QuestCycleType::Repeat,
     UI_Quest::Objects::IMG_RepeatBadge},
    {UI_Quest::Images::B_DailyTab, UI_Quest::Objects::V_Daily, UI_Quest::kDailyParent, QuestCycleType::Daily,
     UI_Quest::Objects::IMG_DailyBadge},
    {UI_Quest::Images::B_WeeklyTab, UI_Quest::Objects::V_Weekly, UI_Quest::kWeeklyParent, QuestCycleType::Weekly,
     UI_Quest::Objects::IMG_WeeklyBadge},
}};

// The result of the search is dereferenced unchecked, so the button must be one of the three in
// kTabs; B_GetAll has no entry.
const Tab& TabOf(UI_Quest::Images button) {
    return *std::find_if(kTabs.begin(), kTabs.end(), [button](const Tab& tab) { return tab.button == button; });
}

bool AnyToClaim(QuestCycleType cycle) { return Controller::BadgeController::I().IsQuestBadgeOn(cycle); }

// The currencies of the claimable quests of a cycle, in the order they first occur.
std::vector<Data::CurrencyType> ClaimOrder(QuestCycleType cycle) {
    std::vector<Data::CurrencyType> order;
    Data::DbQuest::ForEach([&](const Data::DbQuest& quest) {
        const Data::DbUserQuest* user = Data::DbUserQuest::Get(quest.Id);
        // Quests of other cycles, quests the player has no row of and quests that cannot be
        // claimed now are left out.
        if (quest.Cycle != cycle || !user || !user->CanRewarded()) return;
        // Quests paying A, B and A again give the order A, B.
        if (std::find(order.begin(), order.end(), quest.Reward) == order.end()) order.push_back(quest.Reward);
    });
    return order;
}

}  // namespace

engine::ScreenDecl UI_Quest::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Quest>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kDimmed), engine::Child<engine::ui::Text>(kResetTime)};
    // MakeRows finds these parents by path, so they are declared from the same table it reads.
    for (const Tab& tab : kTabs) decl.children.push_back(engine::Child<engine::GameObject>(tab.rowParent));
    return decl;
}

bool UI_Quest::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    for (const Tab& tab : kTabs) {
        if (engine::GameObject* badge = Get<engine::GameObject>(tab.badge)) {
            badge->GetOrAddComponent<Features::RepeatingScale>();
        }
    }
    using Utils::Extension;
    if (auto* getAll = Get<engine::ui::Image>(Images::B_GetAll)) {
        Extension::BindEvent(
            &getAll->gameObject(), [this] { return RewardCondition(); }, [this](auto&) { GetAllRewards(); },
            Utils::UIEffectType::Bounce, false);
    }
    Extension::BindEvent(
        gameObject().FindChild(kDimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        Utils::UIEffectType::None, false);
    // Both texts are made once here and swapped in by OnTabClicked, so they must be ready before a
    // tab is opened.
    dailyReset_ = StringMaker::GetResetTime(kDailyResetText);
    weeklyReset_ = StringMaker::GetResetTime(kWeeklyResetText);
    if (engine::ui::Text* reset = ResetTimeText()) reset->text.clear();
    for (const Tab& tab : kTabs) {
        if (auto* button = Get<engine::ui::Image>(tab.button)) {
            // The tab plays its own sound, and none when it is already open.
            Extension::BindEvent(
                &button->gameObject(), Functions::TrueCondition, [this, &tab](auto&) { OnTabClicked(tab.button); },
                Utils::UIEffectType::Bounce, false);
        }
    }
    MakeRows();
    // OnTabClicked hides only the tab that was open before, and on the first call there is none,
    // so the other two views are turned off here.
    for (Objects view : {Objects::V_Daily, Objects::V_Weekly}) {
        if (engine::GameObject* go = Get<engine::GameObject>(view)) go->SetActive(false);
    }
    Utils::EventsManager::Config watch;
    watch.handler = [this] { UpdateBadge(); };
    watch.updatedField = {&Controller::BadgeController::Data().Quests};
    badgeEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    // curOpened_ is still empty, so this call passes the same-tab check and does the full opening,
    // click sound included.
    OnTabClicked(Images::B_RepeatTab);
    UpdateBadge();
    return true;
}

void UI_Quest::MakeRows() {
    std::map<QuestCycleType, engine::GameObject*> parents;
    for (const Tab& tab : kTabs) parents[tab.cycle] = gameObject().FindChild(tab.rowParent);
    Data::DbQuest::ForEach([&](const Data::DbQuest& quest) {
        // A cycle without a tab gets a null parent from the map's operator[], and its quests are
        // skipped.
        engine::GameObject* parent = parents[quest.Cycle];
        if (!parent) return;
        if (auto* row = Managers::Manager::UI()->MakeSubItem<UI_Quest_Item>(parent)) row->SetInfo(quest);
    });
}

engine::ui::Text* UI_Quest::ResetTimeText() {
    engine::GameObject* go = gameObject().FindChild(kResetTime);
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

void UI_Quest::OnEnable() {
    UI_Popup::OnEnable();
    // Pairs with the Dispose in OnDisable, so the badge watch is connected only while the popup is
    // enabled. The manager is null until Init has made it.
    if (badgeEventManager_) badgeEventManager_->Reconnect(true);
}

void UI_Quest::OnDisable() {
    if (badgeEventManager_) badgeEventManager_->Dispose();
    UI_Popup::OnDisable();
}

void UI_Quest::OnTabClicked(Images tab) {
    // A click on the open tab ends here, before the sound and any redraw.
    if (curOpened_ == tab) return;
    if (curOpened_) {
        const Tab& open = TabOf(*curOpened_);
        if (auto* button = Get<engine::ui::Image>(open.button)) TabLook::Show(*button, false);
        if (engine::GameObject* view = Get<engine::GameObject>(open.view)) view->SetActive(false);
    }
    if (auto* sound = Managers::Manager::Sound()) sound->PlaySFX(Managers::Base::SFXType::UI_Button);
    // Must be set before the claim-all material is chosen below, because RewardCondition reads the
    // cycle from curOpened_.
    curOpened_ = tab;
    const Tab& opened = TabOf(tab);
    if (auto* button = Get<engine::ui::Image>(opened.button)) TabLook::Show(*button, true);
    if (auto* getAll = Get<engine::ui::Image>(Images::B_GetAll)) {
        getAll->material = Define::GetUIMaterial(!RewardCondition());
    }
    if (engine::GameObject* view = Get<engine::GameObject>(opened.view)) view->SetActive(true);
    if (engine::ui::Text* reset = ResetTimeText()) {
        // The repeat tab has no reset time, so the text left by another tab is cleared.
        reset->text = opened.cycle == QuestCycleType::Daily    ? dailyReset_
                      : opened.cycle == QuestCycleType::Weekly ? weeklyReset_
                                                               : std::string();
    }
}

// With no tab open the answer is false, and TabOf is not reached.
bool UI_Quest::RewardCondition() const { return curOpened_ && AnyToClaim(TabOf(*curOpened_).cycle); }

void UI_Quest::UpdateBadge() {
    // The badges are set for all three tabs, open or not, while the claim-all button follows the
    // open tab alone.
    for (const Tab& tab : kTabs) {
        if (engine::GameObject* badge = Get<engine::GameObject>(tab.badge)) badge->SetActive(AnyToClaim(tab.cycle));
    }
    if (auto* getAll = Get<engine::ui::Image>(Images::B_GetAll)) {
        getAll->material = Define::GetUIMaterial(!RewardCondition());
    }
}

void UI_Quest::GetAllRewards() {
    if (!curOpened_) return;
    const QuestCycleType cycle = TabOf(*curOpened_).cycle;
    // The order is taken before the claim, because ClaimOrder counts only quests that can still be
    // claimed and GetAllReward changes that.
    const std::vector<Data::CurrencyType> order = ClaimOrder(cycle);
    const std::map<Data::CurrencyType, std::int64_t> summed = Controller::QuestController::I().GetAllReward(cycle);
    std::vector<Data::DbReward> lines;
    // The summed map is sorted by currency value; walking the order instead lists the rewards as
    // their quests occur in the table. A currency with no sum is skipped.
    for (const Data::CurrencyType currency : order) {
        const auto amount = summed.find(currency);
        if (amount != summed.end()) lines.emplace_back(currency, amount->second, 0);
    }
    // Nothing was claimed, so neither the toast nor the save in ShowQuestRewards is wanted.
    if (lines.empty()) return;
    ShowQuestRewards(lines);
}

}  // namespace UIs
