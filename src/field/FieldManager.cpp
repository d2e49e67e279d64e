/*
 * Drives runs as a loop: SpawnGame starts the spawner, GameOver stops it, fades the screen and
 * schedules ResetGame and, as a rule, the next SpawnGame. curField_ and curStage_ say what is
 * played, and StageMeta turns them into the stage's data, so both must be set before a step that
 * reads it. isGameOver_ is true between runs, and late monster deaths are then ignored. Routines
 * belonging to a run carry kRunTag and die with it, while the reset, restart and save countdown
 * are tracked by handles.
 */
#include "field/FieldManager.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>

#include "core/EnumNames.h"
#include "core/Manager.h"
#include "core/LocalString.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "data/DbDungeonMeta.h"
#include "data/DbPlay.h"
#include "data/DbStageLevel.h"
#include "data/NotDefinedExceptions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "field/SpriteColorSetter.h"
#include "field/TargetSelectors.h"
#include "rules/DesignRow.h"

namespace Managers::Game {
namespace {

using Data::FieldType;
using Utils::GameOverType;

// Entering these, the entering screen starts the run itself (story or countdown).
bool StartsByScreen(FieldType field) {
    return field == FieldType::Promotion || field == FieldType::TrainingDungeon || field == FieldType::UnlimitedDungeon;
}

}  // namespace

FieldManager::FieldManager(engine::Scheduler& scheduler, engine::TweenManager* tweens, const FieldParts& parts)
    : scheduler_(scheduler), tweens_(tweens), parts_(parts) {
    Fight::Logics::Roster().field = this;
}

// Its routines are tied to its life, so they end with it even when the engine goes first.
FieldManager::~FieldManager() {
    life_->alive = false;
    // Another manager may have taken the roster's place already, so only its own entry is cleared.
    if (Fight::Logics::Roster().field == this) Fight::Logics::Roster().field = nullptr;
}

StageInfo FieldManager::StageMeta() const { return parts_.Rules().Stage(curField_.Value(), curStage_); }

// Tries the cached handle, then a search by name, and creates the root last; finding one that
// already exists leaves isInit_ as it was.
engine::GameObject* FieldManager::MonsterParent() {
    if (engine::GameObject* parent = monsterParent_.Get()) return parent;
    engine::GameObject* parent = engine::GameObject::Find(kMonsterRootName);
    if (!parent) {
        parent = engine::GameObject::Create(kMonsterRootName);
        isInit_ = true;
    }
    monsterParent_ = parent;
    return parent;
}

engine::GameObject* FieldManager::CurrentMap() const { return map_.Get(); }

void FieldManager::Init() {
    if (engine::GameObject* fade = engine::GameObject::Find(kFadeName)) {
        fade_ = fade->GetComponent<engine::SpriteRenderer>();
        if (fade_) fade_->color = {0, 0, 0, 0};
    }
    SetMap();
    isGameOver_ = true;
}

void FieldManager::SetMap() {
    Base::ResourceManager* resource = Manager::Resource();
    if (!resource) throw MissingFieldPartException("ResourceManager");
    if (engine::GameObject* old = map_.Get()) {
        if (tweens_) tweens_->KillTarget(old);
        resource->Destroy(old);
    }
    const std::string path = std::string(kMapTemplate) + StageMeta().background;
    engine::GameObject* map = resource->Instantiate(path, 1);
    if (!map) {
        engine::Log::Error("FieldManager: no background \"", path, "\"");
        return;
    }
    map->transform().SetPosition(FieldGeometry::kMapPosition);
    // 24.32 / 40 is 0.608, so the scale comes out as 1; only a field wider than 40 would enlarge
    // the map.
    const float scale = std::max(1.0f, FieldGeometry::kWidth / 40.0f);
    map->transform().localScale = {scale, scale, 1};
    // A map from the pool may still be mid-flash.
    map->GetOrAddComponent<Fight::SpriteColorSetter>()->StopFading();
    map_ = map;
}

void FieldManager::SpawnGame(bool isFirst, bool checkBoss, bool checkSkillPreset) {
    monsters_.Clear();
    engine::Log::Warning("=======> SpawnGame");
    OfferNewbiePackage();
    IFieldUnits& units = parts_.Units();
    units.ClearMonsters(*MonsterParent());
    const StageInfo stage = StageMeta();
    const bool boss = stage.type == Data::StageType::Boss;
    // The boss banner takes the place of the start: monsters are cleared, but isGameOver_ stays as
    // it was and nothing spawns. Starting the boss run takes a call with checkBoss false.
    if (checkBoss && boss && curField_.Value() == FieldType::Stage) {
        parts_.Screens().ShowBossBanner();
        return;
    }
    parts_.Rules().OnStageRefreshed();
    isGameOver_ = false;
    isBigWave_ = false;
    StartSpawning();
    if (checkSkillPreset) units.ChangeCurSkillPreset(curField_.Value(), boss);
    if (!isFirst) {
        // The value itself means nothing; flipping it guarantees a change to report.
        stageChanged_.SetValue(!stageChanged_.Value());
        parts_.Screens().WhenStageChanged();
    }
    SetBigWave(stage);
    VipReward();
}

void FieldManager::StartSpawning() {
    // Overwrites the handle without ending the old spawner, so a caller replacing one in mid-run
    // must kill it first.
    spawningHandle_ = scheduler_.Start(parts_.Units().Spawning(curField_.Value()), kRunTag, life_);
}

void FieldManager::SetBigWave(const StageInfo& stage) {
    // With maxStage 12, stage 13 gets the wave, while stage 12 or lower does not.
    if (curField_.Value() != FieldType::Stage || stage.maxStage >= stage.stage) return;
    if (stage.type == Data::StageType::Boss) return;
    scheduler_.Start(BigWave(), kRunTag, life_);
}

engine::Routine FieldManager::BigWave() {
    co_await engine::WaitForSeconds(Controller::DesignRow<Data::DbPlay>(Data::PlayType::BigWaveStartTime).Value);
    parts_.Screens().ShowToast(kBigWaveToast);
    co_await engine::WaitForSeconds(kBigWaveToastLead);
    if (isGameOver_) co_return;
    isBigWave_ = true;
    // The flag is changed first and the spawner replaced after it, so the new one starts with the
    // flag already set; the same swap ends the wave below.
    scheduler_.Kill(spawningHandle_);
    StartSpawning();
    co_await engine::WaitForSeconds(Controller::DesignRow<Data::DbPlay>(Data::PlayType::BigWaveDuration).Value);
    if (isGameOver_) co_return;
    isBigWave_ = false;
    scheduler_.Kill(spawningHandle_);
    StartSpawning();
}

void FieldManager::VipReward() {
    IRunRules& rules = parts_.Rules();
    if (rules.DayDiff() > 0) {
        rules.VipDailyReward([this, life = std::weak_ptr<const engine::LifeToken>(life_)](std::vector<Data::DbReward> lines) {
            // The reply may come after this manager is gone. The lock alone does not prove
            // otherwise, as another holder could keep the token, so the flag cleared by the
            // destructor is checked too.
            const auto alive = life.lock();
            if (alive && alive->alive) scheduler_.Start(ShowVipReward(std::move(lines)), {}, life_);
        });
    }
    rules.ClearDayDiff();
}

engine::Routine FieldManager::ShowVipReward(std::vector<Data::DbReward> rewards) {
    // This routine is started without the run's tag, so the toast still comes if the run ends
    // within these seconds.
    co_await engine::WaitForSeconds(kVipRewardAfter);
    if (rewards.empty()) co_return;
    parts_.Screens().SaveForVip();
    parts_.Screens().ShowRewardToast(kVipRewardTitle, rewards);
}

void FieldManager::OfferNewbiePackage() {
    if (curField_.Value() != FieldType::Stage) return;
    const StageInfo stage = StageMeta();
    if (stage.stage != kNewbieOfferStage || stage.cleared) return;
    if (std::ranges::find(eventPopups_, kNewbieOfferStage) != eventPopups_.end()) return;
    if (!parts_.Rules().CanBuyNewbiePackage()) return;
    // Noted only after every check has passed, so an offer refused now can still be made at a
    // later start; once noted, this manager does not repeat it.
    eventPopups_.push_back(kNewbieOfferStage);
    parts_.Screens().OpenNewbieOffer();
}

void FieldManager::GameOver(GameOverType gameOverReason, int restartDelay, FieldType prevField) {
    // The first ending wins: a fail arriving after a success is dropped. StageMove passes, because
    // a dungeon can also be entered between runs.
    if (gameOverReason != GameOverType::StageMove && isGameOver_) return;
    isGameOver_ = true;
    IRunRules& rules = parts_.Rules();
    IFieldUnits& units = parts_.Units();
    IFieldScreens& screens = parts_.Screens();
    rules.KillTimeLimit();
    // These two carry no tag, so the KillTag below would miss them; left alive, an earlier
    // ending's reset or restart would run on top of the new one's.
    scheduler_.Kill(resetHandle_);
    scheduler_.Kill(startSpawnHandle_);
    scheduler_.KillTag(kRunTag);
    // prevField is what was being played; curField_ may already hold the next field.
    if (prevField == FieldType::Pet) units.BibleUseDone();
    units.ClearSkills();
    units.ClearMonsters(*MonsterParent());
    units.PlayerGameOver();
    screens.WhenGameOver();

    int delay = restartDelay;
    // A failed dungeon leads back to the stages here, whereas GiveUpDungeon and EnterDungeon set
    // the field before they call.
    if (gameOverReason == GameOverType::DungeonFail) curField_.SetValue(FieldType::Stage);
    if (gameOverReason == GameOverType::Success) {
        curField_.SetValue(FieldType::Stage);
        delay = rules.OnStageClear(prevField, curStage_);
    } else if (prevField == FieldType::UnlimitedDungeon) {
        // The unlimited ground pays every ending as a clear.
        delay = rules.OnStageClear(prevField, curStage_);
    } else {
        delay = FailDelay(gameOverReason, restartDelay, prevField);
    }

    FadeInOut();
    // The screen is black one second into the fade, and the reset happens then. With a delay of 2
    // the timeline is: black and reset at 1, clear and new run at 2.
    resetHandle_ = scheduler_.Start(After(kResetAfter, [this] { ResetGame(); }), {}, life_);
    // -1 schedules no start, leaving it to a screen.
    if (delay != -1) {
        startSpawnHandle_ = scheduler_.Start(After(static_cast<float>(delay), [this] { SpawnGame(false, true, true); }), {},
                                             life_);
    }
    screens.StopSkillTimers();
    screens.PlayStageMusic();
}

int FieldManager::FailDelay(GameOverType reason, int restartDelay, FieldType prevField) {
    const bool failScreen = parts_.Rules().OnStageFailed(prevField, reason);
    // Giving up a Promotion goes past the story to the ordinary delay; any other reason returns
    // -1, so no run is scheduled.
    if (reason != GameOverType::GiveUp && prevField == FieldType::Promotion) {
        parts_.Screens().ShowFailStory(curStage_);
        return -1;
    }
    return failScreen ? 3 : restartDelay;
}

void FieldManager::FadeInOut() {
    engine::SpriteRenderer* fade = fade_.Get();
    if (!tweens_ || !fade) return;
    // A fade still running is ended first, so that two tweens do not fight over the same alpha.
    tweens_->KillTarget(fade);
    // Through the handle: the scene may go while the fade runs.
    auto alpha = [target = fade_] { return target ? target->color.a : 0.0f; };
    auto setAlpha = [target = fade_](float a) {
        if (target) target->color = {0, 0, 0, a};
    };
    engine::TweenManager* tweens = tweens_;
    // The way back starts only on completion, making two seconds in all with black at the
    // midpoint.
    tweens_->To(alpha, setAlpha, 1, kFadeSeconds).SetTarget(fade).OnComplete([tweens, alpha, setAlpha, fade] {
        tweens->To(alpha, setAlpha, 0, kFadeSeconds).SetTarget(fade);
    });
}

void FieldManager::ResetGame() {
    std::lock_guard lock(monsters_.Lock());
    monsters_.Clear();
    parts_.Rules().MonsterCountChanged(0);
    if (curField_.Value() == FieldType::Pet) parts_.Units().SpawnBible(FieldGeometry::kHome);
    // By now GameOver has settled the field and stage, so this picks the next run's background
    // while the screen is black.
    SetMap();
    parts_.Units().SpawnPlayer(FieldGeometry::kHome);
}

void FieldManager::EnterDungeon(FieldType fieldType, int enterStage) {
    const FieldType prevField = curField_.Value();
    // The stage goes first: watchers of curField_ are told by SetValue and may read both.
    curStage_ = enterStage;
    curField_.SetValue(fieldType);
    GameOver(GameOverType::StageMove, StartsByScreen(fieldType) ? -1 : 2, prevField);
    monsters_.Clear();
    engine::Log::Info("===> Enter _monsters.Count : ", monsters_.Count());
}

void FieldManager::GiveUpDungeon() {
    const FieldType prevField = curField_.Value();
    curField_.SetValue(FieldType::Stage);
    GameOver(GameOverType::GiveUp, 2, prevField);
}

void FieldManager::MoveStageInDungeon(int enterStage) {
    curStage_ = enterStage;
    std::lock_guard lock(monsters_.Lock());
    monsters_.Clear();
    // A move inside a dungeon does not go through GameOver, so there is no fade or reset. The
    // spawner and any pending start are ended here, leaving just the one scheduled below.
    scheduler_.Kill(spawningHandle_);
    scheduler_.Kill(startSpawnHandle_);
    parts_.Screens().WhenStageChanged();
    // Starts on the next frame, with neither the boss banner nor a change of skill preset.
    startSpawnHandle_ = scheduler_.Start(After(0, [this] { SpawnGame(false, false, false); }), {}, life_);
}

void FieldManager::MonsterDie(int id) {
    // Deaths between runs are dropped; GameOver clears the monsters itself and ResetGame reports
    // the count as 0.
    if (isGameOver_) return;
    std::lock_guard lock(monsters_.Lock());
    monsters_.Remove(id);
    parts_.Rules().MonsterCountChanged(monsters_.Count());
}

std::string FieldManager::GetStageName() const {
    const auto titled = [](int textId, int number) {
        return Utils::FormatText(Utils::LocalString::Get(textId), std::to_string(number));
    };
    switch (curField_.Value()) {
        case FieldType::Stage: {
            const StageInfo stage = StageMeta();
            if (stage.type == Data::StageType::Boss) {
                return Controller::DesignRow<Data::DbStageLevel>(stage.stage).GetBossName();
            }
            return titled(kStageTitle, stage.stage);
        }
        case FieldType::Awakening:
        case FieldType::SkillGrowth:
        case FieldType::Promotion:
        case FieldType::Pet:
            return Utils::LocalString::Get(Controller::DesignRow<Data::DbDungeonMeta>(curField_.Value()).NameId);
        case FieldType::WeaponGrowth:
        case FieldType::AccessoryGrowth:
        case FieldType::RaidDungeon:
            return titled(kDungeonLevelTitle, curStage_);
        case FieldType::UnlimitedDungeon:
            return titled(kUnlimitedTitle, curStage_);
        case FieldType::TrainingDungeon:
            return {};
    }
    throw Exceptions::NotDefinedFieldException(curField_.Value());
}

bool FieldManager::HaveMonsterInRange(float range) const { return monsters_.HaveMonsterInRange(HeroPosition(), range); }

engine::Vector3 FieldManager::GetTargetBasePosition(Data::TargetBaseType baseType) const {
    return monsters_.GetTargetBasePosition(HeroPosition(), baseType);
}

engine::Vector3 FieldManager::ForEachMonstersInRange(float range, Data::TargetBaseType targetBase, int count,
                                                     const MonsterTable::ToDo& toDo) const {
    return monsters_.ForEachMonstersInRange(HeroPosition(), range, targetBase, count, toDo);
}

bool FieldManager::HaveMonsterInStraight(float range, float widthRange) const {
    return monsters_.HaveMonsterInStraight(HeroPosition(), range, widthRange);
}

engine::Vector3 FieldManager::ForEachMonstersInStraight(float range, float widthRange, engine::Vector3 reference,
                                                        const MonsterTable::ToDo& toDo) const {
    return monsters_.ForEachMonstersInStraight(HeroPosition(), range, widthRange, reference, toDo);
}

void FieldManager::ForEachMonstersInNormalAttackRange(engine::Vector3 myPosition, bool isTargetXLarge, float range,
                                                      const MonsterTable::ToDo& toDo) const {
    // The constant is a float; the cast drops a fraction, so 3.9 would allow 3.
    const float maxCount = Controller::DesignRow<Data::DbPlay>(Data::PlayType::MultipleAttackMaxCount).Value;
    monsters_.ForEachMonstersInNormalAttackRange(myPosition, isTargetXLarge, range, static_cast<int>(maxCount), toDo);
}

engine::Vector3 FieldManager::ForEachNearestMonsters(int count, const MonsterTable::ToDo& toDo) const {
    return monsters_.ForEachNearestMonsters(HeroPosition(), count, toDo);
}

void FieldManager::ProcessSave(std::function<void()> todo) {
    saveWaitTime_ = kSaveCoolDown;
    if (todo) todo();
    IFieldScreens& screens = parts_.Screens();
    screens.SaveBackend([&screens](bool saved) {
        if (saved) {
            screens.ShowToast(200004);
        } else {
            engine::Log::Error("===> 저장 실패");
        }
    });
    // Two countdowns at once would take off two per second.
    scheduler_.Kill(saveWaitHandle_);
    saveWaitHandle_ = scheduler_.Start(SaveWait(std::move(todo)), {}, life_);
}

engine::Routine FieldManager::After(float seconds, std::function<void()> step) {
    // Zero seconds still waits for the next frame.
    if (seconds > 0) {
        co_await engine::WaitForSeconds(seconds);
    } else {
        co_await engine::NextFrame();
    }
    step();
}

engine::Routine FieldManager::SaveWait(std::function<void()> todo) {
    while (saveWaitTime_ > 0) {
        co_await engine::WaitForSeconds(1);
        --saveWaitTime_;
    }
    if (todo) todo();
}

}  // namespace Managers::Game
