/*
 * Drives the dungeon and ground screens in the running game, from the dungeon list through the
 * entrances to sweeps, runs, results and reward lists, and checks texts, grey buttons, tickets and
 * payouts. All tests but one run inside the field: they write the player's stages, tickets or
 * clock, open a screen and let frames pass where it needs them before reading it back. The first
 * fixture finds cards, rows and buttons; the second builds on it with entering a ground, waiting
 * out its count-down and ending its run early. Popups are looked up through the shared UI manager,
 * so one left open carries over into the next step.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ServerClock.h"
#include "core/UIManager.h"
#include "data/DbDungeonRewards.h"
#include "data/DbLock.h"
#include "data/DbSelector.h"
#include "data/DbSkill.h"
#include "data/DbTrainingGroundLevel.h"
#include "data/DbVVIP.h"
#include "data/IDbDungeonReward.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/PlayController.h"
#include "rules/SettingController.h"
#include "rules/TotalStatController.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/main/UI_MainStage_Training.h"
#include "ui/hud/main/UI_TrainingGroundCount.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "ui/shop/summon/UI_SummonResult.h"
#include "ui/world/dungeon/GroundRecord.h"
#include "ui/world/dungeon/TrainingRewardItem.h"
#include "ui/world/dungeon/UI_Dungeon.h"
#include "ui/world/dungeon/UI_DungeonClear.h"
#include "ui/world/dungeon/UI_DungeonLevel.h"
#include "ui/world/dungeon/UI_DungeonRaidGround.h"
#include "ui/world/dungeon/UI_DungeonStage.h"
#include "ui/world/dungeon/UI_DungeonStageReward_Item.h"
#include "ui/world/dungeon/UI_DungeonStage_Item.h"
#include "ui/world/dungeon/UI_DungeonTrainingGround.h"
#include "ui/world/dungeon/UI_DungeonUnlimitedGround.h"
#include "ui/world/dungeon/UI_Dungeon_Item.h"
#include "ui/world/dungeon/UI_TrainingGroundClear.h"
#include "ui/world/dungeon/UI_TrainingGroundReward.h"
#include "ui/world/dungeon/UI_UnlimitedGroundClear.h"
#include "ui/world/dungeon/UI_UnlimitedGroundReward.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserPlay.h"
#include "userdata/DbUserQuest.h"
#include "userdata/UserInfo.h"

namespace {

using Data::CurrencyType;
using Data::FieldType;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using UIs::UI_Dungeon;
using UIs::UI_DungeonClear;
using UIs::UI_DungeonStage;
using Entrance = UIs::UI_DungeonEntrance;

// The weekly quest that counts dungeon clears.
constexpr int kWeeklyDungeonQuest = 10;

// Looks the toast up by name and gives an empty string when there is none or it is inactive in the
// hierarchy, so a caller can compare the text without first asking whether a toast shows.
std::string ToastText() {
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

// Greyness is read from the material alone. It says nothing about touches: a grey sweep button
// still takes a tap and answers with a toast.
bool IsGrey(const Image& image) { return image.material == Define::GetUIMaterial(true); }

// Hands out the wallet's own field by reference, so a SetValue through it is a real change of the
// player's tickets that an open screen can follow.
Data::DbField<std::int32_t>& Tickets(CurrencyType ticket) {
    return Controller::CurrencyController::I().GetTicketModel(ticket);
}

// A new player far enough up the ladder for the dungeon list, the awakening and weapon growth
// dungeons; the pet and accessory growth dungeons are still locked.
class DungeonScreensTest : public AppTest::FieldFixture {
protected:
    // The locked-card test relies on 60 being below the pet dungeon's goal; with a higher stage
    // the tap there would open an entrance instead of showing a toast.
    static constexpr int kLadderStage = 60;

    // Raises the highest stage once the field is up, then gives the screens two frames to follow
    // it before the body starts.
    void AtDungeonField(const std::function<void()>& body) {
        AtField([&] {
            Controller::LevelController::Data().MaxStage.SetValue(kLadderStage);
            RunFrames(2);
            body();
        });
    }
    static Managers::Base::UIManager& UI() { return *Managers::Manager::UI(); }
    // A touch on the backdrop above a popup's panel.
    void TapAbovePanel() {
        // The middle of the width, 10 below the top edge, as y grows upwards: on a screen 1080 by
        // 1920 that is the point 540, 1910.
        const engine::Vector2 at{static_cast<float>(engine::Screen::width()) / 2,
                                 static_cast<float>(engine::Screen::height()) - 10};
        // Press and release get a frame each, so the touch is seen going down and coming up again
        // rather than both at once.
        events_->PointerDown(0, at);
        engine_->RunFrame();
        events_->PointerUp(0, at);
        engine_->RunFrame();
    }

    // Goes through the button on the HUD and first checks that a touch reaches it, so a button
    // covered by something else is reported as such. A list that does not open throws, because the
    // reference returned needs something to refer to.
    UI_Dungeon& OpenList() {
        auto* right = UI().GetSceneUI<UIs::UI_MainRight>();
        EXPECT_TRUE(touch_->Reaches(right->Get<Image>(UIs::UI_MainRight::Images::B_Dungeon)->gameObject()));
        Tap(right->Get<Image>(UIs::UI_MainRight::Images::B_Dungeon)->gameObject());
        RunFrames(2);
        auto* list = UI().GetPopupUI<UI_Dungeon>();
        if (!list) throw std::logic_error("the dungeon list did not open");
        return *list;
    }
    // Asks the UI manager directly instead of tapping a card, so a test needs neither the list nor
    // an open card. The entrance is looked up two frames later, and a null one throws rather than
    // being dereferenced.
    UI_DungeonStage& OpenEntrance(FieldType dungeon) {
        UI().OpenDungeonEntrance(dungeon, false);
        RunFrames(2);
        auto* entrance = UI().GetPopupUI<UI_DungeonStage>();
        if (!entrance) throw std::logic_error("the entrance did not open");
        return *entrance;
    }
    // Cards are found by object name, the prefix followed by the name of the enum value: Pet gives
    // UI_Dungeon_Item_Pet.
    static GameObject& Card(UI_Dungeon& list, FieldType dungeon) {
        GameObject* card =
            list.gameObject().FindInChildren(UIs::UI_Dungeon_Item::kNamePrefix + Utils::EnumToString(dungeon));
        if (!card) throw std::logic_error("no card for " + Utils::EnumToString(dungeon));
        return *card;
    }
    // Takes the common base of the entrances, so the same helper reads the stage, level and ground
    // ones alike.
    static std::string TextOf(const Entrance& entrance, Entrance::Texts member) {
        return entrance.Get<Text>(member)->text;
    }
    static Image& ImageOf(const Entrance& entrance, Entrance::Images member) { return *entrance.Get<Image>(member); }
    static GameObject& Button(const Entrance& entrance, Entrance::Images member) {
        return ImageOf(entrance, member).gameObject();
    }
    // Finds the row by the stage it shows, not by its position, and skips inactive rows; a stage
    // without an active row throws. What comes back is the row's enter control, the part that
    // takes the tap, not the row itself.
    static GameObject& StageRow(UI_DungeonStage& entrance, int stage) {
        GameObject* found = nullptr;
        entrance.Stages().ForEach([&](UIs::UI_DungeonStage_Item& row) {
            if (row.gameObject().activeInHierarchy() && row.StageLevel() == stage) found = &row.gameObject();
        });
        if (!found) throw std::logic_error("no row shows stage " + std::to_string(stage));
        return *found->FindChild(UIs::UI_DungeonStage_Item::kEnter);
    }
    static GameObject& SweepControl(UI_DungeonClear& sweep, const char* path) {
        return *sweep.gameObject().FindChild(path);
    }
    static std::string SweepText(UI_DungeonClear& sweep, UI_DungeonClear::Texts member) {
        return sweep.Get<Text>(member)->text;
    }
    // Leaves out cells that are empty or switched off and keeps the order of the rest, which the
    // check of the received marks depends on.
    static std::vector<const UIs::UI_DungeonStageReward_Item*> ShownRewards(UI_DungeonStage& entrance) {
        std::vector<const UIs::UI_DungeonStageReward_Item*> shown;
        for (const auto& cell : entrance.Rewards()) {
            if (cell.Get() && cell->gameObject().activeSelf()) shown.push_back(cell.Get());
        }
        return shown;
    }
    // Reads the mark's own switch and not whether it is visible, so a hidden parent does not
    // change the answer.
    static bool Marked(const UIs::UI_DungeonStageReward_Item& cell, UIs::UI_DungeonStageReward_Item::Objects mark) {
        return cell.Get<GameObject>(mark)->activeSelf();
    }
};

// The steps share one open list on purpose: a change of language or of tickets has to show on the
// popup that is already open, not just on one built afterwards.
TEST_F(DungeonScreensTest, TheDungeonButtonListsEveryDungeonAndAnOpenCardOpensItsEntrance) {
    AtDungeonField([this] {
        UI_Dungeon& list = OpenList();
        GameObject& parent = *list.gameObject().FindChild(UI_Dungeon::kDungeonParent);
        std::vector<std::string> names;
        // The names are collected in child order and compared as a whole, so a card too many, one
        // too few or two swapped all fail.
        for (std::size_t i = 0; i < parent.childCount(); ++i) names.push_back(parent.GetChild(i)->Name());
        // Neither the ladder nor the promotion trial is a dungeon of the list.
        EXPECT_EQ(names, (std::vector<std::string>{"UI_Dungeon_Item_Awakening", "UI_Dungeon_Item_SkillGrowth",
                                                   "UI_Dungeon_Item_Pet", "UI_Dungeon_Item_WeaponGrowth",
                                                   "UI_Dungeon_Item_AccessoryGrowth", "UI_Dungeon_Item_TrainingDungeon",
                                                   "UI_Dungeon_Item_UnlimitedDungeon", "UI_Dungeon_Item_RaidDungeon"}));
        const auto cardText = [&](FieldType dungeon) {
            return Card(list, dungeon)
                .GetComponent<UIs::UI_Dungeon_Item>()
                ->Get<Text>(UIs::UI_Dungeon_Item::Texts::T_TicketCount)
                ->text;
        };
        EXPECT_EQ(cardText(FieldType::SkillGrowth), "3/3");
        // rfind from position 0 can match only at the very start, which makes this a test for the
        // prefix. The time after it depends on the clock and is left open here.
        EXPECT_EQ(cardText(FieldType::TrainingDungeon).rfind("Resets in ", 0), 0u)
            << cardText(FieldType::TrainingDungeon);
        EXPECT_EQ(cardText(FieldType::UnlimitedDungeon).rfind("Resets in ", 0), 0u);
        EXPECT_EQ(cardText(FieldType::RaidDungeon), "") << "a dungeon without tickets shows no ticket line";
        // A brace still in the line would mean that a placeholder of the text was not filled in.
        EXPECT_EQ(list.gameObject().FindChild(UI_Dungeon::kDungeonInfo)->GetComponent<Text>()->text.find("{"),
                  std::string::npos);
        // The names and the recharge line follow the language.
        const auto cardName = [&](FieldType dungeon) {
            return Card(list, dungeon).FindChild(UIs::UI_Dungeon_Item::kName)->GetComponent<Text>()->text;
        };
        const std::string info = list.gameObject().FindChild(UI_Dungeon::kDungeonInfo)->GetComponent<Text>()->text;
        EXPECT_EQ(cardName(FieldType::SkillGrowth), "Skill Growth Dungeon");
        // Switches the language under the open list. English is set again below because the
        // entrance's title is compared in English later on.
        engine::Localization::Current().SetLocale("ko");
        RunFrames(2);
        EXPECT_EQ(cardName(FieldType::SkillGrowth), "스킬 강화 던전");
        EXPECT_NE(list.gameObject().FindChild(UI_Dungeon::kDungeonInfo)->GetComponent<Text>()->text, info);
        engine::Localization::Current().SetLocale("en");
        RunFrames(2);
        // A ticket gained while the list is open shows on its card.
        Tickets(CurrencyType::SkillGrowthDungeonTicket).SetValue(2);
        RunFrames(2);
        EXPECT_EQ(cardText(FieldType::SkillGrowth), "2/3");

        // A locked card tells how to open it and opens nothing.
        Tap(Card(list, FieldType::Pet));
        EXPECT_EQ(UI().GetPopupUI<UI_DungeonStage>(), nullptr);
        EXPECT_EQ(ToastText(), UIs::UI_Locked::LockText(*Data::DbLock::Get(Data::LockType::PetDungeon)));

        // Stage 1 as the next to clear means nothing of this dungeon was cleared yet, so the
        // entrance has to allow entering and refuse the sweep, although two tickets are left.
        Controller::LevelController::Data().SkillGrowthDungeonStage.SetValue(1);
        Tap(Card(list, FieldType::SkillGrowth));
        RunFrames(2);
        UI_DungeonStage* entrance = UI().GetPopupUI<UI_DungeonStage>();
        ASSERT_NE(entrance, nullptr);
        EXPECT_EQ(entrance->CurDungeon(), FieldType::SkillGrowth);
        EXPECT_EQ(TextOf(*entrance, Entrance::Texts::T_Title), "Skill Growth Dungeon");
        EXPECT_EQ(TextOf(*entrance, Entrance::Texts::T_TicketCount), "2/3");
        EXPECT_EQ(entrance->CurStage.Value(), 1);
        EXPECT_TRUE(IsGrey(ImageOf(*entrance, Entrance::Images::B_Clear))) << "the first stage was never cleared";
        EXPECT_FALSE(IsGrey(ImageOf(*entrance, Entrance::Images::B_Enter)));

        // Closing the entrance lands back on the list; its own close button closes the list.
        TapAbovePanel();
        RunFrames(2);
        EXPECT_EQ(UI().GetPopupUI<UI_DungeonStage>(), nullptr);
        Tap(*list.gameObject().FindChild(UI_Dungeon::kClose));
        RunFrames(2);
        EXPECT_EQ(UI().GetPopupUI<UI_Dungeon>(), nullptr);
    });
}

// The times are written by the test through clock.now, so each expected text can be worked out by
// hand.
TEST_F(DungeonScreensTest, TheGroundCardsCountDownToTheirResetsAndCountAgainPastThem) {
    AtDungeonField([this] {
        constexpr auto utc = platform::DateTimeKind::Utc;
        // A Monday, the training ground's reset day, two seconds before the server's midnight.
        AppTest::TestClock clock(platform::DateTime(2024, 5, 6, 23, 59, 58, 0, utc));
        UI_Dungeon& list = OpenList();
        const auto card = [&](FieldType dungeon) -> UIs::UI_Dungeon_Item& {
            return *Card(list, dungeon).GetComponent<UIs::UI_Dungeon_Item>();
        };
        const auto line = [&](FieldType dungeon) {
            return card(dungeon).Get<Text>(UIs::UI_Dungeon_Item::Texts::T_TicketCount)->text;
        };
        // Only two seconds are left, yet the line says one minute: a rest below a minute is not
        // shown as zero.
        EXPECT_EQ(line(FieldType::UnlimitedDungeon), "Resets in 1m");
        // From Monday 23:59:58 to the start of the next Monday it is 6 days and 2 seconds, shown
        // as 6d.
        EXPECT_EQ(line(FieldType::TrainingDungeon), "Resets in 6d") << "on its reset day the next one is a week away";

        // Past midnight the unlimited card waits a second, then counts from the server's new day.
        clock.now = platform::DateTime(2024, 5, 7, 0, 0, 3, 0, utc);
        // Five seconds of frames, well over the second the card waits, so its own count-down can
        // run out and start anew without a call from the test.
        RunFrames(5 * 60);
        // At 00:00:03 the next midnight is 23 hours, 59 minutes and 57 seconds away; the seconds
        // are dropped.
        EXPECT_EQ(line(FieldType::UnlimitedDungeon), "Resets in 23h59m");
        ASSERT_TRUE(Data::UserInfo::saved.info);
        // The reset is also noted in the saved user data, with the server time at which it was
        // made, three seconds past midnight, and not with midnight itself.
        EXPECT_EQ(Data::UserInfo::saved.info->unlimitedResetDate, platform::DateTime(2024, 5, 7, 0, 0, 3, 0, utc));

        // Back from the background, both count again from the server time at once.
        clock.now = platform::DateTime(2024, 5, 7, 12, 30, 0, 0, utc);
        // The cards are told of the return directly and read without a frame in between, so the
        // new texts must come from these calls. From Tuesday 12:30 it is 5 days and 11 and a half
        // hours to Monday, shown as 5d11h, and 11h30m to midnight.
        card(FieldType::TrainingDungeon).WhenBackFromBackground(platform::TimeSpan(), clock.now);
        card(FieldType::UnlimitedDungeon).WhenBackFromBackground(platform::TimeSpan(), clock.now);
        EXPECT_EQ(line(FieldType::TrainingDungeon), "Resets in 5d11h");
        EXPECT_EQ(line(FieldType::UnlimitedDungeon), "Resets in 11h30m");
    });
}

TEST_F(DungeonScreensTest, AnyReachedStageCanBeChosenAndOnlyOneClearedBeforeSwept) {
    AtDungeonField([this] {
        // The stored stage is the next one to clear. With 5, stages 1 to 4 are cleared and can be
        // swept, 5 can be entered but not swept, and 6 is out of reach.
        Controller::LevelController::Data().SkillGrowthDungeonStage.SetValue(5);
        UI_DungeonStage& entrance = OpenEntrance(FieldType::SkillGrowth);
        EXPECT_EQ(entrance.CurStage.Value(), 5) << "the next stage to clear is chosen";
        EXPECT_TRUE(IsGrey(ImageOf(entrance, Entrance::Images::B_Clear)));
        Tap(Button(entrance, Entrance::Images::B_Clear));
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UI_DungeonStage::kNotClearedToast));
        EXPECT_EQ(UI().GetPopupUI<UI_DungeonClear>(), nullptr);
        // A stage not yet reached ignores taps.
        Tap(StageRow(entrance, 6));
        EXPECT_EQ(entrance.CurStage.Value(), 5);

        // The first-clear rewards of a cleared stage show as received; the regular ones never do.
        Tap(StageRow(entrance, 3));
        EXPECT_EQ(entrance.CurStage.Value(), 3);
        EXPECT_FALSE(IsGrey(ImageOf(entrance, Entrance::Images::B_Clear)));
        Data::IDbDungeonReward& row = *Data::DbSelector::GetReward(FieldType::SkillGrowth, 3);
        const std::size_t firsts = row.GetFirstClearReward().size();
        const auto cells = ShownRewards(entrance);
        ASSERT_EQ(cells.size(), firsts + row.GetRewards().size());
        // First-clear rewards come first and the regular ones after them. With two of the first
        // kind, cells 0 and 1 must carry the mark and those from 2 on must not.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(Marked(*cells[i], UIs::UI_DungeonStageReward_Item::Objects::IMG_Received), i < firsts) << i;
        }

        // The quest count and the stones are noted before the first attempt, so the refused sweep
        // and the paid one are measured from the same start.
        auto& quest = *Data::DbUserQuest::Get(kWeeklyDungeonQuest);
        const int counted = quest.Count.Value();
        const auto stoneBefore =
            Controller::CurrencyController::I().GetStoneModel(CurrencyType::SkillGrowthStone).Value();
        Tap(Button(entrance, Entrance::Images::B_Clear));
        RunFrames(2);
        UI_DungeonClear* sweep = UI().GetPopupUI<UI_DungeonClear>();
        ASSERT_NE(sweep, nullptr);
        // IDLE_SWEEP_SCREENSHOT names a file to keep the popup's frame in.
        RunFrames(30);
        // getenv gives null when the variable is not set; the frame is then drawn all the same and
        // just not kept in a file.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_SWEEP_SCREENSHOT"));
        for (const char* path : {UI_DungeonClear::kMin, UI_DungeonClear::kMinus, UI_DungeonClear::kPlus,
                                 UI_DungeonClear::kMax, UI_DungeonClear::kClear}) {
            AppTest::ExpectOnScreen(sweep->gameObject().FindChild(path), path);
        }
        EXPECT_EQ(SweepText(*sweep, UI_DungeonClear::Texts::T_Ticket), "3");
        EXPECT_EQ(SweepText(*sweep, UI_DungeonClear::Texts::T_ClearCount), "1");
        Tap(SweepControl(*sweep, UI_DungeonClear::kMinus));
        EXPECT_EQ(sweep->CurCount(), 1) << "no fewer than one clear";
        // With three tickets the largest count is 3, one more press of plus leaves it there, and
        // one press of minus makes it 2. That count of two clears is what both attempts below use.
        Tap(SweepControl(*sweep, UI_DungeonClear::kMax));
        EXPECT_EQ(sweep->CurCount(), 3);
        Tap(SweepControl(*sweep, UI_DungeonClear::kPlus));
        EXPECT_EQ(sweep->CurCount(), 3) << "no more clears than tickets";
        Tap(SweepControl(*sweep, UI_DungeonClear::kMinus));
        EXPECT_EQ(SweepText(*sweep, UI_DungeonClear::Texts::T_ClearCount), "2");

        // Tickets spent elsewhere while the popup is open: the sweep spends, pays and shows nothing.
        Tickets(CurrencyType::SkillGrowthDungeonTicket).SetValue(1);
        // The popup still asks for two clears while one ticket is left. The sweep is refused as a
        // whole and not cut down to one, and the popup stays open for another try.
        Tap(SweepControl(*sweep, UI_DungeonClear::kClear));
        RunFrames(2);
        EXPECT_EQ(UI().GetPopupUI<UI_DungeonClear>(), sweep);
        EXPECT_EQ(Tickets(CurrencyType::SkillGrowthDungeonTicket).Value(), 1);
        EXPECT_EQ(Controller::CurrencyController::I().GetStoneModel(CurrencyType::SkillGrowthStone).Value(),
                  stoneBefore);
        EXPECT_EQ(quest.Count.Value(), counted);
        // Gives the tickets back without touching the chosen count, so the same popup can now pay
        // for its two clears and leave one ticket of three.
        Tickets(CurrencyType::SkillGrowthDungeonTicket).SetValue(3);

        const std::int64_t earn = Controller::TotalStatController::I().GetStat(Data::StatType::SkillGrowthDungeonEarn);
        std::int64_t expected = 0;
        for (const Data::DbReward& line : row.GetRewards()) {
            // The stat works as a percentage of the row's count, taken for two clears. A count of
            // 100 with a stat of 110 gives 110 * 100 * 2 / 100 = 220 stones. The division comes
            // last, so the two clears are rounded down once together and not one by one.
            if (line.currencyType == CurrencyType::SkillGrowthStone) expected += earn * line.count * 2 / 100;
        }
        // With nothing to expect, the comparison below would hold even if the sweep paid nothing.
        ASSERT_GT(expected, 0);
        Tap(SweepControl(*sweep, UI_DungeonClear::kClear));
        RunFrames(2);
        EXPECT_EQ(UI().GetPopupUI<UI_DungeonClear>(), nullptr) << "a sweep that paid closes its popup";
        EXPECT_EQ(Tickets(CurrencyType::SkillGrowthDungeonTicket).Value(), 1);
        EXPECT_EQ(
            Controller::CurrencyController::I().GetStoneModel(CurrencyType::SkillGrowthStone).Value() - stoneBefore,
            platform::BigInteger(expected));
        EXPECT_EQ(quest.Count.Value(), counted + 2) << "each clear counts for the quests";
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_TicketCount), "1/3") << "the entrance follows the tickets";
        EXPECT_EQ(UI().GetPopupUI<UI_DungeonStage>(), &entrance);

        // Past the last stage: the last one is chosen, and it was cleared before.
        const int last = Data::DbSelector::GetMaxStage(FieldType::SkillGrowth);
        // One past the table is what a dungeon cleared to its end looks like. No row exists for
        // that stage, so the entrance has to fall back to the last one that does.
        Controller::LevelController::Data().SkillGrowthDungeonStage.SetValue(last + 1);
        // Closed so that the next entrance picks its stage from the value just set; the open one
        // still holds stage 3, chosen by the tap above.
        entrance.ClosePopupUI();
        RunFrames(2);
        ASSERT_EQ(UI().GetPopupUI<UI_DungeonStage>(), nullptr);
        // An open summon result holds the reopening back.
        auto* summon = UI().ShowPopupUI<UIs::UI_SummonResult>();
        ASSERT_NE(summon, nullptr);
        UI().OpenDungeonEntrance(FieldType::SkillGrowth, true);
        RunFrames(2);
        EXPECT_EQ(UI().GetPopupUI<UI_DungeonStage>(), nullptr);
        // Takes away the summon result, the popup on top, so that the same request can go through
        // the second time.
        UI().ClosePopupUI();
        RunFrames(2);
        UI().OpenDungeonEntrance(FieldType::SkillGrowth, true);
        RunFrames(2);
        UI_DungeonStage& reopened = *UI().GetPopupUI<UI_DungeonStage>();
        EXPECT_EQ(reopened.CurStage.Value(), last);
        EXPECT_FALSE(IsGrey(ImageOf(reopened, Entrance::Images::B_Clear)));
        EXPECT_TRUE(reopened.CanClear());
    });
}

TEST_F(DungeonScreensTest, WithoutTicketsBothButtonsAreGreyAndNothingIsEnteredOrSwept) {
    AtDungeonField([this] {
        // Stages 1 to 3 count as cleared, so on stage 2 the lack of tickets is the one thing that
        // can turn the sweep button grey.
        Controller::LevelController::Data().AwakeningDungeonStage.SetValue(4);
        Tickets(CurrencyType::AwakeningDungeonTicket).SetValue(0);
        UI_DungeonStage& entrance = OpenEntrance(FieldType::Awakening);
        Tap(StageRow(entrance, 2));
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_TicketCount), "0/3");
        EXPECT_TRUE(IsGrey(ImageOf(entrance, Entrance::Images::B_Clear)));
        EXPECT_TRUE(IsGrey(ImageOf(entrance, Entrance::Images::B_Enter)));
        Tap(Button(entrance, Entrance::Images::B_Enter));
        Tap(Button(entrance, Entrance::Images::B_Clear));
        RunFrames(2);
        // The field is still on the stage ladder, so neither of the two taps started a dungeon.
        EXPECT_EQ(Managers::Manager::Field()->CurField(), FieldType::Stage);
        EXPECT_EQ(UI().GetPopupUI<UI_DungeonClear>(), nullptr);
        EXPECT_EQ(UI().GetPopupUI<UI_DungeonStage>(), &entrance);
        // A ticket recharged while the entrance is open lets it in again.
        Tickets(CurrencyType::AwakeningDungeonTicket).SetValue(1);
        RunFrames(2);
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_TicketCount), "1/3");
        EXPECT_FALSE(IsGrey(ImageOf(entrance, Entrance::Images::B_Enter)));
        Tap(Button(entrance, Entrance::Images::B_Enter));
        RunFrames(2);
        EXPECT_EQ(Managers::Manager::Field()->CurField(), FieldType::Awakening);
        EXPECT_EQ(UI().PopupCount(), 0) << "entering closes every popup";
    });
}

TEST_F(DungeonScreensTest, EachDungeonKeepsItsOwnSkillPreset) {
    AtDungeonField([this] {
        Controller::LevelController::Data().SkillGrowthDungeonStage.SetValue(1);
        Controller::LevelController::Data().AwakeningDungeonStage.SetValue(1);
        auto& settings = Controller::SettingController::I();
        // The two dungeons start on different presets, so a choice stored for the wrong one would
        // show. Indices count from 0: the button B_SkillPreset3 selects preset 2, and Awakening
        // has to stay on 1.
        settings.ChangeSkillPresetFor(FieldType::SkillGrowth, 0);
        settings.ChangeSkillPresetFor(FieldType::Awakening, 1);
        UI_DungeonStage& entrance = OpenEntrance(FieldType::SkillGrowth);
        GameObject& third = *entrance.gameObject().FindInChildren("B_SkillPreset3");
        Tap(third);
        RunFrames(2);
        EXPECT_EQ(entrance.GetPresetIdx(), 2);
        EXPECT_EQ(settings.GetSkillPresetFor(FieldType::SkillGrowth), 2);
        EXPECT_EQ(settings.GetSkillPresetFor(FieldType::Awakening), 1);
        // Without raycastTarget the image takes no touches. The button of a preset that is not
        // chosen keeps it, as the next line checks.
        EXPECT_FALSE(third.GetComponent<Image>()->raycastTarget) << "the chosen preset cannot be tapped again";
        EXPECT_TRUE(entrance.gameObject().FindInChildren("B_SkillPreset1")->GetComponent<Image>()->raycastTarget);
        // An empty slot is blank; a slot with a skill shows its picture.
        Controller::EquipController::Data().Skills.at(2)->Value().at(1)->SetValue(1);
        // Slot 0 of preset 2 belongs to the first skill picture; slot 1, given skill 1 above,
        // belongs to the second.
        Controller::EquipController::Data().Skills.at(2)->Value().at(0)->SetValue(Data::DbUserEquip::kEmptySlot);
        // The slots were changed behind the open entrance. Going to another preset and back makes
        // it show them anew, and the detour is needed because the chosen preset does not take a
        // tap.
        Tap(*entrance.gameObject().FindInChildren("B_SkillPreset1"));
        RunFrames(2);
        Tap(third);
        RunFrames(2);
        ASSERT_EQ(entrance.GetPresetIdx(), 2);
        EXPECT_FALSE(ImageOf(entrance, Entrance::Images::IMG_Skill1).enabled());
        const Image& filled = ImageOf(entrance, Entrance::Images::IMG_Skill2);
        ASSERT_TRUE(filled.enabled());
        ASSERT_NE(filled.sprite, nullptr);
        EXPECT_EQ(filled.sprite->name, Data::DbSkill::Get(1)->Resource);

        // The level controller reopens the entrance of the dungeon just played, with its own preset.
        TapAbovePanel();
        RunFrames(2);
        ASSERT_EQ(UI().GetPopupUI<UI_DungeonStage>(), nullptr);
        // Goes through the level controller's link to the screens and not through the UI manager
        // as the steps before. Preset 1, given to Awakening at the start, shows that nothing is
        // left of the 2 of the entrance closed just now.
        Controller::LevelController::neighbours->OpenDungeonEntrance(FieldType::Awakening);
        RunFrames(2);
        UI_DungeonStage* awakening = UI().GetPopupUI<UI_DungeonStage>();
        ASSERT_NE(awakening, nullptr);
        EXPECT_EQ(awakening->CurDungeon(), FieldType::Awakening);
        EXPECT_EQ(awakening->GetPresetIdx(), 1);
    });
}

// The entrance drawn over the list: its controls lie inside the screen. IDLE_DUNGEON_SCREENSHOT
// names a file to keep the frame in.
TEST_F(DungeonScreensTest, TheEntranceDrawsInsideTheScreen) {
    AtDungeonField([this] {
        Controller::LevelController::Data().PetDungeonStage.SetValue(3);
        // Replaces the 60 set by AtDungeonField, with which the pet dungeon is still locked.
        Controller::LevelController::Data().MaxStage.SetValue(100);
        RunFrames(2);
        // The list is opened just to lie behind the entrance, as it does for a player who taps a
        // card.
        OpenList();
        UI_DungeonStage& entrance = OpenEntrance(FieldType::Pet);
        // Half a second of frames lets the popups settle before their places on the screen are
        // checked.
        RunFrames(30);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_DUNGEON_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&entrance.gameObject(),
                                    {"T_Title", "T_TicketCount", "B_Enter", "B_Clear", "V_Stage", "RewardParent",
                                     "T_BookHp", "T_Power", "B_SkillPreset1", "B_SkillPreset5", "IMG_Skill4"});
        // The pet dungeon shows the book's health and how many draws a clear makes.
        EXPECT_TRUE(entrance.Get<GameObject>(UI_DungeonStage::Objects::BookHp)->activeSelf());
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_BookHp),
                  std::to_string(Controller::LevelController::I().GetBibleHp()));
        EXPECT_FALSE(TextOf(entrance, Entrance::Texts::T_RewardCount).empty());
    });
}

// A played clear spends its ticket and pays the VVIP dungeon bonus on top of the stones.
TEST_F(DungeonScreensTest, APlayedClearSpendsItsTicketAndPaysTheVVipBonusWithTheBenefit) {
    AtDungeonField([&] {
        Controller::CurrencyController& wallet = Controller::CurrencyController::I();
        auto stones = [&] { return wallet.GetStoneModel(CurrencyType::SkillGrowthStone).Value(); };
        // Reports one clear of stage 1 straight to the level controller, without a fight, and
        // returns the stones gained. The ticket count is set to 1 each time, so a clear that
        // spends none, or a second call starting with none, cannot go unnoticed.
        auto clearOnce = [&] {
            Tickets(CurrencyType::SkillGrowthDungeonTicket).SetValue(1);
            const platform::BigInteger before = stones();
            Controller::LevelController::I().OnStageClear(FieldType::SkillGrowth, 1);
            EXPECT_EQ(Tickets(CurrencyType::SkillGrowthDungeonTicket).Value(), 0);
            return stones() - before;
        };
        const platform::BigInteger plain = clearOnce();
        ASSERT_GT(plain, platform::BigInteger(0));
        // The benefit is granted only after a clear without it was measured; the other way round
        // there would be no plain payout to compare with.
        wallet.GetReward(CurrencyType::VVipBenefit, std::int64_t{0}, 0);
        // The row's value is used as a percentage on top of the plain payout: with 20, a clear
        // that paid 1000 stones pays 1000 + 1000 * 20 / 100 = 1200.
        const std::int32_t bonus =
            Controller::LevelController::VVipRow(Controller::LevelController::I().GetCurrentVipGrade()).DungeonReward;
        // The division rounds down, so a small payout can lose its bonus altogether: 4 * 20 / 100
        // is 0. Both clears would then pay the same and the last check would prove nothing.
        ASSERT_GT(plain * bonus / 100, platform::BigInteger(0)) << "a bonus too small to see";
        EXPECT_EQ(clearOnce(), plain + plain * bonus / 100);
    });
}

using platform::BigInteger;
using UIs::UI_TrainingGroundCount;

// The waits below turn seconds into frames with this number, so it has to agree with the time the
// engine advances per frame.
constexpr int kFramesPerSecond = 60;

Data::DbUserLevel& Level() { return Controller::LevelController::Data(); }

// Its tests start from AtField and not from AtDungeonField, so the highest stage is not raised for
// them. The entrances are opened directly, without the list and its locks.
class GroundScreensTest : public DungeonScreensTest {
protected:
    static Managers::Game::FieldManager& Field() { return *Managers::Manager::Field(); }

    // The popup is looked up by its type, so the type asked for has to fit the ground; otherwise
    // nothing is found and this throws although an entrance is open.
    template <class Popup>
    Popup& OpenGround(FieldType ground) {
        UI().OpenDungeonEntrance(ground, false);
        RunFrames(2);
        auto* entrance = UI().GetPopupUI<Popup>();
        if (!entrance) throw std::logic_error("the entrance did not open");
        return *entrance;
    }
    // Lets a caller that holds a const screen get a control it can tap, which is why the const is
    // cast away for the search. An unknown name throws with that name in the message.
    static GameObject& Control(const UIBases::UI_Base& screen, const char* name) {
        GameObject* found = const_cast<GameObject&>(screen.gameObject()).FindInChildren(name);
        if (!found) throw std::logic_error(std::string("no control ") + name);
        return *found;
    }
    // Enters through the entrance's Enter button and waits out the count-down.
    void EnterThroughEntrance(Entrance& entrance) {
        Tap(entrance.Get<Image>(Entrance::Images::B_Enter)->gameObject());
        // The tap closes the popups, so the entrance passed in must not be used after it. A failed
        // ASSERT leaves only this helper: the test that called it goes on and needs checks of its
        // own, such as waiting for the monster.
        ASSERT_NE(UI().GetSceneUI<UI_TrainingGroundCount>(), nullptr);
        // Five seconds at most, which leaves room for a count that starts at 3.
        ASSERT_TRUE(RunUntil([] { return UI().GetSceneUI<UI_TrainingGroundCount>() == nullptr; }, 5 * 60));
    }
    // The result layer shown at the end of the run that is going on now.
    template <class Layer>
    Layer& EndRun() {
        // Lets the run end by its own time limit instead of reporting an end, so the result layer
        // comes up the way it does in play. A layer that is not there within five seconds throws.
        Controller::PlayController::Data().TimeLimit.SetValue(1);
        if (!RunUntil([] { return UI().GetSceneUI<Layer>() != nullptr; }, 5 * 60)) {
            throw std::logic_error("no result layer");
        }
        RunFrames(2);
        return *UI().GetSceneUI<Layer>();
    }
    // A layer keeps its cells between results and hides those it does not need, so only the ones
    // switched on belong to the result shown now.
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
    // Searches from the roots of the world, as a drop need not hang below any particular screen.
    // Drops resting in their pool are inactive and do not count.
    static int ActiveDrops() {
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

TEST_F(GroundScreensTest, TheTrainingEntranceShowsTheWeeksRecordAndCountsThreeBeforeTheTargetComes) {
    AtField([this] {
        auto& entrance = OpenGround<UIs::UI_DungeonTrainingGround>(FieldType::TrainingDungeon);
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_Title), "Training Ground");
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_PrevRecord), "No record") << "no training run this week";
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_ResetTime).rfind("Resets in ", 0), 0u);
        EXPECT_EQ(entrance.Get<Image>(Entrance::Images::B_Clear), nullptr) << "a ground has no sweep";
        // Both values are changed under the open entrance. Level 3 with 1500 damage reads Lv.3 and
        // 1.50K, as the damage is shortened to thousands with two decimals.
        Level().TrainingGroundStage.SetValue(3);
        Level().MaxTraining.SetValue(BigInteger(1500));
        RunFrames(2);
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_PrevRecord), "Lv.3    1.50K");

        // IDLE_GROUND_SCREENSHOT names a file to keep the entrance's frame in.
        RunFrames(30);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GROUND_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&entrance.gameObject(), {"T_Title", "T_ResetTime", "T_PrevRecord", "B_RewardInfo",
                                                             "B_Enter", "B_SkillPreset1", "B_SkillPreset5"});

        Tap(entrance.Get<Image>(Entrance::Images::B_Enter)->gameObject());
        EXPECT_EQ(UI().PopupCount(), 0) << "entering closes every popup";
        EXPECT_EQ(Field().CurField(), FieldType::TrainingDungeon);
        auto* count = UI().GetSceneUI<UI_TrainingGroundCount>();
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->Get<Text>(UI_TrainingGroundCount::Texts::T_Count)->text, "3");
        EXPECT_TRUE(count->gameObject().FindChild(UI_TrainingGroundCount::kDimmed)->activeSelf());
        // After one second the number has gone from 3 to 2.
        RunFrames(kFramesPerSecond);
        EXPECT_EQ(count->Get<Text>(UI_TrainingGroundCount::Texts::T_Count)->text, "2");
        // The field does not start the run by itself: the target comes when the count ends.
        RunFrames(kFramesPerSecond + 40);
        EXPECT_FALSE(Field().HaveMonster());
        EXPECT_TRUE(RunUntil([] { return Field().HaveMonster(); }, 40));
        EXPECT_EQ(UI().GetSceneUI<UI_TrainingGroundCount>(), nullptr);
    });
}

TEST_F(GroundScreensTest, TheEntranceCountsToTheResetAgainOnAReturnFromTheBackground) {
    AtField([this] {
        constexpr auto utc = platform::DateTimeKind::Utc;
        // A Monday, the training ground's reset day.
        AppTest::TestClock clock(platform::DateTime(2024, 5, 6, 23, 59, 0, 0, utc));
        auto& training = OpenGround<UIs::UI_DungeonTrainingGround>(FieldType::TrainingDungeon);
        // The reset of this Monday is already behind, so a minute before midnight the count runs
        // to the next one: 6 days and 1 minute, shown as 6d.
        EXPECT_EQ(TextOf(training, Entrance::Texts::T_ResetTime), "Resets in 6d");
        clock.now = platform::DateTime(2024, 5, 7, 12, 30, 0, 0, utc);
        // The entrance is still open and is read right after this call, so the new text cannot
        // come from reopening it. Tuesday 12:30 is 5 days and 11 and a half hours before Monday.
        training.WhenBackFromBackground(platform::TimeSpan(), clock.now);
        EXPECT_EQ(TextOf(training, Entrance::Texts::T_ResetTime), "Resets in 5d11h");
        training.ClosePopupUI();
        RunFrames(2);
        // Opened after the clock was moved, so it needs no call for the return: at 12:30 there are
        // 11h30m left to midnight.
        auto& unlimited = OpenGround<UIs::UI_DungeonUnlimitedGround>(FieldType::UnlimitedDungeon);
        EXPECT_EQ(TextOf(unlimited, Entrance::Texts::T_ResetTime), "Resets in 11h30m");
    });
}

// The unlimited and raid entrances: their own record, reward list and run.
TEST_F(GroundScreensTest, TheUnlimitedAndRaidEntrancesShowTheirStageAndEnterTheirOwnRun) {
    struct Case {
        FieldType ground;
        // A reference to the live field of the player's row. Setting it through a const Case
        // therefore still changes the game's data, which the entrance reads.
        Data::DbField<std::int32_t>& record;
        bool hasRewardList;
    };
    AtField([this] {
        const Case cases[] = {{FieldType::UnlimitedDungeon, Level().UnlimitedGroundStage, true},
                              {FieldType::RaidDungeon, Level().RaidGroundStage, false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(Utils::EnumToString(c.ground));
            c.record.SetValue(0);
            UI().OpenDungeonEntrance(c.ground, false);
            RunFrames(2);
            ASSERT_EQ(UI().PopupCount(), 1);
            // Looked up by the type both entrances share, so one loop serves the two grounds;
            // CurDungeon then tells which of them has opened.
            auto* entrance = UI().GetPopupUI<UIs::UI_DungeonGround>();
            ASSERT_NE(entrance, nullptr);
            EXPECT_EQ(entrance->CurDungeon(), c.ground);
            EXPECT_EQ(TextOf(*entrance, Entrance::Texts::T_Record), "No record");
            c.record.SetValue(4);
            RunFrames(2);
            EXPECT_EQ(TextOf(*entrance, Entrance::Texts::T_Record), "Lv.4");

            Tap(Control(*entrance, UIs::UI_DungeonGround::kRewardInfo));
            RunFrames(2);
            // Both entrances are tapped on the same control: the unlimited one has to open its
            // list and the raid one must open nothing.
            EXPECT_EQ(UI().GetPopupUI<UIs::UI_UnlimitedGroundReward>() != nullptr, c.hasRewardList);
            // Only a list that did open may be closed. For the raid ground the popup on top is the
            // entrance itself, and the steps below still need it.
            if (c.hasRewardList) {
                UI().ClosePopupUI();
                RunFrames(2);
            }
            EXPECT_EQ(UI().PopupCount(), 1);

            EnterThroughEntrance(*entrance);
            EXPECT_EQ(Field().CurField(), c.ground) << "each ground enters its own run";
            EXPECT_TRUE(RunUntil([] { return Field().HaveMonster(); }, 4 * 60));
            Managers::Manager::Field()->GiveUpDungeon();
            // Four seconds for the run given up to end and for its result, if there is one, to
            // come up.
            RunFrames(4 * kFramesPerSecond);
            // The unlimited ground pays a run given up as cleared; its result covers the screen.
            if (auto* result = UI().GetSceneUI<UIs::UI_UnlimitedGroundClear>()) result->Close();
            // Clears away whatever popups the end of the run has left, as the next ground starts
            // by expecting exactly one popup.
            UI().CloseAllPopupUI(false);
            RunFrames(2);
        }
    });
}

// The reward list opens at the first level not reached; the levels reached are marked.
TEST_F(GroundScreensTest, TheTrainingRewardListMarksTheLevelsReachedAndOpensAtTheNext) {
    AtField([this] {
        const int rows = Data::DbTrainingGroundReward::Count();
        // The three cases are nothing reached, a part of the table reached, and a stage beyond the
        // last row.
        for (const int reached : {0, 3, rows + 2}) {
            SCOPED_TRACE(reached);
            Level().TrainingGroundStage.SetValue(reached);
            // The training HUD's reward button opens it this way.
            UIs::UI_MainStage_Training::Screens().Call(&UIs::ITrainingScreens::ShowRewardPopup);
            RunFrames(30);
            auto* list = UI().GetPopupUI<UIs::UI_TrainingGroundReward>();
            ASSERT_NE(list, nullptr);
            bool nextInView = false;
            // Levels count from 1 and rows from 0, so the number reached is also the index of the
            // first row not reached: with 3, rows 0 to 2 are done and row 3 is next. Beyond the
            // table there is no next row, and the last one is expected instead.
            const int next = std::min(reached, rows - 1);
            list->Rewards().ForEach([&](UIs::UI_TrainingGroundReward_Item& row) {
                if (!row.gameObject().activeSelf()) return;
                EXPECT_EQ(row.IsReceived(), row.CurrentIndex() < reached) << row.CurrentIndex();
                // One active row with the wanted index is enough; the others just keep the result
                // found so far.
                nextInView = nextInView || row.CurrentIndex() == next;
            });
            EXPECT_TRUE(nextInView);
            // Closed in every round, so that the next opening has to find its place from the newly
            // set level.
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
        // Counts how often the wanted row was met. Without it the checks inside the loop could be
        // skipped altogether and the test would still pass.
        int checked = 0;
        list->Rewards().ForEach([&](UIs::UI_TrainingGroundReward_Item& row) {
            // Index 1 is the row of level 2, which is why the tables are asked for id 2 below.
            if (!row.gameObject().activeSelf() || row.CurrentIndex() != 1) return;
            ++checked;
            const Data::DbTrainingGroundLevel& level = *Data::DbTrainingGroundLevel::Get(2);
            EXPECT_EQ(Control(row, "T_LevelTitle").GetComponent<Text>()->text, "Lv.2");
            EXPECT_EQ(Control(row, "T_LevelInfo").GetComponent<Text>()->text,
                      "Reach " + Define::AddUnit(level.Damage, 3, 2) + " damage");
            EXPECT_EQ(Control(row, "T_ItemCount").GetComponent<Text>()->text,
                      Define::AddUnit(BigInteger(Data::DbTrainingGroundReward::Get(2)->RewardCount), 3, 2));
        });
        EXPECT_EQ(checked, 1);
    });
}

TEST_F(GroundScreensTest, TheCountDownShowsEachSecondAndRunsItsActionAtTheEnd) {
    struct Case {
        int count;
        bool dimmed;
    };
    AtField([this] {
        // The layer is given the number and the action but no word on dimming, so it has to dim
        // for 3 and not for 10 by itself. The flag of the last case is not read, because with 0
        // the layer is gone at once.
        for (const Case c : {Case{3, true}, Case{10, false}, Case{0, false}}) {
            SCOPED_TRACE(c.count);
            int done = 0;
            auto* layer = UI().ShowSceneUI<UI_TrainingGroundCount>();
            ASSERT_NE(layer, nullptr);
            // The action counts its calls, so running twice fails just as not running at all does.
            layer->Count(c.count, [&] { ++done; });
            if (c.count == 0) {
                EXPECT_EQ(done, 1) << "nothing to count: the action runs at once";
                EXPECT_EQ(UI().GetSceneUI<UI_TrainingGroundCount>(), nullptr);
                continue;
            }
            EXPECT_EQ(layer->Get<Text>(UI_TrainingGroundCount::Texts::T_Count)->text, std::to_string(c.count));
            EXPECT_EQ(layer->gameObject().FindChild(UI_TrainingGroundCount::kDimmed)->activeSelf(), c.dimmed);
            // Stops ten frames before the end, where the last number still shows and the action
            // has not run. The 20 frames after that cross the end: for a count of 3 the checks
            // fall on frames 170 and 190, either side of 180.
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
        auto& entrance = OpenGround<UIs::UI_DungeonTrainingGround>(FieldType::TrainingDungeon);
        EnterThroughEntrance(entrance);
        ASSERT_TRUE(RunUntil([] { return Field().HaveMonster(); }, 60));
        // Far above what the hero deals by itself in the second run below.
        const int rows = Data::DbTrainingGroundLevel::Count();
        // Ten times what the last level asks for, so the run has to reach every level of the
        // table; the check of the stored stage below expects just that.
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
        // Entering closed the first entrance, so the one open now is looked up again and the old
        // reference is left alone.
        auto* reopened = UI().GetPopupUI<UIs::UI_DungeonTrainingGround>();
        ASSERT_NE(reopened, nullptr) << "the player lands back on the entrance";
        EXPECT_EQ(TextOf(*reopened, Entrance::Texts::T_PrevRecord),
                  UIs::GroundRecord::Training(level, Level().MaxTraining.Value()));

        // IDLE_GROUND_RESULT_SCREENSHOT names a file to keep the result's frame in.
        RunFrames(30);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GROUND_RESULT_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&first.gameObject(), {"T_PreviousDamageNum", "T_CurrentDamageNum", "B_Close"});
        Tap(Control(first, UIs::UI_GroundClear::kClose));
        RunFrames(2);
        EXPECT_EQ(UI().GetSceneUI<UIs::UI_TrainingGroundClear>(), nullptr);

        // Noted before the second run, whose result has to show it as the previous record and
        // leave it as it was.
        const BigInteger best = Level().MaxTraining.Value();
        EnterThroughEntrance(*reopened);
        ASSERT_TRUE(RunUntil([] { return Field().HaveMonster(); }, 60));
        // Wipes out the damage dealt since the target came. The hero may still land hits until the
        // time runs out, but those stay far below the record of the first run.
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
        // Gold is listed twice on purpose. This layer gives each line a cell of its own and does
        // not join equal currencies, so three cells are expected, in the order of the list.
        const std::vector<Data::DbReward> rewards = {
            {CurrencyType::Gold, 1500, 0}, {CurrencyType::Dia, 30, 0}, {CurrencyType::Gold, 20, 0}};
        // After the rewards come the stage reached before and the one reached now: 0 reads as no
        // record, and 2 against it is a new best.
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
        // Reaching stage 2 again is no new best. The same layer is used for it, so the three cells
        // of the first call have to be hidden by the empty list.
        layer->Set({}, 2, 2);
        EXPECT_FALSE(Shown(*layer, UIs::UI_GroundClear::Objects::T_BestRecord));
        EXPECT_TRUE(Shown(*layer, UIs::UI_GroundClear::Objects::T_NoReward));
        EXPECT_TRUE(ShownCells(*layer).empty());
    });
}

TEST_F(GroundScreensTest, TheGrowthEntranceShowsTheStageReachedAndSweepsOnlyPastTheFirst) {
    AtField([this] {
        const int last = Data::DbSelector::GetMaxStage(FieldType::WeaponGrowth);
        Level().WeaponGrowthDungeonStage.SetValue(1);
        Level().WeaponGrowthDungeonReward.SetValue(1234);
        auto& entrance = OpenGround<UIs::UI_DungeonLevel>(FieldType::WeaponGrowth);
        // IDLE_GROWTH_SCREENSHOT names a file to keep the entrance's frame in.
        RunFrames(30);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_GROWTH_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&entrance.gameObject(), {"T_MaxLevel", "T_Reward", "IMG_Reward", "B_Clear", "B_Enter"});
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_MaxLevel), "Lv.1");
        // The 1234 set above, shortened to thousands with two decimals.
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_Reward), "1.23K");
        // Rules out the tickets as the reason for the refusal below: with some in hand, it must be
        // the first stage, not cleared yet, that brings up the toast.
        ASSERT_GT(entrance.TicketCount(), 0);
        Tap(entrance.Get<Image>(Entrance::Images::B_Clear)->gameObject());
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UIs::UI_DungeonLevel::kNotClearedToast));
        EXPECT_EQ(UI().GetPopupUI<UIs::UI_DungeonClear>(), nullptr);

        // Past the level table: the last stage is shown and swept.
        Level().WeaponGrowthDungeonStage.SetValue(last + 5);
        // Tells the open entrance its dungeon once more, which makes it read the stage again. The
        // stored value is five past the table and has to be shown as the last stage.
        entrance.SetFieldType(FieldType::WeaponGrowth, true);
        EXPECT_EQ(TextOf(entrance, Entrance::Texts::T_MaxLevel), "Lv." + std::to_string(last));
        Tap(entrance.Get<Image>(Entrance::Images::B_Clear)->gameObject());
        RunFrames(2);
        auto* sweep = UI().GetPopupUI<UIs::UI_DungeonClear>();
        ASSERT_NE(sweep, nullptr);
        EXPECT_EQ(sweep->Get<Text>(UIs::UI_DungeonClear::Texts::T_Title)->text,
                  "Sweep stage " + std::to_string(last));
        // Closes the sweep and leaves the entrance below it open, whose enter button is tapped
        // next.
        sweep->ClosePopupUI();
        RunFrames(2);

        // Enter always starts at stage 1.
        Tap(entrance.Get<Image>(Entrance::Images::B_Enter)->gameObject());
        RunFrames(2);
        EXPECT_EQ(UI().PopupCount(), 0);
        EXPECT_EQ(Field().CurField(), FieldType::WeaponGrowth);
        // The stored stage is still five past the table at this point, so a 1 here cannot come
        // from it.
        EXPECT_EQ(Field().CurStage(), 1);
    });
}

TEST(TrainingRewardItemTest, ADropLandsToOneSideAndALittleLower) {
    // The fixed seed gives the same draws on each run, so the outcome does not change from one run
    // to the next; 200 of them leave ample room for both sides to come up.
    engine::Random source(7);
    // The shared source now points to a local object and has to be taken back before that goes out
    // of scope. The loop uses EXPECT and not ASSERT, so a failed check does not leave the test
    // before that is done.
    engine::Random::SetShared(&source);
    bool left = false;
    bool right = false;
    for (int draw = 0; draw < 200; ++draw) {
        const engine::Vector3 start{1, 2, 0};
        const engine::Vector3 target = UIs::TrainingRewardItem::Target(start);
        const float dx = target.x - start.x;
        const float dy = target.y - start.y;
        // A drop lands between 0.2 and 0.7 to either side, so it does not come down straight below
        // its start. From x 1 that is 1.2 to 1.7 or 0.3 to 0.8; from y 2 the height is between
        // 1.389 and 1.765.
        EXPECT_TRUE((dx >= 0.2f && dx <= 0.7f) || (dx >= -0.7f && dx <= -0.2f)) << dx;
        EXPECT_TRUE(dy >= -0.611f && dy <= -0.235f) << dy;
        left = left || dx < 0;
        right = right || dx > 0;
    }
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
        ASSERT_TRUE(RunUntil([] { return Field().HaveMonster(); }));
        const Data::DbTrainingGroundReward& reward = *Data::DbTrainingGroundReward::Get(1);
        // The short fade goes first. Its drops have to be gone before the long one is thrown, or
        // the count of three right after the throw would include leftovers.
        for (const bool needLong : {false, true}) {
            SCOPED_TRACE(needLong);
            UIs::UI_MainStage_Training::Screens().Call(&UIs::ITrainingScreens::ThrowRewardItems, reward, 3, needLong);
            EXPECT_EQ(ActiveDrops(), 3);
            // Hops of at most 0.5 s and 0.35 s; the short fade ends by 1.15 s, the long one not before 1.25 s.
            RunFrames(69);
            // 69 frames are 1.15 s: the short fade has just ended, while the long one has at least
            // 0.1 s to go. The 30 frames that follow make it 1.65 s, by which time both must be
            // back in the pool.
            EXPECT_EQ(ActiveDrops(), needLong ? 3 : 0);
            RunFrames(30);
            EXPECT_EQ(ActiveDrops(), 0);
        }
    });
}

}  // namespace
