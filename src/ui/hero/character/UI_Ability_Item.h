#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbUserAbility;
}
namespace engine {
class Animator;
class ParticleSystem;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One of the five ability slots of the ability tab: the option and grade it rolled, its rune and
// its lock. It follows the current preset; its animations play the reroll.
class UI_Ability_Item : public UIBases::UI_Base {
public:
    static constexpr const char* kChangeAnim = "Change";
    static constexpr const char* kAutoChangeAnim = "AutoChange";
    static constexpr const char* kLockSprite = "Icon_Lock_128x128";
    static constexpr const char* kUnlockSprite = "Icon_UnLock_128x128";

    IDLE_BIND_ENUM(Texts, T_Grade, T_Option)
    IDLE_BIND_ENUM(Images, IMG_Rune, IMG_LockIcon, B_Lock)
    IDLE_BIND_ENUM(Particles, LevelUpEffect)
    IDLE_BIND_ENUM(Positions, EffectPosition)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ParticleSystem, Particles>,
                             UIBases::Binds<engine::GameObject, Positions>>;

    static engine::ScreenDecl Declaration();
    // The slot animations' events.
    static void RegisterEvents();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // Makes this the slot of that index (0 to 4) and shows it.
    void Set(std::int32_t idx);
    void SetInfoAndSlotLock();
    void SetInfo();
    void SetLock();
    void LockSlot();
    bool IsHigh() const;
    void Change(bool isAuto);
    void PlayParticle(int onlyForHigh);
    void SetInfoIf(int setIfHigh);

    // The slot's row in the preset it shows.
    Data::DbUserAbility* Row() const;
    std::int32_t Index() const { return idx_; }

private:
    std::array<const engine::Sprite*, 2> lockSprites_{};
    std::int32_t preset_ = 0;
    std::int32_t idx_ = 0;
    engine::Handle<engine::Animator> animator_;
    std::unique_ptr<Utils::EventsManager> abilityChangeEventsManager_;
};

}  // namespace UIs
