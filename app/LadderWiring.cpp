/*
 * Gives the stage ladder its way out to the wallet, the screens, the field run and the other
 * controllers, without LevelController having to know them. WireLadder points LevelController and
 * SettingController at two static objects, and UnwireLadder clears both pointers. Calls from the
 * ladder then pass through LadderNeighbours, mostly as plain forwards, with some converting
 * amounts or looking up texts on the way. AutoProgressLadder works in the other direction: the
 * settings ask it about the ladder, and it reads the current field through the same neighbours
 * pointer.
 */
#include "LadderWiring.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "FieldWiring.h"
#include "NoticeWiring.h"
#include "StoryWiring.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "field/FieldManager.h"
#include "core/TimeAwayHooks.h"
#include "core/LocalString.h"
#include "services/ZorvikManager.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "rules/SettingController.h"
#include "rules/TotalStatController.h"
#include "userdata/CurrencyRules.h"
#include "userdata/ProfileInfo.h"
#include "userdata/UserInfo.h"
#include "userdata/WalletHooks.h"
#include "ui/hud/notices/UI_StageClear.h"
#include "ui/hud/notices/UI_StageFailed.h"
#include "ui/world/dungeon/UI_TrainingGroundClear.h"
#include "ui/world/dungeon/UI_UnlimitedGroundClear.h"

