/*
 * Applies the rules of a field run to the live DbUserPlay row: counting kills, running down the
 * time limit and deciding when the run ends or a dungeon moves on. OnStageRefreshed resets the
 * state and starts the timer, and KillMonster then sends each kill to the rule for its field.
 * Whether a kill or the clock ends the run, the outcome goes to the neighbours' GameOver.
 * Neighbours and scheduler must both be installed before a stage is refreshed or a kill is
 * reported.
 */
#include "rules/PlayController.h"

#include <stdexcept>

#include "data/NotDefinedExceptions.h"
#include "rules/LevelController.h"
#include "rules/QuestController.h"
#include "userdata/LiveRow.h"

namespace Controller {

using Data::FieldType;
using Utils::GameOverType;
using platform::BigInteger;

namespace {

constexpr std::int64_t kPerMille = 1000;

}  // namespace

Data::DbUserPlay& PlayController::Data() { return Data::LiveRow<Data::DbUserPlay>("DbUserPlay"); }

IPlayNeighbours& PlayController::Neighbours() {
    // The scheduler is checked along with the neighbours, so OnStageRefreshed can start the timer
    // without a test of its own.
    if (!neighbours || !scheduler) throw std::logic_error("PlayController's field and scheduler are not installed");
    return *neighbours;
}

void PlayController::OnStageRefreshed() {
    IPlayNeighbours& field = Neighbours();
    // The old timer has to go before TimeLimit is rewritten, or two routines would count the same
    // value down.
    KillTimeLimit();
    Data::DbUserPlay& play = Data();
    play.KillCount.SetValue(0);
    // False only on a ladder stage that is already cleared. There neither the timer nor the kill
    // goal applies, so kills go on paying without ending the run.
    play.CheckKillCount.SetValue(field.CurField() != FieldType::Stage ||
                                 !LevelController::Data().IsStageClear.Value());
    // Set before the routine starts, since the routine reads its limit from this field.
    play.TimeLimit.SetValue(field.TimeLimitOf(field.StageType()));
    readyToMoveNext_ = false;
    curStage_ = -1;
    if (play.CheckKillCount.Value()) timeLimitHandle_ = scheduler->Start(TimeLimitRoutine());
    RefreshRedBar();
}

void PlayController::RefreshRedBar() {
    IPlayNeighbours& field = Neighbours();
    BigInteger max;
    if (field.IsBoss()) {
        // Multiplying first keeps the precision of whole numbers: 1,999 HP with a debuff of 100
        // gives 1,999 x 900 / 1000 = 1,799. Dividing first would leave 1 x 900 = 900.
        max = field.MonsterHp() * BigInteger(kPerMille - field.DebuffMonsterHp()) / BigInteger(kPerMille);
    } else if (field.StageType() == Data::StageType::Defense) {
        max = field.BookUnitMaxHp();
    } else {
        // Other stages have no red bar of their own, and the former values stay in place.
        return;
    }
    // The maximum is a plain assignment and the progress an announced write, so a listener to the
    // progress already finds the new maximum.
    Data().RedBarMaxProgress = max;
    Data().RedBarProgress.SetValue(max);
}

GameOverType PlayController::TimeUpEnd(FieldType field) {
    switch (field) {
        case FieldType::Stage: return GameOverType::StageFail;
        case FieldType::Awakening:
        case FieldType::SkillGrowth:
        case FieldType::Promotion:
        case FieldType::WeaponGrowth:
        case FieldType::AccessoryGrowth: return GameOverType::DungeonFail;
        // These are won by lasting out the time.
        case FieldType::Pet:
        case FieldType::TrainingDungeon:
        case FieldType::UnlimitedDungeon:
        case FieldType::RaidDungeon: return GameOverType::Success;
        // A field without a case throws, so a new timed field needs its outcome added above.
        default: throw Exceptions::NotDefinedFieldException(field);
    }
}

engine::Routine PlayController::TimeLimitRoutine() {
    Data::DbUserPlay& play = Data();
    // A negative limit means no clock at all, while 0 skips the loop and ends the run at once. A
    // limit of 3 waits three times for a second, showing 2, 1 and 0.
    if (play.TimeLimit.Value() < 0) co_return;
    while (play.TimeLimit.Value() > 0) {
        co_await engine::WaitForSeconds{1.f};
        play.TimeLimit.SetValue(play.TimeLimit.Value() - 1);
    }
    // Read after the wait, so the outcome fits the field in play when the time runs out.
    const FieldType field = Neighbours().CurField();
    Neighbours().GameOver(TimeUpEnd(field), kRestartDelay, field);
}

bool PlayController::IsClear() const {
    const std::int32_t goal = Neighbours().StageGoalCount();
    // A goal of 0 or less is never met; without the first test, 0 kills would already clear such a
    // stage.
    return goal > 0 && Data().KillCount.Value() >= goal;
}

void PlayController::KillMonster(FieldType field, std::int32_t stage) {
    Data::DbUserPlay& play = Data();
    switch (field) {
        case FieldType::Stage: KillOnStage(); break;
        case FieldType::Awakening:
        case FieldType::SkillGrowth:
        case FieldType::Promotion:
            play.KillCount.SetValue(play.KillCount.Value() + 1);
            EndIfClear();
            break;
        case FieldType::Pet: EndIfClear(); break;
        case FieldType::WeaponGrowth:
        case FieldType::AccessoryGrowth:
            // The total is raised and shown before WaveStep, which may end the run or move the
            // dungeon on.
            sequenceReward += Neighbours().SequenceMonsterReward(field, stage);
            Neighbours().ShowSequenceReward(field == FieldType::AccessoryGrowth ? Data::CurrencyType::AccessoryGrowthStone
                                                                                : Data::CurrencyType::WeaponGrowthStone,
                                            sequenceReward);
            WaveStep(field, stage, GameOverType::DungeonFail);
            break;
        case FieldType::UnlimitedDungeon:
        case FieldType::RaidDungeon: WaveStep(field, stage, GameOverType::Success); break;
        default: throw Exceptions::NotDefinedFieldException(field);
    }
}

void PlayController::KillOnStage() {
    IPlayNeighbours& around = Neighbours();
    QuestController::I().DoQuests(Data::QuestType::MonsterKillCount, 1);
    if (around.IsBoss()) QuestController::I().DoQuests(Data::QuestType::BossKillCount, 1);
    Data::DbUserPlay& play = Data();
    // Counted before the goal test, so with a goal of 10 the tenth kill is the one that ends the
    // run.
    play.KillCount.SetValue(play.KillCount.Value() + 1);
    const bool goalMet = play.CheckKillCount.Value() && IsClear();
    // The kill that meets the goal still pays before the run ends.
    const KillPaid paid = around.PayStageKill();
    // The tally grows only while power saving is on; the payment itself has already been made
    // either way.
    if (isPowerSave) {
        powerSaving.gold += paid.gold;
        powerSaving.weaponGrowth += paid.weaponGrowth;
        powerSaving.accessoryGrowth += paid.accessoryGrowth;
        powerSaving.exp += paid.exp;
        powerSaving.weapon += paid.weapon;
        powerSaving.accessory += paid.accessory;
    }
    around.AddSoulPassProgress();
    if (!goalMet) return;
    // Cleared before GameOver, so kills that still arrive afterwards are paid but do not end the
    // run again.
    play.CheckKillCount.SetValue(false);
    around.GameOver(GameOverType::Success, kRestartDelay, around.CurField());
}

void PlayController::EndIfClear() {
    if (!IsClear()) return;
    Data().CheckKillCount.SetValue(false);
    Neighbours().GameOver(GameOverType::Success, kRestartDelay, Neighbours().CurField());
}

// Moves a wave dungeon on when its field is empty; end is the outcome reported once the last stage
// has been emptied.
void PlayController::WaveStep(FieldType field, std::int32_t stage, GameOverType end) {
    IPlayNeighbours& around = Neighbours();
    if (around.HaveMonster()) {
        // A living monster means the wave is still running, so the repeat guard is reset for the
        // next time the field is empty.
        readyToMoveNext_ = false;
        curStage_ = -1;
        return;
    }
    // A second death notice for the same empty wave must not move the dungeon again.
    if (readyToMoveNext_ && stage == curStage_) return;
    // The guard is set before the move, so a notice for the same stage that arrives during
    // MoveStageInDungeon already counts as a repeat.
    curStage_ = stage;
    readyToMoveNext_ = true;
    const std::int32_t current = around.CurStage();
    if (current == around.MaxStage(field)) {
        around.GameOver(end, kRestartDelay, field);
    } else {
        around.MoveStageInDungeon(current + 1);
    }
}

void PlayController::MonsterCountChanged(std::int32_t count) { Data().MonsterCount.SetValue(count); }

void PlayController::KillTimeLimit() {
    if (timeLimitHandle_ && scheduler) scheduler->Kill(timeLimitHandle_);
    // Emptying the handle makes a further call do nothing, so this may be called with no timer
    // running.
    timeLimitHandle_ = {};
}

void PlayController::SetRedProgress(const BigInteger& hp) { Data().RedBarProgress.SetValue(hp); }

void PlayController::PowerSaveOnOff(bool isOn) {
    isPowerSave = isOn;
    // The tally is wiped when switching off as well as on, so its totals must be read before power
    // saving is turned off.
    powerSaving = {};
}

}  // namespace Controller
