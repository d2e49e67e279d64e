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

// The monsters of a run: batches on the stage row's interval (the big-wave one while the field's
// big wave lasts), placed by the run's spawner.
class FieldSpawning {
public:
    static constexpr int kMaxMonsterId = 10000;
    static constexpr int kMonsterPool = 5;
    static constexpr const char* kCharacterFolder = "Characters/";

    FieldSpawning(FieldManager& field, const FieldParts& parts);
    FieldSpawning(const FieldSpawning&) = delete;
    FieldSpawning& operator=(const FieldSpawning&) = delete;

    // At a run's start and at each switch of the big wave: picks the spawner and gives the spawn
    // routine the field runs with its run tag.
    engine::Routine Spawning(Data::FieldType field);
    // One batch under the table's lock.
    void SpawnMonsters();
    // Every monster under the container back to its pool.
    static void ClearMonsters(engine::GameObject& monsterParent);
    // The id after last: one up, 0 past kMaxMonsterId, then up past ids still in the table.
    static int NextId(int last, const MonsterTable& monsters);

private:
    engine::Routine SpawnRoutine();

    FieldManager& field_;
    const FieldParts& parts_;
    Fight::Logics::Spawners::ISpawner* spawner_ = nullptr;
    int nextMonsterId_ = 0;
};

}  // namespace Managers::Game
