/*
 * Sends pointer events to an effects component that sits beside a camera and counts the particles
 * it adds as children of its own object. An event takes effect when a frame is stepped, so a frame
 * follows before each count.
 */
#include "field/TouchEffects.h"

#include <gtest/gtest.h>

#include "FightFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Fight {
namespace {

class TouchEffectsTest : public Testing::FightFixture {
protected:
    TouchEffectsTest() {
        // The component takes its particle from this template, so it has to exist before the first
        // touch.
        WriteTemplate("Prefabs/Particles/TouchEffect", R"("poolable": true)");
        engine::GameObject* top = engine::GameObject::Create("@TopEffectCamera");
        camera = top->AddComponent<engine::Camera>();
        effects = top->AddComponent<TouchEffects>();
    }
    // The effects shown so far.
    std::size_t Shown() const { return effects->gameObject().childCount(); }
    void Frame() { engine_.Step(0.05f); }

    engine::ui::EventSystem events{engine_};
    engine::Camera* camera = nullptr;
    TouchEffects* effects = nullptr;
};

TEST_F(TouchEffectsTest, OnlyTheFirstFingersTouchBeginningPutsAParticleThere) {
    const engine::Vector2 at{100, 200};
    events.PointerDown(0, at);
    Frame();
    ASSERT_EQ(Shown(), 1u);
    // The same screen point converted by the same camera gives the expected x and y; the depth
    // must be 0 whatever the camera returns.
    const engine::Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 0});
    const engine::Vector3 placed = effects->gameObject().GetChild(0)->transform().position();
    EXPECT_FLOAT_EQ(placed.x, world.x);
    EXPECT_FLOAT_EQ(placed.y, world.y);
    EXPECT_FLOAT_EQ(placed.z, 0);

    Frame();
    EXPECT_EQ(Shown(), 1u) << "a finger staying down";
    events.PointerMove(0, {140, 220});
    Frame();
    EXPECT_EQ(Shown(), 1u) << "a finger moving";
    events.PointerDown(1, {300, 300});
    Frame();
    EXPECT_EQ(Shown(), 1u) << "a second finger";
    events.PointerUp(1, {300, 300});
    // The first finger has to lift before its next press can count as a new touch.
    events.PointerUp(0, {140, 220});
    Frame();
    events.PointerDown(0, {10, 10});
    Frame();
    EXPECT_EQ(Shown(), 2u) << "a new first touch";
}

}  // namespace
}  // namespace Fight
