/*
 * Joins the quests to the rest of the game in both directions. Outward, QuestNeighbours pays quest
 * rewards through the currency seam, passes events and states on to titles and the season pass,
 * and works out the current state of a Check quest from the user rows and controllers. Inward,
 * QuestsForRows hands the user rows' reports to QuestController. WireQuests sets both directions
 * and UnwireQuests clears both. InstallRules wires the quests after the currency rules are
 * installed and unwires them before those are removed, so the payout seam is filled for as long as
 * the quests are wired.
 */
#include "QuestWiring.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/ScreenHooks.h"
#include "core/ServerClock.h"
#include "core/TimeAwayHooks.h"
#include "ui/hud/notices/UI_Toast.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/QuestController.h"
#include "rules/RelicController.h"
#include "rules/SeasonPassController.h"
#include "rules/SkillController.h"
#include "rules/WeaponController.h"
#include "rules/SettingController.h"
#include "rules/TitleController.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserStat.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/CurrencyRules.h"
#include "userdata/LiveRow.h"
#include "userdata/QuestRules.h"
#include "userdata/UserInfo.h"

namespace Game {
namespace {

using Controller::QuestController;
using Controller::SettingController;
using Controller::TitleController;
using Data::QuestType;
using Level = Data::DbField<std::int32_t>;

class QuestNeighbours final : public Controller::IQuestNeighbours {
public:
    void GetReward(Data::CurrencyType type, std::int64_t amount) override {
        // The amount is widened to BigInteger for the seam. The last two arguments are the item
        // id, 0 here, and doNotDiaQuest, so a quest's payout is not marked as exempt from the dia
        // quests.
        Data::CurrencyRules().Call(&Data::ICurrencyRules::GetReward, type, platform::BigInteger(amount), 0, false);
    }
    void GetRewards(const std::vector<Data::DbReward>& rewards) override {
        Data::CurrencyRules().Call(&Data::ICurrencyRules::GetRewards, rewards);
    }
    void SetDiaLog(std::int64_t amount) override {
        // The name "Quest" tells the seam where the amount came from; WalletCurrencyRules ignores
        // it and passes on the amount alone.
        Data::CurrencyRules().Call(&Data::ICurrencyRules::SetDiaLog, std::string("Quest"), platform::BigInteger(amount));
    }
    // The titles; events also feed the season pass.
    void ForwardEvent(QuestType toDo, std::int32_t add) override {
        // An event carries an increment and goes to both receivers, whereas ForwardState below
        // carries an absolute count and goes to the titles alone. A new receiver of events belongs
        // here.
        TitleController::I().DoQuests(toDo, add);
        Controller::SeasonPassController::I().DoQuests(toDo, add);
    }
    void ForwardState(QuestType toDo, std::int32_t count) override { TitleController::I().SetQuests(toDo, count); }
    void CheckCurQuest() override { Managers::Base::Guide().Call(&Managers::Base::IGuide::CheckCurQuest); }
    void ShowToast(std::int32_t textId) override { UIs::ShowToast(textId); }

    // 1 when the item with id 1 has grown past its first level.
    template <class Row>
    static std::int32_t GrownPastFirst() {
        // Without a row for id 1 the answer is 0. Growth 1 also gives 0, and growth 2 or more
        // gives 1.
        const Row* first = Row::Get(1);
        return first && first->Growth.Value() > 1 ? 1 : 0;
    }

    static Data::DbUserEquip& Equip() { return Data::LiveRow<Data::DbUserEquip>("DbUserEquip"); }

