#include <gtest/gtest.h>

#include <string>

#include "FieldFixture.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "rules/LevelController.h"
#include "rules/QuestController.h"
#include "ui/hud/guide/GuideManager.h"
#include "ui/hud/guide/UI_Guide.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserMainQuest.h"

namespace {

using engine::GameObject;
using UIs::UI_Guide;
using UIs::UI_MainBottom;

class GuideStepsTest : public AppTest::FieldFixture {
protected:
    // Long enough for a placement after a popup opens (two 0.15 s delays).
    static constexpr int kPlacementFrames = 40;

    static UI_Guide* Step() { return Managers::Manager::Guide()->CurGuide(); }
    // The control the shown pointer lies on or beside; empty while hidden.
    static std::string Pointed() {
        UI_Guide* step = Step();
        if (!step || !step->Get<GameObject>(UI_Guide::GameObjects::IMG_Hand)->activeSelf()) return {};
        return step->gameObject().parent()->Name();
    }
    // The frame lies centred on the control.
    static void ExpectFramed(GameObject& control) {
        GameObject& frame = *Step()->Get<GameObject>(UI_Guide::GameObjects::IMG_Indicator);
        const engine::Vector2 at = engine::ui::ScreenCentre(frame);
        const engine::Vector2 expected = engine::ui::ScreenCentre(control);
        EXPECT_NEAR(at.x, expected.x, 1) << control.Name();
        EXPECT_NEAR(at.y, expected.y, 1) << control.Name();
        // The hand points from above the control's middle, straight or from the right.
        const engine::Vector2 hand = engine::ui::ScreenCentre(*Step()->Get<GameObject>(UI_Guide::GameObjects::IMG_Hand));
        EXPECT_GT(hand.y, expected.y) << control.Name();
    }
    GameObject& Bottom(UI_MainBottom::Buttons button) {
        return *Managers::Manager::UI()->GetSceneUI<UI_MainBottom>()->Get<GameObject>(button);
    }
};

TEST_F(GuideStepsTest, ANewPlayersGuideLeadsFromTheMenuIntoThePopups) {
    AtField([this] {
        // The first guide quest's step: summon skills.
        ASSERT_NE(Step(), nullptr);
        EXPECT_EQ(Pointed(), "B_Summon");
        ExpectFramed(Bottom(UI_MainBottom::Buttons::B_Summon));
        Controller::LevelController::Data().MaxStage.SetValue(300);
        RunFrames(2);
        Tap(Bottom(UI_MainBottom::Buttons::B_Summon));
        RunFrames(kPlacementFrames);
        EXPECT_EQ(Pointed(), "UI_Summon_Item_2") << "beside the skill card's first buy button";
        GameObject* buy = Step()->gameObject().parent()->FindInChildren("B_Summon1");
        ASSERT_NE(buy, nullptr);
        ExpectFramed(*buy);
        Managers::Manager::UI()->CloseAllPopupUI(false);
        RunFrames(kPlacementFrames);
        EXPECT_EQ(Pointed(), "B_Summon") << "back on the menu once every popup is closed";

        // The weapon-equip step of a later guide quest, not yet done.
        Controller::QuestController::Data().DoCount.SetValue(0);
        Controller::QuestController::Data().QuestId.SetValue(10004);
        RunFrames(kPlacementFrames);
        EXPECT_EQ(Pointed(), "B_Inventory");
        Tap(Bottom(UI_MainBottom::Buttons::B_Inventory));
        RunFrames(2 * kPlacementFrames);
        // A new player's weapon is not equippable yet: the hand rests on the first weapon row.
        ASSERT_EQ(Pointed(), "G_WeaponParent");
        ExpectFramed(*Step()->gameObject().parent()->GetChild(0));
    });
}

}  // namespace
