#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "data/ICollectionChecker.h"
#include "engine/Event.h"

namespace Data {
class DbSkill;
}

namespace Controller {

// The skill copies: grants, the skill summon (grade, then one skill of that grade), the first
// growth level of a skill's first copy, ownership and awakening answers.
class SkillController final : public Utils::Singleton<SkillController>, public Data::ICollectionChecker {
public:
    // Every skill owned; set by Init and when the last missing skill arrives.
    bool haveAll = false;

    // Computes haveAll and watches every skill row's copies for a first copy; called once the
    // user tables are built (again after they are rebuilt).
    void Init();
    bool HaveAll() const;
    void Add(std::int32_t id, std::int32_t count);
    // Draws count skills; the list is in draw order, and each drawn skill gets its copies in one write.
    std::vector<const Data::DbSkill*> AddRandom(std::int32_t count);
    std::int32_t GetTotalAwakeningCount() const;
    bool IsCollectionDone(const Data::DbWisdomCollection& collection) const override;
    bool ASkillAwakened() const;

private:
    std::vector<engine::Subscription> watches_;
};

// The pet copies and their awakening answers; pets come from books and rewards, not summons.
class PetController final : public Utils::Singleton<PetController>, public Data::ICollectionChecker {
public:
    void Add(std::int32_t id, std::int32_t count);
    std::int32_t GetTotalAwakeningCount() const;
    bool IsCollectionDone(const Data::DbWisdomCollection& collection) const override;
};

}  // namespace Controller
