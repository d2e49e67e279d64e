/*
 * Plays the pet arena in the running game, from the ranking and the choice of an opponent to the
 * timed fight and the rewards and score it brings. The tests share one route: raise the highest
 * stage to open the arena's lock, tap its HUD button, put a pet in a slot and step through the
 * panels that belong to the arena. The result is known as soon as a fight opens, because it
 * follows from comparing powers, so a test steers it with the equipped pet and the opponent. The
 * helpers change the shared wallet, level, equipment and pet records directly, and frames are run
 * before the screens are expected to show the change.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbLock.h"
#include "data/DbPet.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "ui/hero/pet/UI_PetBattle.h"
#include "ui/hero/pet/UI_PetBattlePlayerInfo.h"
#include "ui/hero/pet/UI_PetBattlePlayerSelect.h"
#include "ui/hero/pet/UI_PetBattlePlayer_Item.h"
#include "ui/hero/pet/UI_PetBattlePlaying.h"
#include "ui/hero/pet/UI_PetBattleResult.h"
#include "ui/hero/pet/UI_PetBattleReward_Item.h"
#include "ui/hero/pet/UI_PetInventory.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserPet.h"

namespace {

using Data::CurrencyType;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using UIs::PlayerPetBattleInfo;
using UIs::UI_PetBattle;
using Row = UIs::UI_PetBattlePlayer_Item;

Managers::Base::UIManager& UI() { return *Managers::Manager::UI(); }
Controller::CurrencyController& Wallet() { return Controller::CurrencyController::I(); }
// A missing image or sprite gives an empty string, so the comparison fails with a readable
// difference.
std::string SpriteOf(const Image* image) { return image && image->sprite ? image->sprite->name : std::string(); }
std::string TextOf(const Text* text) { return text ? text->text : std::string(); }
// Reads the canvas on the screen's own object, so it fits screens and panels that carry one. A
// higher order is drawn on top, and the tests compare orders relative to the arena instead of
// fixing absolute numbers.
int OrderOf(const engine::Component& screen) {
    return screen.gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder();
}
// Reads the panel's own switch and not that of its parents, so a panel counts as shown even if
// something above it in the tree is switched off.
bool Shown(const engine::Component& panel) { return panel.gameObject().activeSelf(); }

// Gives the text of the toast on screen, or an empty string when there is no toast or it is
// hidden. Because hidden toasts count as none, a message that has already gone is not mistaken for
// a new one.
std::string ToastText() {
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

// The control lies inside the screen and takes the touch there.
void ExpectOnScreen(GameObject& control, const std::function<bool(GameObject&)>& reaches) {
    // The centre decides, not the edges: a control may reach past the border as long as its middle
    // is strictly inside. The last check asks the caller's function whether a touch gets through,
    // since a control inside the screen can still be covered by another.
    const engine::Vector2 centre = engine::ui::ScreenCentre(control);
    EXPECT_GT(centre.x, 0) << control.Name();
    EXPECT_LT(centre.x, engine::Screen::width()) << control.Name();
    EXPECT_GT(centre.y, 0) << control.Name();
    EXPECT_LT(centre.y, engine::Screen::height()) << control.Name();
    EXPECT_TRUE(reaches(control)) << control.Name();
}

// Adds the arena's own steps to the field fixture: opening it, equipping a prepared pet and
// waiting out a fight.
class PetBattleTest : public AppTest::FieldFixture {
protected:
    // The arena as the HUD's event button opens it, its lock open.
    UI_PetBattle& OpenArena() {
        Data::DbUserLevel& level = Controller::LevelController::Data();
        const std::int32_t stage = Data::DbLock::Get(Data::LockType::PetBattle)->Goal;
        // The stage is raised and never lowered, so the helper can be called again in one test, as
        // the pet button test does, without undoing progress.
        if (level.MaxStage.Value() < stage) level.MaxStage.SetValue(stage);
        // Gives the HUD time to see the opened lock before its button is tapped.
        RunFrames(2);
        GameObject* events = UI().GetSceneUI<UIs::UI_MainLeft>()->Get<GameObject>("UI_MainEvents");
        Tap(*events->FindChild("PetBattle"));
        UI_PetBattle* arena = UI().GetPopupUI<UI_PetBattle>();
        // The function returns a reference, and a fatal gtest assertion can only be used in a
        // function returning void, so failure is reported by an exception.
        if (!arena) throw std::logic_error("the arena button opened no arena");
        RunFrames(1);
        return *arena;
    }
    static Row& RowOf(UI_PetBattle& arena, UI_PetBattle::PetBattleItem item) { return *arena.Get<Row>(item); }
    // An owned pet at that awakening and growth, in the first pet slot.
    static void EquipPet(std::int32_t id, int awakening, int growth) {
        // The pet has to be granted first, since its record is what awakening and growth are then
        // written to. The direct writes skip the costs of levelling, and the pet goes into slot
        // index 0.
        Wallet().GetReward(CurrencyType::Pet, 1, id);
        Data::DbUserPet& pet = *Data::DbUserPet::Get(id);
        pet.Awakening.SetValue(awakening);
        pet.Growth.SetValue(growth);
        Controller::EquipController::I().ChangePetEquip(0, id);
    }
    void Fight(UI_PetBattle& arena) {
        // Turns the length of the fight into frames at sixty per second and adds two for the
        // result to appear: three seconds give 3 x 60 + 2 = 182 frames. The assertion leaves only
        // this helper when it fails, so the calling test carries on.
        RunFrames(static_cast<int>(UIs::UI_PetBattlePlaying::kFightSeconds * 60) + 2);
        ASSERT_TRUE(Shown(*arena.ResultUI()));
    }
};

// The power of a pet set: each pet's BattleAttack x (1.5 x growth + 1) x (2 x awakening + 1),
// nothing for an empty slot or an unknown pet.
TEST_F(PetBattleTest, ThePowerOfPetsGrowsWithGrowthAndAwakening) {
    AtField([] {
        const Data::DbPet& pet = *Data::DbPet::Get(1);
        // The expected powers below are worked out from a BattleAttack of 100, so a changed table
        // row stops the test here instead of giving puzzling differences later.
        ASSERT_EQ(pet.BattleAttack, 100);
        struct Case {
            Data::Pet pet;
            std::int64_t power;
        };
        // The last two numbers of a pet are its awakening and growth. The first case gives 100 x
        // (1.5 x 3 + 1) x (2 x 2 + 1) = 100 x 5.5 x 5 = 2750, the second 100 x 226 x 15 = 339000.
        // At zero awakening and growth both factors are 1 and the plain 100 remains.
        const Case cases[] = {{{1, 1, 2, 3}, 2750},
                              {{1, 1, 7, 150}, 339000},
                              {{1, 1, 0, 0}, 100},
                              {{PlayerPetBattleInfo::kEmptySlot, 0, 0, 0}, 0},
                              {{999, 1, 7, 150}, 0}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.power);
            EXPECT_EQ(PlayerPetBattleInfo::PetPower(c.pet), c.power);
        }
        // The set holds the two strong pets, an empty slot and an unknown pet, so its power is
        // 2750 + 339000 + 0 + 0 = 341750.
        const PlayerPetBattleInfo set(5, "n", 0, 1, {cases[0].pet, cases[1].pet, cases[3].pet, cases[4].pet}, 0);
        EXPECT_EQ(set.power, platform::BigInteger(341750));
        // Equal power wins.
        EXPECT_TRUE(UIs::UI_PetBattlePlaying::Wins(set, set));
        PlayerPetBattleInfo stronger = set;
        // One point more than the player's 341750 is the smallest lead that turns the fight into a
        // loss.
        stronger.power = platform::BigInteger(341751);
        EXPECT_FALSE(UIs::UI_PetBattlePlaying::Wins(set, stronger));
    });
}

// The ranking shows the ten rankers with their medals and the player unranked at score 0; its
// row follows the equipped pets and the profile picture on the next frame.
TEST_F(PetBattleTest, TheRankingShowsTheRankersAndThePlayerWhoseRowFollowsThePetsAndPicture) {
    AtField([this] {
        UI_PetBattle& arena = OpenArena();
        const std::vector<PlayerPetBattleInfo> rankers = UI_PetBattle::Rankers();
        ASSERT_EQ(rankers.size(), 10u);
        const char* medals[] = {"Medal_Gold", "Medal_Silver", "Medal_Bronze", "Medal_Gray"};
        for (int i = 0; i < UI_PetBattle::kRankers; ++i) {
            SCOPED_TRACE(i);
            Row& row = RowOf(arena, static_cast<UI_PetBattle::PetBattleItem>(i));
            EXPECT_EQ(TextOf(row.Get<Text>(Row::Texts::T_Rank)), std::to_string(i + 1));
            EXPECT_EQ(TextOf(row.Get<Text>(Row::Texts::T_Name)), rankers[static_cast<std::size_t>(i)].nickname);
            // The first three ranks have medals of their own and the rest share the last one:
            // index 2 gives bronze, while indexes 3 to 9 are all held at 3, the gray medal.
            EXPECT_EQ(SpriteOf(row.Get<Image>(Row::Images::IMG_Rank)), medals[std::min(i, 3)]);
            // Rows of the ranking offer no fight; the same row type shows its battle button in the
            // list of opponents.
            EXPECT_FALSE(row.Get<GameObject>(Row::GameObjects::B_Battle)->activeSelf());
        }
        EXPECT_EQ(rankers[0].nickname, "두르두르");
        EXPECT_GT(rankers[0].power, rankers[9].power) << "the fourth pet grows less down the ranking";

        Row& me = RowOf(arena, UI_PetBattle::PetBattleItem::MyRank);
        EXPECT_EQ(TextOf(me.Get<Text>(Row::Texts::T_Rank)), "9999");
        EXPECT_EQ(TextOf(me.Get<Text>(Row::Texts::T_Score)), "0");
        EXPECT_EQ(TextOf(me.Get<Text>(Row::Texts::T_Title)),
                  Utils::LocalString::Get(PlayerPetBattleInfo::kNoTitleText));
        // No pet is equipped yet, so the player's power is the empty sum, 0.
        EXPECT_EQ(arena.Me().power, platform::BigInteger(0));

        EquipPet(1, 2, 3);
        Controller::EquipController::Data().Profile.SetValue(2);
        RunFrames(2);
        // Pet 1 at awakening 2 and growth 3 is the 2750 of the power test. The row was already on
        // screen before the pet and the picture changed, so this shows that it is refreshed while
        // open and not just filled once.
        EXPECT_EQ(arena.Me().power, platform::BigInteger(2750));
        EXPECT_EQ(TextOf(me.Get<Text>(Row::Texts::T_Power)),
                  Utils::LocalString::Get(PlayerPetBattleInfo::kPowerText) + " " + Define::AddUnit(2750, 3, 2));
        EXPECT_EQ(SpriteOf(me.Get<Image>(Row::Images::IMG_MemberProfile)), "Profile_2");
    });
}

// Without a pet there is no battle; with one, the list offers four opponents, a row shows its
// opponent's details, and a fight against a weaker one pays the win once its three seconds pass.
TEST_F(PetBattleTest, ABattleAgainstAWeakerOpponentIsWonAndPaysTheWinRewards) {
    AtField([this] {
        UI_PetBattle& arena = OpenArena();
        GameObject& battle = *arena.gameObject().FindChild(UI_PetBattle::kBattlePath);
        // This first tap comes before any pet is equipped, so it must end in a toast with the list
        // still closed.
        Tap(battle);
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UI_PetBattle::kNoPetToast));
        EXPECT_FALSE(Shown(*arena.SelectUI()));

        EquipPet(1, 2, 3);
        RunFrames(2);
        Tap(battle);
        UIs::UI_PetBattlePlayerSelect& list = *arena.SelectUI();
        ASSERT_TRUE(Shown(list));
        // The panels are stacked by fixed steps above the arena: the list at +2, the details at +3
        // and the result at +5, so that each covers what was opened before it.
        EXPECT_EQ(OrderOf(list), OrderOf(arena) + 2);
        // A set drops repeats, so four shown rows with a name used twice would leave a size below
        // 4.
        std::set<std::string> names;
        for (int i = 0; i < UIs::UI_PetBattlePlayerSelect::kShown; ++i) {
            Row& row = *list.Get<Row>(i);
            EXPECT_TRUE(row.Get<GameObject>(Row::GameObjects::B_Battle)->activeSelf());
            names.insert(row.Info().nickname);
        }
        EXPECT_EQ(names.size(), 4u) << "four different opponents";

        // The second opponent holds one weak pet and three empty slots.
        const PlayerPetBattleInfo weak = UIs::UI_PetBattlePlayerSelect::Opponents()[2];
        // Row 0 is overwritten with a known opponent, so the power, pet picture and win checked
        // below do not depend on which opponents the list happened to show.
        list.Get<Row>(0)->Set(weak, false);
        Tap(*list.Get<Row>(0)->Get<GameObject>(Row::GameObjects::B_Battle));
        UIs::UI_PetBattlePlayerInfo& details = *arena.InfoUI();
        ASSERT_TRUE(Shown(details));
        EXPECT_EQ(OrderOf(details), OrderOf(arena) + 3);
        using Info = UIs::UI_PetBattlePlayerInfo;
        EXPECT_EQ(TextOf(details.Get<Text>(Info::Texts::T_Name)), weak.nickname);
        EXPECT_EQ(TextOf(details.Get<Text>(Info::Texts::T_Power)), Define::AddUnit(weak.power, 3, 2));
        EXPECT_EQ(SpriteOf(details.Get<Image>(Info::Images::IMG_Pet_0)), Data::DbPet::Get(1)->Resource);
        // Starts at slot 1 because slot 0 holds the opponent's single pet. The casts add the slot
        // to the first enumerator of a group, which works only while the enumerators of the four
        // slots stay consecutive and in slot order.
        for (int slot = 1; slot < PlayerPetBattleInfo::kPetSlots; ++slot) {
            SCOPED_TRACE(slot);
            // The "none" picture is no sprite: the image draws nothing.
            const Image* picture =
                details.Get<Image>(static_cast<Info::Images>(static_cast<int>(Info::Images::IMG_Pet_0) + slot));
            EXPECT_EQ(picture->sprite, nullptr);
            EXPECT_FALSE(picture->enabled());
            EXPECT_EQ(SpriteOf(details.Get<Image>(
                          static_cast<Info::Images>(static_cast<int>(Info::Images::IMG_Grade_0) + slot))),
                      "Normal");
            EXPECT_EQ(
                TextOf(details.Get<Text>(static_cast<Info::Texts>(static_cast<int>(Info::Texts::T_Grade_0) + slot))),
                "");
            EXPECT_EQ(
                TextOf(details.Get<Text>(static_cast<Info::Texts>(static_cast<int>(Info::Texts::T_Level_0) + slot))),
                "");
            auto* stars = details.gameObject().FindChild(Info::StarPath(slot))->GetComponent<UIs::UI_Star>();
            EXPECT_FALSE(stars->Get<GameObject>(UIs::UI_Star::GameObjects::IMG_Stars1)->activeSelf());
        }

        // The balances are read just before the fight, and the rewards are checked as differences,
        // so what the player already held does not matter.
        const auto dia = Wallet().GetMoneyModel(CurrencyType::Dia).Value();
        const auto books = Wallet().GetBookModel(CurrencyType::NormalBook2).Value();
        const auto stones = Wallet().GetStoneModel(CurrencyType::PetGrowthStone).Value();
        Tap(*details.Get<GameObject>(Info::GameObjects::B_Battle));
        EXPECT_TRUE(Shown(*arena.PlayingUI()));
        // The outcome can be read while the fight is still playing.
        EXPECT_TRUE(arena.PlayingUI()->IsWin());
        EXPECT_FALSE(Shown(list));
        EXPECT_FALSE(Shown(details));
        // One second in, the result must still be closed. Fight then waits its full 182 frames on
        // top of these 60, well past the end.
        RunFrames(60);
        EXPECT_FALSE(Shown(*arena.ResultUI())) << "the fight lasts three seconds";
        Fight(arena);
        EXPECT_FALSE(Shown(*arena.PlayingUI()));

        UIs::UI_PetBattleResult& result = *arena.ResultUI();
        using Result = UIs::UI_PetBattleResult;
        EXPECT_EQ(OrderOf(result), OrderOf(arena) + 5);
        EXPECT_EQ(TextOf(result.Get<Text>(Result::Texts::T_Title)), Utils::LocalString::Get(Result::kWinText));
        EXPECT_EQ(TextOf(result.Get<Text>(Result::Texts::T_Score)), "500");
        EXPECT_TRUE(result.Get<GameObject>(Result::GameObjects::IMG_ScoreUp)->activeSelf());
        EXPECT_FALSE(result.Get<GameObject>(Result::GameObjects::IMG_ScoreDown)->activeSelf());
        EXPECT_EQ(TextOf(result.Get<UIs::UI_PetBattleReward_Item>(1)->Get<Text>(
                      UIs::UI_PetBattleReward_Item::Texts::T_Count)),
                  Define::AddUnit(800, 3, 2));
        EXPECT_EQ(Wallet().GetMoneyModel(CurrencyType::Dia).Value(), dia + 800);
        EXPECT_EQ(Wallet().GetBookModel(CurrencyType::NormalBook2).Value(), books + 5);
        EXPECT_EQ(Wallet().GetStoneModel(CurrencyType::PetGrowthStone).Value(), stones + 500);
        // The player started unranked at 0, so one win leaves exactly the 500 points shown in the
        // result. The ranking row underneath must show the same figure.
        EXPECT_EQ(arena.CurrentScore(), 500);
        EXPECT_EQ(TextOf(RowOf(arena, UI_PetBattle::PetBattleItem::MyRank).Get<Text>(Row::Texts::T_Score)), "500");
        Tap(*result.Get<GameObject>(Result::GameObjects::B_Enter));
        EXPECT_FALSE(Shown(result));
    });
}

// A loss pays the smaller rewards and takes 250 points, never below 0.
TEST_F(PetBattleTest, ALossPaysLessAndTheScoreNeverFallsBelowZero) {
    AtField([this] {
        UI_PetBattle& arena = OpenArena();
        // Awakening and growth 0 leave the pet at its bare power of 100, weak enough to lose to
        // the first opponent.
        EquipPet(1, 0, 0);
        RunFrames(2);
        const auto dia = Wallet().GetMoneyModel(CurrencyType::Dia).Value();
        // Starts the fight directly, without the list and the details, which fixes the opponent.
        arena.OpenBattlePlayingPopup(UIs::UI_PetBattlePlayerSelect::Opponents()[0]);
        EXPECT_FALSE(arena.PlayingUI()->IsWin());
        Fight(arena);
        using Result = UIs::UI_PetBattleResult;
        EXPECT_EQ(TextOf(arena.ResultUI()->Get<Text>(Result::Texts::T_Title)),
                  Utils::LocalString::Get(Result::kLossText));
        // The result names the size of the loss, 250, even though the score was 0 and so nothing
        // could be taken from it.
        EXPECT_EQ(TextOf(arena.ResultUI()->Get<Text>(Result::Texts::T_Score)), "250");
        EXPECT_TRUE(arena.ResultUI()->Get<GameObject>(Result::GameObjects::IMG_ScoreDown)->activeSelf());
        EXPECT_EQ(Wallet().GetMoneyModel(CurrencyType::Dia).Value(), dia + 300);
        EXPECT_EQ(arena.CurrentScore(), 0);

        // The changes run one after another on the score left at 0: 100 gives 100, taking 250
        // would give -150 and is held at 0, adding 500 gives 500, and taking 250 then leaves 250.
        // That the third step reaches 500 and not 350 shows that the missing 150 is not
        // remembered.
        const std::pair<int, int> steps[] = {{100, 100}, {-250, 0}, {500, 500}, {-250, 250}};
        for (const auto& [change, score] : steps) {
            arena.SetScore(change);
            EXPECT_EQ(arena.CurrentScore(), score);
        }
        EXPECT_EQ(TextOf(RowOf(arena, UI_PetBattle::PetBattleItem::MyRank).Get<Text>(Row::Texts::T_Score)), "250");
    });
}

// Only the pet button leaves for the pet popup; the close button just closes.
TEST_F(PetBattleTest, ThePetButtonClosesTheArenaIntoThePetPopup) {
    struct Case {
        const char* path;
        bool opensPets;
    };
    const Case cases[] = {{"Panel/B_Pet", true}, {UI_PetBattle::kClosePath, false}};
    // The body reads the table of cases by reference, so it has to finish before this function
    // returns.
    AtField([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            UI_PetBattle& arena = OpenArena();
            Tap(*arena.gameObject().FindChild(c.path));
            RunFrames(1);
            EXPECT_EQ(UI().GetPopupUI<UI_PetBattle>(), nullptr);
            UIs::UI_PetInventory* pets = UI().GetPopupUI<UIs::UI_PetInventory>();
            EXPECT_EQ(pets != nullptr, c.opensPets);
            // The pet popup is closed before the next case opens the arena; left open, it would be
            // found again by the case that expects none.
            if (pets) pets->ClosePopupUI();
            RunFrames(1);
        }
    });
}

// The arena and its panels draw inside the screen, their buttons within reach. IDLE_ARENA_SCREENSHOT
// names a file to keep the details over the ranking in.
TEST_F(PetBattleTest, TheArenaAndItsPanelsLieOnTheScreen) {
    AtField([this] {
        UI_PetBattle& arena = OpenArena();
        EquipPet(1, 2, 3);
        RunFrames(2);
        // Wraps the fixture's own check, so the free helper above can ask whether a touch gets
        // through without being a member of the fixture.
        const auto reaches = [this](GameObject& control) { return Reaches(control); };
        for (const char* path : {"Panel/B_Pet", UI_PetBattle::kBattlePath, UI_PetBattle::kClosePath}) {
            ExpectOnScreen(*arena.gameObject().FindChild(path), reaches);
        }
        // The player's row and the last ranker's row are the ones checked, so a ranking too tall
        // for the screen is noticed at its end.
        ExpectOnScreen(RowOf(arena, UI_PetBattle::PetBattleItem::MyRank).gameObject(), reaches);
        ExpectOnScreen(RowOf(arena, UI_PetBattle::PetBattleItem::Ranker_9).gameObject(), reaches);
        Tap(*arena.gameObject().FindChild(UI_PetBattle::kBattlePath));
        UIs::UI_PetBattlePlayerSelect& list = *arena.SelectUI();
        ExpectOnScreen(*list.Get<GameObject>(UIs::UI_PetBattlePlayerSelect::GameObjects::B_Reset), reaches);
        ExpectOnScreen(*list.Get<Row>(3)->Get<GameObject>(Row::GameObjects::B_Battle), reaches);
        // The details are opened over the list and the ranking before drawing, so the frame shows
        // the panels stacked.
        Tap(*list.Get<Row>(0)->Get<GameObject>(Row::GameObjects::B_Battle));
        RunFrames(2);
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_ARENA_SCREENSHOT"));
        ExpectOnScreen(*arena.InfoUI()->Get<GameObject>(UIs::UI_PetBattlePlayerInfo::GameObjects::B_Battle), reaches);
    });
}

}  // namespace
