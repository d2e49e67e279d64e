/*
 * Runs damage numbers in a headless engine whose frames each last 0.05 s, so a frame count stands
 * for an exact time. Show starts a number, RunFrames moves it on, and the checks read its label,
 * position and active flag. A number that ends deactivates its object unless a finish handler is
 * set.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animated.h"
#include "engine/text/DamageNumber.h"
#include "engine/ui/Text.h"

namespace engine::text {
namespace {

class DamageNumberTest : public ::testing::Test {
protected:
    DamageNumberTest() : engine_({.headless = true, .headlessDelta = 0.05f}) {
        Animated::Install(engine_);
        number_ = GameObject::Create("DamageText")->AddComponent<DamageNumber>();
    }

    Engine engine_;
    DamageNumber* number_ = nullptr;
};

TEST_F(DamageNumberTest, RisesFadesAndPutsItselfAway) {
    number_->Show("1.5A", {2, 1, 0}, 5, "Prefabs/Fonts/PlayerAttack_critical");
    EXPECT_EQ(number_->Label().text, "1.5A");
    EXPECT_EQ(number_->Label().color, DamageNumber::StyleColor("Prefabs/Fonts/PlayerAttack_critical"));
    // The height on show is the font size times the object's scale, so neither factor can be
    // checked alone.
    const float height = static_cast<float>(number_->Label().fontSize) * number_->transform().localScale.y;
    EXPECT_NEAR(height, 5 * DamageNumber::kHeightPerSize, 1e-4);
    engine_.RunFrames(12);  // 0.6 s: up and fading
    const Vector3 at = number_->transform().position();
    EXPECT_EQ(at.x, 2);
    // The number started at y = 1, so it has risen by more than 0.4 while x stayed put.
    EXPECT_GT(at.y, 1.4f);
    EXPECT_LT(number_->Label().color.a, 0.8f);
    EXPECT_TRUE(number_->gameObject().activeSelf());
    // Now 17 frames, or 0.85 s, have passed, and the number must be over.
    engine_.RunFrames(5);
    EXPECT_FALSE(number_->showing());
    EXPECT_FALSE(number_->gameObject().activeSelf());
}

TEST_F(DamageNumberTest, AFinishHandlerTakesTheObjectInstead) {
    int finished = 0;
    number_->onFinished = [&finished](DamageNumber&) { ++finished; };
    number_->Show("7", {0, 0, 0}, 3, "Prefabs/Fonts/MonsterAttack");
    // 40 frames are 2 s, long past the end, so a count of one also shows that the handler is not
    // called again.
    engine_.RunFrames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(number_->gameObject().activeSelf());
}

TEST_F(DamageNumberTest, ShowsOnAnObjectNotYetActive) {
    GameObject* pooled = GameObject::Create("DamageText");
    pooled->SetActive(false);
    auto* number = pooled->AddComponent<DamageNumber>();
    number->Show("42", {0, 0, 0}, 3, "Prefabs/Fonts/MonsterAttack");
    pooled->SetActive(true);
    EXPECT_EQ(number->Label().text, "42");
    engine_.RunFrames(40);
    EXPECT_FALSE(pooled->activeSelf());
}

TEST_F(DamageNumberTest, StylesMapToTheirOwnColoursAndUnknownOnesToWhite) {
    EXPECT_NE(DamageNumber::StyleColor("Prefabs/Fonts/PlayerAttack"), DamageNumber::StyleColor("Prefabs/Fonts/MonsterAttack"));
    EXPECT_EQ(DamageNumber::StyleColor("Prefabs/Fonts/Nothing"), Color::White());
}

}  // namespace
}  // namespace engine::text
