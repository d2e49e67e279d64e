/*
 * Keeps the process-wide access points to the skill rules, the skill bar and the hero's caster,
 * and chains the callbacks that wait for a hit.
 */
#include "field/SkillRules.h"

#include "field/SkillCaster.h"

#include <utility>

namespace Fight {
namespace {
Utils::Seam<const ISkillRules> g_skillRules("Fight::SkillRules");
Utils::Seam<ISkillBar> g_skillBar("Fight::SkillBar");
}  // namespace

Utils::Seam<const ISkillRules>& SkillRules() { return g_skillRules; }
Utils::Seam<ISkillBar>& SkillBar() { return g_skillBar; }

ISkillCaster*& SkillCaster() {
    static ISkillCaster* hero = nullptr;
    return hero;
}

void AddHitAction(std::function<void()>& waiting, std::function<void()> action) {
    if (!action) return;
    if (!waiting) {
        waiting = std::move(action);
        return;
    }
    // The old chain moves into the closure before waiting is overwritten, so actions run in the
    // order added.
    waiting = [first = std::move(waiting), second = std::move(action)] {
        first();
        second();
    };
}

}  // namespace Fight
