#pragma once

#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "ui/hud/story/UI_Story.h"
#include "ui/world/settings/UI_Nickname.h"
#include "ui/world/settings/UI_NicknameIDCard.h"

namespace AppTest {

// The first naming answered with the name, and the frames run until its card has gone.
inline void NameHero(engine::Engine& engine, const char* name = "Hero") {
    constexpr int kMostFrames = 600;
    auto* naming = Managers::Manager::UI()->GetPopupUI<UIs::UI_Nickname>();
    if (!naming || !naming->IsTutorial()) return;
    naming->Get<engine::ui::InputField>(UIs::UI_Nickname::InputFields::InputField_Nickname)->SetText(name);
    naming->SetNickname();
    for (int frame = 0; frame < kMostFrames; ++frame) {
        engine.RunFrame();
        const bool named = !Managers::Manager::UI()->GetPopupUI<UIs::UI_Nickname>();
        if (named && !Managers::Manager::UI()->GetSceneUI<UIs::UI_NicknameIDCard>()) return;
    }
}

// Every open story skipped and closed at once, a first naming answered; each close leads on as the
// player's would.
inline void SkipStories(engine::Engine& engine) {
    constexpr int kMostStories = 4;
    for (int i = 0; i < kMostStories; ++i) {
        auto* story = Managers::Manager::UI()->GetPopupUI<UIs::UI_Story>();
        if (!story) return;
        story->SkipAll();
        NameHero(engine);
        if (story->CanClose()) story->ClosePopupUI();
    }
}

}  // namespace AppTest
