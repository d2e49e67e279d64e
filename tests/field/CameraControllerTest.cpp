/*
 * Checks how the field camera follows the hero, keeps inside the field, shakes and chooses its
 * layers. The camera is a child of a holder: following moves the holder, while shaking moves only
 * the camera's local position, so the tests can look at each alone. Init places the holder on the
 * hero at once, and later moves are caught up over engine frames. The layer test needs no hero, as
 * it only compares culling masks.
 */
#include "field/CameraController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/HubFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "field/FieldGeometry.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace Fight {
namespace {

using engine::Vector3;
using Managers::Game::FieldGeometry;

constexpr float kFrame = 0.05f;

class CameraControllerTest : public Managers::test::HubFixture {
protected:
    CameraControllerTest() {
        Data::DbUserSetting::Set();
        CameraController::DefineLayers();
        holder = engine::GameObject::Create("Holder");
        engine::GameObject* go = engine::GameObject::Create("Main Camera", holder);
        camera = go->AddComponent<engine::Camera>();
        // The mask has to be set before the controller is added: the controller adds the effect
        // layer to it, which a later assignment would wipe out, and returns to the scene's mask
        // after power saving.
        camera->cullingMask = sceneMask;
        rig = go->AddComponent<CameraController>();
        hero = engine::GameObject::Create("Hero");
    }

    void Follow(Vector3 at) {
        hero->transform().SetPosition(at);
        rig->Init(*hero);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_.Step(kFrame);
    }
    static void SetShaking(bool on) {
        Data::LiveRow<Data::DbUserSetting>("DbUserSetting").IsCameraShaking.SetValue(on);
    }
    // The orthographic size is half the view's height, so times the aspect it is half the width.
    float HalfWidth() const { return camera->orthographicSize * camera->aspect(); }

    // The scene's own mask: Default only, as the field camera draws no UI.
    const int sceneMask = engine::Layers::GetMask({"Default"});
    engine::GameObject* holder = nullptr;
    engine::Camera* camera = nullptr;
    CameraController* rig = nullptr;
    engine::GameObject* hero = nullptr;
};

TEST_F(CameraControllerTest, TheViewStaysInsideTheFieldAtBothEndsAndBetweenTheHeightLimits) {
    struct Case {
        const char* name;
        Vector3 hero;
    };
    for (const Case& c : {Case{"left end", {0, -4, 0}}, Case{"right end", {FieldGeometry::kWidth, -4, 0}},
                          Case{"top", {12, 6, 0}}, Case{"bottom", {12, -FieldGeometry::kHeight, 0}}}) {
        SCOPED_TRACE(c.name);
        Follow({12, -4, 0});
        // The hero moves without another Init, so the camera has to travel to the edge by
        // following; 400 frames give it 20 seconds.
        hero->transform().SetPosition(c.hero);
        Frames(400);
        const Vector3 at = camera->transform().position();
        const float s = camera->orthographicSize;
        EXPECT_GE(at.x - HalfWidth(), 0.3f - 1e-3f);
        EXPECT_LE(at.x + HalfWidth(), FieldGeometry::kWidth - 0.3f + 1e-3f);
        EXPECT_LE(at.y + s, 4.29f + 1e-3f);
        EXPECT_GE(at.y - s, -8.63f - 1e-3f);
        EXPECT_FLOAT_EQ(at.z, CameraController::kDepth);
    }
    // The limits are for the camera's centre, so they include half the view: a left edge at 0.3
    // puts the centre at half the width plus 0.3. The right limit mirrors the left one.
    EXPECT_FLOAT_EQ(rig->MinX(), HalfWidth() + 0.3f);
    EXPECT_FLOAT_EQ(rig->MaxX(), FieldGeometry::kWidth - rig->MinX());
    EXPECT_FLOAT_EQ(rig->MaxY(), 4.29f - camera->orthographicSize);
    EXPECT_FLOAT_EQ(rig->MinY(), camera->orthographicSize - FieldGeometry::kHeight - 0.3f);
}

TEST_F(CameraControllerTest, TheFollowPointMovesFromTheHolderTowardTheHeroAndTheHolderCoversAShareOfTheWay) {
    camera->orthographicSize = 1;  // bounds wide enough to leave the follow free
    Follow({8, -4, 0});
    EXPECT_EQ(holder->transform().position(), (Vector3{8, -4, CameraController::kDepth})) << "Init jumps there";
    hero->transform().SetPosition({14, -4, 0});
    Frames(1);
    // The holder stands at kDepth and the hero at z 0, so the distance includes the depth.
    const float dist = std::hypot(6.f, 0.f - CameraController::kDepth);
    // 6 / dist is the x part of the direction and dist * 5 the speed, so the distance cancels out:
    // 8 + 6 * 0.05 * 5 = 9.5. The holder then covers 0.15 of that 1.5 and stands at 8.225.
    const float expectedX = 8 + 6 / dist * dist * kFrame * 5;  // five times the holder's distance a second
    EXPECT_NEAR(rig->FollowPoint().x, expectedX, 1e-4f);
    EXPECT_NEAR(holder->transform().position().x, 8 + (expectedX - 8) * 0.15f, 1e-4f);

    float furthest = 0;
    // The speed comes from the holder's distance, not the follow point's own, so the point is
    // still moving when it reaches the hero and runs past.
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        furthest = std::max(furthest, rig->FollowPoint().x);
    }
    EXPECT_GT(furthest, 14.f) << "the follow point passes the standing hero before the holder arrives";
    EXPECT_NEAR(rig->FollowPoint().x, 14.f, 0.05f) << "and comes back";
    EXPECT_NEAR(holder->transform().position().x, 14.f, 0.05f);
}

