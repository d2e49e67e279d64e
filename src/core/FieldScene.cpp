#include "core/FieldScene.h"

#include <string>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/StartupHooks.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/template/TemplateLibrary.h"

namespace Scenes {
namespace {

void Run(const std::function<void()>& step) {
    if (step) step();
}

// With no popup to start the first run when it closes, the run starts at once.
void WithoutPopup(const char* popup) {
    engine::Log::Info("FieldScene: no ", popup, " yet; the first run starts at once");
    Run(FieldHook().spawnFirstRun);
}

}  // namespace

FieldScene::FirstView FieldScene::ChooseFirstView(std::string_view nickname, platform::TimeSpan offlineTime,
                                                  bool todayRewarded) {
    if (nickname.empty()) return FirstView::OpeningStory;
    if (offlineTime > kOfflineRewardAfter) return FirstView::OfflineReward;
    return todayRewarded ? FirstView::FirstRun : FirstView::Attendance;
}

engine::Vector2 FieldScene::HeroPosition(engine::Vector2 fieldSize) {
    return {fieldSize.x * 0.5f, fieldSize.y * -0.5f + kHeroRise};
}

void FieldScene::Awake() { Init(); }

void FieldScene::Init() {
    const FieldHooks& hooks = FieldHook();
    Fade();
    Run(hooks.initControllers);
    Run(hooks.setFirstStage);
    Run(hooks.initField);
    engine::GameObject* hero = MakeHero();
    MakeBible();
    if (engine::Camera* camera = engine::Camera::main(); camera && hero && hero->parent() && hooks.initCamera) {
        hooks.initCamera(*camera, hero->parent()->transform());
    }
    Run(hooks.showHud);
    if (auto* ui = Managers::Manager::UI()) ui->SetPowerSavingTimer(false);
    if (auto* time = Managers::Manager::Time()) time->StartTimeCheck();
    if (auto* sound = Managers::Manager::Sound()) sound->PlayBGM(Managers::Base::BGMType::Field);
    Run(hooks.initGuide);
    ShowFirstView();
    if (engine::GameObject* effects = engine::GameObject::Find(kTopEffectCameraName); effects && hooks.attachTouchEffects) {
        hooks.attachTouchEffects(*effects);
    }
    Run(hooks.setDisplayInfo);
    if (hooks.showPromotion) {
        hooks.showPromotion();
    } else {
        engine::Log::Warning("ShowPromotion");
    }
}

void FieldScene::Fade() {
    // Straight from its path, not through the resource manager.
    engine::GameObject* fade = engine::TemplateLibrary::Shared().Instantiate(kFadeTemplate, &gameObject());
    if (fade && FieldHook().fadeOut) FieldHook().fadeOut(*fade);
}

engine::GameObject* FieldScene::MakeHero() {
    Managers::Base::ResourceManager* resource = Managers::Manager::Resource();
    engine::GameObject* root = resource ? resource->Instantiate(kPlayerTemplate) : nullptr;
    // The hero lives on the first child of the root's first child; the camera follows its parent.
    engine::GameObject* body = root && root->childCount() > 0 ? root->GetChild(0) : nullptr;
    engine::GameObject* hero = body && body->childCount() > 0 ? body->GetChild(0) : nullptr;
    if (!hero) {
        engine::Log::Error("FieldScene: \"", kPlayerTemplate, "\" has no hero object");
        return nullptr;
    }
    const FieldHooks& hooks = FieldHook();
    const engine::Vector2 at = HeroPosition(hooks.fieldSize ? hooks.fieldSize() : kFieldSize);
    if (hooks.spawnPlayer) {
        hooks.spawnPlayer(*hero, at);
    } else {
        hero->transform().SetPosition({at.x, at.y, 0});
    }
    return hero;
}

void FieldScene::MakeBible() {
    Managers::Base::ResourceManager* resource = Managers::Manager::Resource();
    engine::GameObject* bible = resource ? resource->Instantiate(kBibleTemplate) : nullptr;
    if (!bible) return;
    if (FieldHook().attachBible) FieldHook().attachBible(*bible);
    bible->SetActive(false);
}

void FieldScene::ShowFirstView() {
    const FieldHooks& hooks = FieldHook();
    const std::string nickname = hooks.nickname ? hooks.nickname() : std::string();
    const platform::TimeSpan away = hooks.offlineTime ? hooks.offlineTime() : platform::TimeSpan();
    const bool rewarded = !hooks.isTodayRewarded || hooks.isTodayRewarded();
    switch (ChooseFirstView(nickname, away, rewarded)) {
        case FirstView::OpeningStory:
            if (!hooks.showStory) return WithoutPopup("story popup");
            hooks.showStory(kOpeningStoryStart, kOpeningStoryEnd, StoryType::NicknameStart);
            break;
        case FirstView::OfflineReward:
            if (!hooks.showOfflineReward) return WithoutPopup("offline-reward popup");
            hooks.showOfflineReward(away);
            break;
        case FirstView::FirstRun:
            Run(hooks.spawnFirstRun);
            break;
        case FirstView::Attendance:
            if (!hooks.showAttend) return WithoutPopup("attendance popup");
            hooks.showAttend();
            break;
    }
}

void FieldScene::OnApplicationQuit() { engine::Engine::Current().scheduler().KillTag(Define::KillWhenGameStop); }

}  // namespace Scenes
