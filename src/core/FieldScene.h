#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "platform/time/TimeSpan.h"

namespace Scenes {

// The battle field's scene. When it is made it brings the game up in a fixed order (rules,
// first stage, field, hero, book unit, camera, HUD, power-saving timer, play-minute tick,
// music, guide) and then decides what the player sees first.
class FieldScene : public engine::Component {
public:
    // The hero stands this far above the field's middle.
    static constexpr float kHeroRise = 1.4f;
    // An absence longer than this opens the offline reward.
    static constexpr platform::TimeSpan kOfflineRewardAfter{0, 0, 0, 100};
    static constexpr int kOpeningStoryStart = 2001;
    static constexpr int kOpeningStoryEnd = 2005;
    static constexpr const char* kFadeTemplate = "Prefabs/UI/Scene/UI_FadeOnScene";
    static constexpr const char* kPlayerTemplate = "Characters/Player";
    static constexpr const char* kBibleTemplate = "Characters/Bible";
    static constexpr const char* kTopEffectCameraName = "@TopEffectCamera";

    enum class FirstView { OpeningStory, OfflineReward, FirstRun, Attendance };

    // The first rule that holds: no nickname, a long absence, today's attendance taken, else
    // the attendance popup.
    static FirstView ChooseFirstView(std::string_view nickname, platform::TimeSpan offlineTime, bool todayRewarded);
    // Where the hero spawns on a field of that size.
    static engine::Vector2 HeroPosition(engine::Vector2 fieldSize);

    void Awake() override;
    // Stops the routines that must not outlive the game.
    void OnApplicationQuit() override;

    void Init();

private:
    void Fade();
    // The hero's object, from the template "Characters/Player".
    engine::GameObject* MakeHero();
    void MakeBible();
    void ShowFirstView();
};

}  // namespace Scenes