TEST_F(CameraControllerTest, ShakesMoveTheCameraInsideItsHolderOnlyWhenTheSettingAllows) {
    Follow({12, -4, 0});
    Frames(1);
    SetShaking(false);
    rig->Shake(3);
    Frames(3);
    EXPECT_EQ(camera->transform().localPosition, Vector3{}) << "shaking switched off in the settings";

    SetShaking(true);
    rig->Shake(1);
    Frames(3);
    EXPECT_NE(camera->transform().localPosition, Vector3{});
    rig->Shake(1);
    // No frame runs between the call and this check, so Shake itself must put the camera back.
    // Otherwise the new shake would start from the old one's offset.
    EXPECT_EQ(camera->transform().localPosition, Vector3{}) << "a new shake starts from the centre";
    Frames(5);
    EXPECT_NE(camera->transform().localPosition, Vector3{}) << "with its own duration";
    // The second shake is still on after 5 frames, 0.25 s, and over after 15, 0.75 s.
    Frames(10);
    EXPECT_EQ(camera->transform().localPosition, Vector3{}) << "and ends where it started";
}

TEST_F(CameraControllerTest, PopupsHideTheEffectLayerAndPowerSavingDrawsItsLayerAlone) {
    const int effect = engine::Layers::GetMask({CameraController::kEffectLayerName});
    const int powerSaving = engine::Layers::GetMask({CameraController::kPowerSavingLayerName});
    // A mask of 0 would make the comparisons with the effect layer below hold without showing
    // anything.
    ASSERT_NE(effect, 0);
    ASSERT_NE(powerSaving, 0);
    EXPECT_EQ(camera->cullingMask, sceneMask | effect) << "made with the effects shown";
    rig->OnOffUI(true);
    EXPECT_EQ(camera->cullingMask, sceneMask);
    rig->OnOffUI(false);
    EXPECT_EQ(camera->cullingMask, sceneMask | effect);
    rig->OnOffPowerSaving(true);
    EXPECT_EQ(camera->cullingMask, powerSaving);
    rig->OnOffPowerSaving(false);
    // Leaving power saving does not bring back the effect layer, though it was shown before.
    EXPECT_EQ(camera->cullingMask, sceneMask) << "the mask the scene gave the camera";
}

}  // namespace
}  // namespace Fight
