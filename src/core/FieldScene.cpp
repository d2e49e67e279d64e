/*
 * Starts the battle field by calling, in a fixed order, the seams for rules, player state and
 * screens, and the managers for templates, sound and timers. Awake runs Init, which makes the hero
 * before it points the camera at the hero's parent, and shows the HUD before the first view. A
 * missing manager, camera or hero skips the steps that need it and the rest of the start goes on.
 */
#include "core/FieldScene.h"

#include <string>

#include "core/Define.h"
#include "core/FieldSceneParts.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/template/TemplateLibrary.h"

namespace Scenes {

// The order of the tests decides: a player without a nickname gets the story even after a long
// absence, and a long absence takes the place of the attendance popup. An absence of exactly
// kOfflineRewardAfter does not count as long.
FieldScene::FirstView FieldScene::ChooseFirstView(std::string_view nickname, platform::TimeSpan offlineTime,
                                                  bool todayRewarded) {
    if (nickname.empty()) return FirstView::OpeningStory;
    if (offlineTime > kOfflineRewardAfter) return FirstView::OfflineReward;
    return todayRewarded ? FirstView::FirstRun : FirstView::Attendance;
}

// The middle lies half the width right of the origin and half the height below it: a 10 by 20
// field gives (5, -10), raised by 1.4 to (5, -8.6).
engine::Vector2 FieldScene::HeroPosition(engine::Vector2 fieldSize) {
    return {fieldSize.x * 0.5f, fieldSize.y * -0.5f + kHeroRise};
}

void FieldScene::Awake() { Init(); }

void FieldScene::Init() {
    const Utils::Seam<IFieldSetUp>& setUp = FieldSetUp();
    const Utils::Seam<IFieldScreens>& screens = FieldScreens();
    Fade();
    setUp.Call(&IFieldSetUp::InitControllers);
    setUp.Call(&IFieldSetUp::SetFirstStage);
    setUp.Call(&IFieldSetUp::InitField);
    engine::GameObject* hero = MakeHero();
    MakeBible();
    // MakeHero returns null when its template is incomplete, so hero is tested before its parent
    // is read.
    if (engine::Camera* camera = engine::Camera::main(); camera && hero && hero->parent()) {
        setUp.Call(&IFieldSetUp::InitCamera, *camera, hero->parent()->transform());
    }
    screens.Call(&IFieldScreens::ShowHud);
    if (auto* ui = Managers::Manager::UI()) ui->SetPowerSavingTimer(false);
    if (auto* time = Managers::Manager::Time()) time->StartTimeCheck();
    if (auto* sound = Managers::Manager::Sound()) sound->PlayBGM(Managers::Base::BGMType::Field);
    screens.Call(&IFieldScreens::InitGuide);
    ShowFirstView();
    if (engine::GameObject* effects = engine::GameObject::Find(kTopEffectCameraName)) {
        setUp.Call(&IFieldSetUp::AttachTouchEffects, *effects);
    }
    FieldPlayer().Call(&IFieldPlayer::SetDisplayInfo);
    screens.Call(&IFieldScreens::ShowPromotion);
}

void FieldScene::Fade() {
    // Straight from its path, not through the resource manager.
    engine::GameObject* fade = engine::TemplateLibrary::Shared().Instantiate(kFadeTemplate, &gameObject());
    if (fade) FieldScreens().Call(&IFieldScreens::FadeOut, *fade);
}

engine::GameObject* FieldScene::MakeHero() {
    Managers::Base::ResourceManager* resource = Managers::Manager::Resource();
    engine::GameObject* root = resource ? resource->Instantiate(kPlayerTemplate) : nullptr;
    // The hero lives on the first child of the root's first child; the camera follows its parent.
    engine::GameObject* body = root && root->childCount() > 0 ? root->GetChild(0) : nullptr;
    // The child count is tested before each GetChild, so a template with too few levels ends in
    // the error below instead of reading a child that is not there.
    engine::GameObject* hero = body && body->childCount() > 0 ? body->GetChild(0) : nullptr;
    if (!hero) {
        engine::Log::Error("FieldScene: \"", kPlayerTemplate, "\" has no hero object");
        return nullptr;
    }
    // The size is asked for here, after Init has called InitField, and must not be read earlier.
    const engine::Vector2 at = HeroPosition(FieldSetUp().Call(&IFieldSetUp::FieldSize));
    FieldSetUp().Call(&IFieldSetUp::SpawnPlayer, *hero, at);
    return hero;
}

void FieldScene::MakeBible() {
    Managers::Base::ResourceManager* resource = Managers::Manager::Resource();
    engine::GameObject* bible = resource ? resource->Instantiate(kBibleTemplate) : nullptr;
    if (!bible) return;
    FieldSetUp().Call(&IFieldSetUp::AttachBible, *bible);
    bible->SetActive(false);
}

void FieldScene::ShowFirstView() {
    const Utils::Seam<IFieldPlayer>& player = FieldPlayer();
    const Utils::Seam<IFieldScreens>& screens = FieldScreens();
    // Read once, so the popup shows the same absence that the choice was based on.
    const platform::TimeSpan away = player.Call(&IFieldPlayer::OfflineTime);
    switch (ChooseFirstView(player.Call(&IFieldPlayer::Nickname), away, player.Call(&IFieldPlayer::IsTodayRewarded))) {
        case FirstView::OpeningStory:
            screens.Call(&IFieldScreens::ShowStory, kOpeningStoryStart, kOpeningStoryEnd, StoryType::NicknameStart);
            break;
        case FirstView::OfflineReward: screens.Call(&IFieldScreens::ShowOfflineReward, away); break;
        case FirstView::FirstRun: FieldSetUp().Call(&IFieldSetUp::SpawnFirstRun); break;
        case FirstView::Attendance: screens.Call(&IFieldScreens::ShowAttend); break;
    }
}

void FieldScene::OnApplicationQuit() { engine::Engine::Current().scheduler().KillTag(Define::KillWhenGameStop); }

}  // namespace Scenes