namespace Game {
namespace {

using Controller::LevelController;
using Data::FieldType;

// What the ladder asks of the wallet, the maker's kit and the screens.
class LadderNeighbours final : public Controller::ILadderNeighbours {
public:
    void CheckEventPackage(std::int32_t stage) override {
        Controller::CurrencyController::I().CheckEventPackage(stage);
    }
    void GetReward(Data::CurrencyType type, std::int64_t amount) override {
        // The ladder counts in 64-bit integers while the currency rules take BigInteger, so the
        // amount is widened here, as it is in SetDiaLog.
        Data::CurrencyRules().Call(&Data::ICurrencyRules::GetReward, type, platform::BigInteger(amount), 0, false);
    }
    void SetDiaLog(std::int64_t amount) override {
        Data::CurrencyRules().Call(&Data::ICurrencyRules::SetDiaLog, std::string("Stage"), platform::BigInteger(amount));
    }
    void ShowReview() override { Managers::ZorvikManager::I().ShowReview(); }
    void SetDisplayInfo() override { Data::ProfileInfo::SetDisplayInfo(); }
    // The overlay's close starts the next run.
    void ShowStageClear(Data::CurrencyType type, std::int64_t amount) override {
        // The result is tested because the overlay may not be made; in that case the reward is
        // simply not displayed. This method only shows the reward and grants nothing, which is
        // left to GetReward.
        if (auto* clear = Managers::Manager::UI()->ShowSingleUI<UIs::UI_StageClear>()) {
            clear->Set({UIs::UIReward{Data::DbCurrency::Get(type), amount}});
        }
    }
    void ShowStageFailed(FieldType type) override {
        if (auto* failed = Managers::Manager::UI()->ShowSingleUI<UIs::UI_StageFailed>()) failed->Set(type);
    }
    // The player lands back on the entrance of the dungeon just played.
    void OpenDungeonEntrance(FieldType type) override { Managers::Manager::UI()->OpenDungeonEntrance(type, true); }
    // Ends the current run through the field-run hook, with StageMove as the reason and Stage as
    // the field type, so the move is not reported as a win or a loss.
    void EndRunForMove() override {
        Managers::Base::FieldRun().Call(&Managers::Base::IFieldRun::GameOver, Utils::GameOverType::StageMove, 2,
                                        FieldType::Stage);
    }
    FieldType CurField() const override {
        return Managers::Base::FieldRun().Call(&Managers::Base::IFieldRun::CurField);
    }
    std::int32_t CurStage() const override { return BattleField().CurStage(); }
    std::int32_t GuildLevel() const override {
        // A player without a guild has no saved guild entry, and counts as level 0.
        const auto& guild = Data::UserInfo::saved.guild;
        return guild ? guild->level : 0;
    }
    // Dungeon entries spend tickets, which only the wallet's small-count spend knows.
    bool TryUse(Data::CurrencyType type, std::int64_t amount) override {
        // The range check has to come before the cast. An amount of 3,000,000,000 is above
        // 2,147,483,647 and is refused; cast to 32 bits it would turn into -1,294,967,296 and
        // reach the wallet as a different number.
        if (amount > std::numeric_limits<std::int32_t>::max()) return false;
        return Controller::CurrencyController::I().TryUse(type, static_cast<std::int32_t>(amount));
    }
    void GetRewards(const std::vector<Data::DbReward>& rewards) override {
        Data::CurrencyRules().Call(&Data::ICurrencyRules::GetRewards, rewards);
    }
    // Changes the caller's list in place, so the ladder has to call it before it grants or shows
    // those rewards if they are to include the addition.
    void VVipAddDungeonReward(std::vector<Data::DbReward>& rewards) override {
        Controller::CurrencyController::I().VVipAddDungeonReward(rewards);
    }
    void ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& rewards, bool restart) override {
        // The Game:: prefix reaches the free function; the bare name would find this member and
        // recurse.
        Game::ShowRewardToast(textId, rewards, restart);
    }
    void RemoveTrainingStage() override {
        // Goes through the absence-screens hook instead of touching the stage panel directly, so
        // it takes the same path as a long absence.
        Managers::Base::AbsenceScreens().Call(&Managers::Base::IAbsenceScreens::RemoveTrainingStage);
    }
    void ShowTrainingResult(const std::vector<Data::DbReward>& rewards, std::int32_t prevLevel, std::int32_t level,
                            const platform::BigInteger& prevDamage, const platform::BigInteger& curDamage) override {
        // The result is a scene UI, not a single UI as the stage overlays are. It is filled only
        // if it could be made, and the levels and damages from before and after are passed
        // together for comparison.
        if (auto* result = Managers::Manager::UI()->ShowSceneUI<UIs::UI_TrainingGroundClear>()) {
            result->Set(rewards, prevLevel, level, prevDamage, curDamage);
        }
    }
    void ShowUnlimitedResult(const std::vector<Data::DbReward>& rewards, std::int32_t prevStage,
                             std::int32_t stage) override {
        if (auto* result = Managers::Manager::UI()->ShowSceneUI<UIs::UI_UnlimitedGroundClear>()) {
            result->Set(rewards, prevStage, stage);
        }
    }
    std::int64_t Stat(Data::StatType type) const override { return Controller::TotalStatController::I().GetStat(type); }
    void RefreshRun() override { Controller::PlayController::I().OnStageRefreshed(); }
    void AddCostume(std::int32_t promotion) override { Controller::CurrencyController::I().AddCostume(promotion); }
    void ShowStory(std::int32_t startScriptId, std::int32_t endScriptId, Data::StoryType type,
                   std::int32_t nameId) override {
        // Qualified for the same reason as the reward toast. The ladder passes a text id for the
        // name, which is turned into the player's language here, before the story is shown.
        Game::ShowStory(startScriptId, endScriptId, type, Utils::LocalString::Get(nameId));
    }
};

// Automatic progress switched on over a cleared ladder stage moves on at once.
class AutoProgressLadder final : public Controller::IAutoProgressLadder {
public:
    bool IsOnClearedLadderStage() const override {
        // Reads the neighbours pointer without a null check, so it may only be asked between
        // WireLadder and UnwireLadder. The field is tested first: a cleared flag does not count
        // while the player is in a dungeon.
        return LevelController::neighbours->CurField() == FieldType::Stage && LevelController::I().GetIsStageClear();
    }
    // The target is worked out at the moment of the call, from the ladder's own next stage, and
    // passed on as its id.
    void MoveToNextStage() override { LevelController::I().MoveStage(LevelController::I().GetNextStage().Id); }
};

// Both live for the whole program, because the controllers keep their bare addresses.
LadderNeighbours g_neighbours;
AutoProgressLadder g_autoProgress;

}  // namespace

// The two pointers belong together: g_autoProgress relies on the neighbours pointer set in the
// line before its own.
void WireLadder() {
    LevelController::neighbours = &g_neighbours;
    Controller::SettingController::ladder = &g_autoProgress;
}

// Destroys nothing, so WireLadder can install the same objects again afterwards.
void UnwireLadder() {
    LevelController::neighbours = nullptr;
    Controller::SettingController::ladder = nullptr;
}

}  // namespace Game
