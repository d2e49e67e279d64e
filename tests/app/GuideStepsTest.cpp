#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "field/FieldManager.h"
#include "data/DbGuideQuest.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "rules/QuestController.h"
#include "rules/SkillController.h"
#include "rules/WeaponController.h"
#include "ui/hud/guide/GuideManager.h"
#include "ui/hud/guide/UI_Guide.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/main/UI_MainLeft.h"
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
    // Moves the chain to the guide quest that opens the step, not yet done.
    static void StartQuestOfStep(int step) {
        int id = 0;
        Data::DbGuideQuest::ForEach([&](const Data::DbGuideQuest& row) {
            if (row.EffectId == step && (id == 0 || row.Id < id)) id = row.Id;
        });
        ASSERT_NE(id, 0) << "no guide quest opens step " << step;
        Data::DbUserMainQuest& quest = Controller::QuestController::Data();
        quest.DoCount.SetValue(0);
        quest.QuestId.SetValue(id);
    }
    GameObject& Bottom(UI_MainBottom::Buttons button) {
        return *Managers::Manager::UI()->GetSceneUI<UI_MainBottom>()->Get<GameObject>(button);
    }
};

TEST_F(GuideStepsTest, ANewPlayersGuideLeadsFromTheMenuIntoThePopups) {
    AtField([this] {
        // The skill-summon step, for a player far enough for the skill summon.
        Controller::LevelController::Data().MaxStage.SetValue(300);
        StartQuestOfStep(1);
        RunFrames(kPlacementFrames);
        ASSERT_NE(Step(), nullptr);
        EXPECT_EQ(Pointed(), "B_Summon");
        ExpectFramed(Bottom(UI_MainBottom::Buttons::B_Summon));
        Tap(Bottom(UI_MainBottom::Buttons::B_Summon));
        RunFrames(kPlacementFrames);
        EXPECT_EQ(Pointed(), "UI_Summon_Item_2") << "beside the skill card's first buy button";
        GameObject* buy = Step()->gameObject().parent()->FindInChildren("B_Summon1");
        ASSERT_NE(buy, nullptr);
        ExpectFramed(*buy);
        Managers::Manager::UI()->CloseAllPopupUI(false);
        RunFrames(kPlacementFrames);
        EXPECT_EQ(Pointed(), "B_Summon") << "back on the menu once every popup is closed";

        // The weapon-equip step, not yet done.
        StartQuestOfStep(4);
        RunFrames(kPlacementFrames);
        EXPECT_EQ(Pointed(), "B_Inventory");
        Tap(Bottom(UI_MainBottom::Buttons::B_Inventory));
        RunFrames(2 * kPlacementFrames);
        // A new player's weapon is not equippable yet: the hand rests on the first weapon row. Now
        // and then the field has already given one that can be worn, and the hand is on its equip
        // button instead.
        const std::string pointed = Pointed();
        if (pointed == "B_Equip") return;
        ASSERT_EQ(pointed, "G_WeaponParent");
        ExpectFramed(*Step()->gameObject().parent()->GetChild(0));
    });
}

