#include "GameScenes.h"

#include "core/CIScene.h"
#include "core/EnumNames.h"
#include "core/FieldScene.h"
#include "core/LoginScene.h"
#include "core/SceneType.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "field/CameraController.h"
#include "field/TouchEffects.h"
#include "ui/hud/login/UI_Login.h"
#include "ui/hud/login/UI_Prologue.h"
#include "userdata/SettingType.h"

namespace Game {
namespace {

using Scenes::SceneType;

constexpr const char* kSoundName = "@Sound";
// The fade's 16-pixel sprite scaled past any view, drawn over every field sprite.
constexpr float kFadeCover = 400;
constexpr int kFadeOrder = 1000;

std::string SceneName(SceneType scene) { return Utils::EnumToString(scene); }

const std::string kPrologueTemplate = UIs::UI_Prologue::Declaration().templatePath;

// The main camera draws the world, the UI camera every canvas above it.
engine::Camera* MakeCameras() {
    auto* main = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    main->isMainCamera = true;
    main->cullingMask &= ~engine::Layers::GetMask({"UI", Fight::TouchEffects::kLayerName});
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

void BuildLogo() {
    engine::GameObject* screen = MakeScreen(Scenes::CIScene::kTemplate, MakeCameras());
    if (!screen) return;
    // Made inactive so that its settings are in place when it wakes.
    engine::GameObject* holder = engine::GameObject::Create("CIScene");
    holder->SetActive(false);
    holder->AddComponent<Scenes::CIScene>()->TakeFrom(*screen);
    holder->SetActive(true);
}

void BuildLogin() {
    engine::Camera* uiCamera = MakeCameras();
    // The sound manager lives from the login scene on.
    if (!engine::GameObject::Find(kSoundName)) {
        engine::GameObject::Create(kSoundName)->AddComponent<Managers::Base::SoundManager>();
    }
    if (engine::GameObject* screen = MakeScreen(UIs::UI_Login::kTemplate, uiCamera)) {
        if (engine::GameObject* login = screen->FindChild(UIs::UI_Login::kObjectPath)) {
            login->AddComponent<UIs::UI_Login>();
        }
    }
    // This build offers no guest login, so the scene has no guest button.
    engine::GameObject::Create("LoginScene")->AddComponent<Scenes::LoginScene>();
}

// The black sprite over the whole view that fades between runs; it moves with the camera.
void MakeFade() {
    engine::Camera* main = engine::Camera::main();
    engine::GameObject* fade = engine::GameObject::Create("@Fade", main ? &main->gameObject() : nullptr);
    fade->transform().localScale = {kFadeCover, kFadeCover, 1};
    auto* sprite = fade->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::AtlasLibrary::Shared().GetSprite("Characters", "Fade");
    sprite->color = {0, 0, 0, 0};
    sprite->sortingOrder = kFadeOrder;
}

// The camera over everything that draws the touch effects; made once, it outlives the scenes.
void MakeTopEffectCamera() {
    if (engine::GameObject::Find(Scenes::FieldScene::kTopEffectCameraName)) return;
    engine::GameObject* top = engine::GameObject::Create(Scenes::FieldScene::kTopEffectCameraName);
    top->layer = engine::Layers::NameToLayer(Fight::TouchEffects::kLayerName);
    auto* camera = top->AddComponent<engine::Camera>();
    camera->depth = 2;
    camera->clearFlags = engine::CameraClear::Nothing;
    camera->cullingMask = engine::Layers::GetMask({Fight::TouchEffects::kLayerName});
}

void BuildField() {
    MakeCameras();
    MakeTopEffectCamera();
    MakeFade();
    engine::GameObject::Create("FieldScene")->AddComponent<Scenes::FieldScene>();
}

void BuildPrologue() {
    if (engine::GameObject* screen = MakeScreen(kPrologueTemplate.c_str(), MakeCameras())) {
        screen->AddComponent<UIs::UI_Prologue>();
    }
}

const std::string kMoreGamesTemplate = std::string("Prefabs/Scenes/") + Quillfen::Quillfen::kScreenName;

void BuildMoreGames(Quillfen::Quillfen::Setup setup) {
    setup.startScenename = kLogoScene;
    engine::GameObject* screen = MakeScreen(kMoreGamesTemplate.c_str(), MakeCameras());
    if (!screen) {
        engine::SceneManager::LoadScene(setup.startScenename);
        return;
    }
    if (engine::GameObject* games = screen->FindChild(Quillfen::Quillfen::kGames)) {
        for (std::size_t i = 0; i < games->childCount(); ++i) games->GetChild(i)->AddComponent<Quillfen::MoreGame>();
    }
    screen->AddComponent<Quillfen::Quillfen>()->Configure(std::move(setup));
}

}  // namespace

void RegisterMoreGames(engine::SceneRegistry& scenes, std::function<Quillfen::Quillfen::Setup()> setup) {
    scenes.Register(kMoreGamesScene, [setup = std::move(setup)] { BuildMoreGames(setup()); });
}

void RegisterScenes(engine::SceneRegistry& scenes) {
    Fight::CameraController::DefineLayers();
    scenes.Register(kLogoScene, BuildLogo);
    scenes.Register(SceneName(SceneType::Login), BuildLogin);
    scenes.Register(SceneName(SceneType::Prologue), BuildPrologue);
    scenes.Register(SceneName(SceneType::Field), BuildField);
}

}  // namespace Game
