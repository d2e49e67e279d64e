/*
 * Shows one season quest and claims its points. SetInfo ties the row to a quest, draws it and
 * watches the quest's counter; from then on each change of that counter leads to WhenQuestChanged,
 * which redraws the bar, texts and button. A claim only calls the rules and leaves the redraw to
 * the same watcher. One special counter value, kPointTaken, marks a quest whose points were
 * already taken, and it must be tested before the counter is used as a number.
 */
#include "ui/shop/pass/UI_SeasonPassQuest_Item.h"

#include <algorithm>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/RepeatingScale.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbSeasonPassQuest.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/SeasonPassController.h"
#include "ui/shop/pass/PassRowParts.h"
#include "userdata/DbUserSeasonPass.h"

namespace UIs {
namespace {

using Controller::SeasonPassController;
using Data::DbUserSeasonPass;

// A current id of 0 stands for no running season.
bool SeasonRuns() { return SeasonPassController::Data().CurrentId.Value() != 0; }

// Returns the live field rather than its value, so that SetInfo can watch it. The season record
// keeps ownership, and a quest without an entry gives null.
Data::DbField<std::int32_t>* CounterField(const Data::DbSeasonPassQuest& quest) {
    auto& quests = SeasonPassController::Data().Quest;
    const auto entry = quests.find(quest.Id);
    return entry == quests.end() ? nullptr : entry->second.get();
}

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

engine::ScreenDecl UI_SeasonPassQuest_Item::Declaration() {
    engine::ScreenDecl decl =
        UIBases::DeclareScreen<UI_SeasonPassQuest_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.poolable = true;
    return decl;
}

// With a goal of 10, a counter of 7 gives 7/10 and kPointTaken gives 10/10. The counter is not
// capped here, so 12 gives 12/10.
std::string UI_SeasonPassQuest_Item::ProgressText(std::int32_t counter, std::int32_t goal) {
    const std::int32_t shown = counter == DbUserSeasonPass::kPointTaken ? goal : counter;
    return std::to_string(shown) + "/" + std::to_string(goal);
}

bool UI_SeasonPassQuest_Item::Init() {
    // When the base returns false, the binding below is skipped and nothing is bound a second
    // time.
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    BindPress(
        Get<engine::GameObject>(GameObjects::B_GetReward), [this] { return Condition(); },
        [this] { OnGetButtonClicked(); }, Utils::UIEffectType::Bounce, false);
    if (engine::GameObject* badge = Get<engine::GameObject>(GameObjects::IMG_Badge)) {
        badge->GetOrAddComponent<Features::RepeatingScale>();
    }
    // Does nothing if no quest is set yet.
    WhenQuestChanged();
    return true;
}

void UI_SeasonPassQuest_Item::OnEnable() {
    UI_Base::OnEnable();
    // Passing true also runs the handler once, which catches up on changes made while the row was
    // disabled.
    if (questEventManager_) questEventManager_->Reconnect(true);
}

void UI_SeasonPassQuest_Item::OnDisable() {
    // Only disconnects; the watcher object stays, so OnEnable can connect it again.
    if (questEventManager_) questEventManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_SeasonPassQuest_Item::SetInfo(const Data::DbSeasonPassQuest& quest) {
    // Set before Init, which already draws through WhenQuestChanged. Only the address is kept, so
    // the quest has to outlive the row.
    quest_ = &quest;
    Init();
    OnLanguageChanged();
    WhenQuestChanged();
    // Without a counter or a running season no watcher is made, which is why the other methods
    // test questEventManager_ for null.
    if (Data::DbField<std::int32_t>* counter = CounterField(quest); counter && SeasonRuns()) {
        Utils::EventsManager::Config watch;
        watch.handler = [this] { WhenQuestChanged(); };
        watch.updatedField = {counter};
        questEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    }
    localeChanged_ =
        engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
}

std::int32_t UI_SeasonPassQuest_Item::Counter() const {
    const Data::DbField<std::int32_t>* counter = quest_ ? CounterField(*quest_) : nullptr;
    return counter ? counter->Value() : 0;
}

bool UI_SeasonPassQuest_Item::Condition() const { return quest_ && Counter() >= quest_->Goal; }

void UI_SeasonPassQuest_Item::OnGetButtonClicked() {
    // No redraw here: when the rules change the counter, its watcher calls WhenQuestChanged.
    if (quest_) SeasonPassController::I().GetPoint(quest_->Id);
}

void UI_SeasonPassQuest_Item::UnuseIt() {
    if (questEventManager_) questEventManager_->Dispose();
}

void UI_SeasonPassQuest_Item::OnLanguageChanged() {
    if (!quest_) return;
    if (auto* name = Get<engine::ui::Text>(Texts::T_Name)) name->text = Utils::LocalString::Get(quest_->NameId);
}

void UI_SeasonPassQuest_Item::WhenQuestChanged() {
    if (!quest_ || !SeasonRuns()) return;
    const std::int32_t counter = Counter();
    const bool claimed = counter == DbUserSeasonPass::kPointTaken;
    // A claimed quest counts as exactly at its goal, so the marker value never reaches the bar.
    const std::int32_t value = claimed ? quest_->Goal : counter;
    // A value of 3 with a goal of 12 gives 0.25, and 15 is capped at 1. A goal of 0 gives a full
    // bar instead of a division by zero.
    progressVector_.x =
        quest_->Goal > 0 ? std::min(1.0f, static_cast<float>(value) / static_cast<float>(quest_->Goal)) : 1.0f;
    // Only x ever changes; y and z stay 1, so the bar grows along one axis.
    if (auto* bar = Get<engine::GameObject>(GameObjects::IMG_Process)) {
        bar->transform().localScale = progressVector_;
    }
    Show(Get<engine::GameObject>(GameObjects::IMG_Complete), claimed);
    Show(Get<engine::GameObject>(GameObjects::B_GetReward), !claimed);
    if (auto* reward = Get<engine::ui::Text>(Texts::T_Reward)) reward->text = engine::FormatNumber(quest_->Point, 0);
    if (auto* progress = Get<engine::ui::Text>(Texts::T_Progress)) progress->text = ProgressText(counter, quest_->Goal);
    if (claimed) return;
    const bool done = value >= quest_->Goal;
    Show(Get<engine::GameObject>(GameObjects::IMG_Badge), done);
    if (auto* button = Get<engine::ui::Image>(Images::B_GetReward)) button->material = Define::GetUIMaterial(!done);
    if (auto* get = Get<engine::ui::Text>(Texts::T_Get)) {
        get->text = Utils::LocalString::Get(done ? kGetText : kNotYetText);
    }
}

}  // namespace UIs
