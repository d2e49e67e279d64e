/*
 * Shows the awakening toast for a sample item and checks its texts, sprites, stars, particles and
 * closing by touch. Show derives the caps from the level, and the static helpers reach the toast's
 * parts by path. Repeated shows return the same toast, so several tests show it twice to prove
 * that stars, played particles and the touch permission start afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/UI_EventHandler.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Atlas.h"
#include "engine/ui/Canvas.h"
#include "ui/hud/notices/UI_AwakeningToast.h"
#include "ui/notices/NoticeFixture.h"

namespace NoticeTest {
namespace {

using UIs::UI_AwakeningToast;

class AwakeningToastTest : public NoticeFixture {
protected:
    AwakeningToastTest() {
        // Both templates must be in the folder before the first Show; the stars have one of their
        // own.
        UseTemplate("UI/Scene/UI_AwakeningToast");
        UseTemplate("UI/SubItem/UI_Star");
    }

    UI_AwakeningToast& Show(int level) {
        UI_AwakeningToast* toast = UI().ShowSingleUI<UI_AwakeningToast>();
        EXPECT_NE(toast, nullptr);
        // The caps follow from the level: level 3 gives 10 * 2 = 20 and 10 * 3 = 30, hence the
        // expected "Max level 20 → 30".
        toast->SetInfo(Sword(), "Wooden Sword I", level, 10 * (level - 1), 10 * level, Data::GradeType::Heroic,
                       "Attack +5%");
        return *toast;
    }
    static const engine::Sprite* Sword() { return engine::AtlasLibrary::Shared().GetSprite("UI", "Weapon_1"); }
    // Counts active children only, as a reused toast may keep hidden stars from a higher level.
    static int StarsShown(UI_AwakeningToast& toast) {
        engine::GameObject* row = toast.gameObject().FindChild(UI_AwakeningToast::kStarPath);
        int shown = 0;
        for (std::size_t i = 0; i < row->childCount(); ++i) shown += row->GetChild(i)->activeSelf() ? 1 : 0;
        return shown;
    }
    static engine::ParticleSystem* Particle(UI_AwakeningToast& toast, const char* name) {
        return toast.gameObject().FindChild(std::string("SafeArea/") + name)->GetComponent<engine::ParticleSystem>();
    }
    // Calls the click handler directly, so the test covers the toast's own permission check and
    // not the routing of touches.
    static void TouchDimmer(UI_AwakeningToast& toast) {
        engine::ui::PointerEventData touch;
        toast.gameObject()
            .FindChild(UI_AwakeningToast::kDimmedPath)
            ->GetComponent<UIBases::UI_EventHandler>()
            ->OnPointerClick(touch);
    }
};

TEST_F(AwakeningToastTest, ItShowsTheItemTheNewLevelAsStarsAndTextAndTheCapsRise) {
    UI_AwakeningToast& toast = Show(3);
    engine::GameObject& screen = toast.gameObject();
    EXPECT_EQ(TextOf(screen, "SafeArea/T_Name"), "Wooden Sword I");
    EXPECT_EQ(TextOf(screen, "SafeArea/T_Grade"), "Heroic");
    EXPECT_EQ(TextOf(screen, "SafeArea/T_AwakeningLevel"), "Awakening 3");
    EXPECT_EQ(TextOf(screen, "SafeArea/T_MaxLevel"), "Max level 20 → 30");
    EXPECT_EQ(TextOf(screen, "SafeArea/T_Awakening"), "Attack +5%");
    EXPECT_EQ(SpriteOf(screen, "SafeArea/IMG_Equip"), Sword());
    EXPECT_EQ(SpriteOf(screen, "SafeArea/IMG_Grade"), engine::AtlasLibrary::Shared().GetSprite("UI", "Heroic"));
    engine_.RunFrame();
    EXPECT_EQ(screen.GetComponent<engine::ui::Canvas>()->sortingOrder(), UI_AwakeningToast::kSortingOrder);

    // Coming from 3 stars, the levels go down, up and down again, so the reused row has to both
    // hide and show stars.
    for (int level : {1, 7, 4}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(StarsShown(Show(level)), level);
    }
}

TEST_F(AwakeningToastTest, EachParticlePlaysOnceUntilTheNextAwakening) {
    UI_AwakeningToast& toast = Show(2);
    // A call covers the steps up to its argument: 1 starts the first two particles, while
    // FireworkBlue waits for step 2.
    toast.PlayParticles(1);
    EXPECT_TRUE(Particle(toast, "GrPower_Impact_Light_01_1")->isEmitting());
    EXPECT_TRUE(Particle(toast, "DustMotesLively")->isEmitting());
    EXPECT_FALSE(Particle(toast, "FireworkBlue")->isEmitting());
    // Stopped by hand, so that emitting after the next call could only mean a second start.
    Particle(toast, "GrPower_Impact_Light_01_1")->Stop(true, true);
    toast.PlayParticles(2);
    EXPECT_FALSE(Particle(toast, "GrPower_Impact_Light_01_1")->isEmitting()) << "played once already";
    EXPECT_TRUE(Particle(toast, "FireworkBlue")->isEmitting());

    // Filling the toast again clears the record of what was played, so step 0 may start its
    // particle once more.
    Show(3).PlayParticles(0);
    EXPECT_TRUE(Particle(toast, "GrPower_Impact_Light_01_1")->isEmitting());
}

TEST_F(AwakeningToastTest, TheDimmerClosesTheToastOnlyAfterTheShowAnimationAllowsIt) {
    // Sound is on so that the effects list can also show that the early touch was ignored
    // silently.
    StartSound();
    UI_AwakeningToast& toast = Show(5);
    engine_.RunFrame();
    TouchDimmer(toast);
    EXPECT_TRUE(toast.gameObject().activeSelf());
    EXPECT_TRUE(PlayingEffects().empty());

    Advance(1);
    // Without the permission the second touch would prove nothing, so the test stops here if it is
    // missing.
    ASSERT_TRUE(toast.CanTouchClose());
    TouchDimmer(toast);
    EXPECT_FALSE(toast.gameObject().activeSelf());
    EXPECT_EQ(PlayingEffects(), std::vector<std::string>{"SFX_UI_Close"});

    UI_AwakeningToast& again = Show(6);
    EXPECT_EQ(&again, &toast);
    EXPECT_FALSE(again.CanTouchClose()) << "every show starts with touch-close off";
}

}  // namespace
}  // namespace NoticeTest
