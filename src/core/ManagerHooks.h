#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/Define.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}

// Managers the hub holds but whose classes other parts of the game define.
namespace Managers::Base {
class BackgroundManager;
class DayDiffManager;
class InputManager;
class TimeManager;
class UIManager;
class UpdateManager;
}  // namespace Managers::Base

namespace Managers::Game {
class AdManager;
class FieldManager;
class GuideManager;
class SkillManager;
}  // namespace Managers::Game

namespace Managers {

// The hub's sole ownership of a plain manager. The deleter comes with the manager, since the
// hub may hold a manager whose class a later part of the game defines.
template <class T>
using OwnedManager = std::unique_ptr<T, void (*)(T*)>;

template <class T, class... Args>
OwnedManager<T> MakeOwnedManager(Args&&... args) {
    return OwnedManager<T>(new T(std::forward<Args>(args)...), [](T* manager) { delete manager; });
}

// What a maker gives when its part of the game leaves the manager out.
template <class T>
OwnedManager<T> NoManager() {
    return OwnedManager<T>(nullptr, [](T*) {});
}

// Makes one plain manager; the hub keeps what it returns for the rest of the run.
template <class T>
using MakePlain = std::function<OwnedManager<T>()>;
// Gets or adds one manager component on the "@Managers" object.
template <class T>
using MakeComponent = std::function<T*(engine::GameObject& managers)>;
// Subscribes to a change of one setting.
using SubscribeChange = std::function<engine::Subscription(std::function<void()> changed)>;

// The volume settings the sound manager follows: values 0 to 1 and their change events.
struct SoundSettingsHooks {
    std::function<float()> bgmSound;
    std::function<float()> sfxSound;
    SubscribeChange subscribeBgmSound;
    SubscribeChange subscribeSfxSound;
};

// Where the parts of the game plug into the hub and its managers. Each part fills its slots
// at start-up, before the hub's first use; the hub calls them in its own fixed order. An empty
// slot leaves its manager out (its accessor gives null) or its check answered by the default.
struct ManagerHooks {
    MakePlain<Base::InputManager> input;
    MakePlain<Base::UIManager> ui;
    MakePlain<Game::FieldManager> field;
    MakePlain<Game::SkillManager> skill;
    MakePlain<Game::GuideManager> guide;
    MakePlain<Base::TimeManager> time;
    MakeComponent<Base::UpdateManager> updates;
    MakeComponent<Base::BackgroundManager> background;
    MakeComponent<Base::DayDiffManager> dayDiff;
    MakeComponent<Game::AdManager> ad;

    // The hub's once-a-frame call into the input manager.
    std::function<void(Base::InputManager&)> updateInput;
    // Define's set-up, the hub's last step; tests replace it to see when it runs.
    std::function<void()> setDefine = &Define::Set;
    // Whether the live user tables exist; the hub must never be made before they do.
    std::function<bool()> userTablesReady;
    // Whether the power-saving mode is on; no particles are made while it is. Default: off.
    std::function<bool()> isPowerSave;
    SoundSettingsHooks soundSettings;
};

// The process-wide slots.
ManagerHooks& Hooks();

}  // namespace Managers
