/*
 * Builds the single hub object on first use and answers the static accessors from it. Each
 * accessor goes through Init, which returns at once when the hub is stored or being made, and then
 * reads one member of the stored hub. Building has two phases: the constructor makes the plain
 * managers while the hub is still unreachable, then Init stores the hub and attaches the component
 * managers, which may call back into it. The file-local handle and the building flag are the state
 * that keeps this to one hub.
 */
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

Utils::Seam<IManagerMakers> g_makers("Managers::ManagerMakers");
Utils::Seam<const IUserTablesState> g_userTables("Managers::UserTablesState");
Utils::Seam<const IPowerSaveMode> g_powerSaveMode("Managers::PowerSaveMode");
Utils::Seam<ISoundSettings> g_soundSettings("Managers::SoundSettings");

// The owned manager type has no empty value of its own, so a maker missing answers NoManager.
template <class T>
OwnedManager<T> MakeWith(OwnedManager<T> (IManagerMakers::*make)()) {
    // The member pointer selects the maker, so this one null check covers every plain manager the
    // constructor asks for.
    IManagerMakers* makers = g_makers.Get();
    return makers ? (makers->*make)() : NoManager<T>();
}

// Two overloads let Take read owned and unowned members alike: this one accepts a unique_ptr with
// whatever deleter it has, the other passes a plain pointer through.
template <class T, class Deleter>
T* Raw(const std::unique_ptr<T, Deleter>& p) {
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
    // Clears the flag on every way out, an exception included; otherwise a failed build would
    // leave Init returning early for good.
    struct Building {
        Building() { g_building = true; }
        ~Building() { g_building = false; }
    } building;
    engine::GameObject* object = engine::GameObject::Find(kHubName);
    if (!object) {
        object = engine::GameObject::Create(kHubName);
        object->AddComponent<Manager>();
    }
    // Applied to a found object as well, so an adopted hub also outlives its scene.
    object->world().DontDestroyOnLoad(object);
    Manager* hub = object->GetOrAddComponent<Manager>();
    // Stored while the flag is still set: the flag drops only on return, so there is no moment at
    // which a nested Init could start a second hub.
    g_hub = hub;
    return *hub;
}

}  // namespace

Utils::Seam<IManagerMakers>& ManagerMakers() { return g_makers; }
Utils::Seam<const IUserTablesState>& UserTablesState() { return g_userTables; }
Utils::Seam<const IPowerSaveMode>& PowerSaveMode() { return g_powerSaveMode; }
Utils::Seam<ISoundSettings>& SoundSettings() { return g_soundSettings; }

// Members are initialised in the order the class declares them, not the order written here, so
// moving a field in the header changes the order in which the managers are made.
Manager::Manager()
    : input_(MakeWith(&IManagerMakers::MakeInput)),
      resource_(std::make_unique<Base::ResourceManager>()),
      ui_(MakeWith(&IManagerMakers::MakeUI)),
      pool_(std::make_unique<Base::PoolManager>()),
      field_(MakeWith(&IManagerMakers::MakeField)),
      skill_(MakeWith(&IManagerMakers::MakeSkill)),
      guide_(MakeWith(&IManagerMakers::MakeGuide)),
      time_(MakeWith(&IManagerMakers::MakeTime)) {}

// Defined here because the resource and pool managers are only forward-declared in the header, and
// their default deleters need the complete classes.
Manager::~Manager() = default;

void Manager::Init() {
    // The second test stops recursion: a maker that calls an accessor during construction comes
    // back here before the hub is stored, and Built then returns null.
    if (g_hub || g_building) return;
    if (!g_userTables.Call(&IUserTablesState::UserTablesReady)) {
        engine::Log::Error("Manager made before the user tables exist");
    }
    Manager& hub = FindOrMakeHub();
    engine::GameObject& object = hub.gameObject();

    // The hub is reachable from here on, so these may already use the plain managers.
    hub.updates_ = g_makers.Call(&IManagerMakers::AddUpdates, object);
    // Component managers are filled in one by one, so an accessor called from a maker sees only
    // the earlier ones: Sound() called while the background manager is being added still gives
    // null.
    hub.background_ = g_makers.Call(&IManagerMakers::AddBackground, object);
    hub.dayDiff_ = g_makers.Call(&IManagerMakers::AddDayDiff, object);

    // The sound manager is looked up, not made; when the object or its component is absent,
    // Sound() stays null.
    if (engine::GameObject* sound = engine::GameObject::Find(kSoundName)) {
        hub.sound_ = sound->GetComponent<Base::SoundManager>();
    }
    if (!hub.sound_) engine::Log::Warning("Manager: no sound manager on \"", kSoundName, "\"");

    // The pool root must exist before any pool is created, since new pools are parented under it;
    // the effects parent follows, and until it is set a pooled instance popped without a parent
    // gets none.
    hub.pool_->Init();
    hub.effectParent_ = &MakePersistent(kEffectsName)->transform();
    hub.ad_ = g_makers.Call(&IManagerMakers::AddAd, object);
    g_makers.Call(&IManagerMakers::SetDefine);
}

bool Manager::Exists() { return static_cast<bool>(g_hub); }

Manager* Manager::Built() {
    // Init may return without a hub while one is being built, which is why the callers of this
    // method check for null.
    Init();
    return g_hub.Get();
}

// The return type is deduced from the body, so this definition has to stay above the accessors
// that use it.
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
// Returns a copy, so the caller's string does not depend on the hub staying alive.
std::string FontOf(Manager* hub, std::string Manager::*font) { return hub ? hub->*font : std::string(); }
}  // namespace

std::string Manager::Font() { return FontOf(Built(), &Manager::font_); }
std::string Manager::ThinFont() { return FontOf(Built(), &Manager::thinFont_); }
std::string Manager::OutlineFont() { return FontOf(Built(), &Manager::outlineFont_); }
std::string Manager::ShadowFont() { return FontOf(Built(), &Manager::shadowFont_); }
std::string Manager::NormalFont() { return FontOf(Built(), &Manager::normalFont_); }

// Covers a hub component already placed on a scene object that no accessor has reached yet; for a
// hub made through Init this returns at once.
void Manager::Start() { Init(); }

void Manager::Update() {
    // Reads its own member instead of calling Input(), so the frame update never triggers a build;
    // the check covers a maker that left the input manager out.
    if (input_) g_makers.Call(&IManagerMakers::UpdateInput, *input_);
}

}  // namespace Managers
