/*
 * Keeps pointers to monsters in a slot vector, with a map from id to slot and a stack of freed
 * slots, and runs area, line and nearest searches over them. Almost every search goes through
 * ForEachLiving, whose visitor returns true to go on and false to stop. That walk and the helpers
 * Nearest and StrikeAround take no lock themselves, so the public query that calls them holds it
 * for the whole search. Public queries also call one another, which works because the mutex is
 * recursive.
 */
#include "field/MonsterTable.h"

#include <limits>

namespace Managers::Game {
namespace {

using engine::Vector3;
using Guard = std::lock_guard<std::recursive_mutex>;

float SqrDistance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

bool IsZero(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

}  // namespace

// Stores the address only, so the monster has to outlive its entry. Its id should not be in the
// table yet, because index_ holds one slot per id.
void MonsterTable::Add(Fight::IMonster& monster) {
    Guard guard(lock_);
    std::uint32_t slot = 0;
    if (vacated_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(&monster);
    } else {
        // After slots 1 and then 3 were vacated the stack is [1, 3], so the next two monsters go
        // into slot 3 and then slot 1.
        slot = vacated_.back();
        vacated_.pop_back();
        slots_[slot] = &monster;
    }
    index_[monster.Id()] = slot;
}

bool MonsterTable::Remove(int id) {
    Guard guard(lock_);
    const auto found = index_.find(id);
    if (found == index_.end()) return false;
    // The slot is emptied rather than erased, since erasing would shift later monsters away from
    // the slots index_ gives for them.
    slots_[found->second] = nullptr;
    vacated_.push_back(found->second);
    index_.erase(found);
    return true;
}

void MonsterTable::Clear() {
    slots_.clear();
    vacated_.clear();
    index_.clear();
}

template <class Visit>
void MonsterTable::ForEachLiving(Visit visit) const {
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
        Fight::IMonster* monster = slots_[slot];
        // IsDead is asked when the walk reaches the slot, so a monster killed by an earlier visit
        // of the same walk is passed over.
        if (monster && !monster->IsDead() && !visit(slot, *monster)) return;
    }
}

Fight::IMonster* MonsterTable::GetFirst() const {
    Guard guard(lock_);
    for (Fight::IMonster* monster : slots_) {
        if (monster) return monster;
    }
    return nullptr;
}

bool MonsterTable::HaveMonster() const {
    Guard guard(lock_);
    bool found = false;
    // The assignment yields true, so the visitor returns false and the walk ends at the first
    // living monster.
    ForEachLiving([&](std::uint32_t, Fight::IMonster&) { return !(found = true); });
    return found;
}

template <class Skip>
Fight::IMonster* MonsterTable::Nearest(Vector3 pos, float sqrThreshold, float sqrMaxFindRange, Skip skip) const {
    Fight::IMonster* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    ForEachLiving([&](std::uint32_t slot, Fight::IMonster& monster) {
        if (skip(slot, monster)) return true;
        const float d = SqrDistance(monster.Position(), pos);
        if (d < bestDistance && d < sqrMaxFindRange) {
            best = &monster;
            bestDistance = d;
        }
        // Stops once the best is under the threshold, even if a nearer one follows. With a
        // threshold of 0.1 and squared distances 4, 0.09 and 0.01 in slot order, the second
        // monster is returned.
        return bestDistance >= sqrThreshold;
    });
    return best;
}

Fight::IMonster* MonsterTable::GetNearestMonster(Vector3 pos, float sqrThreshold, float sqrMaxFindRange) const {
    Guard guard(lock_);
    return Nearest(pos, sqrThreshold, sqrMaxFindRange, [](std::uint32_t, const Fight::IMonster&) { return false; });
}

Fight::IMonster* MonsterTable::GetNearestMonsterExcept(Vector3 pos, float sqrThreshold,
                                                       const std::unordered_set<int>& exceptions) const {
    Guard guard(lock_);
    return Nearest(pos, sqrThreshold, std::numeric_limits<float>::max(),
                   [&](std::uint32_t, const Fight::IMonster& monster) { return exceptions.contains(monster.Id()); });
}

bool MonsterTable::Reaches(const Fight::IMonster& monster, Vector3 from, float range, bool widenBoss) {
    // Has to come before the squaring, which would turn -1 into a reach of 1.
    if (range < 0) return true;
    // At range 2 the reach is 4, or 13 for a widened boss, who is then hit from about 3.6 units.
    // The comparison is strict, so range 0 reaches nothing.
    const float reach = range * range * (widenBoss && monster.IsBoss() ? kBossWidening : 1.0f);
    return SqrDistance(monster.Position(), from) < reach;
}

bool MonsterTable::HaveMonsterInRange(Vector3 hero, float range) const {
    Guard guard(lock_);
    bool found = false;
    ForEachLiving(
        [&](std::uint32_t, Fight::IMonster& monster) { return !(found = Reaches(monster, hero, range, false)); });
    return found;
}

Vector3 MonsterTable::GetTargetBasePosition(Vector3 hero, Data::TargetBaseType baseType) const {
    if (baseType != Data::TargetBaseType::Target) return hero;
    const Fight::IMonster* target = GetNearestMonster(hero, kNearest, std::numeric_limits<float>::max());
    return target ? target->Position() : hero;
}

Vector3 MonsterTable::ForEachMonstersInRange(Vector3 hero, float range, Data::TargetBaseType targetBase, int count,
                                             const ToDo& toDo) const {
    Guard guard(lock_);
    // Dying monsters still count here, so with only those left the base point is returned, not the
    // zero vector.
    if (index_.empty()) return {};
    return StrikeAround(GetTargetBasePosition(hero, targetBase), range, count, toDo);
}

Vector3 MonsterTable::ForEachMonstersInRange(float range, Vector3 base, int count, const ToDo& toDo) const {
    Guard guard(lock_);
    if (index_.empty()) return {};
    return StrikeAround(base, range, count, toDo);
}

Vector3 MonsterTable::StrikeAround(Vector3 base, float range, int count, const ToDo& toDo) const {
    if (count == -1) {
        ForEachLiving([&](std::uint32_t, Fight::IMonster& monster) {
            if (Reaches(monster, base, range, true)) toDo(monster);
            return true;
        });
        return base;
    }
    std::vector<Fight::IMonster*> found;
    ForEachLiving([&](std::uint32_t, Fight::IMonster& monster) {
        if (Reaches(monster, base, range, false)) found.push_back(&monster);
        return static_cast<int>(found.size()) < count;
    });
    if (found.empty()) return base;
    // Fewer than asked for: the same ones are struck again in turn.
    for (int i = 0; i < count; ++i) {
        // With A and B found and a count of 5 the order is A, B, A, B, A. A monster that dies on
        // the way forfeits its remaining turns; they do not pass to the other.
        Fight::IMonster& monster = *found[static_cast<std::size_t>(i) % found.size()];
        if (!monster.IsDead()) toDo(monster);
    }
    return base;
}

bool MonsterTable::InBand(Vector3 m, Vector3 y, Vector3 p, float widthRange) {
    // Cross and dot products in place of the line's gradients, so that upright and level bands
    // need no division by zero.
    const float dx = y.x - m.x;
    const float dy = y.y - m.y;
    const float px = p.x - m.x;
    const float py = p.y - m.y;
    const float half = widthRange * 0.5f;
    const float cross = py * dx - px * dy;
    // The distance from the line is cross divided by the length of MY; squaring both sides spares
    // the root as well. For M (0,0), Y (4,0), P (3,1) and width 2, cross is 4 and 16 > 16 fails,
    // so a point on the edge is inside.
    if (cross * cross > (dx * dx + dy * dy) * half * half) return false;
    const float dot = px * dx + py * dy;
    // A point exactly beside M has dot 0 and counts only when the band does not point to larger y.
    // If M and Y coincide, both tests pass for every point, which leaves the decision to the
    // caller's range check.
    return dy > 0 ? dot > 0 : dot >= 0;
}

bool MonsterTable::HaveMonsterInStraight(Vector3 hero, float range, float widthRange) const {
    Guard guard(lock_);
    const Fight::IMonster* target = GetNearestMonster(hero, kNearest, std::numeric_limits<float>::max());
    if (!target) return false;
    const Vector3 towards = target->Position();
    bool found = false;
    ForEachLiving([&](std::uint32_t, Fight::IMonster& monster) {
        // Bosses get no widening here, whereas ForEachMonstersInStraight grants it.
        found = InBand(hero, towards, monster.Position(), widthRange) && Reaches(monster, hero, range, false);
        return !found;
    });
    return found;
}

Vector3 MonsterTable::ForEachMonstersInStraight(Vector3 hero, float range, float widthRange, Vector3 reference,
                                                const ToDo& toDo) const {
    Guard guard(lock_);
    if (IsZero(reference)) {
        const Fight::IMonster* target = GetNearestMonster(hero, kNearest, std::numeric_limits<float>::max());
        if (!target) return {};
        // The position is copied, so the band keeps its direction even if the target moves or dies
        // during the strikes.
        reference = target->Position();
    }
    ForEachLiving([&](std::uint32_t, Fight::IMonster& monster) {
        if (InBand(hero, reference, monster.Position(), widthRange) && Reaches(monster, hero, range, true)) {
            toDo(monster);
        }
        return true;
    });
    return reference;
}

void MonsterTable::ForEachMonstersInNormalAttackRange(Vector3 myPosition, bool isTargetXLarge, float sqrRange,
                                                      int maxCount, const ToDo& toDo) const {
    Guard guard(lock_);
    int struck = 0;
    ForEachLiving([&](std::uint32_t, Fight::IMonster& monster) {
        const Vector3 at = monster.Position();
        // A monster at exactly the same x belongs to the left side. The range limit below is
        // inclusive, unlike the one in Reaches.
        const bool onSide = isTargetXLarge ? at.x > myPosition.x : at.x <= myPosition.x;
        if (onSide && SqrDistance(at, myPosition) <= sqrRange) {
            toDo(monster);
            ++struck;
        }
        return maxCount < 1 || struck < maxCount;
    });
}

Vector3 MonsterTable::ForEachNearestMonsters(Vector3 hero, int count, const ToDo& toDo) const {
    Guard guard(lock_);
    if (index_.empty()) return {};
    std::vector<Fight::IMonster*> picks;
    // A flag per slot, so that skipping the picked ones costs nothing per candidate.
    std::vector<char> picked(slots_.size(), 0);
    // Without the HaveMonster test the loop would not end once no living monster was left, since
    // Nearest would go on returning null.
    while (static_cast<int>(picks.size()) < count && HaveMonster()) {
        Fight::IMonster* next = Nearest(hero, kNearest, std::numeric_limits<float>::max(),
                                        [&](std::uint32_t slot, const Fight::IMonster&) { return picked[slot] != 0; });
        if (!next) {
            // Every living monster has had its turn, so a new round begins. With A nearer than B
            // and a count of 5, the picks are A, B, A, B, A.
            std::fill(picked.begin(), picked.end(), 0);
            continue;
        }
        picks.push_back(next);
        picked[index_.at(next->Id())] = 1;
    }
    for (Fight::IMonster* monster : picks) {
        if (!monster->IsDead()) toDo(*monster);
    }
    return picks.empty() ? Vector3{} : picks.back()->Position();
}

}  // namespace Managers::Game
