/*
 * Drives the ranking popup, the player card and the picture choice in the running game, with other
 * players signed up through calls to the service core. Rivals have to be added before the ranking
 * is opened, because opening it fetches the first page. Pages arrive some frames after they are
 * asked for, so the tests wait with RunUntil instead of reading at once. The same card class shows
 * the player and others. The UI manager's IsOther flag, expected true with the ranking open and
 * false for the card opened from the top bar, tells which case applies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "PopupChecks.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/json/Value.h"
#include "rules/EquipController.h"
#include "rules/SettingController.h"
#include "rules/TotalStatController.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/main/UI_MainTop.h"
#include "ui/world/guild/UI_GuildSubFlag.h"
#include "ui/world/ranking/UI_MyRanking_Item.h"
#include "ui/world/ranking/UI_PlayerInfo.h"
#include "ui/world/ranking/UI_ProfileSelect.h"
#include "ui/world/ranking/UI_ProfileSelect_Item.h"
#include "ui/world/ranking/UI_Ranking.h"
#include "ui/world/ranking/UI_Ranking_Item.h"
#include "ui/world/settings/UI_Nickname.h"
#include "userdata/DbUserEquip.h"
#include "userdata/PlayerDisplayInfo.h"
#include "userdata/SaveRecord.h"
#include "userdata/UserInfo.h"

namespace {

using engine::GameObject;
using platform::json::Value;
using UIs::RankingType;
using UIs::UI_PlayerInfo;
using UIs::UI_Ranking;
using UIs::UI_Ranking_Item;

// Another player of the shared service, ranked on the power board.
struct Rival {
    std::string nickname;
    // Holds the encoded form that Packed returns, not the plain power.
    std::int32_t packedPower;
    // Fields parted by bars. The default gives the row its level 40 and picture 2, and text that
    // is not numeric leaves the level at 0.
    std::string extraData = "40|0|2|KR";
    // When false, the rival stands on the boards but has no display record, so a tap on its row
    // has no card to show.
    bool hasDisplay = true;
};

// Builds a JSON object from key and value pairs in the order given. Values may themselves be
// objects, which is how a whole row is nested inside a call.
Value Object(std::initializer_list<std::pair<const char*, Value>> members) {
    Value object = Value::EmptyObject();
    for (const auto& [key, value] : members) object.Add(key, value);
    return object;
}

// Sets three fields and leaves the rest of the record at its defaults.
Data::ItemRecord Item(std::int32_t id, std::int32_t aw, std::int32_t gr) {
    Data::ItemRecord item;
    item.id = id;
    item.aw = aw;
    item.gr = gr;
    return item;
}

// A child by its name, or by its path when the name is not unique.
std::string TextOf(const engine::Component& screen, const std::string& path) {
    // A plain name is searched through all descendants, while a text with a slash is resolved as a
    // path from the screen's own object.
    GameObject* go = path.find('/') == std::string::npos ? Util::FindChild(&screen.gameObject(), path, true)
                                                         : screen.gameObject().FindChild(path);
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    if (!text) throw std::logic_error("no text " + path);
    return text->text;
}

// Looks at the whole chain of parents, so a child of a closed view counts as hidden. A missing
// child also reads as not shown, so negative checks depend on the exact name.
bool Shown(const engine::Component& screen, const char* path) {
    GameObject* go = Util::FindChild(&screen.gameObject(), path, true);
    return go && go->activeInHierarchy();
}

class RankingScreensTest : public AppTest::FieldFixture {
protected:
    // Signs the rival up on the service the game uses, with a ranking row, a display record and
    // a place on the power board.
    void AddRival(const Rival& rival, int serial) {
        // The serial has to differ for each rival of a test, as it makes the account id unique. It
        // also sets the stage score further down, 100 - serial, so serial 0 leads the stage board.
        std::string id = "rankingrival" + std::to_string(1000 + serial);
        const Value credentials =
            Object({{"id", Value::String(id)}, {"credential", Value::String("secret-credential-of-" + id)}});
        // A failed ASSERT only leaves this function, which is why it returns void, and the calling
        // test runs on after it.
        ASSERT_TRUE(core_->Call("signup", credentials, "").ok());
        // The login needs the account from the signup, and its token is what makes the later calls
        // act for this rival.
        const std::string token = core_->Call("login", credentials, "").token;
        ASSERT_TRUE(core_->Call("nickname", Object({{"nickname", Value::String(rival.nickname)}}), token).ok());
        const Value ranking = Object({{"maxPower", Value::Number(std::to_string(rival.packedPower))},
                                      {"maxStage", Value::Number(std::to_string(100 - serial))},
                                      {"maxTrain", Value::Number("1")},
                                      {"extraData", Value::String(rival.extraData)}});
        const auto inserted =
            core_->Call("insert", Object({{"table", Value::String("RankingInfo")}, {"row", ranking}}), token);
        ASSERT_TRUE(inserted.ok());
        // The boards refer to a stored row by its inDate, so the insert has to come before the
        // updates.
        const std::string inDate = inserted.body.Find("inDate")->GetString();
        // The same row goes to both boards. The training board gets no entry.
        for (const char* board : {"power", "stage"}) {
            ASSERT_TRUE(core_
                            ->Call("leaderboardUpdate",
                                   Object({{"board", Value::String(board)},
                                           {"table", Value::String("RankingInfo")},
                                           {"inDate", Value::String(inDate)},
                                           {"row", ranking}}),
                                   token)
                            .ok());
        }
        // Leaves after the boards are filled, so the rival is ranked either way.
        if (!rival.hasDisplay) return;
        Data::PlayerDisplayInfo display;
        display.playerLevel = 40;
        display.playerProfile = 2;
        display.playerPower = rival.packedPower;
        // These are stored in packed form, not as plain amounts: the card is expected to show them
        // as 99.99K and 12.34M.
        display.playerAttack = 4'099'999;
        display.playerHp = 7'123'456;
        // An item id the tables do not know, as another client may store.
        display.playerWeapon = Item(999'999, 1, 3);
        // Four slots with id -1 are empty slots. The pet list is not set at all, so the card meets
        // both an empty entry and a missing list.
        display.playerSkill = std::vector<Data::Skill>(4, Item(-1, 0, 0));
        display.guildName = "Knights";
        display.guildFlagColor = 2;
        display.guildFlagSymbol = 9;
        display.guildLevel = 3;
        // The whole record is written as one text into a single column.
        const Value row = Object({{"display", Value::String(Data::WriteSaveText(display))}});
        ASSERT_TRUE(core_->Call("insert", Object({{"table", Value::String("RankingPlayerDisplayInfo")}, {"row", row}}),
                                token)
                        .ok());
    }

    // Needs at least one ranked rival, because it waits for the first row of the power board and
    // throws when none arrives.
    UI_Ranking& OpenRanking() {
        UI_Ranking& popup = OpenFromSubMenu<UI_Ranking>(UIs::UI_MainRight::Buttons::B_Ranking);
        if (!RunUntil([&] { return popup.GetRowOf(RankingType::Power, 0) != nullptr; }, 120)) {
            throw std::logic_error("the first page never came");
        }
        // The data is there at this point, and the extra frames let the visible rows take it up.
        RunFrames(2);
        return popup;
    }

    // The row of the tab's list showing that index.
    static UI_Ranking_Item& RowAt(UI_Ranking& popup, RankingType tab, int index) {
        UI_Ranking_Item* found = nullptr;
        // A hidden row can still carry an index it showed before, so only active rows are
        // compared. The reference stands for this index only as long as the list is not scrolled
        // or refilled.
        popup.List(tab).ForEach([&](UI_Ranking_Item& row) {
            if (row.gameObject().activeSelf() && row.CurrentIndex() == index) found = &row;
        });
        if (!found) throw std::logic_error("no row shows index " + std::to_string(index));
        return *found;
    }

    // Opens the card from the top bar, so the ranking is not involved and the card belongs to the
    // player.
    UI_PlayerInfo& OpenOwnCard() {
        auto* top = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainTop>();
        Tap(*top->Get<GameObject>(UIs::UI_MainTop::Objects::B_PlayerInfo));
        RunFrames(2);
        auto* card = Managers::Manager::UI()->GetPopupUI<UI_PlayerInfo>();
        if (!card) throw std::logic_error("the player card did not open");
        return *card;
    }
};

// Uses the game's own encoder, so the service receives powers in the form the game stores.
std::int32_t Packed(std::int64_t value) { return Data::UserInfo::Encode(platform::BigInteger(value)); }

TEST_F(RankingScreensTest, ThePowerTabPagesInTwentiesShowsMedalsAndEndsWhereTheBoardEnds) {
    AtField([&] {
        // 21 players: a full first page and one row on the second.
        for (int i = 0; i < 21; ++i) AddRival({"Rival" + std::to_string(i), Packed(9'000'000 - i * 1000)}, i);
        // The powers fall by 1000 from 9,000,000 to 8,980,000, so the rival numbered i stands at
        // index i and has rank i + 1.
        UI_Ranking& popup = OpenRanking();
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_RANKING_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&popup.gameObject(), {"B_PowerTab", "B_StageTab", "B_TrainingTab", "My_Ranking_Item",
                                                         "T_Stat"});
        EXPECT_EQ(popup.CurOpened(), UI_Ranking::Images::B_PowerTab);
        EXPECT_EQ(TextOf(popup, "T_Stat"), Utils::LocalString::Get(UI_Ranking::kPowerHeading));
        EXPECT_FALSE(Shown(popup, "T_Loading"));
        // Until the end of the board is known the list keeps 200 entries, most of them
        // placeholders. A page of 20 does not prove that the board ends there.
        EXPECT_EQ(popup.Data(RankingType::Power).size(), 200u) << "a full page leaves the list open";

        UI_Ranking_Item& first = RowAt(popup, RankingType::Power, 0);
        AppTest::ExpectOnScreen(&first.gameObject(), "the first row");
        EXPECT_TRUE(first.RankingSet());
        // The first place shows a picture in place of its number. Index 3, rank 4, is checked
        // below for the reverse.
        EXPECT_TRUE(Shown(first, "IMG_Ranking"));
        EXPECT_FALSE(Shown(first, "T_Ranking"));
        EXPECT_EQ(Util::FindChild<engine::ui::Image>(&first.gameObject(), "IMG_Ranking", true)->sprite,
                  UI_Ranking_Item::MedalOf(1));
        EXPECT_EQ(TextOf(first, "T_Nickname"), "Rival0");
        // The first check ties the text to the game's formatter, and the literal after it pins
        // down the result in case the formatter itself changes.
        EXPECT_EQ(TextOf(first, "T_Value"), Define::AddUnit(UI_Ranking_Item::Decode(Packed(9'000'000)), 3, 2));
        EXPECT_EQ(TextOf(first, "T_Value"), "9M");
        EXPECT_EQ(TextOf(first, "T_Level"), "Lv.40");
        EXPECT_EQ(popup.Data(RankingType::Power)[0]->profile, 2);
        UI_Ranking_Item& fourth = RowAt(popup, RankingType::Power, 3);
        EXPECT_TRUE(Shown(fourth, "T_Ranking"));
        EXPECT_FALSE(Shown(fourth, "IMG_Ranking"));
        EXPECT_EQ(TextOf(fourth, "T_Ranking"), "4");

        // Row 40 asks for nothing while page 1 is missing; row 20 asks for page 1.
        EXPECT_EQ(popup.GetRowOf(RankingType::Power, 40), nullptr);
        // Gives a wrongly sent request time to arrive before the size is checked. Index 40 belongs
        // to page 2, as 40 / 20 = 2.
        RunFrames(5);
        EXPECT_EQ(popup.Data(RankingType::Power).size(), 200u);
        // Reading a row can start a fetch. This call still returns null but asks for page 1, and
        // the wait below depends on that request.
        EXPECT_EQ(popup.GetRowOf(RankingType::Power, 20), nullptr);
        // The second page brings one row instead of 20, which marks the end: 20 + 1 = 21 entries
        // remain.
        ASSERT_TRUE(RunUntil([&] { return popup.Data(RankingType::Power).size() == 21u; }, 60));
        ASSERT_NE(popup.GetRowOf(RankingType::Power, 20), nullptr);
        EXPECT_EQ(popup.GetRowOf(RankingType::Power, 20)->nickname, "Rival20");
        // One past the last entry gives null, not a placeholder or another request.
        EXPECT_EQ(popup.GetRowOf(RankingType::Power, 21), nullptr);

        // The player has no place yet: the own row shows the service's unranked number.
        UIs::UI_MyRanking_Item* own = popup.MyRankingRow();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(popup.MyRanking(RankingType::Power), 9999);
        EXPECT_EQ(TextOf(*own, "T_Ranking"), "9999");
        EXPECT_EQ(TextOf(*own, "T_Nickname"), Controller::SettingController::Nickname);

        // The stage tab shows its plain stage numbers; going back keeps the power pages.
        Tap(popup.Get<engine::ui::Image>(UI_Ranking::Images::B_StageTab)->gameObject());
        // Each board is fetched when its tab is first opened, so the stage list needs its own
        // wait.
        ASSERT_TRUE(RunUntil([&] { return popup.GetRowOf(RankingType::Stage, 0) != nullptr; }, 60));
        RunFrames(2);
        EXPECT_EQ(TextOf(popup, "T_Stat"), Utils::LocalString::Get(UI_Ranking::kStageHeading));
        // The rival with serial 0 was stored with stage 100 - 0.
        EXPECT_EQ(TextOf(RowAt(popup, RankingType::Stage, 0), "T_Value"), "100");
        EXPECT_FALSE(Shown(popup, "V_Power"));
        Tap(popup.Get<engine::ui::Image>(UI_Ranking::Images::B_PowerTab)->gameObject());
        // No frame runs and nothing is awaited after the tap, so the rows can only come from what
        // was kept.
        EXPECT_EQ(popup.Data(RankingType::Power).size(), 21u);
        EXPECT_NE(popup.GetRowOf(RankingType::Power, 0), nullptr);
        EXPECT_TRUE(Managers::Manager::UI()->IsOther);
    });
}

TEST_F(RankingScreensTest, ShownAgainHalfAnHourAfterItsFetchTheRankingStartsOverEmpty) {
    AtField([&] {
        AddRival({"Lonely", Packed(70'000)}, 0);
        UI_Ranking& popup = OpenRanking();
        // A single row is a short first page, so the list shrinks from 200 placeholders to 1.
        ASSERT_TRUE(RunUntil([&] { return popup.Data(RankingType::Power).size() == 1u; }, 30));
        // Shown again before the half hour, it keeps what it fetched.
        popup.gameObject().SetActive(false);
        // Hiding and showing the object is what makes the popup decide whether its data is too
        // old.
        popup.gameObject().SetActive(true);
        RunFrames(3);
        EXPECT_EQ(popup.Data(RankingType::Power).size(), 1u);
        EXPECT_FALSE(popup.ShouldRefresh());

        // At this scale half an hour of game time, 1800 seconds, passes in under two seconds of
        // unscaled time.
        engine::Time::SetTimeScale(1000);
        const bool due = RunUntil([&] { return popup.ShouldRefresh(); }, 400);
        // Set back before the assertion, since a failed ASSERT leaves the function and the fast
        // clock would stay on.
        engine::Time::SetTimeScale(1);
        ASSERT_TRUE(due);
        popup.gameObject().SetActive(false);
        popup.gameObject().SetActive(true);
        // A single frame is enough for the lists to be reset, and more could let the new page
        // arrive before the placeholders are seen.
        RunFrames(1);
        EXPECT_FALSE(popup.ShouldRefresh());
        EXPECT_EQ(popup.Data(RankingType::Power).size(), 200u) << "the lists start over from the placeholders";
        ASSERT_TRUE(RunUntil([&] { return popup.Data(RankingType::Power).size() == 1u; }, 30)) << "and fetch again";
        EXPECT_EQ(popup.GetRowOf(RankingType::Power, 0)->nickname, "Lonely");
    });
}

TEST_F(RankingScreensTest, ATappedRowOpensThatPlayersCardWhoseButtonsDoNothing) {
    AtField([&] {
        AddRival({"Reader", Packed(5'000'000)}, 0);
        // Has extra data without numbers and no display record, so the row must cope with the
        // first and the tap with the second.
        AddRival({"Hidden", Packed(4'000'000), "no|numbers|here", false}, 1);
        UI_Ranking& popup = OpenRanking();

        // No display record: nothing opens and the row can be tapped again.
        UI_Ranking_Item& second = RowAt(popup, RankingType::Power, 1);
        EXPECT_EQ(TextOf(second, "T_Level"), "Lv.0");
        // The tap goes to the information child inside the row, which is the part that reacts.
        Tap(*Util::FindChild(&second.gameObject(), UI_Ranking_Item::kInformation, true));
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UI_PlayerInfo>(), nullptr);

        Tap(*Util::FindChild(&RowAt(popup, RankingType::Power, 0).gameObject(), UI_Ranking_Item::kInformation, true));
        RunFrames(2);
        auto* card = Managers::Manager::UI()->GetPopupUI<UI_PlayerInfo>();
        ASSERT_NE(card, nullptr);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_OTHER_CARD_SCREENSHOT"));
        // The power comes from the packed 5,000,000 of the display record and is shown with its
        // unit.
        EXPECT_EQ(TextOf(*card, "T_Power"), Utils::LocalString::Get(UI_PlayerInfo::kPowerText) + " 5M");
        EXPECT_EQ(TextOf(*card, "T_Nickname"), "Reader");
        EXPECT_EQ(TextOf(*card, UI_PlayerInfo::kLevel), "Lv.40");
        EXPECT_EQ(TextOf(*card, "T_Stat"), "99.99K\n12.34M");
        EXPECT_TRUE(Shown(*card, "Guild_Group"));
        EXPECT_EQ(TextOf(*card, "T_GName"), "Knights");
        EXPECT_EQ(TextOf(*card, "T_GLevel"), "Lv.3");
        // The guild's colour and symbol have to reach the flag component unchanged, as 2 and 9
        // from the display record.
        auto* flag = card->Get<GameObject>(UI_PlayerInfo::Objects::UI_GuildSubFlag)->GetComponent<UIs::UI_GuildSubFlag>();
        EXPECT_EQ(flag->flagColor, 2);
        EXPECT_EQ(flag->flagSymbol, 9);
        // The unknown weapon, the empty skill slots and the missing pet list show empty cells.
        for (const auto cell : {UI_PlayerInfo::Cells::G_Weapon, UI_PlayerInfo::Cells::G_Skill1, UI_PlayerInfo::Cells::G_Pet4}) {
            // An empty level text is the sign of an empty cell. Each of the three reaches that
            // state by a different way.
            EXPECT_EQ(card->Cell(cell)->Get<engine::ui::Text>(UIs::UI_PlayerInfoEquip_Item::Texts::T_Level)->text, "");
        }

        // With the ranking shown, the rename and the picture choice do nothing.
        Tap(card->Get<engine::ui::Image>(UI_PlayerInfo::Images::IMG_Profile)->gameObject());
        Tap(*card->gameObject().FindChild(UI_PlayerInfo::kNicknameEdit));
        RunFrames(2);
        // Both lookups run after the two taps and two frames, so a popup opened late would still
        // be found.
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UIs::UI_ProfileSelect>(), nullptr);
        EXPECT_EQ(Managers::Manager::UI()->GetPopupUI<UIs::UI_Nickname>(), nullptr);
        EXPECT_EQ(TextOf(*card, "T_Nickname"), "Reader") << "the own profile watcher leaves another player's card";
    });
}

TEST_F(RankingScreensTest, TheOwnCardShowsThePlayerAndItsPictureFollowsTheChoice) {
    AtField([&] {
        UI_PlayerInfo& card = OpenOwnCard();
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_PLAYER_CARD_SCREENSHOT"));
        AppTest::ExpectInsideScreen(&card.gameObject(), {"T_Power", "IMG_Profile", "G_Weapon", "G_Pet4", "Scroll View"});
        // With the flag false the card allows the edits that another player's card refuses.
        EXPECT_FALSE(Managers::Manager::UI()->IsOther);
        // The expected power is read from the live stat controller, because a new player's value
        // depends on the tables.
        EXPECT_EQ(TextOf(card, "T_Power"), Utils::LocalString::Get(UI_PlayerInfo::kPowerText) + " " +
                                               Define::AddUnit(Controller::TotalStatController::Power.Value(), 3, 2));
        EXPECT_EQ(TextOf(card, "T_Nickname"), Controller::SettingController::Nickname);
        EXPECT_FALSE(Shown(card, "Guild_Group")) << "a new player has no guild";
        // The two columns stay aligned: one value line per name line, an empty one after a long name.
        const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
        // Names and values are two separate texts, so they line up only while both hold the same
        // number of line breaks.
        EXPECT_EQ(lines(TextOf(card, "T_StatInfo")), lines(TextOf(card, "T_Stat")));
        EXPECT_GE(lines(TextOf(card, "T_Stat")), static_cast<long>(UI_PlayerInfo::ShowStat().size()) + 1);

        // A rename reaches the open card.
        Controller::SettingController::Nickname = "Renamed";
        // The cards that listen are told by this call. No frame runs before the check, so the text
        // has to change within it.
        UIs::UI_Nickname::PlayerInfo().Call(&UIs::IPlayerInfoCard::RefreshNickname);
        EXPECT_EQ(TextOf(card, "T_Nickname"), "Renamed");

        Tap(card.Get<engine::ui::Image>(UI_PlayerInfo::Images::IMG_Profile)->gameObject());
        RunFrames(2);
        auto* select = Managers::Manager::UI()->GetPopupUI<UIs::UI_ProfileSelect>();
        ASSERT_NE(select, nullptr);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_PROFILE_SCREENSHOT"));
        // Cell i stands for picture i + 1, so the numbers stored in the user data are one above
        // the indices used here.
        const auto cells = select->gameObject().GetComponentsInChildren<UIs::UI_ProfileSelect_Item>();
        ASSERT_EQ(cells.size(), 5u);
        // Reads the marks anew on each call, so the same lambda serves before and after a
        // selection.
        auto marked = [&] {
            std::vector<bool> marks;
            for (auto* cell : cells) marks.push_back(Shown(*cell, "IMG_Equip"));
            return marks;
        };
        // The dark tint has two causes, being selected or being locked, so it has to be read
        // together with the marks.
        auto tinted = [&](std::size_t at) {
            return cells[at]->Get<engine::ui::Image>(UIs::UI_ProfileSelect_Item::Images::UI_ProfileSelect_Item)->color ==
                   Define::Color7D7D7D;
        };
        // Picture 1 is the starting choice, which puts the mark on cell 0.
        EXPECT_EQ(marked(), (std::vector<bool>{true, false, false, false, false}));
        // Cell 0 is dark because it is selected, cells 3 and 4 because they are locked. Cells 1
        // and 2 are free to choose.
        EXPECT_EQ((std::vector<bool>{tinted(0), tinted(1), tinted(2), tinted(3), tinted(4)}),
                  (std::vector<bool>{true, false, false, true, true}));
        EXPECT_TRUE(cells[3]->IsLocked());
        EXPECT_TRUE(Shown(*cells[3], "IMG_Lock"));

        // A locked picture names its costume and changes nothing.
        Tap(cells[3]->gameObject());
        // Searches within the toast instead of comparing it whole, because the name is only a part
        // of the message.
        EXPECT_NE(AppTest::ToastText().find(Utils::LocalString::Get(309002)), std::string::npos) << AppTest::ToastText();
        EXPECT_EQ(Controller::EquipController::Data().Profile.Value(), 1);

        // A free one is selected: the mark moves at once, the card's picture on the next frame.
        Tap(cells[2]->gameObject());
        // Cell 2 stores picture 3. This and the marks are read before any further frame is
        // requested.
        EXPECT_EQ(Controller::EquipController::Data().Profile.Value(), 3);
        EXPECT_EQ(marked(), (std::vector<bool>{false, false, true, false, false}));
        // The earlier choice loses its tint along with its mark, since it is not locked.
        EXPECT_FALSE(tinted(0));
        // The card below follows the stored choice with a delay, so it needs these frames before
        // its sprite is compared.
        RunFrames(2);
        EXPECT_EQ(card.Get<engine::ui::Image>(UI_PlayerInfo::Images::IMG_Profile)->sprite,
                  Managers::Manager::Resource()->Load<engine::Sprite>("Profile_3"));
        // Tapping the selected picture does nothing.
        Tap(cells[2]->gameObject());
        // A second tap keeps the choice and does not clear it, unlike a costume's equip button.
        EXPECT_EQ(Controller::EquipController::Data().Profile.Value(), 3);
    });
}

}  // namespace
