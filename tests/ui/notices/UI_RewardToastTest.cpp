/*
 * Shows the reward toast with various rewards and checks its cells, counts, particles, closing by
 * touch and the stage restart it may carry. Show fetches the single toast and refills it, so cells
 * made earlier are used again and must lose their old content. A touch closes the toast only after
 * its show animation has allowed it, so tests that close it advance the time first. Helpers find
 * cells by index, shown or hidden.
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
#include "engine/ui/Image.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "ui/notices/NoticeFixture.h"

namespace NoticeTest {
namespace {

using Data::CurrencyType;
using Data::DbReward;
using UIs::UI_RewardToast;
using UIs::UI_RewardToast_Item;

class RewardToastTest : public NoticeFixture {
protected:
    RewardToastTest() {
        // The cells are built from a template of their own, so the folder needs both before the
        // first Show.
        UseTemplate("UI/Scene/UI_RewardToast");
        UseTemplate("UI/SubItem/UI_RewardToast_Item");
    }

    UI_RewardToast& Show(std::vector<DbReward> rewards, bool needRestartStage = false) {
        UI_RewardToast* toast = UI().ShowSingleUI<UI_RewardToast>();
        EXPECT_NE(toast, nullptr);
        toast->SetReward(210218, rewards, needRestartStage);
        return *toast;
    }
    static engine::GameObject& CellObject(const UI_RewardToast& toast, std::size_t index) {
        return toast.Cell(index)->gameObject();
    }
    // Covers hidden cells too: the length tells how many were ever made and the values which are
    // in use.
    static std::vector<bool> CellsShown(const UI_RewardToast& toast) {
        std::vector<bool> shown;
        for (std::size_t i = 0; i < toast.CellCount(); ++i) shown.push_back(CellObject(toast, i).activeSelf());
        return shown;
    }
    // Counts as drawn only when enabled and holding a sprite, so a cell may hide a picture in
    // either way.
    static bool Drawn(engine::GameObject& cell, const std::string& image) {
        const auto* picture = cell.FindChild(image)->GetComponent<engine::ui::Image>();
        return picture->enabled() && picture->sprite != nullptr;
    }
    // Goes straight to the click handler, leaving out the routing of touches, so only the toast's
    // own check decides.
    static void TouchDimmer(UI_RewardToast& toast) {
        engine::ui::PointerEventData touch;
        toast.gameObject().FindChild("IMG_Dimmed")->GetComponent<UIBases::UI_EventHandler>()->OnPointerClick(touch);
    }
    static const engine::Sprite* Sprite(const char* name) {
        return engine::AtlasLibrary::Shared().GetSprite("UI", name);
    }
};

TEST_F(RewardToastTest, CellsAreMadeOnDemandAndASmallerToastHidesTheRest) {
    const DbReward gold(CurrencyType::Gold, 100, 0);
    UI_RewardToast& toast = Show({gold, gold, gold});
    EXPECT_EQ(CellsShown(toast), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(TextOf(toast.gameObject(), "SafeArea/IMG_TitleBand/T_RewardInfo"), "Reward");

    // One reward after three keeps all three cells and switches off the last two; they are not
    // destroyed.
    UI_RewardToast& again = Show({DbReward(CurrencyType::Dia, 5, 0)});
    EXPECT_EQ(&again, &toast) << "a second toast refills the one on screen";
    EXPECT_EQ(CellsShown(toast), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TextOf(CellObject(toast, 0), "T_Count"), "5");

    // An empty list is allowed: it hides every cell and still sets the title.
    Show({});
    EXPECT_EQ(CellsShown(toast), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(TextOf(toast.gameObject(), "SafeArea/IMG_TitleBand/T_RewardInfo"), "Reward");
}

TEST_F(RewardToastTest, AnItemCellShowsItsPictureAndGradeAndACurrencyLaterInItsPlaceShowsNoneOfThem) {
    UI_RewardToast& toast = Show({DbReward(CurrencyType::Weapon, 1500, 1)});
    // The reference stays in use after the second Show, since the same cell is refilled there.
    // That is what exposes anything left over from the weapon.
    engine::GameObject& cell = CellObject(toast, 0);
    // 1500 is shown in thousands with two decimals, as 1.50K, while the 999 further down stays a
    // plain number. Items use a count text of their own, so T_Count must be empty.
    EXPECT_EQ(TextOf(cell, "T_EquipCount"), "1.50K");
    EXPECT_EQ(TextOf(cell, "T_Grade"), "Rare");
    EXPECT_EQ(TextOf(cell, "T_Count"), "");
    EXPECT_EQ(SpriteOf(cell, "IMG_Equip"), Sprite("Weapon_1"));
    EXPECT_EQ(SpriteOf(cell, "IMG_Grade"), Sprite("Rare"));
    EXPECT_FALSE(Drawn(cell, "IMG_Reward"));

    Show({DbReward(CurrencyType::Gold, 999, 0)});
    EXPECT_EQ(TextOf(cell, "T_Count"), "999");
    EXPECT_EQ(TextOf(cell, "T_EquipCount"), "");
    EXPECT_EQ(TextOf(cell, "T_Grade"), "");
    EXPECT_EQ(SpriteOf(cell, "IMG_Reward"), Sprite("Icon_Gold"));
    EXPECT_FALSE(Drawn(cell, "IMG_Equip"));
    EXPECT_FALSE(Drawn(cell, "IMG_Grade"));
}

TEST_F(RewardToastTest, OfflineTimeShowsItsLargestWholeUnit) {
    struct Case {
        std::int64_t minutes;
        const char* shown;
    };
    // 90 minutes hold one whole hour, and 1500 hold one day of 1440 with the remaining 60 dropped.
    // 30 minutes hold no whole hour but are shown as 1h, not as zero.
    for (const Case& c : {Case{90, "1h"}, Case{1500, "1d"}, Case{30, "1h"}, Case{2880, "2d"}}) {
        SCOPED_TRACE(c.minutes);
        UI_RewardToast& toast = Show({DbReward(CurrencyType::OfflineReward, c.minutes, 0)});
        EXPECT_EQ(TextOf(CellObject(toast, 0), "T_Count"), c.shown);
    }
}

TEST_F(RewardToastTest, BigCountsShowWithTheirUnit) {
    UI_RewardToast* toast = UI().ShowSingleUI<UI_RewardToast>();
    ASSERT_NE(toast, nullptr);
    // Calls SetReward itself because Show takes only plain rewards. 1234567890 is 1.23 thousand
    // millions, shown with the unit G.
    toast->SetReward(210218, {Data::DbRewardBig(CurrencyType::Gold, platform::BigInteger::Parse("1234567890"), 0)},
                     false);
    EXPECT_EQ(TextOf(CellObject(*toast, 0), "T_Count"), "1.23G");
}

TEST_F(RewardToastTest, TheDimmerClosesTheToastOnlyOnceTheShowAnimationAllowsIt) {
    // With sound on, the effects list tells an ignored touch, which is silent, from one that
    // closes.
    StartSound();
    UI_RewardToast& toast = Show({DbReward(CurrencyType::Gold, 1, 0)});
    engine_.RunFrame();
    TouchDimmer(toast);
    engine_.RunFrame();
    EXPECT_TRUE(toast.gameObject().activeSelf()) << "an early touch does nothing";
    EXPECT_TRUE(PlayingEffects().empty());

    Advance(1);
    // The second touch only means something once the permission is there, so the test stops here
    // without it.
    ASSERT_TRUE(toast.CanTouchClose());
    TouchDimmer(toast);
    // Closing is immediate: no frame runs between the touch and this check.
    EXPECT_FALSE(toast.gameObject().activeSelf());
    EXPECT_EQ(PlayingEffects(), std::vector<std::string>{"SFX_UI_Close"});

    // Shown again, it is the same overlay with touch-close off until its animation allows it.
    UI_RewardToast& again = Show({DbReward(CurrencyType::Gold, 2, 0)});
    EXPECT_EQ(&again, &toast);
    EXPECT_TRUE(again.gameObject().activeSelf());
    EXPECT_FALSE(again.CanTouchClose());
}

TEST_F(RewardToastTest, AToastThatReplacesADungeonClearsKeepsItsRestartUntilItCloses) {
    UI_RewardToast& toast = Show({DbReward(CurrencyType::Dia, 10, 0)}, true);
    // The second toast asks for no restart, yet the first one's request must survive the refill,
    // or the stage would never be restarted.
    Show({DbReward(CurrencyType::Gold, 1, 0)});
    EXPECT_TRUE(toast.RestartsStageOnClose());
    // Needed before the touch, which would otherwise be ignored and leave the restart pending.
    Advance(1);
    TouchDimmer(toast);
    EXPECT_FALSE(toast.RestartsStageOnClose());
    // Closing has used the request up, so a later toast that asks for none starts without it.
    EXPECT_FALSE(Show({DbReward(CurrencyType::Gold, 1, 0)}).RestartsStageOnClose());
}

TEST_F(RewardToastTest, TheShowAnimationPlaysEachParticleOnceAndThenTheCells) {
    UI_RewardToast& toast = Show({DbReward(CurrencyType::Gold, 1, 0)});
    engine_.RunFrame();
    EXPECT_EQ(toast.gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder(), UI_RewardToast::kSortingOrder);
    auto particle = [&](const char* name) {
        return toast.gameObject().FindChild(std::string("SafeArea/") + name)->GetComponent<engine::ParticleSystem>();
    };
    // This particle belongs to the cell, not to the toast, and comes last in the sequence.
    auto* dust = CellObject(toast, 0).FindChild("P_MagicDust")->GetComponent<engine::ParticleSystem>();
    // The checks fall at about 0.1, 0.25 and 0.4 s: first the impact light alone, then the dust
    // motes, then the cell's dust. Each step of the clip must lie between its neighbouring checks.
    Advance(0.1f);
    EXPECT_TRUE(particle("GrPower_Impact_Light_01_1")->isPlaying());
    EXPECT_FALSE(particle("DustMotesLively")->isPlaying());
    Advance(0.15f);
    EXPECT_TRUE(particle("DustMotesLively")->isPlaying());
    EXPECT_FALSE(dust->isPlaying());
    Advance(0.15f);
    EXPECT_TRUE(dust->isPlaying());

    // Played once per toast: a later call below the next toast's start restarts nothing.
    particle("GrPower_Impact_Light_01_1")->Stop(true, true);
    toast.PlayParticles(1);
    EXPECT_FALSE(particle("GrPower_Impact_Light_01_1")->isEmitting());
    // This overload takes the title as text. Setting a reward, even an empty list, is what lets
    // the particles play again; the toast need not be closed or shown anew.
    toast.SetReward("Again", false, {});
    toast.PlayParticles(0);
    EXPECT_TRUE(particle("GrPower_Impact_Light_01_1")->isEmitting());
}

}  // namespace
}  // namespace NoticeTest
