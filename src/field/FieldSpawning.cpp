/*
 * Fills the field with monsters in batches during a run. Spawning picks the spawner for the
 * current stage and returns a coroutine that calls SpawnMonsters at once and then after each
 * interval. A batch takes its positions from that spawner and enters its monsters in the field's
 * table while holding the table's lock. Spawning has to come before SpawnMonsters, because a batch
 * without a spawner places nothing.
 */
#include "field/FieldSpawning.h"

#include <mutex>
#include <vector>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbMonster.h"
#include "data/DbStageBase.h"
#include "data/IDbStage.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "field/FieldGeometry.h"
#include "field/FieldManager.h"
#include "field/Monster.h"
#include "field/Spawners.h"
#include "field/TargetSelectors.h"
#include "field/UnitRules.h"
#include "userdata/PlayValue.h"

namespace Managers::Game {
namespace {

using Data::FieldType;

bool IsCenterSpawn(Data::StageType type) {
    const Data::DbStageBase* row = Data::DbStageBase::Get(type);
    return row && row->IsCenterSpawn;
}

}  // namespace

FieldSpawning::FieldSpawning(FieldManager& field, const FieldParts& parts) : field_(field), parts_(parts) {}

int FieldSpawning::NextId(int last, const MonsterTable& monsters) {
    // After 10000 the search restarts at 0. With last at 4 and ids 5 and 6 still in the table, the
    // result is 7.
    int id = last + 1 > kMaxMonsterId ? 0 : last + 1;
    while (monsters.Contains(id)) ++id;
    return id;
}

engine::Routine FieldSpawning::Spawning(FieldType field) {
    const Data::StageType type = Fight::CurrentStage().GetStageType();
    spawner_ = &Fight::Logics::Spawners::GetSpawner(field, IsCenterSpawn(type), FieldGeometry::kBoundaryX,
                                                    FieldGeometry::kBoundaryY);
    return SpawnRoutine();
}

// The field restarts this routine when its big wave starts and ends, so the interval is read once.
engine::Routine FieldSpawning::SpawnRoutine() {
    if (field_.IsGameOver()) co_return;
    const int interval = Fight::CurrentStage().GetSpawnCoolTime(field_.IsBigWave());
    for (;;) {
        SpawnMonsters();
        // An interval of -1 means a single batch for the whole routine.
        if (interval == -1) co_return;
        co_await engine::WaitForSeconds(static_cast<float>(interval));
    }
}

void FieldSpawning::SpawnMonsters() {
    MonsterTable& monsters = field_.Monsters();
    std::lock_guard lock(monsters.Lock());
    const Data::IDbStage& stage = Fight::CurrentStage();
    const bool bigWave = field_.IsBigWave();
    // The smallest batch must still fit: with a maximum of 30 and a minimum batch of 5, 25 live
    // monsters let the batch run, while 26 skip it because 30 < 31.
    if (stage.GetMaxMonsterCount() < monsters.Count() + stage.GetMinSpawnCount(bigWave)) return;
    if (!spawner_) return;
    int n = stage.GetSpawnCount(bigWave);
    const std::vector<engine::Vector3> positions = spawner_->GetRandomPos(n);
    // A spawner may give fewer positions than the batch (the centre gives one): the batch shrinks.
    n = std::min(n, static_cast<int>(positions.size()));
    engine::GameObject* parent = field_.MonsterParent();
    while (n > 0 && !field_.IsGameOver()) {
        const Data::DbMonster& row = stage.GetRandomMonster();
        nextMonsterId_ = NextId(nextMonsterId_, monsters);
        engine::GameObject* root =
            Manager::Resource()->Instantiate(kCharacterFolder + row.Resource, kMonsterPool, parent);
        if (!root || root->childCount() == 0) throw std::runtime_error("no monster template " + row.Resource);
        auto* monster = root->GetChild(0)->GetOrAddComponent<Fight::Units::Monster>();
        // The table keys a monster by its id, so the monster takes it first.
        monster->Init(nextMonsterId_, row, stage.IsBoss());
        monsters.Add(*monster);
        // Counting down before the lookup makes n a valid index, so three positions are used in
        // the order 2, 1, 0.
        --n;
        monster->Spawn(positions[n].x, positions[n].y);
    }
    // Monsters are left over only when the game ended in the middle of the batch; the count and
    // the hero's target are then left alone.
    if (n > 0) return;
    parts_.Rules().MonsterCountChanged(monsters.Count());
    if (Fight::Logics::IHeroTargeting* hero = Fight::Logics::Roster().heroTargeting) hero->SetTarget();
}

void FieldSpawning::ClearMonsters(engine::GameObject& monsterParent) {
    // Clear hands each root back to the resource manager, which may change the container's
    // children, so the monsters are collected before the first one is cleared.
    std::vector<Fight::Units::Monster*> live;
    for (std::size_t i = 0; i < monsterParent.childCount(); ++i) {
        engine::GameObject* root = monsterParent.GetChild(i);
        if (!root->activeSelf() || root->childCount() == 0) continue;
        if (auto* monster = root->GetChild(0)->GetComponent<Fight::Units::Monster>()) live.push_back(monster);
    }
    for (Fight::Units::Monster* monster : live) monster->Clear();
}

}  // namespace Managers::Game
