/*
 * Lets the player choose a number of clears and sweeps a dungeon stage that many times at once.
 * Set must come first: it stores the dungeon and stage, takes the tickets held as the upper limit
 * and starts the count at 1. The buttons then move the count through ChangeClearCount. ClearStage
 * spends the tickets, has SweepRewards work out the amounts, pays them, shows the toast, reports
 * the quest and closes the popup. Reward products are computed in BigInteger and clamped to 64
 * bits, so they cannot wrap.
 */
#include "ui/world/dungeon/UI_DungeonClear.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbDungeonMeta.h"
#include "data/DbSelector.h"
#include "data/IDbDungeonReward.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "rules/QuestController.h"
#include "rules/TotalStatController.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "userdata/DbUserLevel.h"

namespace UIs {
namespace {

using Data::FieldType;
using platform::BigInteger;

// The value, saturating at the 64-bit bounds.
std::int64_t Saturated(const BigInteger& value) {
    // An empty result means the value does not fit in 64 bits, so its sign alone picks the bound.
    if (auto exact = value.TryToInt64()) return *exact;
    return value > BigInteger(0) ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// a x b x n / 100, exact before it saturates.
std::int64_t Scaled(std::int64_t a, std::int64_t b, std::int64_t n) {
    // Dividing last drops the fraction once for the whole product: 150 x 3 x 5 / 100 gives 22,
    // while rounding each of the 5 clears first would give 4 x 5 = 20.
    return Saturated(BigInteger(a) * BigInteger(b) * BigInteger(n) / BigInteger(100));
}

// The growth record of a growth dungeon; 0 for any other kind.
std::int64_t RecordOf(FieldType dungeon) {
    // The 0 for other kinds never reaches an amount, because SweepRewards uses the record only for
    // the two growth dungeons.
    const Data::DbUserLevel& level = Controller::LevelController::Data();
    if (dungeon == FieldType::WeaponGrowth) return level.WeaponGrowthDungeonReward.Value();
    if (dungeon == FieldType::AccessoryGrowth) return level.AccessoryGrowthDungeonReward.Value();
    return 0;
}

// Settles two things: SweepRewards pays the record for these kinds, and ClearStage leaves out the
// VVIP bonus for them.
bool IsGrowth(FieldType dungeon) { return dungeon == FieldType::WeaponGrowth || dungeon == FieldType::AccessoryGrowth; }

}  // namespace

engine::ScreenDecl UI_DungeonClear::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_DungeonClear>(Managers::Base::UIManager::kPopupFolder);
    using engine::Child;
    decl.children = {Child<engine::GameObject>(kDimmed), Child<engine::ui::Image>(kMin),
                     Child<engine::ui::Image>(kMax),     Child<engine::ui::Image>(kMinus),
                     Child<engine::ui::Image>(kPlus),    Child<engine::ui::Image>(kClear)};
    return decl;
}

// A kind without a case of its own falls to the skill growth stat, so a new dungeon kind needs a
// case here unless it shares that stat.
Data::StatType UI_DungeonClear::EarnStatOf(FieldType dungeon) {
    switch (dungeon) {
        case FieldType::WeaponGrowth: return Data::StatType::WeaponGrowthDungeonEarn;
        case FieldType::AccessoryGrowth: return Data::StatType::AccessoryGrowthDungeonEarn;
        case FieldType::Awakening: return Data::StatType::AwakeningDungeonEarn;
        case FieldType::Pet: return Data::StatType::None;
        default: return Data::StatType::SkillGrowthDungeonEarn;
    }
}

std::vector<Data::DbReward> UI_DungeonClear::SweepRewards(FieldType dungeon, Data::IDbDungeonReward& reward,
                                                          std::int64_t count, std::int64_t record, std::int64_t earn) {
    if (dungeon == FieldType::Pet) {
        std::vector<Data::DbReward> merged;
        // GetRewards is called once for each clear, because every call is a draw of its own;
        // multiplying one draw by count would repeat the same result.
        for (std::int64_t draw = 0; draw < count; ++draw) {
            for (const Data::DbReward& line : reward.GetRewards()) {
                auto same = std::find_if(merged.begin(), merged.end(),
                                         [&](const Data::DbReward& m) { return m.currencyType == line.currencyType; });
                // Draws of 10 and then 5 of one currency end as a single line of 15. The first
                // draw of a currency fixes its place in the list.
                if (same == merged.end()) {
                    merged.push_back(line);
                } else {
                    same->count = Saturated(BigInteger(same->count) + BigInteger(line.count));
                }
            }
        }
        return merged;
    }
    // A local list, so writing the scaled counts below does not change the counts in the reward
    // row.
    std::vector<Data::DbReward> lines = reward.GetRewards();
    if (IsGrowth(dungeon)) {
        // The count in the row is replaced, not scaled: a record of 2000 with earn 120 over 3
        // clears gives 120 x 2000 x 3 / 100 = 7200. The row still decides the currency, and an
        // empty list stays empty.
        if (!lines.empty()) lines.front().count = Scaled(earn, record, count);
        return lines;
    }
    // A line of 20 with earn 150 over 3 clears becomes 150 x 20 x 3 / 100 = 90.
    for (Data::DbReward& line : lines) line.count = Scaled(earn, line.count, count);
    return lines;
}

void UI_DungeonClear::Bind(const char* path, std::function<void()> action, bool needSound) {
    // A path that is not found is skipped. The action is moved into the handler, which keeps it
    // after this call returns.
    if (engine::GameObject* button = gameObject().FindChild(path)) {
        Utils::Extension::BindEvent(
            button, [] { return true; }, [action = std::move(action)](auto&) { action(); }, Utils::UIEffectType::Bounce,
            needSound);
    }
}

bool UI_DungeonClear::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    Bind(
        kMin,
        [this] {
            if (maxCount_ > 0) ChangeClearCount(1);
        },
        true);
    Bind(
        kMax,
        [this] {
            if (maxCount_ > 0) ChangeClearCount(maxCount_);
        },
        true);
    // Plus and minus need no limit check of their own: ChangeClearCount drops a step to 0 or past
    // maxCount_, so the count stops at either end.
    Bind(
        kMinus, [this] { ChangeClearCount(curCount_ - 1); }, true);
    Bind(
        kPlus, [this] { ChangeClearCount(curCount_ + 1); }, true);
    Bind(
        kClear, [this] { ClearStage(); }, false);
    return true;
}

