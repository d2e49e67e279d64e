#pragma once

#include <gtest/gtest.h>

#include "core/ScreenFixture.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/anim/Animated.h"
#include "engine/render/Camera.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/Screens.h"

namespace UIs::test {

// The screen managers over the game's own templates and atlases, with the animations running
// (the overlays move on by their clips' events) and touches by finger on named controls.
class ResultsFixture : public Managers::test::ScreenFixture {
protected:
    static constexpr int kFinger = 0;

    ResultsFixture() {
        engine::Assets::SetRoot(IDLE_ASSET_DIR);
        ResetLibraries();
        engine::Animated::Install(engine_);
        UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
    }

    // A press and a release on a later frame at a point of the screen.
    void TapAt(engine::Vector2 point) {
        events_.PointerDown(kFinger, point);
        engine_.RunFrame();
        events_.PointerUp(kFinger, point);
        engine_.RunFrame();
    }
    void Tap(engine::GameObject& control) { TapAt(engine::ui::ScreenCentre(control)); }
    // A corner of the screen, away from every panel: only a full-screen backdrop lies there.
    void TapBackdrop() { TapAt({10, 10}); }
};

}  // namespace UIs::test
