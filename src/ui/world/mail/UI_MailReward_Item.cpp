/*
 * Draws a mail's rewards as a list of cells. MailRewardCells::Fill turns the rewards into
 * DbRewardBig lines, pairs cells with lines by index and passes each line to
 * UI_MailReward_Item::Set, which writes the icon and the count text. The claimed mark is separate
 * state that Fill does not touch, so a caller that refills the cells calls SetRewarded afterwards.
 */
#include "ui/world/mail/UI_MailReward_Item.h"

#include <algorithm>
#include <limits>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/time/TimeSpan.h"

namespace UIs {
namespace {

bool IsTimeAway(Data::CurrencyType currency) {
    using enum Data::CurrencyType;
    return currency == OfflineReward || currency == OfflineGold || currency == OfflineExp;
}

}  // namespace

engine::ScreenDecl UI_MailReward_Item::Declaration() {
    return UIBases::DeclareScreen<UI_MailReward_Item>(Managers::Base::UIManager::kSubItemFolder);
}

std::string UI_MailReward_Item::CountText(const Data::DbRewardBig& reward) {
    if (!IsTimeAway(reward.currencyType)) return Define::AddUnit(reward.count, 3, 2);
    // Beyond the ticks' range the duration is the longest one there is.
    constexpr std::int64_t kMaxMinutes = std::numeric_limits<std::int64_t>::max() / platform::TimeSpan::kTicksPerMinute;
    // A count with no 64-bit value falls back to kMaxMinutes, and the cap keeps the multiplication
    // by ticks per minute from overflowing.
    const std::int64_t minutes = std::min(reward.count.TryToInt64().value_or(kMaxMinutes), kMaxMinutes);
    return StringMaker::GetDayTimeString(platform::TimeSpan(minutes * platform::TimeSpan::kTicksPerMinute));
}

bool UI_MailReward_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_MailReward_Item::Set(const Data::DbRewardBig& reward) {
    // The Get calls below read what Init binds, so it runs first; its result is ignored because a
    // reused cell passes here again.
    Init();
    if (auto* icon = Get<engine::ui::Image>(Images::IMG_Reward)) {
        const Data::DbCurrency* currency = Data::DbCurrency::Get(reward.currencyType);
        icon->sprite = currency ? currency->GetResource(reward.id) : nullptr;
    }
    if (auto* count = Get<engine::ui::Text>(Texts::T_Count)) count->text = CountText(reward);
}

void UI_MailReward_Item::SetRewarded(bool isRewarded) {
    if (engine::GameObject* complete = Get<engine::GameObject>(Objects::IMG_Complete)) complete->SetActive(isRewarded);
}

void MailRewardCells::Fill(const std::vector<Data::DbReward>& rewards) {
    const std::vector<Data::DbRewardBig> lines = Define::SmallToBigReward(rewards);
    // Empty handles go first, since the loop below dereferences cells_[i] without a check.
    std::erase_if(cells_, [](const engine::Handle<UI_MailReward_Item>& cell) { return !cell; });
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == cells_.size()) {
            UI_MailReward_Item* made = Managers::Manager::UI()->MakeSubItem<UI_MailReward_Item>(parent_.Get());
            // Stopping here leaves nothing to trim, as there are still fewer cells than lines.
            if (!made) return;
            cells_.emplace_back(made);
        }
        cells_[i]->Set(lines[i]);
    }
    // With five cells and three lines, the cells at index 4 and then 3 are destroyed.
    while (cells_.size() > lines.size()) {
        Managers::Manager::Resource()->Destroy(&cells_.back()->gameObject());
        cells_.pop_back();
    }
}

void MailRewardCells::SetRewarded(bool isRewarded) {
    for (const auto& cell : cells_) {
        if (cell) cell->SetRewarded(isRewarded);
    }
}

}  // namespace UIs
