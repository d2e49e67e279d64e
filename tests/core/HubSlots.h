/*
 * Routes the hub's questions to functions that a test can replace one at a time. HubSlots puts
 * itself into four slots while it lives, and its overrides forward to the matching function field
 * or fall back to a default. The fields are read at the moment of the call, so a maker must be set
 * before the hub asks for its manager. The two Plug methods fill groups of fields with the game's
 * own makers instead of a test's.
 */
#pragma once

#include <functional>

#include "core/CoreManagers.h"
#include "core/Define.h"
#include "core/ManagerHooks.h"
#include "TimeAwaySlots.h"

namespace CoreTest {

// Makes a manager that is no component; the caller receives its ownership with the handle.
template <class T>
using MakePlain = std::function<Managers::OwnedManager<T>()>;
// Makes a manager as a component on the object passed in, so only a plain pointer comes back, and
// null means that there is none.
template <class T>
using MakeComponent = std::function<T*(engine::GameObject& managers)>;
using SubscribeChange = std::function<engine::Subscription(std::function<void()> changed)>;

// Stands in for the hub's makers, the user-table check, the power-saving mode and the volume
// settings while it lives: each call runs the function a test set for it. Unset, a maker leaves
// its manager out, Define is set up, the user tables count as ready, power saving is off and the
// volumes are full.
class HubSlots final : public Managers::IManagerMakers,
                       public Managers::IUserTablesState,
                       public Managers::IPowerSaveMode,
                       public Managers::ISoundSettings {
public:
    HubSlots() {
        Managers::ManagerMakers().Install(*this);
        Managers::UserTablesState().Install(*this);
        Managers::PowerSaveMode().Install(*this);
        Managers::SoundSettings().Install(*this);
    }
    // Empties the same four slots that the constructor filled, so the hub cannot call into a
    // destroyed object.
    ~HubSlots() override {
        Managers::ManagerMakers().Uninstall();
        Managers::UserTablesState().Uninstall();
        Managers::PowerSaveMode().Uninstall();
        Managers::SoundSettings().Uninstall();
    }
    // Copying is ruled out because the slots are given this very object and the plugged functions
    // capture its address.
    HubSlots(const HubSlots&) = delete;
    HubSlots& operator=(const HubSlots&) = delete;

    // The game's own makers of the input, UI, update and time managers.
    void PlugScreenManagers() {
        // The functions capture this to reach core_, so they may be called only while this object
        // lives.
        input = [this] { return core_.MakeInput(); };
        ui = [this] { return core_.MakeUI(); };
        time = [this] { return core_.MakeTime(); };
        updates = [this](engine::GameObject& managers) { return core_.AddUpdates(managers); };
        // Plugged together with the maker: without it the input manager would be made, but
        // UpdateInput would do nothing for it.
        updateInput = [this](Managers::Base::InputManager& manager) { core_.UpdateInput(manager); };
    }
    // The game's own makers of the background and day-change managers.
    void PlugTimeAwayManagers() {
        background = [this](engine::GameObject& managers) { return core_.AddBackground(managers); };
        dayDiff = [this](engine::GameObject& managers) { return core_.AddDayDiff(managers); };
    }

    Managers::OwnedManager<Managers::Base::InputManager> MakeInput() override { return Make(input); }
    Managers::OwnedManager<Managers::Base::UIManager> MakeUI() override { return Make(ui); }
    Managers::OwnedManager<Managers::Game::FieldManager> MakeField() override { return Make(field); }
    Managers::OwnedManager<Managers::Game::SkillManager> MakeSkill() override { return Make(skill); }
    Managers::OwnedManager<Managers::Game::GuideManager> MakeGuide() override { return Make(guide); }
    Managers::OwnedManager<Managers::Base::TimeManager> MakeTime() override { return Make(time); }
    Managers::Base::UpdateManager* AddUpdates(engine::GameObject& o) override { return Add(updates, o); }
    Managers::Base::BackgroundManager* AddBackground(engine::GameObject& o) override { return Add(background, o); }
    Managers::Base::DayDiffManager* AddDayDiff(engine::GameObject& o) override { return Add(dayDiff, o); }
    Managers::Game::AdManager* AddAd(engine::GameObject& o) override { return Add(ad, o); }
    // Calls without a result simply do nothing when no function is set.
    void UpdateInput(Managers::Base::InputManager& manager) override {
        if (updateInput) updateInput(manager);
    }
    void SetDefine() override {
        if (setDefine) setDefine();
    }
    // The negated test makes an unset function answer true. IsPowerSave below uses the plain test,
    // so there an unset function answers false.
    bool UserTablesReady() const override { return !userTablesReady || userTablesReady(); }
    bool IsPowerSave() const override { return isPowerSave && isPowerSave(); }
    float BgmSound() const override { return bgmSound ? bgmSound() : 1.f; }
    float SfxSound() const override { return sfxSound ? sfxSound() : 1.f; }
    // Without a function the callback is dropped and an empty subscription is returned, so no
    // volume change is ever announced.
    engine::Subscription SubscribeBgmSound(std::function<void()> changed) override {
        return subscribeBgmSound ? subscribeBgmSound(std::move(changed)) : engine::Subscription();
    }
    engine::Subscription SubscribeSfxSound(std::function<void()> changed) override {
        return subscribeSfxSound ? subscribeSfxSound(std::move(changed)) : engine::Subscription();
    }

    MakePlain<Managers::Base::InputManager> input;
    MakePlain<Managers::Base::UIManager> ui;
    MakePlain<Managers::Game::FieldManager> field;
    MakePlain<Managers::Game::SkillManager> skill;
    MakePlain<Managers::Game::GuideManager> guide;
    MakePlain<Managers::Base::TimeManager> time;
    MakeComponent<Managers::Base::UpdateManager> updates;
    MakeComponent<Managers::Base::BackgroundManager> background;
    MakeComponent<Managers::Base::DayDiffManager> dayDiff;
    MakeComponent<Managers::Game::AdManager> ad;
    std::function<void(Managers::Base::InputManager&)> updateInput;
    // The only function set from the start. A test that wants Define left alone must assign an
    // empty function or one of its own.
    std::function<void()> setDefine = &Define::Set;
    std::function<bool()> userTablesReady;
    std::function<bool()> isPowerSave;
    std::function<float()> bgmSound;
    std::function<float()> sfxSound;
    SubscribeChange subscribeBgmSound;
    SubscribeChange subscribeSfxSound;
    // What the background and day-change managers register and ask when they are made.
    TimeAwaySlots timeAway;

private:
    // The shared fallback of the plain makers: an unset function gives the hub NoManager, its way
    // of saying that this manager is left out.
    template <class T>
    static Managers::OwnedManager<T> Make(const MakePlain<T>& make) {
        return make ? make() : Managers::NoManager<T>();
    }
    // The counterpart for components, where a null pointer says that nothing was added.
    template <class T>
    static T* Add(const MakeComponent<T>& make, engine::GameObject& managers) {
        return make ? make(managers) : nullptr;
    }

    Managers::Base::CoreManagers core_;
};

}  // namespace CoreTest
