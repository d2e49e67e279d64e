#pragma once

#include <memory>
#include <string>

#include "core/ManagerHooks.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

namespace Fight::Units {
class Bible;
class Player;
}  // namespace Fight::Units

namespace Managers::Base {
class PoolManager;
class ResourceManager;
class SoundManager;
}  // namespace Managers::Base

namespace Managers {

// The one entry point to the engine-facing managers. It lives on the persistent object
// "@Managers", is made on first use and is reached through the static accessors, each of which
// makes sure it exists first. A manager that its maker (Managers::ManagerMakers) leaves out
// reads as null.
class Manager : public engine::Component {
public:
    // Makes the plain managers, in this order: input, resource, UI, pool, field, skill, guide, time.
    Manager();
    ~Manager() override;

    // Makes the hub unless it exists. Must not run before the live user tables exist, since the
    // background and day-change managers register the user rows when they are made.
    static void Init();
    // Whether the hub exists, without making it.
    static bool Exists();

    static Manager* Instance();
    static Base::UIManager* UI();
    static Base::ResourceManager* Resource();
    static Base::PoolManager* Pool();
    static Base::SoundManager* Sound();
    static Base::InputManager* Input();
    static Base::UpdateManager* Updates();
    static Base::BackgroundManager* Background();
    static Base::DayDiffManager* DayDiff();
    static Base::TimeManager* Time();
    static Game::FieldManager* Field();
    static Game::SkillManager* Skill();
    static Game::GuideManager* Guide();
    static Game::AdManager* Ad();
    // The default parent of pooled effects: the persistent object "@Effects".
    static engine::Transform* EffectParent();
    // The text font and text materials the hub's object is set up with, by name (empty: the
    // renderer's default); no part of the game reads them. Empty when the hub cannot be made.
    static std::string Font();
    static std::string ThinFont();
    static std::string OutlineFont();
    static std::string ShadowFont();
    static std::string NormalFont();

    // Set by the hero and the companion book unit when they are made; reading them never makes the hub.
    inline static engine::Handle<Fight::Units::Player> Player;
    inline static engine::Handle<Fight::Units::Bible> Bible;

    void Start() override;
    void Update() override;

private:
    static Manager* Built();
    // The member of the built hub, or null.
    template <class M>
    static auto Take(M Manager::*member);

    Game::AdManager* ad_ = nullptr;
    OwnedManager<Base::InputManager> input_;
    std::unique_ptr<Base::ResourceManager> resource_;
    OwnedManager<Base::UIManager> ui_;
    Base::SoundManager* sound_ = nullptr;
    std::unique_ptr<Base::PoolManager> pool_;
    OwnedManager<Game::FieldManager> field_;
    OwnedManager<Game::SkillManager> skill_;
    OwnedManager<Game::GuideManager> guide_;
    Base::UpdateManager* updates_ = nullptr;
    Base::BackgroundManager* background_ = nullptr;
    Base::DayDiffManager* dayDiff_ = nullptr;
    OwnedManager<Base::TimeManager> time_;
    engine::Transform* effectParent_ = nullptr;
    std::string font_, thinFont_, outlineFont_, shadowFont_, normalFont_;
};

}  // namespace Managers