    // Gives the absolute state of a quest kind, either a level or count, or 1 and 0 for a yes or
    // no condition. It reads the live values on each call and keeps nothing, so a new Check kind
    // needs its own case here or it ends in the throw at the bottom.
    std::int32_t CurrentState(QuestType toDo) const override {
        // Both rows are fetched before the switch, so they are asked for even by kinds that read
        // neither of them.
        auto& level = Data::LiveRow<Data::DbUserLevel>("DbUserLevel");
        auto& stat = Data::LiveRow<Data::DbUserStat>("DbUserStat");
        switch (toDo) {
            case QuestType::CheckAttackLevel: return stat.AttackLevel.Value();
            case QuestType::CheckHpLevel: return stat.HpLevel.Value();
            case QuestType::CheckCriticalProbabilityLevel: return stat.CriticalProbabilityLevel.Value();
            case QuestType::CheckCriticalAttackBonusLevel: return stat.CriticalAttackBonusLevel.Value();
            case QuestType::CheckLevelUp: return level.Level.Value();
            case QuestType::CheckLevelPoint: return Controller::LevelController::I().GetTotalLevelPointUse();
            case QuestType::CheckBibleLevel: return level.BibleLevel.Value();
            case QuestType::CheckPromotion: return level.Promotion.Value();
            case QuestType::CheckStageClear: return level.MaxStage.Value();
            // The three dungeon rows hold a stage one above the state reported here: a stored 1
            // gives 0 and a stored 6 gives 5. CheckStageClear above is different and reports
            // MaxStage as it is stored.
            case QuestType::CheckAwakeningDungeonClear: return level.AwakeningDungeonStage.Value() - 1;
            case QuestType::CheckSkillDungeonClear: return level.SkillGrowthDungeonStage.Value() - 1;
            case QuestType::CheckPetDungeonClear: return level.PetDungeonStage.Value() - 1;
            case QuestType::CheckBuffAdWatch: {
                const Controller::CurrencyController& wallet = Controller::CurrencyController::I();
                // Holding AdSkip counts the same as a running buff ad. The || binds tighter than
                // the ?:, so either condition alone gives 1.
                return wallet.IsBuffAdWatching() || wallet.Have(Data::CurrencyType::AdSkip) ? 1 : 0;
            }
            // Id 0 in the equip row means that nothing is worn, here and for the accessory.
            case QuestType::CheckWeaponEquip: return Equip().Weapon.Value() != 0 ? 1 : 0;
            case QuestType::CheckAccessoryEquip: return Equip().Accessory.Value() != 0 ? 1 : 0;
            case QuestType::CheckWeaponAwakening: return Controller::WeaponController::I().GetTotalAwakeningCount();
            case QuestType::CheckAccessoryAwakening:
                return Controller::AccessoryController::I().GetTotalAwakeningCount();
            case QuestType::CheckSkillAwakening: return Controller::SkillController::I().GetTotalAwakeningCount();
            case QuestType::CheckPetAwakening: return Controller::PetController::I().GetTotalAwakeningCount();
            // The skill slots count from 0, so the quest for skill 1 asks for slot 0 and the quest
            // for skill 2 for slot 1.
            case QuestType::CheckSkill1Equip: return Controller::EquipController::I().ASkillEquipped(0) ? 1 : 0;
            case QuestType::CheckSkill2Equip: return Controller::EquipController::I().ASkillEquipped(1) ? 1 : 0;
            case QuestType::CheckPetEquip: return Controller::EquipController::I().APetEquipped() ? 1 : 0;
            case QuestType::CheckWeapon1Growth: return GrownPastFirst<Data::DbUserWeapon>();
            case QuestType::CheckAccessory1Growth: return GrownPastFirst<Data::DbUserAccessory>();
            case QuestType::CheckAutoSkillOn: return SettingController::Data().IsAutoSkill.Value() ? 1 : 0;
            case QuestType::CheckRelicLevel: return Controller::RelicController::GetTotalLevelCount();
            // The quests ask only for the states of the Check kinds.
            default: throw std::logic_error("The quest kind " + Utils::EnumToString(toDo) + " has no state");
        }
    }

    platform::DateTime QuestResetDate() const override {
        const auto& info = Data::UserInfo::saved.info;
        // Before there is saved user info the answer is a default DateTime, so the caller gets a
        // value in either case.
        return info ? info->questResetDate : platform::DateTime();
    }
    void SetQuestResetDate(platform::DateTime date) override {
        // Without saved user info the date is dropped, and QuestResetDate goes on giving the
        // default.
        if (auto& info = Data::UserInfo::saved.info) info->questResetDate = date;
    }
    // The field's daily VIP reward reads it.
    void SetDayDiff(int dayDiff) override { Controller::CurrencyController::I().dayDiff = dayDiff; }
};

// The user rows' quest reports.
class QuestsForRows final : public Data::IQuestRules {
public:
    void DoQuests(QuestType toDo, std::int32_t add) override { QuestController::I().DoQuests(toDo, add); }
    void SetQuest(QuestType toDo, std::int32_t count) override { QuestController::I().SetQuest(toDo, count); }
};

// Both objects are installed by address and therefore live as long as the program. They hold no
// data, so wiring again after an unwiring starts with nothing left over.
QuestNeighbours g_neighbours;
QuestsForRows g_rowQuests;

}  // namespace

void WireQuests() {
    QuestController::neighbours = &g_neighbours;
    Data::QuestRules().Install(g_rowQuests);
}

// After this the neighbours pointer is null, so QuestController must not be asked for anything
// that goes through it until WireQuests runs again.
void UnwireQuests() {
    QuestController::neighbours = nullptr;
    Data::QuestRules().Uninstall();
}

}  // namespace Game
