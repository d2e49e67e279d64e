/*
 * Plays through the training, unlimited and raid grounds and the weapon growth entrance in a
 * running game, and checks what the screens show. A test's body runs inside AtField; it writes the
 * player's data directly to put them at a stage, opens a screen, taps its controls, and reads back
 * the texts and popups. The helpers chain into a full run: OpenEntrance, then
 * EnterThroughEntrance, then EndRun, which hands back the result layer. Time is counted in frames
 * at 60 a second, so many waits are chosen to stop just before or just after a moment that
 * matters. The drop position test stands apart and needs no game.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ServerClock.h"
#include "core/UIManager.h"
#include "data/DbDungeonRewards.h"
#include "data/DbSelector.h"
#include "data/DbTrainingGroundLevel.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "ui/hud/main/UI_MainStage_Training.h"
#include "ui/hud/main/UI_TrainingGroundCount.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/world/dungeon/GroundRecord.h"
#include "ui/world/dungeon/TrainingRewardItem.h"
#include "ui/world/dungeon/UI_DungeonClear.h"
#include "ui/world/dungeon/UI_DungeonLevel.h"
#include "ui/world/dungeon/UI_DungeonRaidGround.h"
#include "ui/world/dungeon/UI_DungeonTrainingGround.h"
#include "ui/world/dungeon/UI_DungeonUnlimitedGround.h"
#include "ui/world/dungeon/UI_TrainingGroundClear.h"
#include "ui/world/dungeon/UI_TrainingGroundReward.h"
#include "ui/world/dungeon/UI_UnlimitedGroundClear.h"
#include "ui/world/dungeon/UI_UnlimitedGroundReward.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserPlay.h"

namespace {

using Data::CurrencyType;
using Data::FieldType;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using platform::BigInteger;
using Entrance = UIs::UI_DungeonEntrance;
using UIs::UI_TrainingGroundCount;

// A server clock the test sets.
class SetClock final : public IServerTimeSource {
public:
    // Stands still until a test writes it, so frames run in between do not change a remaining time
    // worked out from it.
    platform::DateTime now;
    platform::DateTime Now() const override { return now; }
};

// Turns seconds into frames for the waits; a count of 3 lasts 180 frames.
constexpr int kFramesPerSecond = 60;

// Gives an empty string when the toast is missing or hidden, so a comparison with an expected
// message fails plainly instead of dereferencing null.
std::string ToastText() {
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

// Returns the live data by reference: a SetValue through it changes what the open screens read,
// which is how the tests place the player at a stage.
Data::DbUserLevel& Level() { return Controller::LevelController::Data(); }

class GroundScreensTest : public AppTest::FieldFixture {
protected:
    static Managers::Base::UIManager& UI() { return *Managers::Manager::UI(); }
    static Managers::Game::FieldManager& Field() { return *Managers::Manager::Field(); }

    // Opens the ground's entrance and returns it as the popup type asked for. The function has to
    // return a reference, and ASSERT_ works only in functions returning void, so a missing popup
    // is thrown; GoogleTest reports the exception as a failure of the test.
    template <class Popup>
    Popup& OpenEntrance(FieldType ground) {
        UI().OpenDungeonEntrance(ground, false);
        RunFrames(2);
        auto* entrance = UI().GetPopupUI<Popup>();
        if (!entrance) throw std::logic_error("the entrance did not open");
        return *entrance;
    }
    // A touch on the backdrop above a popup's panel.
    void TapAbovePanel() {
        // Half the width across and 10 below the full height: on a 540 by 1169 screen the touch
        // lands at (270, 1159).
        TapAt({static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) - 10});
    }
    static std::string TextOf(const Entrance& entrance, Entrance::Texts member) {
        return entrance.Get<Text>(member)->text;
    }
    // Finds a control by its object name instead of a Texts or Images member. The constness is
    // cast away because Tap and GetComponent callers work on a plain GameObject reference. A
    // missing name throws, so the result can be used unchecked.
    static GameObject& Control(const UIBases::UI_Base& screen, const char* name) {
        GameObject* found = const_cast<GameObject&>(screen.gameObject()).FindInChildren(name);
        if (!found) throw std::logic_error(std::string("no control ") + name);
        return *found;
    }
    // Enters through the entrance's Enter button and waits out the count-down.
    void EnterThroughEntrance(Entrance& entrance) {
        Tap(entrance.Get<Image>(Entrance::Images::B_Enter)->gameObject());
        // The layer has to be seen before waiting for it to go. Without this check the wait below
        // would succeed at once for a count-down that never opened.
        ASSERT_NE(UI().GetSceneUI<UI_TrainingGroundCount>(), nullptr);
        // Allows 300 frames for a count of three seconds, about 180. A failure here returns from
        // this helper only, and the calling test carries on.
        ASSERT_TRUE(RunUntil([] { return UI().GetSceneUI<UI_TrainingGroundCount>() == nullptr; }, 5 * 60));
    }
    // The result layer shown at the end of the run that is going on now.
    template <class Layer>
    Layer& EndRun() {
        // Cuts the time limit down so that the run ends within the 300 frames waited below instead
        // of lasting its full length. The run must already be going on, and no earlier layer of
        // the same type may still be open, or the wait would end at once on the old one.
        Controller::PlayController::Data().TimeLimit.SetValue(1);
        if (!RunUntil([] { return UI().GetSceneUI<Layer>() != nullptr; }, 5 * 60)) {
            throw std::logic_error("no result layer");
        }
        RunFrames(2);
        // Looks the layer up again after the two frames instead of keeping a pointer from the
        // wait.
        return *UI().GetSceneUI<Layer>();
    }
    // Keeps the order of Items, which lets a caller compare cell i with reward i. Cells that exist
    // but are switched off are left out, since a layer may hold hidden cells from an earlier
    // result.
    static std::vector<const UIs::UI_Normal_Item*> ShownCells(const UIs::UI_GroundClear& layer) {
        std::vector<const UIs::UI_Normal_Item*> shown;
        for (const auto& cell : layer.Items()) {
            if (cell && cell->gameObject().activeSelf()) shown.push_back(cell.Get());
        }
        return shown;
    }
    static bool Shown(const UIs::UI_GroundClear& layer, UIs::UI_GroundClear::Objects member) {
        return layer.Get<GameObject>(member)->activeSelf();
    }
    static int ActiveDrops() {
        // Walks the whole object tree because the test does not know where thrown drops are
        // attached. A drop counts only while it is active in the hierarchy, so one resting in the
        // pool adds nothing.
        int active = 0;
        for (GameObject* root : engine::World::Current().Roots()) {
            root->Visit(
                [&](GameObject& o) {
                    active += o.activeInHierarchy() && o.GetComponent<UIs::TrainingRewardItem>() ? 1 : 0;
                    return true;
                },
                true);
        }
        return active;
    }
};

// Follows one visit from the open entrance to the target's arrival. The record is changed while
// the entrance is open, so the label must update without the popup being reopened.
TEST_F(GroundScreensTest, TheTrainingEntranceShowsTheWeeksRecordAndCountsThreeBeforeTheTargetComes) {
    AtField([this] {
        auto& entrance = OpenEntrance<UIs::UI_DungeonTrainingGround>(FieldType::TrainingDungeon);
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_Title), "Training Ground");
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_PrevRecord), "No record") << "no training run this week";
        // rfind with position 0 can match only at the start, which makes this a prefix check; the
        // time left itself is not compared here.
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_ResetTime).rfind("Resets in ", 0), 0u);
        EXPECT_EQ(entrance.Get<Image>(Entrance::Images::B_Clear), nullptr) << "a ground has no sweep";
        // Stage 3 and a best of 1500 give the two parts of the label expected below, "Lv.3" and
        // "1.50K".
        Level().TrainingGroundStage.SetValue(3);
        Level().MaxTraining.SetValue(BigInteger(1500));
        RunFrames(2);
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_PrevRecord), "Lv.3    1.50K");

        // IDLE_GROUND_SCREENSHOT names a file to keep the entrance's frame in.
        RunFrames(30);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GROUND_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&entrance.gameObject(), {"T_Title", "T_ResetTime", "T_PrevRecord", "B_RewardInfo",
                                                             "B_Enter", "B_SkillPreset1", "B_SkillPreset5"});

        // Taps directly instead of using EnterThroughEntrance, because that helper waits until the
        // count is over and the checks below need it while it runs.
        Tap(entrance.Get<Image>(Entrance::Images::B_Enter)->gameObject());
        EXPECT_EQ(UI().PopupCount(), 0) << "entering closes every popup";
        EXPECT_EQ(Field().CurField(), FieldType::TrainingDungeon);
        auto* count = UI().GetSceneUI<UI_TrainingGroundCount>();
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->Get<Text>(UI_TrainingGroundCount::Texts::T_Count)->text, "3");
        EXPECT_TRUE(count->gameObject().FindChild(UI_TrainingGroundCount::kDimmed)->activeSelf());
        // One second into the count of three the label has gone from 3 to 2.
        RunFrames(kFramesPerSecond);
        EXPECT_EQ(count->Get<Text>(UI_TrainingGroundCount::Texts::T_Count)->text, "2");
        // The field does not start the run by itself: the target comes when the count ends.
        RunFrames(kFramesPerSecond + 40);
        // About 160 frames have passed since entering, short of the 180 that the count takes, so
        // no target may be there yet. The next 40 frames reach about 200 and must bring it.
        EXPECT_FALSE(Field().HaveMonster());
        EXPECT_TRUE(RunUntil([] { return Field().HaveMonster(); }, 40));
        EXPECT_EQ(UI().GetSceneUI<UI_TrainingGroundCount>(), nullptr);
    });
}

TEST_F(GroundScreensTest, TheEntranceCountsToTheResetAgainOnAReturnFromTheBackground) {
    AtField([this] {
        constexpr auto utc = platform::DateTimeKind::Utc;
        SetClock clock;
        // A Monday, the training ground's reset day.
        clock.now = platform::DateTime(2024, 5, 6, 23, 59, 0, 0, utc);
        // Declared after clock, so it is destroyed first and the source does not outlast the clock
        // it refers to.
        AppTest::Replaced<const IServerTimeSource> installed(ServerClock::Source(), clock);
        auto& training = OpenEntrance<UIs::UI_DungeonTrainingGround>(FieldType::TrainingDungeon);
        EXPECT_EQ(TextOf(training, Entrance::Texts::T_ResetTime), "Resets in 6d");
        // Tuesday 12:30 leaves 5 days, 11 hours and 30 minutes to Monday midnight; the label drops
        // the minutes and reads "5d11h".
        clock.now = platform::DateTime(2024, 5, 7, 12, 30, 0, 0, utc);
        // The time span passed is zero, so the new text has to follow from the new time and not
        // from a length of absence.
        training.WhenBackFromBackground(platform::TimeSpan(), clock.now);
        EXPECT_EQ(TextOf(training, Entrance::Texts::T_ResetTime), "Resets in 5d11h");
        training.ClosePopupUI();
        RunFrames(2);
        auto& unlimited = OpenEntrance<UIs::UI_DungeonUnlimitedGround>(FieldType::UnlimitedDungeon);
        // At the same clock time the unlimited ground counts to the coming midnight, 11 hours and
        // 30 minutes away, where the training ground counts to the week's end.
        EXPECT_EQ(TextOf(unlimited, Entrance::Texts::T_ResetTime), "Resets in 11h30m");
    });
}

// The unlimited and raid entrances: their own record, reward list and run.
TEST_F(GroundScreensTest, TheUnlimitedAndRaidEntrancesShowTheirStageAndEnterTheirOwnRun) {
    struct Case {
        FieldType ground;
        // A reference to the player's own field, so setting it in the loop changes what the
        // entrance shows.
        Data::DbField<std::int32_t>& record;
        bool hasRewardList;
    };
    AtField([this] {
        const Case cases[] = {{FieldType::UnlimitedDungeon, Level().UnlimitedGroundStage, true},
                              {FieldType::RaidDungeon, Level().RaidGroundStage, false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(Utils::EnumToString(c.ground));
            // Starts from no record, so that the first text checked does not depend on an earlier
            // run.
            c.record.SetValue(0);
            UI().OpenDungeonEntrance(c.ground, false);
            RunFrames(2);
            ASSERT_EQ(UI().PopupCount(), 1);
            // Asks for the common base type so that one loop serves both screens; CurDungeon then
            // tells which ground was really opened.
            auto* entrance = UI().GetPopupUI<UIs::UI_DungeonGround>();
            ASSERT_NE(entrance, nullptr);
            EXPECT_EQ(entrance->CurDungeon(), c.ground);
            EXPECT_EQ(TextOf(*entrance, Entrance::Texts::T_Record), "No record");
            c.record.SetValue(4);
            RunFrames(2);
            EXPECT_EQ(TextOf(*entrance, Entrance::Texts::T_Record), "Lv.4");

            // For the raid ground this tap must open nothing. For the unlimited ground it opens
            // the list, which is closed again, so both cases go on with the entrance as the single
            // popup.
            Tap(Control(*entrance, UIs::UI_DungeonGround::kRewardInfo));
            RunFrames(2);
            EXPECT_EQ(UI().GetPopupUI<UIs::UI_UnlimitedGroundReward>() != nullptr, c.hasRewardList);
            if (c.hasRewardList) {
                UI().ClosePopupUI();
                RunFrames(2);
            }
            EXPECT_EQ(UI().PopupCount(), 1);

            EnterThroughEntrance(*entrance);
            EXPECT_EQ(Field().CurField(), c.ground) << "each ground enters its own run";
            EXPECT_TRUE(RunUntil([] { return Field().HaveMonster(); }, 4 * 60));
            Managers::Manager::Field()->GiveUpDungeon();
            // Gives the abandoned run four seconds to wind up before looking for a result layer.
            RunFrames(4 * kFramesPerSecond);
            // The unlimited ground pays a run given up as cleared; its result covers the screen.
            if (auto* result = UI().GetSceneUI<UIs::UI_UnlimitedGroundClear>()) result->Close();
            // The next case expects exactly one popup after opening its entrance, so anything left
            // over from this run has to go first.
            UI().CloseAllPopupUI(false);
            RunFrames(2);
        }
    });
}

// The reward list opens at the first level not reached; the levels reached are marked.
TEST_F(GroundScreensTest, TheTrainingRewardListMarksTheLevelsReachedAndOpensAtTheNext) {
    AtField([this] {
        const int rows = Data::DbTrainingGroundReward::Count();
        // Three positions: nothing reached, some levels reached, and a stage beyond the end of the
        // table, where every row counts as reached.
        for (const int reached : {0, 3, rows + 2}) {
            SCOPED_TRACE(reached);
            Level().TrainingGroundStage.SetValue(reached);
            // The training HUD's reward button opens it this way.
            UIs::UI_MainStage_Training::Screens().Call(&UIs::ITrainingScreens::ShowRewardPopup);
            RunFrames(30);
            auto* list = UI().GetPopupUI<UIs::UI_TrainingGroundReward>();
            ASSERT_NE(list, nullptr);
            bool nextInView = false;
            // Row indexes start at 0 and levels at 1, so the first level not reached has the index
            // `reached`. With 3 reached, rows 0 to 2 are marked and row 3 must be in view. With 10
            // rows and 12 reached, it is held at the last row, 9.
            const int next = std::min(reached, rows - 1);
            list->Rewards().ForEach([&](UIs::UI_TrainingGroundReward_Item& row) {
                // Inactive rows are not on show, so their mark and index must not count towards
                // what the player sees.
                if (!row.gameObject().activeSelf()) return;
                EXPECT_EQ(row.IsReceived(), row.CurrentIndex() < reached) << row.CurrentIndex();
                nextInView = nextInView || row.CurrentIndex() == next;
            });
            EXPECT_TRUE(nextInView);
            // Closes the list so that the next pass opens a new one, which has to find its own
            // scroll position.
            TapAbovePanel();
            RunFrames(2);
            EXPECT_EQ(UI().GetPopupUI<UIs::UI_TrainingGroundReward>(), nullptr);
        }
    });
}

TEST_F(GroundScreensTest, ARowShowsItsLevelsRewardAndWhatReachesIt) {
    AtField([this] {
        UIs::UI_MainStage_Training::Screens().Call(&UIs::ITrainingScreens::ShowRewardPopup);
        RunFrames(30);
        auto* list = UI().GetPopupUI<UIs::UI_TrainingGroundReward>();
        ASSERT_NE(list, nullptr);
        // IDLE_GROUND_REWARDS_SCREENSHOT names a file to keep the list's frame in.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GROUND_REWARDS_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&list->gameObject(), {"V_TrainingGroundReward"});
        // The checks sit in a callback that returns early for other rows. Counting the matches
        // proves that they ran, and for one row only; otherwise a list without that row would
        // pass.
        int checked = 0;
        list->Rewards().ForEach([&](UIs::UI_TrainingGroundReward_Item& row) {
            // Index 1 is the second row and stands for level 2, hence the table lookups with 2
            // below.
            if (!row.gameObject().activeSelf() || row.CurrentIndex() != 1) return;
            ++checked;
            const Data::DbTrainingGroundLevel& level = *Data::DbTrainingGroundLevel::Get(2);
            EXPECT_EQ(Control(row, "T_LevelTitle").GetComponent<Text>()->text, "Lv.2");
            // The expected text is built from the level table with the same unit formatting, so
            // changed table values do not break the test.
            EXPECT_EQ(Control(row, "T_LevelInfo").GetComponent<Text>()->text,
                      "Reach " + Define::AddUnit(level.Damage, 3, 2) + " damage");
            EXPECT_EQ(Control(row, "T_ItemCount").GetComponent<Text>()->text,
                      Define::AddUnit(BigInteger(Data::DbTrainingGroundReward::Get(2)->RewardCount), 3, 2));
        });
        EXPECT_EQ(checked, 1);
    });
}

// Runs the layer on its own, without entering a ground. The cases cover a dimmed count of 3, an
// undimmed count of 10, and 0, which never shows a number.
TEST_F(GroundScreensTest, TheCountDownShowsEachSecondAndRunsItsActionAtTheEnd) {
    struct Case {
        int count;
        bool dimmed;
    };
    AtField([this] {
        for (const Case c : {Case{3, true}, Case{10, false}, Case{0, false}}) {
            SCOPED_TRACE(c.count);
            int done = 0;
            auto* layer = UI().ShowSceneUI<UI_TrainingGroundCount>();
            ASSERT_NE(layer, nullptr);
            // The action captures done by reference, so it has to run before this pass ends; the
            // checks on done at the end of the pass confirm that. With a count of 0 it runs inside
            // this call and the layer is gone afterwards, so layer is not touched again.
            layer->Count(c.count, [&] { ++done; });
            if (c.count == 0) {
                EXPECT_EQ(done, 1) << "nothing to count: the action runs at once";
                EXPECT_EQ(UI().GetSceneUI<UI_TrainingGroundCount>(), nullptr);
                continue;
            }
            EXPECT_EQ(layer->Get<Text>(UI_TrainingGroundCount::Texts::T_Count)->text, std::to_string(c.count));
            EXPECT_EQ(layer->gameObject().FindChild(UI_TrainingGroundCount::kDimmed)->activeSelf(), c.dimmed);
            // Stops 10 frames short of the end: a count of 3 is at frame 170 of 180, shows its
            // last second and has not run the action. The 20 frames that follow cross the end, at
            // frame 190.
            RunFrames(c.count * kFramesPerSecond - 10);
            EXPECT_EQ(done, 0);
            EXPECT_EQ(layer->Get<Text>(UI_TrainingGroundCount::Texts::T_Count)->text, "1");
            RunFrames(20);
            EXPECT_EQ(done, 1);
            EXPECT_EQ(UI().GetSceneUI<UI_TrainingGroundCount>(), nullptr);
        }
    });
}

// A training run's end shows its result over the reopened entrance: the first run of the week
// is a new best with the rewards of every level it reached; a weaker run is none and pays nothing.
TEST_F(GroundScreensTest, ATrainingRunEndsWithItsResultOverTheReopenedEntrance) {
    AtField([this] {
        auto& entrance = OpenEntrance<UIs::UI_DungeonTrainingGround>(FieldType::TrainingDungeon);
        EnterThroughEntrance(entrance);
        ASSERT_TRUE(RunUntil([] { return Field().HaveMonster(); }, 60));
        // Far above what the hero deals by itself in the second run below.
        const int rows = Data::DbTrainingGroundLevel::Count();
        // Ten times the damage of the top level puts the run past the whole table, so the stage
        // reached must equal the number of rows.
        Controller::PlayController::I().damage.SetValue(Data::DbTrainingGroundLevel::Get(rows)->Damage * BigInteger(10));
        auto& first = EndRun<UIs::UI_TrainingGroundClear>();
        const int level = Level().TrainingGroundStage.Value();
        ASSERT_EQ(level, rows);
        EXPECT_EQ(first.Get<Text>(UIs::UI_TrainingGroundClear::Texts::T_PreviousDamageNum)->text, "No record");
        EXPECT_EQ(first.Get<Text>(UIs::UI_TrainingGroundClear::Texts::T_CurrentDamageNum)->text,
                  UIs::GroundRecord::Training(level, Level().MaxTraining.Value()));
        EXPECT_TRUE(Shown(first, UIs::UI_GroundClear::Objects::T_BestRecord));
        EXPECT_FALSE(Shown(first, UIs::UI_GroundClear::Objects::T_NoReward));
        // The rewards of every level reached, one line per currency and id.
        std::set<std::pair<CurrencyType, std::int32_t>> lines;
        Data::DbTrainingGroundReward::ForEach(
            [&](const Data::DbTrainingGroundReward& row) { lines.emplace(row.RewardType, row.RewardId); });
        EXPECT_EQ(ShownCells(first).size(), lines.size());
        // Entering closed the popup that entrance refers to, so the reopened one is looked up and
        // used from here on.
        auto* reopened = UI().GetPopupUI<UIs::UI_DungeonTrainingGround>();
        ASSERT_NE(reopened, nullptr) << "the player lands back on the entrance";
        EXPECT_EQ(TextOf(*reopened, Entrance::Texts::T_PrevRecord),
                  UIs::GroundRecord::Training(level, Level().MaxTraining.Value()));

        // IDLE_GROUND_RESULT_SCREENSHOT names a file to keep the result's frame in.
        RunFrames(30);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GROUND_RESULT_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&first.gameObject(), {"T_PreviousDamageNum", "T_CurrentDamageNum", "B_Close"});
        // The first result must be closed before the second run: EndRun waits for a layer of this
        // type and would otherwise return the old one straight away.
        Tap(Control(first, UIs::UI_GroundClear::kClose));
        RunFrames(2);
        EXPECT_EQ(UI().GetSceneUI<UIs::UI_TrainingGroundClear>(), nullptr);

        // Kept from before the second run, so that the last check can show that a weaker run
        // leaves the best damage as it was.
        const BigInteger best = Level().MaxTraining.Value();
        EnterThroughEntrance(*reopened);
        ASSERT_TRUE(RunUntil([] { return Field().HaveMonster(); }, 60));
        // Set once the target is there, so the second run ends with just what the hero deals from
        // now on, far below the best.
        Controller::PlayController::I().damage.SetValue(BigInteger(0));
        auto& weaker = EndRun<UIs::UI_TrainingGroundClear>();
        EXPECT_EQ(weaker.Get<Text>(UIs::UI_TrainingGroundClear::Texts::T_PreviousDamageNum)->text,
                  UIs::GroundRecord::Training(level, best));
        EXPECT_FALSE(Shown(weaker, UIs::UI_GroundClear::Objects::T_BestRecord));
        EXPECT_TRUE(Shown(weaker, UIs::UI_GroundClear::Objects::T_NoReward));
        EXPECT_TRUE(ShownCells(weaker).empty()) << "the cell of the first result is hidden, not left over";
        EXPECT_EQ(Level().MaxTraining.Value(), best);
    });
}

TEST_F(GroundScreensTest, TheUnlimitedResultShowsTheStagesAndOneCellPerRewardLine) {
    AtField([this] {
        auto* layer = UI().ShowSceneUI<UIs::UI_UnlimitedGroundClear>();
        ASSERT_NE(layer, nullptr);
        // Two lines share the Gold currency on purpose: the layer must show three cells, one per
        // line, and not add 1500 and 20 together.
        const std::vector<Data::DbReward> rewards = {
            {CurrencyType::Gold, 1500, 0}, {CurrencyType::Dia, 30, 0}, {CurrencyType::Gold, 20, 0}};
        // The two stages are the previous and the current one: 0 before reads "No record", and 2
        // now reads "Floor 2" and beats it, so the best record mark shows.
        layer->Set(rewards, 0, 2);
        RunFrames(2);
        EXPECT_EQ(layer->Get<Text>(UIs::UI_UnlimitedGroundClear::Texts::T_PreviousStageNum)->text, "No record");
        EXPECT_EQ(layer->Get<Text>(UIs::UI_UnlimitedGroundClear::Texts::T_CurrentStageNum)->text, "Floor 2");
        EXPECT_TRUE(Shown(*layer, UIs::UI_GroundClear::Objects::T_BestRecord));
        const auto cells = ShownCells(*layer);
        ASSERT_EQ(cells.size(), 3u);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->Get<Text>(UIs::UI_Normal_Item::Texts::T_ItemCount)->text,
                      Define::AddUnit(BigInteger(rewards[i].count), 3, 2))
                << i;
        }
        // Stage 2 against a previous 2 is no new best. The empty list must also hide the three
        // cells of the first call, and no frame is run in between, so Set has to do this at once.
        layer->Set({}, 2, 2);
        EXPECT_FALSE(Shown(*layer, UIs::UI_GroundClear::Objects::T_BestRecord));
        EXPECT_TRUE(Shown(*layer, UIs::UI_GroundClear::Objects::T_NoReward));
        EXPECT_TRUE(ShownCells(*layer).empty());
    });
}

TEST_F(GroundScreensTest, TheGrowthEntranceShowsTheStageReachedAndSweepsOnlyPastTheFirst) {
    AtField([this] {
        const int last = Data::DbSelector::GetMaxStage(FieldType::WeaponGrowth);
        // Stage 1 with a stored reward of 1234, shown as "1.23K", is the state in which sweeping
        // is still refused.
        Level().WeaponGrowthDungeonStage.SetValue(1);
        Level().WeaponGrowthDungeonReward.SetValue(1234);
        auto& entrance = OpenEntrance<UIs::UI_DungeonLevel>(FieldType::WeaponGrowth);
        // IDLE_GROWTH_SCREENSHOT names a file to keep the entrance's frame in.
        RunFrames(30);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GROWTH_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&entrance.gameObject(), {"T_MaxLevel", "T_Reward", "IMG_Reward", "B_Clear", "B_Enter"});
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_MaxLevel), "Lv.1");
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_Reward), "1.23K");
        // With no ticket the sweep could be refused for that reason instead, and the toast below
        // would not show what it is meant to.
        ASSERT_GT(entrance.TicketCount(), 0);
        Tap(entrance.Get<Image>(Entrance::Images::B_Clear)->gameObject());
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UIs::UI_DungeonLevel::kNotClearedToast));
        EXPECT_EQ(UI().GetPopupUI<UIs::UI_DungeonClear>(), nullptr);

        // Past the level table: the last stage is shown and swept.
        Level().WeaponGrowthDungeonStage.SetValue(last + 5);
        // Sets the ground again on the open entrance so that it takes up the changed stage. A
        // stored stage of last + 5 has to show as last, both here and in the sweep's title.
        entrance.SetFieldType(FieldType::WeaponGrowth, true);
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_MaxLevel), "Lv." + std::to_string(last));
        Tap(entrance.Get<Image>(Entrance::Images::B_Clear)->gameObject());
        RunFrames(2);
        auto* sweep = UI().GetPopupUI<UIs::UI_DungeonClear>();
        ASSERT_NE(sweep, nullptr);
        EXPECT_EQ(sweep->Get<Text>(UIs::UI_DungeonClear::Texts::T_Title)->text,
                  "Sweep stage " + std::to_string(last));
        // Closes the sweep popup so that the next tap goes to the entrance beneath it.
        sweep->ClosePopupUI();
        RunFrames(2);

        // Enter always starts at stage 1.
        Tap(entrance.Get<Image>(Entrance::Images::B_Enter)->gameObject());
        RunFrames(2);
        EXPECT_EQ(UI().PopupCount(), 0);
        EXPECT_EQ(Field().CurField(), FieldType::WeaponGrowth);
        // The stored stage is still last + 5 here, so a 1 shows that entering does not go by the
        // record.
        EXPECT_EQ(Field().CurStage(), 1);
    });
}

TEST(TrainingRewardItemTest, ADropLandsToOneSideAndALittleLower) {
    // A fixed seed makes the 200 draws repeat from run to run, so a failure can be reproduced.
    engine::Random source(7);
    engine::Random::SetShared(&source);
    bool left = false;
    bool right = false;
    for (int draw = 0; draw < 200; ++draw) {
        // A start away from the origin shows that the offset is added to the start position; a
        // target that ignored it would miss the ranges.
        const engine::Vector3 start{1, 2, 0};
        const engine::Vector3 target = UIs::TrainingRewardItem::Target(start);
        const float dx = target.x - start.x;
        const float dy = target.y - start.y;
        // The gap between -0.2 and 0.2 matters: a drop must land clearly to one side, never
        // straight below. With the start at x = 1, the target lies in 0.3 to 0.8 or in 1.2 to 1.7.
        EXPECT_TRUE((dx >= 0.2f && dx <= 0.7f) || (dx >= -0.7f && dx <= -0.2f)) << dx;
        EXPECT_TRUE(dy >= -0.611f && dy <= -0.235f) << dy;
        // The range check alone would pass if each draw went the same way, so both sides have to
        // turn up among the draws.
        left = left || dx < 0;
        right = right || dx > 0;
    }
    // The shared pointer refers to a local and has to be cleared before source is destroyed.
    // EXPECT_ does not leave the function, so this line is reached even after a failed check.
    engine::Random::SetShared(nullptr);
    EXPECT_TRUE(left && right);
}

// The target's thrown rewards hop and fade, the short fade when many are thrown at once, and
// go back to their pool.
TEST_F(GroundScreensTest, ThrownRewardsHopFadeAndGoBackToTheirPool) {
    AtField([this] {
        // Every level reached before: the target throws nothing of its own while the hero hits it.
        Level().TrainingGroundStage.SetValue(Data::DbTrainingGroundLevel::Count());
        EnterDungeon(FieldType::TrainingDungeon, 1, true);
        // The drops are thrown by the target's screens, so the target has to be there first.
        ASSERT_TRUE(RunUntil([] { return Field().HaveMonster(); }));
        const Data::DbTrainingGroundReward& reward = *Data::DbTrainingGroundReward::Get(1);
        for (const bool needLong : {false, true}) {
            SCOPED_TRACE(needLong);
            UIs::UI_MainStage_Training::Screens().Call(&UIs::ITrainingScreens::ThrowRewardItems, reward, 3, needLong);
            // No frame has run since the throw, so the three drops must be active within the call
            // itself.
            EXPECT_EQ(ActiveDrops(), 3);
            // Hops of at most 0.5 s and 0.35 s; the short fade ends by 1.15 s, the long one not before 1.25 s.
            RunFrames(69);
            EXPECT_EQ(ActiveDrops(), needLong ? 3 : 0);
            RunFrames(30);
            // At 99 frames, 1.65 s, both kinds are gone. This also leaves the second pass with no
            // drops from the first, so its count of 3 is its own.
            EXPECT_EQ(ActiveDrops(), 0);
        }
    });
}

}  // namespace
