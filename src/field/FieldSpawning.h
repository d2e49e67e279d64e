#pragma once

#include "data/Enums.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Scheduler;
}  // namespace engine
namespace Fight::Logics::Spawners {
class ISpawner;
}

namespace Managers::Game {

class FieldManager;
struct FieldParts;
class MonsterTable;

// The monsters of a run: batches on the stage row's interval, placed by the run's spawner, and
// on a first attempt at a new ladder stage one big wave of denser spawning.
class FieldSpawning {
public:
    static constexpr int kMaxMonsterId = 10000;
    static constexpr int kMonsterPool = 5;
    static constexpr int kBigWaveToast = 200008;
    static constexpr float kBigWaveToastLead = 2.f;
    static constexpr const char* kCharacterFolder = "Characters/";

    FieldSpawning(FieldManager& field, engine::Scheduler& scheduler, const FieldParts& parts);
    ~FieldSpawning();
    FieldSpawning(const FieldSpawning&) = delete;
    FieldSpawning& operator=(const FieldSpawning&) = delete;

    // At a run's start: picks the spawner, arms the big wave when it applies and gives the spawn
    // routine the field runs with its run tag.
    engine::Routine Spawning(Data::FieldType field);
    // One batch under the table's lock.
    void SpawnMonsters();
    // Every monster under the container back to its pool.
    static void ClearMonsters(engine::GameObject& monsterParent);
    // The id after last: one up, 0 past kMaxMonsterId, then up past ids still in the table.
    static int NextId(int last, const MonsterTable& monsters);

    bool IsBigWave() const { return isBigWave_; }
    const FieldManager& Field() const { return field_; }

private:
    engine::Routine SpawnRoutine();
    engine::Routine BigWaveRoutine();
    void SetBigWave();
    void SwitchBigWave(bool on);

    std::shared_ptr<engine::LifeToken> life_ = std::make_shared<engine::LifeToken>();
    FieldManager& field_;
    engine::Scheduler& scheduler_;
    const FieldParts& parts_;
    Fight::Logics::Spawners::ISpawner* spawner_ = nullptr;
    int nextMonsterId_ = 0;
    bool isBigWave_ = false;
    // Bumped when the big wave starts or ends: the spawn loop starts over with a batch at once.
    int spawnEpoch_ = 0;
};

}  // namespace Managers::Game
