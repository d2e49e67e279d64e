/*
 * Checks the book that the pet run depends on: its HP feeds the red bar, its fall ends the run,
 * and a level change refills it. The fixture enters the pet dungeon and waits until the run has
 * started; each test then takes a book from its template, spawns it and steps one frame before
 * hitting it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "FightFixture.h"
#include "field/Bible.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"

namespace Fight::Units {
namespace {

using platform::BigInteger;

class BibleTest : public Testing::FightFixture {
protected:
    BibleTest() {
        Data::DbUserLevel().Set(std::nullopt);
        WriteTemplate("Prefabs/Characters/Bible",
                      R"("poolable": true, "children": [{"name": "DamagePosition"},
                                                        {"name": "HpBar", "children": [{"name": "Hp"}]}])");
        // Set before a book spawns, as its starting HP comes from here.
        rules.bibleHp = BigInteger(300);
        field.EnterDungeon(Data::FieldType::Pet, 1);
        Seconds(3.5);  // the pet run starts after the fade
    }
    Bible& TakeOut() {
        engine::GameObject* go = Managers::Manager::Resource()->Instantiate("Characters/Bible");
        Bible& bible = *go->GetOrAddComponent<Bible>();
        bible.Spawn(12, -3);
        engine_.Step(0.05f);
        return bible;
    }
};

TEST_F(BibleTest, FallsUnderTheMonstersAndFailsThePetRun) {
    ASSERT_FALSE(field.IsGameOver());
    Bible& bible = TakeOut();
    EXPECT_EQ(bible.GetMaxHp(), BigInteger(300));
    EXPECT_EQ(rules.redBar.back(), BigInteger(300)) << "the book's HP is the red bar";
    EXPECT_TRUE(bible.IsValid());
    bible.Attacked(BigInteger(100), Define::AttackType::Normal);
    EXPECT_EQ(rules.redBar.back(), BigInteger(200));
    bible.Attacked(BigInteger(500), Define::AttackType::Normal);
    EXPECT_EQ(bible.State(), BibleState::Die);
    // 500 is more than the 200 left, and the bar shows 0 rather than -300.
    EXPECT_EQ(rules.redBar.back(), BigInteger(0));
    EXPECT_TRUE(field.IsGameOver());
    EXPECT_FALSE(bible.gameObject().activeSelf()) << "back in its pool";
    // The bar already reads 0, so its value could not reveal another hit; the number of updates
    // can.
    const std::size_t bars = rules.redBar.size();
    bible.Attacked(BigInteger(1), Define::AttackType::Normal);
    EXPECT_EQ(rules.redBar.size(), bars) << "a fallen book takes no hits";
}

TEST_F(BibleTest, ALevelChangeRefillsTheBookOnTheNextFrame) {
    Bible& bible = TakeOut();
    bible.Attacked(BigInteger(50), Define::AttackType::Normal);
    rules.bibleHp = BigInteger(900);
    Data::LiveRow<Data::DbUserLevel>("DbUserLevel").BibleLevel.SetValue(2);
    // Still 300 - 50 in the frame of the change. The next one fills up to the new 900, rather than
    // adding the 600 gained.
    EXPECT_EQ(bible.Stat().Hp, BigInteger(250));
    engine_.Step(0.05f);
    EXPECT_EQ(bible.Stat().Hp, BigInteger(900));
    EXPECT_EQ(bible.GetMaxHp(), BigInteger(900));
}

}  // namespace
}  // namespace Fight::Units
