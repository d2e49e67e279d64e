#include "core/Manager.h"

#include <utility>

#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Managers {
namespace {

constexpr const char* kHubName = "@Managers";
constexpr const char* kSoundName = "@Sound";
constexpr const char* kEffectsName = "@Effects";

engine::Handle<Manager> g_hub;
// True while the hub object and its plain managers are being made, before the hub is stored:
// a maker that reaches for the hub then gets null instead of a second hub.
bool g_building = false;

template <class T>
std::shared_ptr<T> MakeWith(const MakePlain<T>& make) {
    return make ? make() : nullptr;
}

template <class T>
T* AddWith(const MakeComponent<T>& make, engine::GameObject& managers) {
    return make ? make(managers) : nullptr;
}

template <class T>
T* Raw(const std::shared_ptr<T>& p) {
    return p.get();
}
template <class T>
T* Raw(const std::unique_ptr<T>& p) {
    return p.get();
}
template <class T>
T* Raw(T* p) {
    return p;
}

engine::GameObject* MakePersistent(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->world().DontDestroyOnLoad(object);
    return object;
}

// Finds the hub object or makes it; a found one is adopted and must carry the hub.
Manager& FindOrMakeHub() {
    struct Building {
        Building() { g_building = true; }
        ~Building() { g_building = false; }
    } building;
    engine::GameObject* object = engine::GameObject::Find(kHubName);
    if (!object) {
        object = engine::GameObject::Create(kHubName);
        object->AddComponent<Manager>();
    }
    object->world().DontDestroyOnLoad(object);
    Manager* hub = object->GetOrAddComponent<Manager>();
    g_hub = hub;
    return *hub;
}

}  // namespace

ManagerHooks& Hooks() {
    static ManagerHooks hooks;
    return hooks;
}

Manager::Manager()
    : input_(MakeWith(Hooks().input)),
      resource_(std::make_unique<Base::ResourceManager>()),
      ui_(MakeWith(Hooks().ui)),
      pool_(std::make_unique<Base::PoolManager>()),
      field_(MakeWith(Hooks().field)),
      skill_(MakeWith(Hooks().skill)),
      guide_(MakeWith(Hooks().guide)),
      time_(MakeWith(Hooks().time)) {}

Manager::~Manager() = default;

void Manager::Init() {
    if (g_hub || g_building) return;
    const ManagerHooks& hooks = Hooks();
    if (hooks.userTablesReady && !hooks.userTablesReady()) {
        engine::Log::Error("Manager made before the user tables exist");
    }
    Manager& hub = FindOrMakeHub();
    engine::GameObject& object = hub.gameObject();

    // The hub is reachable from here on, so these may already use the plain managers.
    hub.updates_ = AddWith(hooks.updates, object);
    hub.background_ = AddWith(hooks.background, object);
    hub.dayDiff_ = AddWith(hooks.dayDiff, object);

    if (engine::GameObject* sound = engine::GameObject::Find(kSoundName)) {
        hub.sound_ = sound->GetComponent<Base::SoundManager>();
    }
    if (!hub.sound_) engine::Log::Warning("Manager: no sound manager on \"", kSoundName, "\"");

    hub.pool_->Init();
    hub.effectParent_ = &MakePersistent(kEffectsName)->transform();
    hub.ad_ = AddWith(hooks.ad, object);
    if (hooks.setDefine) hooks.setDefine();
}

bool Manager::Exists() { return static_cast<bool>(g_hub); }

Manager* Manager::Built() {
    Init();
    return g_hub.Get();
}

template <class M>
auto Manager::Take(M Manager::*member) {
    Manager* hub = Built();
    return hub ? Raw(hub->*member) : nullptr;
}

Manager* Manager::Instance() { return Built(); }
Base::UIManager* Manager::UI() { return Take(&Manager::ui_); }
Base::ResourceManager* Manager::Resource() { return Take(&Manager::resource_); }
Base::PoolManager* Manager::Pool() { return Take(&Manager::pool_); }
Base::SoundManager* Manager::Sound() { return Take(&Manager::sound_); }
Base::InputManager* Manager::Input() { return Take(&Manager::input_); }
Base::UpdateManager* Manager::Updates() { return Take(&Manager::updates_); }
Base::BackgroundManager* Manager::Background() { return Take(&Manager::background_); }
Base::DayDiffManager* Manager::DayDiff() { return Take(&Manager::dayDiff_); }
Base::TimeManager* Manager::Time() { return Take(&Manager::time_); }
Game::FieldManager* Manager::Field() { return Take(&Manager::field_); }
Game::SkillManager* Manager::Skill() { return Take(&Manager::skill_); }
Game::GuideManager* Manager::Guide() { return Take(&Manager::guide_); }
Game::AdManager* Manager::Ad() { return Take(&Manager::ad_); }
engine::Transform* Manager::EffectParent() { return Take(&Manager::effectParent_); }

namespace {
std::string FontOf(Manager* hub, std::string Manager::*font) { return hub ? hub->*font : std::string(); }
}  // namespace

std::string Manager::Font() { return FontOf(Built(), &Manager::font_); }
std::string Manager::ThinFont() { return FontOf(Built(), &Manager::thinFont_); }
std::string Manager::OutlineFont() { return FontOf(Built(), &Manager::outlineFont_); }
std::string Manager::ShadowFont() { return FontOf(Built(), &Manager::shadowFont_); }
std::string Manager::NormalFont() { return FontOf(Built(), &Manager::normalFont_); }

void Manager::Start() { Init(); }

void Manager::Update() {
    if (input_ && Hooks().updateInput) Hooks().updateInput(*input_);
}

}  // namespace Managers
