#pragma once

#include <functional>
#include <string>

#include "core/SceneType.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "platform/time/TimeSpan.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Scenes {

// Where the rules, the field, the units, the HUD, the guide and the popups plug into the field
// scene's start-up. An empty slot does nothing, or gives the answer its comment names.
struct FieldHooks {
    // Init of the rule controllers, in their fixed order.
    std::function<void()> initControllers;
    // LevelController.SetFirstStage.
    std::function<void()> setFirstStage;
    // FieldManager.Init.
    std::function<void()> initField;
    // FieldManager's width and height in world units. Empty: 24.32 by 8.33.
    std::function<engine::Vector2()> fieldSize;
    // Gets or adds Player on the hero's object and spawns it there. Empty: the object is placed there.
    std::function<void(engine::GameObject& hero, engine::Vector2 position)> spawnPlayer;
    // Gets or adds Bible on the book unit's object.
    std::function<void(engine::GameObject& bible)> attachBible;
    // Gets or adds CameraController on the main camera and has it follow the target.
    std::function<void(engine::Camera& camera, engine::Transform& target)> initCamera;
    // Shows the HUD layers as scene UIs, in their fixed order.
    std::function<void()> showHud;
    // GuideManager.Init.
    std::function<void()> initGuide;
    // UI_FadeOnScene.FadeOut on the fade's instance.
    std::function<void(engine::GameObject& fade)> fadeOut;

    // SettingController.Nickname: empty while the player has none.
    std::function<std::string()> nickname;
    // DataManager.OfflineTime: the time away since the last save. Empty: none.
    std::function<platform::TimeSpan()> offlineTime;
    // AttendController.IsRewarded of the attendance row's Today. Empty: rewarded.
    std::function<bool()> isTodayRewarded;
    // The story popup for the scripts, with an empty story name; it starts the first run later.
    std::function<void(int startScriptId, int endScriptId, StoryType type)> showStory;
    // The offline-reward popup for the time away; it starts the first run later.
    std::function<void(platform::TimeSpan away)> showOfflineReward;
    // The attendance popup, told to start the first run when it closes.
    std::function<void()> showAttend;
    // FieldManager.SpawnGame as the first run, then UI_MainStage.WhenStageChanged.
    std::function<void()> spawnFirstRun;

    // Gets or adds TouchEffects on "@TopEffectCamera".
    std::function<void(engine::GameObject& topEffectCamera)> attachTouchEffects;
    // ProfileInfo.SetDisplayInfo.
    std::function<void()> setDisplayInfo;
    // ZorvikManager.ShowPromotion. Empty: the publisher platform's log line.
    std::function<void()> showPromotion;
};

// The process-wide slots.
FieldHooks& FieldHook();

}  // namespace Scenes
