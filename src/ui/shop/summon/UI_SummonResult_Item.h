#pragma once

#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class ParticleSystem;
struct Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One slot of the summon result: hidden until its turn comes, then it pops up with the drawn
// item's grade frame, icon, grade name and, for grouped results, the count.
class UI_SummonResult_Item : public UIBases::UI_Base {
public:
    static constexpr float kRevealStep = 0.05f;
    static constexpr float kPopScale = 1.5f;
    static constexpr float kPopSeconds = 0.15f;
    static constexpr float kSettleSeconds = 0.5f;

    IDLE_BIND_ENUM(GameObjects, FXSummon01, FXSpecial02)
    // FXSpecial02 is the tinted special-effect image.
    IDLE_BIND_ENUM(Images, IMG_Grade, IMG_Equipment, FXSpecial02)
    IDLE_BIND_ENUM(Particles, SummonSpecialEffectStart, CardglowType01, Sparks, Pop1, Ring, Glow, Spikes)
    IDLE_BIND_ENUM(Texts, T_Grade, T_Count)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                                          UIBases::Binds<engine::ui::Image, Images>,
                                          UIBases::Binds<engine::ParticleSystem, Particles>,
                                          UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();
    // Unique and above get the special sound and effect.
    static bool IsSpecial(Data::GradeType grade) { return grade > Data::GradeType::Rare; }

    bool Init() override;

    void SetWeaponInfo(int idx, Data::FullGradeType grade, int count);
    void SetAccessoryInfo(int idx, Data::FullGradeType grade, int count);
    // Hides the slot and reveals it idx steps later; a count of 0 shows no count.
    void SetInfo(int idx, const engine::Sprite* gradeSprite, const engine::Sprite* equipmentSprite,
                 Data::GradeType grade, int count);
    // Hidden at once, with its pending reveal dropped.
    void Hide();

private:
    engine::Routine RevealAfter(float seconds, const engine::Sprite* gradeSprite,
                                const engine::Sprite* equipmentSprite, Data::GradeType grade, int count);
    void Reveal(const engine::Sprite* gradeSprite, const engine::Sprite* equipmentSprite, Data::GradeType grade,
                int count);
    void Pop();

    engine::RoutineHandle reveal_;
};

}  // namespace UIs
