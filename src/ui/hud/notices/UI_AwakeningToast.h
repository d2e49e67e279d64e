#pragma once

#include <string>

#include "core/UI_Base.h"
#include "core/UI_Scene.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class Animator;
class ParticleSystem;
struct Sprite;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Star;

// Celebrates a successful awakening: the item's picture, grade and name, the new level as stars
// and as text, the growth cap's rise and the effect gained. A single overlay shown by the
// awakening and necklace growth screens (ShowSingleUI, then SetInfo); it stays until the dimmer
// is touched after the show animation allowed it.
class UI_AwakeningToast : public UIBases::UI_Scene {
public:
    IDLE_BIND_ENUM(Images, IMG_Equip, IMG_Grade)
    IDLE_BIND_ENUM(Texts, T_Grade, T_Name, T_AwakeningLevel, T_MaxLevel, T_Awakening)
    IDLE_BIND_ENUM(Particles, GrPower_Impact_Light_01_1, DustMotesLively, FireworkBlue)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ParticleSystem, Particles>>;

    static constexpr int kSortingOrder = 200;
    static constexpr int kLevelText = 210081;
    static constexpr int kMaxLevelText = 210079;
    static constexpr int kParticleCount = 3;
    static constexpr const char* kShowClip = "Start";
    static constexpr const char* kDimmedPath = "IMG_Dimmed";
    static constexpr const char* kStarPath = "SafeArea/G_AwakeningStar";

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void OnEnable() override;

    void SetInfo(const engine::Sprite* equipSprite, const std::string& equipName, int curLevel, int prevMax, int nowMax,
                 Data::GradeType grade, const std::string& effect);

    // The show animation's hooks.
    void PlayParticles(int max);
    void EnableTouchClose() { touchClose_ = true; }
    void WhenAnimationDone();

    bool CanTouchClose() const { return touchClose_; }

private:
    engine::ui::Text& TextOf(Texts text) const;

    int prevPlayed_ = 0;
    bool touchClose_ = false;
    UI_Star* starUI_ = nullptr;
    engine::Animator* animator_ = nullptr;
};

}  // namespace UIs
