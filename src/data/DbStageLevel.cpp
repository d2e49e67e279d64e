/*
 * Binds the stage ladder's columns, answers spawn questions for normal and big waves, and checks
 * the rows. The spawn getters take the same isBigWave flag, so a caller should pass one value for
 * a whole wave to keep its count and pause from the same set of columns.
 */
#include "data/DbStageLevel.h"

#include "core/LocalString.h"

namespace Data {

const platform::nrbf::RowBinding<DbStageLevel>& DbStageLevel::Binding() {
    // Only the three BW columns are declared in this class; the other members are inherited and
    // bound through it.
    static const platform::nrbf::RowBinding<DbStageLevel> binding{"DbStageLevel",
                                                                  "StageLevel",
                                                                  {{"Id", &DbStageLevel::Id},
                                                                   {"StageType", &DbStageLevel::StageType},
                                                                   {"MinSpawnCount", &DbStageLevel::MinSpawnCount},
                                                                   {"MaxSpawnCount", &DbStageLevel::MaxSpawnCount},
                                                                   {"MaxMonsterCount", &DbStageLevel::MaxMonsterCount},
                                                                   {"SpawnCoolTime", &DbStageLevel::SpawnCoolTime},
                                                                   {"BWMinSpawnCount", &DbStageLevel::BWMinSpawnCount},
                                                                   {"BWMaxSpawnCount", &DbStageLevel::BWMaxSpawnCount},
                                                                   {"BWSpawnCoolTime", &DbStageLevel::BWSpawnCoolTime},
                                                                   {"GoalCount", &DbStageLevel::GoalCount},
                                                                   {"MonsterAttack", &DbStageLevel::MonsterAttack},
                                                                   {"MonsterHp", &DbStageLevel::MonsterHp},
                                                                   {"Power", &DbStageLevel::Power},
                                                                   {"Monsters", &DbStageLevel::Monsters},
                                                                   {"Background", &DbStageLevel::Background}}};
    return binding;
}

std::int32_t DbStageLevel::GetSpawnCoolTime(bool isBigWave) const {
    return isBigWave ? BWSpawnCoolTime : SpawnCoolTime;
}

std::int32_t DbStageLevel::GetMinSpawnCount(bool isBigWave) const {
    return isBigWave ? BWMinSpawnCount : MinSpawnCount;
}

std::int32_t DbStageLevel::GetSpawnCount(bool isBigWave) const {
    // Each kind of wave draws from its own pair of bounds, so a big wave is never mixed with the
    // normal range.
    return isBigWave ? DrawSpawnCount(BWMinSpawnCount, BWMaxSpawnCount) : DrawSpawnCount(MinSpawnCount, MaxSpawnCount);
}

// The boss comes from the row's Boss() and only its NameId is used, as the key of the localised
// text.
std::string DbStageLevel::GetBossName() const { return Utils::LocalString::Get(Boss().NameId); }

// A new player starts on stage 1 and climbs one stage at a time.
std::vector<RowProblem> DbStageLevel::CheckRows(const RowList<DbStageLevel>& rows) {
    std::vector<RowProblem> problems = ConsecutiveIds(rows, 1);
    // Results are appended to one list, so a table with several kinds of mistake reports them
    // together.
    Append(problems, CheckStageRows(rows));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The big wave's range is this class's own addition and is checked here. The index i ties
        // a problem to its row, and the column name tells it apart from one in the normal range.
        Append(problems, CheckSpawnRange(i, rows[i]->BWMinSpawnCount, rows[i]->BWMaxSpawnCount, "BWMaxSpawnCount"));
    }
    return problems;
}

DesignTable DbStageLevelEntry() {
    return RuledTable<DbStageLevel>();
}

}  // namespace Data
