// Red-dot badges: every dot computed at Init, then following the change events it depends on;
// dots written only when they differ against dots written on every run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GoldStatTables.h"
#include "ItemFixture.h"
#include "data/DbGoldStat.h"
#include "data/DbPromotion.h"
#include "data/DbQuest.h"
#include "data/DbRelic.h"
#include "data/DbTitle.h"
#include "rules/BadgeController.h"
#include "rules/NecklaceController.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserQuest.h"
#include "userdata/DbUserRelic.h"
#include "userdata/DbUserTitle.h"

namespace {

using namespace ItemTest;
using Controller::BadgeController;
using Data::DbUserBadge;
using Data::QuestCycleType;

// Stands in for the shop's rules with two switches. Flipping one raises no event, so a dot changes
// only when something makes the controller ask again.
class ShopAnswers final : public Controller::IBadgeShopRules {
public:
    bool CanGetAnySalary() const override { return salary; }
    bool CanBuyAnyAdShopRow() const override { return adRow; }

    bool salary = false;
    bool adRow = false;
};

Data::DbQuest Quest(std::int32_t id, QuestCycleType cycle, std::int32_t goal) {
    Data::DbQuest row;
    row.Id = id;
    row.Cycle = cycle;
    row.Goal = goal;
    row.ToDo = QuestType::MonsterKillCount;
    return row;
}

Data::DbTitle Title(std::int32_t id, std::int32_t goal) {
    Data::DbTitle row;
    row.Id = id;
    // The second level needs twice the first goal: a goal of 3 gives 3 and 6.
    row.Goal = {goal, goal * 2};
    row.MaxLevel = 2;
    row.ToDo = QuestType::MonsterKillCount;
    return row;
}

Data::DbPromotion Promotion(std::int32_t id, std::int32_t unlockStage, bool onUi) {
    Data::DbPromotion row;
    row.Id = id;
    row.UnlockCondition = unlockStage;
    // A promotion with this flag off does not light the dot when it is the next rank.
    row.IsOnUI = onUi;
    return row;
}

// The seven gold stats cost 10 x the next level; quests 0 (daily), 1 (weekly) and 2 (repeat) need 5; titles 1 and 2 need 3 kills; relics 1
// and 2; promotion 1 opens at stage 10 and 2 is not offered; three shelves, sealed and normal books.
class BadgeTest : public ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        using UserDataTest::LoadTable;
        using enum CurrencyType;
        // Loading replaces the table, so the rows already there are copied out first and loaded
        // again together with the books and shelves.
        std::vector<Data::DbCurrency> currencies;
        Data::DbCurrency::ForEach([&](const Data::DbCurrency& row) { currencies.push_back(row); });
        for (const CurrencyType book : {NormalBook2, SealedBook1}) {
            currencies.push_back(CurrencyRow(book, Data::CurrencyCategoryType::Book));
        }
        for (const CurrencyType shelf : {Bookshelf1, Bookshelf2, Bookshelf3}) {
            currencies.push_back(CurrencyRow(shelf, Data::CurrencyCategoryType::Have));
        }
        LoadTable(currencies);
        // Set without saved data builds the player's rows from the table, so it must come after
        // the load. The same pairing repeats for the tables below.
        Data::DbUserCurrency().Set(std::nullopt);
        LoadGoldStatTables();
        // With no necklace rows, the tests drive the necklace dots by writing the controller's two
        // fields directly.
        LoadTable(std::vector<Data::DbNecklace>{});
        Data::DbUserNecklace().Set(std::nullopt);
        LoadTable(std::vector{Quest(0, QuestCycleType::Daily, 5), Quest(1, QuestCycleType::Weekly, 5),
                              Quest(2, QuestCycleType::Repeat, 5)});
        Data::DbUserQuest().Set(std::nullopt);
        LoadTable(std::vector{Title(1, 3), Title(2, 3)});
        Data::DbUserTitle().Set(std::nullopt);
        std::vector<Data::DbRelic> relics(2);
        relics[0].Id = 1, relics[1].Id = 2;
        LoadTable(relics);
        Data::DbUserRelic().Set(std::nullopt);
        LoadTable(std::vector{Promotion(1, 10, true), Promotion(2, 20, false)});
        Data::DbUserAttend().Set(std::nullopt);
        Data::DbUserBadge().Set(std::nullopt);
        // The controller keeps a plain pointer to a member of this fixture, so it has to be
        // cleared in TearDown before the fixture is destroyed.
        BadgeController::shopRules = &shop_;
    }

    void TearDown() override {
        BadgeController::shopRules = nullptr;
        ItemFixture::TearDown();
    }

    static BadgeController& Badges() { return BadgeController::I(); }
    static DbUserBadge& Badge() { return BadgeController::Data(); }
    static Data::DbUserQuest& QuestRow(std::int32_t id) { return *Data::DbUserQuest::Get(id); }
    static Data::DbUserTitle& TitleRow(std::int32_t id) { return *Data::DbUserTitle::Get(id); }
    static void Books(CurrencyType kind, std::int32_t count) { Wallet().GetBookModel(kind).SetValue(count); }
    // The index counts from 0, so shelf 1 is index 0. An index past the list throws from at.
    static Data::DbUserBookshelf& Shelf(std::size_t index) {
        return *WalletRow().BookShelves.Value().at(index)->Value();
    }

    // Acts on the attendance row itself, not on a controller, and makes the given March day the
    // current one.
    static void AttendControllerDay(int day) {
        Data::DbUserAttend::Get(0)->HandleDayDiff(UserDataTest::Utc(2026, 3, day), 1);
    }

    // How many times the field raises while the action runs.
    static int Raises(Data::DbFieldBase& field, const std::function<void()>& action) {
        int raised = 0;
        // The handler refers to the local counter, so the subscription must end with this call;
        // being a local object, it does.
        const engine::Subscription watch = field.ValueChanged.Subscribe([&](auto&, auto&) { ++raised; });
        action();
        return raised;
    }

    ShopAnswers shop_;
};

