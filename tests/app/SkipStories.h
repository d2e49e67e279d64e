#pragma once

#include "core/Manager.h"
#include "core/UIManager.h"
#include "ui/hud/story/UI_Story.h"

namespace AppTest {

// Every open story skipped and closed at once; each close leads on as the player's would.
inline void SkipStories() {
    constexpr int kMostStories = 4;
    for (int i = 0; i < kMostStories; ++i) {
        auto* story = Managers::Manager::UI()->GetPopupUI<UIs::UI_Story>();
        if (!story) return;
        story->SkipAll();
        if (story->CanClose()) story->ClosePopupUI();
    }
}

}  // namespace AppTest
