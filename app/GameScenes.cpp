#include "GameScenes.h"

#include <string_view>

#include "core/CIScene.h"
#include "core/EnumNames.h"
#include "core/FieldScene.h"
#include "core/LocalString.h"
#include "core/LoginScene.h"
#include "core/SceneType.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/localization/LocalizeText.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/UI_Login.h"
#include "userdata/SettingType.h"

namespace Game {
namespace {

using Scenes::SceneType;

constexpr const char* kLogoTemplate = "Prefabs/Scenes/CIScene";
constexpr const char* kLoginTemplate = "Prefabs/Scenes/LoginScene";
constexpr const char* kSoundName = "@Sound";

// The texts of the start-up screens in the table "Strings".
constexpr int kTitleText = 900001;
constexpr int kTouchToStartText = 900002;
constexpr int kTouchToLoginText = 900003;
constexpr int kNetworkText = 900004;
constexpr int kMaintenanceText = 900005;
constexpr int kLoginFailedText = 900006;
constexpr int kQuitText = 900007;

std::string SceneName(SceneType scene) { return Utils::EnumToString(scene); }

// The main camera draws the world, the UI camera every canvas above it.
engine::Camera* MakeCameras() {
    auto* main = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    main->isMainCamera = true;
    main->cullingMask &= ~engine::Layers::GetMask({"UI"});
    auto* ui = engine::GameObject::Create(Managers::Base::UIManager::kCameraName)->AddComponent<engine::Camera>();
    ui->depth = 1;
    ui->clearFlags = engine::CameraClear::Nothing;
    ui->cullingMask = engine::Layers::GetMask({"UI"});
    return ui;
}

// A screen's template drawn by the UI camera; none (and a log line) when it is missing.
engine::GameObject* MakeScreen(const char* path, engine::Camera* uiCamera) {
    engine::GameObject* screen = engine::TemplateLibrary::Shared().Instantiate(path);
    if (!screen) return nullptr;
    if (auto* canvas = screen->GetComponent<engine::ui::Canvas>()) canvas->worldCamera = uiCamera;
    return screen;
}

// Keeps the text of the named descendant showing the string in the selected language.
void Localize(engine::GameObject& screen, std::string_view name, int id) {
    engine::GameObject* found = screen.FindInChildren(name, true);
    auto* text = found ? found->GetComponent<engine::ui::Text>() : nullptr;
    if (!text) return;
    auto* localize = found->AddComponent<engine::LocalizeText>();
    localize->SetTarget([text](const std::string& shown) { text->text = shown; });
    localize->SetString(Utils::LocalString::GetLocalized(id));
}

void BuildLogo() {
    engine::GameObject* screen = MakeScreen(kLogoTemplate, MakeCameras());
    if (!screen) return;
    Localize(*screen, "T_Title", kTitleText);
    // Made inactive so that its settings are in place when it wakes.
    engine::GameObject* holder = engine::GameObject::Create("CIScene");
    holder->SetActive(false);
    auto* logo = holder->AddComponent<Scenes::CIScene>();
    for (const char* name : {"IMG_Logo1", "IMG_Logo2"}) {
        if (engine::GameObject* image = screen->FindInChildren(name, true)) {
            logo->cis.emplace_back(image->GetComponent<engine::ui::Image>());
        }
    }
    logo->open = screen->FindInChildren("Open", true);
    holder->SetActive(true);
}

void BuildLogin() {
    engine::Camera* uiCamera = MakeCameras();
    // The sound manager lives from the login scene on.
    if (!engine::GameObject::Find(kSoundName)) {
        engine::GameObject::Create(kSoundName)->AddComponent<Managers::Base::SoundManager>();
    }
    if (engine::GameObject* screen = MakeScreen(kLoginTemplate, uiCamera)) {
        for (const auto& [name, id] : {std::pair{"T_TouchToStart", kTouchToStartText},
                                       std::pair{"T_TouchToLogin", kTouchToLoginText},
                                       std::pair{"T_Network", kNetworkText}, std::pair{"T_Maintenance", kMaintenanceText},
                                       std::pair{"T_FailLogin", kLoginFailedText}, std::pair{"T_Quit", kQuitText}}) {
            Localize(*screen, name, id);
        }
        if (engine::GameObject* login = screen->FindChild("UI_Login")) login->AddComponent<UIs::UI_Login>();
    }
    // This build offers no guest login, so the scene has no guest button.
    engine::GameObject::Create("LoginScene")->AddComponent<Scenes::LoginScene>();
}

void BuildField() {
    MakeCameras();
    engine::GameObject::Create("FieldScene")->AddComponent<Scenes::FieldScene>();
}

// Until the prologue exists: it counts as started, as the prologue marks itself, and the field
// follows at once, as it does when the prologue ends.
class PrologueStandIn : public engine::Component {
public:
    void Start() override {
        engine::Log::Info("No prologue yet: straight on to the field");
        engine::PlayerPrefs::SetInt(Utils::EnumToString(Data::SettingType::DoPrologue1), 1);
        engine::SceneManager::LoadScene(SceneName(SceneType::Field));
    }
};

void BuildPrologue() {
    MakeCameras();
    engine::GameObject::Create("Prologue")->AddComponent<PrologueStandIn>();
}

}  // namespace

void RegisterScenes(engine::SceneRegistry& scenes) {
    scenes.Register(kLogoScene, BuildLogo);
    scenes.Register(SceneName(SceneType::Login), BuildLogin);
    scenes.Register(SceneName(SceneType::Prologue), BuildPrologue);
    scenes.Register(SceneName(SceneType::Field), BuildField);
}

}  // namespace Game