TEST_F(BadgeTest, InitComputesEveryDotFromTheRowsAsTheyAre) {
    // All rows are changed before Init, when nothing is watching yet, so the dots checked below
    // must come from the first computation.
    Wallet().GetEtcModel(CurrencyType::LevelPoint).SetValue(2);
    Wallet().GetTicketModel(CurrencyType::WeaponSummonTicket).SetValue(1);
    QuestRow(1).Count.SetValue(5);
    Data::DbUserRelic::Get(2)->Count.SetValue(platform::BigInteger(1));
    TitleRow(2).DoCount.SetValue(3);
    // Exactly the stage that promotion 1 asks for, so reaching the limit is enough.
    LevelRow().MaxStage.SetValue(10);
    Books(CurrencyType::NormalBook2, 1);
    AttendControllerDay(3);
    Badges().Init();

    DbUserBadge& badge = Badge();
    EXPECT_TRUE(badge.LevelPoint.Value());
    EXPECT_TRUE(badge.Dungeon.Value());
    // Quest flags are indexed by the id itself, so quest 1 is the middle one of ids 0 to 2.
    EXPECT_EQ(badge.Quests.ToList(), (std::vector{false, true, false}));
    // Relic ids start at 1 and their flags at 0, so relic 2 lights the second flag.
    EXPECT_EQ(badge.Relics.ToList(), (std::vector{false, true}));
    EXPECT_TRUE(badge.Title.Value());
    EXPECT_TRUE(badge.Promotion.Value());
    EXPECT_TRUE(badge.Book.Value());
    EXPECT_TRUE(badge.Attend.Value());
    EXPECT_FALSE(badge.LevelUp.Value());
    EXPECT_FALSE(badge.InGameShop.Value());
    // The weapon list has one flag per full grade. None is lit, because no weapon was gained.
    EXPECT_EQ(badge.Weapons.Count(), static_cast<std::size_t>(kFullGrades));
    EXPECT_FALSE(Badges().IsWeaponBadgeOn());
    // Skills 11, 12, 21 and 31: every id up to 31 has a flag, the missing ones too.
    EXPECT_EQ(badge.Skills.Count(), 31u);
}

