/*
 * Builds the level and stat texts of the character screens and plays the feedback of a paid
 * upgrade. The previews append the value after the upgrade to the current one, and the stat texts
 * go through FormatByForm, which throws on a form it does not know.
 */
#include "ui/hero/character/CharacterTexts.h"

#include <stdexcept>

#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ParticleStopActionHandler.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "engine/GameObject.h"
#include "engine/localization/NumberFormat.h"
#include "engine/particles/ParticleSystem.h"

namespace UIs::CharacterTexts {
namespace {

std::string WithNumber(int textId, std::int32_t number) {
    return Utils::FormatText(Utils::LocalString::Get(textId), std::to_string(number));
}

}  // namespace

std::string LevelText(std::int32_t level) { return WithNumber(kLevelText, level); }

std::string MaxLevelText(std::int32_t maxLevel) { return WithNumber(kMaxLevelText, maxLevel); }

// Any step other than -1 gives the plain level. With level 10, step -1 and levels 5, the text for
// 10 is followed by the one for 15.
std::string LevelPreview(std::int32_t level, std::int32_t step, std::int32_t levels) {
    if (step != -1) return LevelText(level);
    return LevelText(level) + kNextLevelColor + LevelText(level + levels);
}

// The form is one letter and one digit, the digit being the number of decimals: 0.125 as "P1" is
// multiplied to 12.5 and gets "%", while "N0" formats the value as it is.
std::string FormatByForm(float value, std::string_view form) {
    if (form.size() == 2 && form[1] >= '0' && form[1] <= '9') {
        const int decimals = form[1] - '0';
        if (form[0] == 'N') return engine::FormatNumber(value, decimals);
        if (form[0] == 'P') return engine::FormatNumber(value * 100.f, decimals) + "%";
    }
    throw std::invalid_argument("no stat number format " + std::string(form));
}

std::string StatPreview(float now, float next, std::string_view form, std::int32_t levels) {
    std::string text = FormatByForm(now, form);
    if (levels > 0) text += kNextStatColor + FormatByForm(next, form) + "</color>";
    return text;
}

// The sound comes first and needs no place: without an effect position it still plays and just the
// particle is left out. The particle becomes a child of that position.
void PlayUpgradeFeedback(engine::GameObject* effectPosition, Managers::Base::SFXType sound) {
    if (auto* sounds = Managers::Manager::Sound()) sounds->PlaySFX(sound);
    Managers::Base::ResourceManager* resource = Managers::Manager::Resource();
    if (!resource || !effectPosition) return;
    engine::GameObject* effect = resource->InstantiateParticle(kLevelUpEffect, kLevelUpEffectPool, effectPosition);
    if (!effect) return;
    // Back to its pool once it has played.
    effect->GetOrAddComponent<Features::ParticleStopActionHandler>()->stopAction =
        Features::ParticleStopActionHandler::ParticleStopAction::DestroyMe;
    effect->transform().SetPosition(effectPosition->transform().position());
    if (auto* particle = effect->GetComponent<engine::ParticleSystem>()) particle->Restart(true);
}

}  // namespace UIs::CharacterTexts
