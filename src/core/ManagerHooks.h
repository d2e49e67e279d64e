#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/Seam.h"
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

// How the hub makes and runs its managers. A maker whose part of the game leaves its manager
// out answers NoManager (or null for a component); the hub calls them in its own fixed order.
class IManagerMakers {
public:
    virtual ~IManagerMakers() = default;
    virtual OwnedManager<Base::InputManager> MakeInput() = 0;
    virtual OwnedManager<Base::UIManager> MakeUI() = 0;
    virtual OwnedManager<Game::FieldManager> MakeField() = 0;
    virtual OwnedManager<Game::SkillManager> MakeSkill() = 0;
    virtual OwnedManager<Game::GuideManager> MakeGuide() = 0;
    virtual OwnedManager<Base::TimeManager> MakeTime() = 0;
    // Each gets or adds its component on the "@Managers" object.
    virtual Base::UpdateManager* AddUpdates(engine::GameObject& managers) = 0;
    virtual Base::BackgroundManager* AddBackground(engine::GameObject& managers) = 0;
    virtual Base::DayDiffManager* AddDayDiff(engine::GameObject& managers) = 0;
    virtual Game::AdManager* AddAd(engine::GameObject& managers) = 0;
    // The hub's once-a-frame call into the input manager.
    virtual void UpdateInput(Base::InputManager& input) = 0;
    // Define's set-up, the hub's last step.
    virtual void SetDefine() = 0;

protected:
    IManagerMakers() = default;
    IManagerMakers(const IManagerMakers&) = default;
    IManagerMakers& operator=(const IManagerMakers&) = default;
};

// Whether the live user tables exist; the hub must never be made before they do.
class IUserTablesState {
public:
    virtual ~IUserTablesState() = default;
    virtual bool UserTablesReady() const = 0;

protected:
    IUserTablesState() = default;
    IUserTablesState(const IUserTablesState&) = default;
    IUserTablesState& operator=(const IUserTablesState&) = default;
};

// Whether the power-saving mode is on; no particles are made while it is.
class IPowerSaveMode {
public:
    virtual ~IPowerSaveMode() = default;
    virtual bool IsPowerSave() const = 0;

protected:
    IPowerSaveMode() = default;
    IPowerSaveMode(const IPowerSaveMode&) = default;
    IPowerSaveMode& operator=(const IPowerSaveMode&) = default;
};

// The volume settings the sound manager follows: values 0 to 1 and their change events.
class ISoundSettings {
public:
    virtual ~ISoundSettings() = default;
    virtual float BgmSound() const = 0;
    virtual float SfxSound() const = 0;
    virtual engine::Subscription SubscribeBgmSound(std::function<void()> changed) = 0;
    virtual engine::Subscription SubscribeSfxSound(std::function<void()> changed) = 0;

protected:
    ISoundSettings() = default;
    ISoundSettings(const ISoundSettings&) = default;
    ISoundSettings& operator=(const ISoundSettings&) = default;
};

Utils::Seam<IManagerMakers>& ManagerMakers();
Utils::Seam<const IUserTablesState>& UserTablesState();
Utils::Seam<const IPowerSaveMode>& PowerSaveMode();
Utils::Seam<ISoundSettings>& SoundSettings();

}  // namespace Managers