TEST_F(BadgeTest, EachDotFollowsTheChangeItDependsOn) {
    Badges().Init();
    struct Case {
        std::string dot;
        std::function<void()> change;
        std::function<bool()> on;
    };
    // The cases run in this order on one shared state, and earlier changes are not undone. A new
    // case must therefore use a dot that no earlier one has lit.
    const std::vector<Case> cases{
        {"LevelPoint", [] { Wallet().GetEtcModel(CurrencyType::LevelPoint).SetValue(1); },
         [] { return Badge().LevelPoint.Value(); }},
        {"LevelUp", [] { LevelRow().Exp.SetValue(BigInteger(10)); }, [] { return Badge().LevelUp.Value(); }},
        {"Dungeon", [] { Wallet().GetTicketModel(CurrencyType::WeaponSummonTicket).SetValue(3); },
         [] { return Badge().Dungeon.Value(); }},
        {"Promotion by stage", [] { LevelRow().MaxStage.SetValue(12); }, [] { return Badge().Promotion.Value(); }},
        {"Quest count", [] { QuestRow(0).Count.SetValue(6); }, [] { return Badges().IsQuestBadgeOn(0); }},
        {"Relic count", [] { Data::DbUserRelic::Get(1)->Count.SetValue(BigInteger(4)); },
         [] { return Badges().IsRelicBadgeOn(); }},
        {"Title count", [] { TitleRow(1).DoCount.SetValue(3); }, [] { return Badge().Title.Value(); }},
        {"Normal book", [] { Books(CurrencyType::NormalBook1, 2); }, [] { return Badge().Book.Value(); }},
        {"Weapon copy", [] { Weapon(4).Count.SetValue(1); },
         [] { return Badges().IsEquipment(EquipmentType::Weapon, 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dot);
        // Checked before the change, so a dot already lit by Init or an earlier case fails here
        // and does not pass by accident.
        EXPECT_FALSE(c.on());
        c.change();
        EXPECT_TRUE(c.on());
    }
    // Every summon reward taken, then a summon level gained.
    Data::DbUserLevel& level = LevelRow();
    // A summon reward is open while its summon level is above the level already rewarded. Making
    // the three pairs equal puts the dot out, and one more accessory level lights it again.
    level.WeaponSummonReward.SetValue(level.WeaponSummonLevel.Value());
    level.AccessorySummonReward.SetValue(level.AccessorySummonLevel.Value());
    level.SkillSummonReward.SetValue(level.SkillSummonLevel.Value());
    EXPECT_FALSE(Badge().Summon.Value());
    level.AccessorySummonLevel.SetValue(level.AccessorySummonLevel.Value() + 1);
    EXPECT_TRUE(Badge().Summon.Value());
    Controller::NecklaceController::I().CanUpgrade.SetValue(true);
    EXPECT_TRUE(Badge().Necklace.Value());
    Controller::NecklaceController::I().CanGrowthOrMerge.SetValue(true);
    EXPECT_TRUE(Badge().NecklaceGrowth.Value());
    // A purchase re-asks the shop's rules for an advertisement row.
    shop_.adRow = true;
    // Raises the purchase event without a purchase. Setting adRow alone would leave the dot as it
    // was.
    WalletRow().Buy.ValueUpdated(0);
    EXPECT_TRUE(Badge().InGameShop.Value());
    // The quest's claim puts its dot out again; the salary list re-asks the shop's rules.
    QuestRow(0).IsRewarded.SetValue(true);
    EXPECT_FALSE(Badges().IsQuestBadgeOn(0));
    // Rank 1 is now held, so the rule looks at promotion 2, which is kept off the screen although
    // stage 12 was reached.
    LevelRow().Promotion.SetValue(1);
    EXPECT_FALSE(Badge().Promotion.Value()) << "rank 2 is not offered";
    shop_.salary = true;
    // The added list entry only serves to raise the event; the answer comes from shop_. An open
    // salary lights the promotion dot even with no promotion on offer.
    WalletRow().Salaries.Add(std::make_unique<Data::DbField<std::int32_t>>(1, 0, nullptr));
    EXPECT_TRUE(Badge().Promotion.Value());
}

TEST_F(BadgeTest, DotsWrittenWhenTheyDifferRaiseOnceAndTheOthersOnEveryRun) {
    Badges().Init();
    struct Case {
        std::string dot;
        // A reference into the badge row, so that row must not be rebuilt while the cases are in
        // use.
        Data::DbFieldBase& field;
        std::function<void()> rerun;
        int raises;
    };
    // The change runs twice with the same value. A dot compared before writing raises once, or not
    // at all if it was right from the start as with Attend; a dot written on each run raises
    // twice.
    const std::vector<Case> cases{
        {"LevelPoint", Badge().LevelPoint, [] { Wallet().GetEtcModel(CurrencyType::LevelPoint).SetValue(3); }, 1},
        {"Dungeon", Badge().Dungeon, [] { Wallet().GetTicketModel(CurrencyType::WeaponSummonTicket).SetValue(2); }, 1},
        {"Quests", Badge().Quests, [] { QuestRow(1).Count.SetValue(9); }, 1},
        {"Title", Badge().Title, [] { TitleRow(2).DoCount.SetValue(4); }, 1},
        {"Attend", Badge().Attend, [] { Badges().OnAttendUpdated(); }, 0},
        {"Book", Badge().Book, [] { Books(CurrencyType::NormalBook1, 1); }, 2},
        {"Relics", Badge().Relics, [] { Data::DbUserRelic::Get(1)->Count.SetValue(BigInteger(1)); }, 2},
        {"InGameShop", Badge().InGameShop, [] { Badges().OnInGameShopsUpdated(); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dot);
        // The two-raise cases also rely on SetValue raising for an equal value, because their
        // second run sets what is already there.
        EXPECT_EQ(Raises(c.field,
                         [&] {
                             c.rerun();
                             c.rerun();
                         }),
                  c.raises);
    }
}

TEST_F(BadgeTest, EachGoldStatDotFollowsTheGoldHeldAndIsWrittenOnlyWhenItDiffers) {
    Badges().Init();
    EXPECT_EQ(Badge().Stats.ToList(), std::vector<bool>(7, false));
    // The bonuses stand at level 0, so their first level costs 10; the others' next level 20.
    Wallet().GetMoneyModel(CurrencyType::Gold).SetValue(BigInteger(10));
    // The first four stats stand at level 1 and ask for 20, the last three at level 0 ask for 10,
    // so 10 gold lights just the last three.
    EXPECT_EQ(Badge().Stats.ToList(), (std::vector{false, false, false, false, true, true, true}));
    EXPECT_TRUE(Badges().IsStatBadgeOn());
    // Between the two prices no dot changes, so nothing is written.
    EXPECT_EQ(Raises(Badge().Stats, [] { Wallet().GetMoneyModel(CurrencyType::Gold).SetValue(BigInteger(15)); }), 0);
    // At 20 gold the first four turn on, one raise apiece; the three already lit are not written
    // again.
    EXPECT_EQ(Raises(Badge().Stats, [] { Wallet().GetMoneyModel(CurrencyType::Gold).SetValue(BigInteger(20)); }), 4);
    Wallet().GetMoneyModel(CurrencyType::Gold).SetValue(BigInteger(0));
    EXPECT_FALSE(Badges().IsStatBadgeOn());
}

TEST_F(BadgeTest, AFirstCopySetsItsDotOnceAndLaterCopiesLeaveItCleared) {
    Badges().Init();
    Weapon(3).Count.SetValue(1);
    EXPECT_TRUE(Badges().IsWeaponBadgeOn());
    // Looking at the item clears its dot. The second copy below does not light it again, because
    // the dot marks the first time an item is owned.
    Badges().CheckEquipment(EquipmentType::Weapon, 3);
    EXPECT_FALSE(Badges().IsEquipment(EquipmentType::Weapon, 3));
    Weapon(3).Count.SetValue(2);
    EXPECT_FALSE(Badges().IsWeaponBadgeOn());

    // Looking at an item whose dot is off writes nothing.
    EXPECT_EQ(Raises(Badge().Weapons, [] { Badges().CheckEquipment(EquipmentType::Weapon, 5); }), 0);
    // The dot of skill 11 is off already, so there is no write and no raise.
    EXPECT_EQ(Raises(Badge().Skills, [] { Badges().CheckEquipment(EquipmentType::Skill, 11); }), 0);

    Skill(21).Have.SetValue(true);
    EXPECT_TRUE(Badges().IsEquipment(EquipmentType::Pet, 21)) << "other kinds read the skills' list";
    // Clears the whole skill list in one call, where CheckEquipment clears a single id.
    Badges().CheckAllSkills();
    EXPECT_FALSE(Badges().IsSkillBadgeOn());
}

TEST_F(BadgeTest, AnItemOwnedAtInitIsNotWatched) {
    Weapon(2).Count.SetValue(1);
    ASSERT_TRUE(Weapon(2).Have.Value());
    Badges().Init();
    // Init starts watching only items that are not owned yet. Raising Have again on an owned
    // weapon therefore reaches no handler and its dot stays off.
    Weapon(2).Have.SetValue(true);
    EXPECT_FALSE(Badges().IsWeaponBadgeOn());
}

TEST_F(BadgeTest, ASealedBookLightsTheDotOnlyWhenAnOwnedShelfIsFree) {
    // Shelves are given through the wallet, so the player owns 1 and 2 but not 3.
    Wallet().GetReward(CurrencyType::Bookshelf1, std::int64_t{1}, 0);
    Wallet().GetReward(CurrencyType::Bookshelf2, std::int64_t{1}, 0);
    Books(CurrencyType::SealedBook1, 1);
    for (const std::size_t index : {0u, 1u}) {
        // A shelf is busy when it holds a book and still has time left, so both values are set.
        Shelf(index).HaveBook.SetValue(true);
        Shelf(index).LeftTime = 600;
    }
    Badges().Init();
    EXPECT_FALSE(Badge().Book.Value()) << "both owned shelves are counting; shelf 3 is not owned";

    // Another sealed book alone does not re-run the rule.
    Shelf(1).LeftTime = 0;
    // LeftTime is a plain value that raises no event, so the end of the countdown goes unnoticed
    // by itself, and a change in the number of sealed books is not watched either.
    Books(CurrencyType::SealedBook1, 2);
    EXPECT_FALSE(Badge().Book.Value());
    // The shelf's own call when its countdown ends does.
    Badges().OnBookUpdated();
    // The shelf at index 1 still holds its book but has no time left, and that counts as free for
    // this dot.
    EXPECT_TRUE(Badge().Book.Value());
}

TEST_F(BadgeTest, TheQuestDotOfACycleLooksOnlyAtQuestsOfThatCycle) {
    Badges().Init();
    QuestRow(1).Count.SetValue(5);
    QuestRow(2).Count.SetValue(5);
    // Three overloads share one name: by quest id, by cycle, and without an argument for any
    // quest. A plain number selects the id form, a cycle value the other.
    EXPECT_FALSE(Badges().IsQuestBadgeOn(QuestCycleType::Daily));
    EXPECT_TRUE(Badges().IsQuestBadgeOn(QuestCycleType::Weekly));
    EXPECT_TRUE(Badges().IsQuestBadgeOn(QuestCycleType::Repeat));
    EXPECT_TRUE(Badges().IsQuestBadgeOn());
    // A repeat quest's claim is not watched; its count is.
    QuestRow(2).IsRewarded.SetValue(true);
    // The dot keeps its old value because the claim triggers no run of the rule. Setting the count
    // to 0 below does, and 0 of 5 puts it out.
    EXPECT_TRUE(Badges().IsQuestBadgeOn(QuestCycleType::Repeat));
    QuestRow(2).Count.SetValue(0);
    EXPECT_FALSE(Badges().IsQuestBadgeOn(QuestCycleType::Repeat));
}

// The shipped table numbers its quests from 1: the dot of the largest id is read and written too.
TEST_F(BadgeTest, EveryQuestIdHasItsDotWhenTheIdsStartAtOne) {
    // Flags are indexed by id, so ids 1 and 2 need a list that reaches index 2. A list as long as
    // the two rows would end at index 1.
    UserDataTest::LoadTable(std::vector{Quest(1, QuestCycleType::Daily, 5), Quest(2, QuestCycleType::Repeat, 5)});
    Data::DbUserQuest().Set(std::nullopt);
    Badges().Init();
    QuestRow(2).Count.SetValue(5);
    EXPECT_TRUE(Badges().IsQuestBadgeOn(2));
    EXPECT_TRUE(Badges().IsQuestBadgeOn(QuestCycleType::Repeat));
    EXPECT_FALSE(Badges().IsQuestBadgeOn(1));
}

TEST_F(BadgeTest, ATitleOwnedAtInitIsNotWatchedAndAnotherReRunsTheRuleForAll) {
    // Level 1 means the title is already owned, and this has to be set before Init for the title
    // to be left unwatched.
    TitleRow(1).Level.SetValue(1);
    Badges().Init();
    // 6 kills even reach the goal of the second level, yet the dot stays dark.
    TitleRow(1).DoCount.SetValue(6);
    EXPECT_FALSE(Badge().Title.Value()) << "an owned title is never obtainable again";
    TitleRow(2).DoCount.SetValue(3);
    EXPECT_TRUE(Badge().Title.Value());
    // Claiming title 2 leaves no unowned title with its goal met, so the dot goes out.
    TitleRow(2).GetTitle();
    EXPECT_FALSE(Badge().Title.Value());
}

TEST_F(BadgeTest, InitWithoutTheShopRulesNamesThem) {
    BadgeController::shopRules = nullptr;
    // The missing rules are reported at Init as a logic_error, not later when a shop event first
    // needs them.
    EXPECT_THROW(Badges().Init(), std::logic_error);
}

}  // namespace
