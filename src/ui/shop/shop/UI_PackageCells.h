#pragma once

#include <cstdint>

#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class ParticleSystem;
struct Sprite;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// A package's plain reward: its icon and count.
class UI_Package_Item final : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Images, IMG_Reward)
    IDLE_BIND_ENUM(Particles, P_MagicDust0)
    IDLE_BIND_ENUM(Texts, T_Reward)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>,
                                          UIBases::Binds<engine::ParticleSystem, Particles>,
                                          UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void Set(const engine::Sprite* icon, std::int64_t count);
};

// A package's item or costume: the grade frame and name, its picture and count.
class UI_PackageEquip_Item final : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equip)
    IDLE_BIND_ENUM(Particles, P_MagicDust4)
    IDLE_BIND_ENUM(Texts, T_Grade, T_Reward)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>,
                                          UIBases::Binds<engine::ParticleSystem, Particles>,
                                          UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void Set(const engine::Sprite* icon, std::int64_t count, Data::GradeType grade, bool needParticle);

private:
    void LanguageChanged();

    Data::GradeType gradeType_{};
    engine::Subscription languageWatch_;
};

// The count of a package cell: at most five digits before a unit, no decimals.
std::string PackageCount(std::int64_t count);

}  // namespace UIs
