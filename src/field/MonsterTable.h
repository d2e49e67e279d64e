#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/Enums.h"
#include "engine/Math.h"
#include "field/IMonster.h"

namespace Managers::Game {

// The live monsters of a run and every spatial question asked of them.
//
// Storage order: a new monster takes the most recently vacated slot, otherwise a new slot at the
// end; Clear restarts at the first slot. Queries walk that order and skip dying monsters unless
// they say otherwise. Distances are compared squared; a boss is reached from 3.25 times the
// squared range only by the queries that say so. A negative range means anywhere.
//
// Every query and Add/Remove takes the table's re-entrant lock; toDo runs inside it and may ask
// further queries but must not add or remove. Clear takes no lock (run start, dungeon entry).
class MonsterTable {
public:
    using ToDo = std::function<void(Fight::IMonster&)>;
    static constexpr float kBossWidening = 3.25f;
    // The threshold with which "the nearest monster" is asked for.
    static constexpr float kNearest = 0.1f;

    std::recursive_mutex& Lock() const { return lock_; }

    void Add(Fight::IMonster& monster);
    bool Remove(int id);
    void Clear();
    int Count() const { return static_cast<int>(index_.size()); }
    bool Contains(int id) const { return index_.contains(id); }

    // First in storage order, dying or not.
    Fight::IMonster* GetFirst() const;
    bool HaveMonster() const;
    // The first monster closer than sqrThreshold, else the nearest closer than sqrMaxFindRange.
    Fight::IMonster* GetNearestMonster(engine::Vector3 pos, float sqrThreshold, float sqrMaxFindRange) const;
    Fight::IMonster* GetNearestMonsterExcept(engine::Vector3 pos, float sqrThreshold,
                                             const std::unordered_set<int>& exceptions) const;
    bool HaveMonsterInRange(engine::Vector3 hero, float range) const;
    engine::Vector3 GetTargetBasePosition(engine::Vector3 hero, Data::TargetBaseType baseType) const;
    // count −1: every monster in range (bosses widened); otherwise the first count in range,
    // repeated in turn when fewer are found. Returns the base point; the zero vector when empty.
    engine::Vector3 ForEachMonstersInRange(engine::Vector3 hero, float range, Data::TargetBaseType targetBase,
                                           int count, const ToDo& toDo) const;
    // The same around a point of its own (an effect's position).
    engine::Vector3 ForEachMonstersInRange(float range, engine::Vector3 base, int count, const ToDo& toDo) const;
    bool HaveMonsterInStraight(engine::Vector3 hero, float range, float widthRange) const;
    // The band from the hero towards reference (the nearest monster when reference is zero).
    engine::Vector3 ForEachMonstersInStraight(engine::Vector3 hero, float range, float widthRange,
                                              engine::Vector3 reference, const ToDo& toDo) const;
    // sqrRange is squared; at most maxCount monsters in storage order (below 1: no limit).
    void ForEachMonstersInNormalAttackRange(engine::Vector3 myPosition, bool isTargetXLarge, float sqrRange,
                                            int maxCount, const ToDo& toDo) const;
    // The count nearest, cycling from the nearest again when all were picked; the last pick's
    // position, or the zero vector.
    engine::Vector3 ForEachNearestMonsters(engine::Vector3 hero, int count, const ToDo& toDo) const;

    // Whether P lies in the band of widthRange from M through Y, on Y's side of M.
    static bool InBand(engine::Vector3 m, engine::Vector3 y, engine::Vector3 p, float widthRange);

private:
    template <class Skip>
    Fight::IMonster* Nearest(engine::Vector3 pos, float sqrThreshold, float sqrMaxFindRange, Skip skip) const;
    engine::Vector3 StrikeAround(engine::Vector3 base, float range, int count, const ToDo& toDo) const;
    static bool Reaches(const Fight::IMonster& monster, engine::Vector3 from, float range, bool widenBoss);
    template <class Visit>
    void ForEachLiving(Visit visit) const;

    mutable std::recursive_mutex lock_;
    std::vector<Fight::IMonster*> slots_;  // null where a monster left
    std::vector<std::uint32_t> vacated_;   // most recent last
    std::unordered_map<int, std::uint32_t> index_;
};

}  // namespace Managers::Game
