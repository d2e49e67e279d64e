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

    // Where the middle of the control lies on the screen.
    static engine::Vector2 Centre(engine::GameObject& control) {
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto corners = engine::ui::RectTransform::Of(control).GetWorldCorners();
        engine::Vector3 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f, 0};
        if (const auto* canvas = control.GetComponentInParent<engine::ui::Canvas>()) {
            const engine::ui::Canvas& root = canvas->rootCanvas();
            if (root.renderMode != engine::ui::RenderMode::ScreenSpaceOverlay && root.worldCamera) {
                centre = root.worldCamera->WorldToScreenPoint(centre);
            }
        }
        return {centre.x, centre.y};
    }

    // A press and a release on a later frame at a point of the screen.
    void TapAt(engine::Vector2 point) {
        events_.PointerDown(kFinger, point);
        engine_.RunFrame();
        events_.PointerUp(kFinger, point);
        engine_.RunFrame();
    }
    void Tap(engine::GameObject& control) { TapAt(Centre(control)); }
    // A corner of the screen, away from every panel: only a full-screen backdrop lies there.
    void TapBackdrop() { TapAt({10, 10}); }
};

}  // namespace UIs::test
