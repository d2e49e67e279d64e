/*
 * Draws one quest row and claims its reward. SetInfo ties the row to a table quest and the
 * player's record of it, then sets up separate watches: count and rewarded state lead to
 * WhenQuestChanged, the red dots to UpdateBadge, a locale change to OnLanguageChanged. A click
 * goes through Condition to OnGetButtonClicked, which claims through the quest controller and ends
 * in ShowQuestRewards, the function the popup's claim-all also uses.
 */
#include "ui/world/quest/UI_Quest_Item.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/RepeatingScale.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbQuest.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/BadgeController.h"
#include "rules/QuestController.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "userdata/DbUserQuest.h"

namespace UIs {
namespace {

void SetText(engine::ui::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void ShowQuestRewards(const std::vector<Data::DbReward>& rewards) {
    // The save below runs even when no toast could be shown.
    if (auto* toast = Managers::Manager::UI()->ShowSingleUI<UI_RewardToast>()) {
        toast->SetReward(UI_Quest_Item::kRewardToastText, rewards, false);
    }
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::QUEST_REWARD);
}

engine::ScreenDecl UI_Quest_Item::Declaration() {
    return UIBases::DeclareScreen<UI_Quest_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_Quest_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    // The click is allowed by the red dot through Condition; OnGetButtonClicked then checks the
    // quest's own state again.
    Utils::Extension::BindEvent(
        Get<engine::GameObject>(Objects::B_GetReward), [this] { return Condition(); },
        [this](auto&) { OnGetButtonClicked(); }, Utils::UIEffectType::Bounce, false);
    if (engine::GameObject* badge = Get<engine::GameObject>(Objects::IMG_Badge)) {
        badge->GetOrAddComponent<Features::RepeatingScale>();
    }
    return true;
}

void UI_Quest_Item::SetInfo(const Data::DbQuest& quest) {
    Init();
    // Only the address is kept, so the table's quest has to outlive the row.
    meta_ = &quest;
    quest_ = Data::DbUserQuest::Get(quest.Id);
    // Without a player record the row is turned off and no watches are made, which is why the
    // other methods test their pointers.
    if (!quest_) {
        gameObject().SetActive(false);
        return;
    }
    OnLanguageChanged();
    // This is the reward for one goal; for a repeat quest WhenQuestChanged overwrites it with the
    // amount reached so far.
    SetText(Get<engine::ui::Text>(Texts::T_Reward), engine::FormatNumber(quest.RewardCount, 0));

    Utils::EventsManager::Config questWatch;
    questWatch.handler = [this] { WhenQuestChanged(); };
    // The watch holds the addresses of fields inside the player's record, so that record must stay
    // in place while the watch exists.
    questWatch.updatedField = {&quest_->Count, &quest_->IsRewarded};
    questEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(questWatch));
    // The red dots are one list; any write of it may be this quest's.
    Utils::EventsManager::Config badgeWatch;
    badgeWatch.handler = [this] { UpdateBadge(); };
    badgeWatch.updatedField = {&Controller::BadgeController::Data().Quests};
    badgeEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(badgeWatch));
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
    // The watches report later changes; these two calls draw the state as it is now.
    WhenQuestChanged();
    UpdateBadge();
}

void UI_Quest_Item::OnEnable() {
    UI_Base::OnEnable();
    // Either manager is null if SetInfo has not run or found no player record.
    for (auto* watch : {questEventManager_.get(), badgeEventManager_.get()}) {
        if (watch) watch->Reconnect(true);
    }
}

void UI_Quest_Item::OnDisable() {
    for (auto* watch : {questEventManager_.get(), badgeEventManager_.get()}) {
        if (watch) watch->Dispose();
    }
    UI_Base::OnDisable();
}

void UI_Quest_Item::OnLanguageChanged() {
    if (meta_) SetText(Get<engine::ui::Text>(Texts::T_Name), Utils::LocalString::Get(meta_->NameId));
}

void UI_Quest_Item::WhenQuestChanged() {
    if (!quest_ || !meta_) return;
    const std::int32_t count = quest_->Count.Value();
    const std::int32_t goal = meta_->Goal;
    // The bar stops at full width: a count of 7 for a goal of 5 gives 1.4, cut to 1. Goal must be
    // above zero, as the repeat reward below divides by it in whole numbers.
    const float progress = std::min(1.0f, static_cast<float>(count) / static_cast<float>(goal));
    if (auto* bar = Get<engine::ui::Image>(Images::IMG_Process)) {
        bar->gameObject().transform().localScale = {progress, 1, 1};
    }
    // A quest that has reached its goal but is not claimed yet is not done: it keeps its place and
    // its claim button.
    const bool done = count >= goal && quest_->IsRewarded.Value();
    if (done) gameObject().SetAsLastSibling();
    SetShown(Get<engine::GameObject>(Objects::B_GetReward), !done);
    SetShown(Get<engine::GameObject>(Objects::IMG_Complete), done);
    // With a reward of 10 and a goal of 5, a count of 12 shows 20, since 12 / 5 is 2. A count of 3
    // would give 0, so the maximum keeps it at 10. Widening to 64 bits comes before the
    // multiplication so that a large product fits.
    if (meta_->Cycle == Data::QuestCycleType::Repeat) {
        // Every full goal reached so far pays once more.
        const std::int64_t reward = std::max<std::int64_t>(meta_->RewardCount,
                                                           std::int64_t{meta_->RewardCount} * (count / goal));
        SetText(Get<engine::ui::Text>(Texts::T_Reward), engine::FormatNumber(reward, 0));
    }
    // The count is not capped here, so a repeat quest may read 12/5.
    SetText(Get<engine::ui::Text>(Texts::T_Progress), std::to_string(count) + "/" + std::to_string(goal));
}

void UI_Quest_Item::UpdateBadge() {
    // One answer drives the dot, the button's material and its label, so the three cannot
    // disagree.
    const bool on = Condition();
    SetShown(Get<engine::GameObject>(Objects::IMG_Badge), on);
    if (auto* button = Get<engine::ui::Image>(Images::B_GetReward)) button->material = Define::GetUIMaterial(!on);
    SetText(Get<engine::ui::Text>(Texts::T_Get), Utils::LocalString::Get(on ? kClaimText : kNotDoneText));
}

bool UI_Quest_Item::Condition() const {
    return meta_ && Controller::BadgeController::I().IsQuestBadgeOn(meta_->Id);
}

void UI_Quest_Item::OnGetButtonClicked() {
    // Condition relies on the badge data, while this asks the quest itself, so a click on an
    // outdated dot claims nothing.
    if (!quest_ || !quest_->CanRewarded()) return;
    const auto [currency, amount] = Controller::QuestController::I().GetReward(*quest_);
    ShowQuestRewards({Data::DbReward(currency, amount, 0)});
}

}  // namespace UIs
