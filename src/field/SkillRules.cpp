#include "field/SkillRules.h"

#include "field/SkillCaster.h"

namespace Fight {
namespace {
Utils::Seam<const ISkillRules> g_skillRules("Fight::SkillRules");
Utils::Seam<ISkillBar> g_skillBar("Fight::SkillBar");
Utils::Seam<ICameraShake> g_cameraShake("Fight::CameraShake");
}  // namespace

Utils::Seam<const ISkillRules>& SkillRules() { return g_skillRules; }
Utils::Seam<ISkillBar>& SkillBar() { return g_skillBar; }
Utils::Seam<ICameraShake>& CameraShake() { return g_cameraShake; }

ISkillCaster*& SkillCaster() {
    static ISkillCaster* hero = nullptr;
    return hero;
}

}  // namespace Fight
