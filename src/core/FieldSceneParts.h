#pragma once

#include <string>

#include "core/SceneType.h"
#include "core/Seam.h"
#include "engine/Math.h"
#include "platform/time/TimeSpan.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Scenes {

// What the field scene's start asks of the rules and the battle field, in the order it asks.
class IFieldSetUp {
public:
    virtual ~IFieldSetUp() = default;
    // Init of the rule controllers, in their fixed order.
    virtual void InitControllers() = 0;
    // LevelController.SetFirstStage.
    virtual void SetFirstStage() = 0;
    // FieldManager.Init.
    virtual void InitField() = 0;
    // FieldManager's width and height in world units.
    virtual engine::Vector2 FieldSize() const = 0;
    // Gets or adds Player on the hero's object and spawns it there.
    virtual void SpawnPlayer(engine::GameObject& hero, engine::Vector2 position) = 0;
    // Gets or adds Bible on the book unit's object.
    virtual void AttachBible(engine::GameObject& bible) = 0;
    // Gets or adds CameraController on the main camera and has it follow the target.
    virtual void InitCamera(engine::Camera& camera, engine::Transform& target) = 0;
    // FieldManager.SpawnGame as the first run, then UI_MainStage.WhenStageChanged.
    virtual void SpawnFirstRun() = 0;
    // Gets or adds TouchEffects on "@TopEffectCamera".
    virtual void AttachTouchEffects(engine::GameObject& topEffectCamera) = 0;

protected:
    IFieldSetUp() = default;
    IFieldSetUp(const IFieldSetUp&) = default;
    IFieldSetUp& operator=(const IFieldSetUp&) = default;
};

// What it asks of the player's state to choose the first view.
class IFieldPlayer {
public:
    virtual ~IFieldPlayer() = default;
    // SettingController.Nickname: empty while the player has none.
    virtual std::string Nickname() const = 0;
    // DataManager.OfflineTime: the time away since the last save.
    virtual platform::TimeSpan OfflineTime() const = 0;
    // AttendController.IsRewarded of the attendance row's Today.
    virtual bool IsTodayRewarded() const = 0;
    // ProfileInfo.SetDisplayInfo.
    virtual void SetDisplayInfo() = 0;

protected:
    IFieldPlayer() = default;
    IFieldPlayer(const IFieldPlayer&) = default;
    IFieldPlayer& operator=(const IFieldPlayer&) = default;
};

// What it asks of the screens.
class IFieldScreens {
public:
    virtual ~IFieldScreens() = default;
    // UI_FadeOnScene.FadeOut on the fade's instance.
    virtual void FadeOut(engine::GameObject& fade) = 0;
    // Shows the HUD layers as scene UIs, in their fixed order.
    virtual void ShowHud() = 0;
    // GuideManager.Init.
    virtual void InitGuide() = 0;
    // The story popup for the scripts; the first run starts when it ends.
    virtual void ShowStory(int startScriptId, int endScriptId, StoryType type) = 0;
    // The offline-reward popup for the time away; the first run starts when it closes.
    virtual void ShowOfflineReward(platform::TimeSpan away) = 0;
    // The attendance popup; the first run starts when it closes.
    virtual void ShowAttend() = 0;
    // ZorvikManager.ShowPromotion.
    virtual void ShowPromotion() = 0;

protected:
    IFieldScreens() = default;
    IFieldScreens(const IFieldScreens&) = default;
    IFieldScreens& operator=(const IFieldScreens&) = default;
};

Utils::Seam<IFieldSetUp>& FieldSetUp();
Utils::Seam<IFieldPlayer>& FieldPlayer();
Utils::Seam<IFieldScreens>& FieldScreens();

}  // namespace Scenes
