/*
 * Holds stateless helpers for notice overlays: sprite and grade lookups, and particle replays
 * whose progress the caller keeps.
 */
#include "ui/hud/notices/NoticeParts.h"

#include "core/EnumNames.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbGrade.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "rules/DesignRow.h"

namespace UIs {

void NoticeParts::Show(engine::ui::Image& image, const engine::Sprite* sprite) {
    image.sprite = sprite;
    image.SetEnabled(sprite != nullptr);
}

const engine::Sprite* NoticeParts::GradeFrame(Data::GradeType grade) {
    return Managers::Manager::Resource()->Load<engine::Sprite>(Utils::EnumToString(grade));
}

std::string NoticeParts::GradeName(Data::GradeType grade) {
    return Utils::LocalString::Get(Controller::DesignRow<Data::DbGrade>(grade).NameId);
}

void NoticeParts::Replay(engine::ParticleSystem* particle) {
    if (particle && particle->gameObject().activeSelf()) particle->Restart(true);
}

// The max bound is inclusive and count exclusive: with next 0, max 2 and count 2, particles 0 and
// 1 replay and next ends at 2. Repeating the call then plays nothing. A null or inactive particle
// is skipped but still counted as passed.
void NoticeParts::ReplayUpTo(int& next, int max, int count,
                             const std::function<engine::ParticleSystem*(int)>& particle) {
    for (; next <= max && next < count; ++next) Replay(particle(next));
}

}  // namespace UIs