void UI_DungeonClear::Set(const Data::DbDungeonMeta& dungeon, int stage) {
    // Binds the controls that the Get calls below read.
    Init();
    // Only the address is kept, so the row must outlive the popup's use of it.
    dungeon_ = &dungeon;
    stage_ = stage;
    // Allows another sweep when Set is called again on the same popup; a flag left true would make
    // ClearStage return at once.
    swept_ = false;
    curCount_ = 1;
    // Read once, so the limit does not follow later ticket changes. TryUse in ClearStage has the
    // last word on whether the tickets are there.
    maxCount_ = Controller::CurrencyController::I().GetTicketModel(dungeon.Use).Value();
    if (auto* ticket = Get<engine::ui::Text>(Texts::T_Ticket))
        ticket->text = engine::FormatNumber(static_cast<std::int64_t>(maxCount_), 0);
    if (auto* title = Get<engine::ui::Text>(Texts::T_Title)) {
        title->text = Utils::FormatText(Utils::LocalString::Get(kTitleText), std::to_string(stage));
    }
    auto* icon = Get<engine::ui::Image>(Images::IMG_Ticket);
    const Data::DbCurrency* currency = Data::DbCurrency::Get(dungeon.Use);
    if (icon && currency) icon->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(currency->Resource, true);
    // Called directly because ChangeClearCount would refuse 1 when no ticket is held and leave
    // both texts unwritten.
    SetClearCount();
}

void UI_DungeonClear::SetClearCount() {
    if (auto* count = Get<engine::ui::Text>(Texts::T_ClearCount)) count->text = std::to_string(curCount_);
    if (auto* info = Get<engine::ui::Text>(Texts::T_ClearInfo)) {
        info->text = Utils::FormatText(Utils::LocalString::Get(kInfoText), std::to_string(curCount_));
    }
}

void UI_DungeonClear::ChangeClearCount(int count) {
    // With a limit of 0 this refuses every count, so curCount_ stays at 1.
    if (count < 1 || count > maxCount_) return;
    curCount_ = count;
    SetClearCount();
}

void UI_DungeonClear::ClearStage() {
    if (swept_ || !dungeon_) return;
    const FieldType kind = dungeon_->Id;
    // Looked up before anything is spent: a stage without a reward row pays nothing and costs nothing.
    Data::IDbDungeonReward* reward = Data::DbSelector::GetReward(kind, stage_);
    if (!reward) {
        engine::Log::Error("UI_DungeonClear: no reward row for stage ", stage_);
        return;
    }
    auto& currency = Controller::CurrencyController::I();
    // Nothing has been paid at this point. A refusal leaves the popup open and swept_ false, so
    // the button can be tried again.
    if (!currency.TryUse(dungeon_->Use, curCount_)) return;
    swept_ = true;
    const Data::StatType stat = EarnStatOf(kind);
    // None is not a stat to look up; the neutral 100 stands in for it.
    const std::int64_t earn = stat == Data::StatType::None ? 100 : Controller::TotalStatController::I().GetStat(stat);
    std::vector<Data::DbReward> rewards = SweepRewards(kind, *reward, curCount_, RecordOf(kind), earn);
    // Has to come before GetRewards, so that the payout and the toast both work from the list with
    // the bonus.
    if (!IsGrowth(kind)) currency.VVipAddDungeonReward(rewards);
    currency.GetRewards(rewards);
    if (auto* toast = Managers::Manager::UI()->ShowSingleUI<UI_RewardToast>()) {
        toast->SetReward(kRewardToastText, rewards, false);
    }
    // A sweep of 5 counts as 5 clears for the quests, not as one.
    Controller::QuestController::I().DoQuests(Data::QuestType::DungeonClear, curCount_);
    ClosePopupUI();
}

}  // namespace UIs
