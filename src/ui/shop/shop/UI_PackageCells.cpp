/*
 * Fills the two kinds of package cells, a plain one with icon and count and one that adds a grade.
 * Each Set runs Init first so the parts are bound, then writes whichever parts were found and may
 * restart a particle effect. The graded cell also remembers its grade and listens for locale
 * changes, so its frame can be picked again without a new Set.
 */
#include "ui/shop/shop/UI_PackageCells.h"

#include <string>

#include "core/Define.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/bigint/BigInteger.h"
#include "ui/hud/notices/NoticeParts.h"

namespace UIs {
namespace {

void Restart(engine::ParticleSystem* particle) {
    if (particle) particle->Restart(true);
}

}  // namespace

std::string PackageCount(std::int64_t count) { return Define::AddUnit(platform::BigInteger(count), 5, 0); }

engine::ScreenDecl UI_Package_Item::Declaration() {
    return UIBases::DeclareScreen<UI_Package_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_Package_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_Package_Item::Set(const engine::Sprite* icon, std::int64_t count) {
    Init();
    if (auto* image = Get<engine::ui::Image>(Images::IMG_Reward)) image->sprite = icon;
    if (auto* text = Get<engine::ui::Text>(Texts::T_Reward)) text->text = PackageCount(count);
    Restart(Get<engine::ParticleSystem>(Particles::P_MagicDust0));
}

engine::ScreenDecl UI_PackageEquip_Item::Declaration() {
    return UIBases::DeclareScreen<UI_PackageEquip_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_PackageEquip_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_PackageEquip_Item::Set(const engine::Sprite* icon, std::int64_t count, Data::GradeType grade,
                               bool needParticle) {
    Init();
    // Stored before LanguageChanged runs, because that method reads the grade from the member and
    // would otherwise pick the previous frame.
    gradeType_ = grade;
    LanguageChanged();
    if (auto* image = Get<engine::ui::Image>(Images::IMG_Equip)) image->sprite = icon;
    if (auto* name = Get<engine::ui::Text>(Texts::T_Grade)) name->text = NoticeParts::GradeName(grade);
    if (auto* text = Get<engine::ui::Text>(Texts::T_Reward)) text->text = PackageCount(count);
    // When false, the effect is left as it is rather than stopped.
    if (needParticle) Restart(Get<engine::ParticleSystem>(Particles::P_MagicDust4));
    if (engine::Localization::HasCurrent()) {
        // The callback captures this cell, so its subscription is kept as a member of the cell;
        // each Set stores a new one over the last.
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { LanguageChanged(); });
    }
}

// Shared by Set and the locale callback; it touches only the frame picture, not the grade name or
// the count.
void UI_PackageEquip_Item::LanguageChanged() {
    if (auto* frame = Get<engine::ui::Image>(Images::IMG_Grade)) frame->sprite = NoticeParts::GradeFrame(gradeType_);
}

}  // namespace UIs