// The first guide quests played as a new player plays them: wherever the hand points is tapped
// until the quest can be claimed, so each step's controls must be unlocked at that point of the
// chain and must lead to what the quest counts. What the ladder does by itself (kills, stage
// clears) is reported as it reports it.
TEST_F(GuideStepsTest, TheFirstGuideQuestsAreDoneByTappingWhereTheHandPoints) {
    using Controller::QuestController;
    using Data::QuestType;
    struct Case {
        int questId;
        std::string entry;  // the HUD control the hand first lies on; empty: no pointer
        std::function<void()> meanwhile;  // what the game gives by itself before the player acts
        std::function<void()> afterwards = {};  // what the game reports by itself after the taps
    };
    const auto clearTo = [](int stage) {
        return [stage] {
            Controller::LevelController::Data().MaxStage.SetValue(stage);
            QuestController::I().SetQuest(QuestType::CheckStageClear, stage);
        };
    };
    const std::vector<Case> firstGuide = {
        // The first kills pay for one attack level.
        {10001, "B_Character",
         [] { Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Gold).SetValue(100); }},
        {10002, "", [] { QuestController::I().DoQuests(QuestType::MonsterKillCount, 10); }},
        // A stage cleared before stays on its loop until the next-stage button is touched.
        {10003, "B_Next", clearTo(5)},
        {10004, "B_Summon", {}},
        // The summon's draw is random; the first weapon row is the one the step leads to.
        {10005, "B_Inventory", [] { Controller::WeaponController::I().Add(1, 1); }},
    };
    const std::vector<Case> secondGuide = {
        {10101, "B_Next", clearTo(15)},
        {10102, "B_Summon", {}},
        {10103, "B_Skill", [] { Controller::SkillController::I().Add(1, 1); }},
        {10104, "B_AutoSkillOnOff", {}},
    };
    // Through the rows of the dungeon list, the book list and the pet list, which their grids lay
    // out after the popups open.
    const std::vector<Case> thirdGuide = {
        {10201, "B_Next", clearTo(70)},
        {10202, "B_Dungeon", {},
         [] {
             ASSERT_EQ(Managers::Manager::Field()->CurField(), Data::FieldType::Pet) << "the hand led into the pet dungeon";
             // The run the enter button started is won, and the field goes back to the ladder.
             Controller::LevelController::Data().PetDungeonStage.SetValue(2);
             QuestController::I().SetQuest(QuestType::CheckPetDungeonClear, 1);
             Managers::Manager::Field()->GiveUpDungeon();
         }},
        // The book goes on a shelf; its time passes and the player opens it.
        {10203, "B_Pet", {},
         [] {
             ASSERT_EQ(Controller::CurrencyController::I().GetBookModel(Data::CurrencyType::NormalBook1).Value(), 0)
                 << "the hand led to the book's unseal button";
             QuestController::I().DoQuests(QuestType::BookUnseal, 1);
         }},
        // The book's draw is random; the first pet row is the one the step leads to.
        {10204, "B_Pet", [] { Controller::CurrencyController::I().GetReward(Data::CurrencyType::Pet, 1, 1); }},
    };
    AtField([&] {
        Data::DbUserMainQuest& quest = QuestController::Data();
        const auto play = [&](const std::vector<Case>& guide) {
            for (const Case& step : guide) {
                SCOPED_TRACE(step.questId);
                ASSERT_EQ(quest.QuestId.Value(), step.questId);
                ASSERT_TRUE(quest.IsOnGuide.Value());
                RunFrames(kPlacementFrames);
                EXPECT_EQ(Pointed(), step.entry);
                if (step.meanwhile) step.meanwhile();
                for (int tap = 0; tap < 8 && !quest.CanRewarded(); ++tap) {
                    RunFrames(kPlacementFrames);
                    if (!Step() || Pointed().empty()) break;
                    TapAt(engine::ui::ScreenCentre(*Step()->Get<GameObject>(UI_Guide::GameObjects::IMG_Indicator)));
                }
                if (step.afterwards) step.afterwards();
                ASSERT_TRUE(quest.CanRewarded()) << "stuck with the hand on '" << Pointed() << "'";
                RunFrames(2);
                EXPECT_EQ(Step(), nullptr) << "a claimable quest opens no step";
                // The player closes what the step opened (a summon's result refuses while it draws), then claims.
                ASSERT_TRUE(RunUntil([] {
                    Managers::Manager::UI()->CloseAllPopupUI(false);
                    return Managers::Manager::UI()->PopupCount() == 0;
                }));
                Tap(*Managers::Manager::UI()->GetSceneUI<UIs::UI_MainLeft>()->Get<GameObject>("UI_MainQuest"));
            }
        };
        play(firstGuide);
        EXPECT_FALSE(quest.IsOnGuide.Value()) << "the first guide goes back to the main chain";
        // The main quests in between take the player no further than the fifth stage.
        quest.IsOnGuide.SetValue(true);
        quest.DoCount.SetValue(0);
        quest.QuestId.SetValue(10101);
        play(secondGuide);
        EXPECT_FALSE(quest.IsOnGuide.Value());
        quest.IsOnGuide.SetValue(true);
        quest.DoCount.SetValue(0);
        quest.QuestId.SetValue(10201);
        play(thirdGuide);
        EXPECT_FALSE(quest.IsOnGuide.Value());
    });
}

}  // namespace
