/*
 * Checks the summon bonus list and the odds popup against the level, weapon and probability
 * tables, so many expected values are read from a table row instead of being written out. A test
 * makes a row or opens a popup, hands it a summon kind or a line, then reads back texts, sprites
 * and visibility. For the popups, Set follows ShowPopupUI, because Set picks the kind whose data
 * is shown. The odds popup then holds a current level that MoveLevel and the arrows shift and that
 * another Set puts back to the player's own level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SummonFixture.h"
#include "core/LocalString.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "data/DbSummonLevel.h"
#include "data/DbSummonProbabilities.h"
#include "data/DbWeapon.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Text.h"
#include "rules/LevelController.h"
#include "ui/shop/summon/UI_SummonBonus.h"
#include "ui/shop/summon/UI_SummonBonus_Item.h"
#include "ui/shop/summon/UI_SummonProbability.h"
#include "userdata/DbUserLevel.h"
#include "userdata/UserDataTest.h"

namespace {

using Data::CurrencyType;
using Data::SummonType;
using SummonTest::SummonFixture;
using UIs::SummonBonusItem;
using UIs::UI_SummonBonus;
using UIs::UI_SummonBonus_Item;
using UIs::UI_SummonProbability;
using Probability = UI_SummonProbability;

std::string Text(int id) { return Utils::LocalString::Get(id); }

class UI_SummonBonusTest : public SummonFixture {};

TEST_F(UI_SummonBonusTest, EveryLevelAfterTheFirstPaysItsKindsRewardAndTheLastIsMarked) {
    const auto lines = UI_SummonBonus::MakeLines();
    const int rows = Data::DbSummonLevel::Count();
    ASSERT_EQ(lines.size(), 3u) << "weapons, accessories and skills only";
    for (const auto& [kind, list] : lines) {
        SCOPED_TRACE(Utils::EnumToString(kind));
        // Level 1 has no line, so the list is one shorter than the table: 30 rows would give 29
        // lines, for levels 2 to 30. A wrong length ends the test here, before front() and back()
        // are read.
        ASSERT_EQ(static_cast<int>(list.size()), rows - 1);
        EXPECT_EQ(list.front().level, 2);
        EXPECT_FALSE(list.front().isLast);
        EXPECT_EQ(list.back().level, rows);
        EXPECT_TRUE(list.back().isLast);
    }
    const Data::DbSummonLevel& second = *Data::DbSummonLevel::Get(2);
    const Data::DbSummonLevel& third = *Data::DbSummonLevel::Get(3);
    const SummonBonusItem& weapon = lines.at(SummonType::Weapon).front();
    EXPECT_EQ(weapon.type, CurrencyType::Weapon);
    // dia carries the exp that the level needs, taken from NeedExp for weapons and from
    // SkillNeedExp for the skill lines below.
    EXPECT_EQ(weapon.dia, second.NeedExp);
    EXPECT_EQ(weapon.getId, second.WeaponId);
    EXPECT_EQ(weapon.getCount, second.WeaponCount);
    // A skill level without a skill pays skill growth stones.
    ASSERT_EQ(second.SkillId, 0);
    // The two assertions pin the table data that the next checks rest on: level 2 must have no
    // skill and level 3 must have one. If the table is rebalanced, the test stops here instead of
    // failing on the reward types.
    ASSERT_NE(third.SkillId, 0);
    // Index 0 is level 2 and index 1 is level 3, since the lines start at the second level.
    EXPECT_EQ(lines.at(SummonType::Skill)[0].type, CurrencyType::SkillGrowthStone);
    EXPECT_EQ(lines.at(SummonType::Skill)[0].dia, second.SkillNeedExp);
    EXPECT_EQ(lines.at(SummonType::Skill)[1].type, CurrencyType::Skill);
    EXPECT_EQ(lines.at(SummonType::Skill)[1].getId, third.SkillId);
}

TEST_F(UI_SummonBonusTest, ARowShowsItsRewardItemOrItsCurrencyAndTheLastRowOnlyItsTitle) {
    // One row object takes all three lines in turn, as a recycled scroll row would. Each update
    // therefore has to undo what the previous line left behind, such as a grade text or an item
    // picture.
    auto* row = UI().MakeSubItem<UI_SummonBonus_Item>(canvas_);
    ASSERT_NE(row, nullptr);
    const auto text = [row](const char* name) { return row->gameObject().FindInChildren(name, true)->GetComponent<engine::ui::Text>()->text; };
    const auto sprite = [row](const char* name) {
        return SpriteName(row->gameObject().FindInChildren(name, true)->GetComponent<engine::ui::Image>());
    };
    // The gift icon is switched through its object's active flag, while the pictures below are
    // switched through the image component's enabled flag, so the two need separate probes.
    const auto gift = [row] { return row->gameObject().FindInChildren(UI_SummonBonus_Item::kGiftIcon, true)->activeSelf(); };
    // A picture with no sprite is blanked, not left to draw a plain block.
    const auto shown = [row](const char* name) {
        return row->gameObject().FindInChildren(name, true)->GetComponent<engine::ui::Image>()->enabled();
    };
    const auto lines = UI_SummonBonus::MakeLines();
    const SummonBonusItem& weapon = lines.at(SummonType::Weapon).front();
    row->UpdateScrollObject(weapon, 0);
    // The first line is for level 2, so the title names 2, while the level text below names 1, the
    // level being left, together with the exp needed.
    EXPECT_EQ(text(UI_SummonBonus_Item::kTitle),
              Utils::FormatText(Text(210100), StringMaker::GetSummonName(SummonType::Weapon), "2"));
    EXPECT_EQ(text(UI_SummonBonus_Item::kLevel),
              Utils::FormatText(Text(210101), "1", std::to_string(weapon.dia)));
    EXPECT_TRUE(gift());
    EXPECT_EQ(sprite(UI_SummonBonus_Item::kEquipmentReward), Data::DbWeapon::Get(weapon.getId)->Resource);
    EXPECT_EQ(sprite(UI_SummonBonus_Item::kGrade), Utils::EnumToString(Data::DbWeapon::Get(weapon.getId)->Grade));
    EXPECT_FALSE(text(UI_SummonBonus_Item::kGradeText).empty());
    EXPECT_FALSE(shown(UI_SummonBonus_Item::kReward));
    EXPECT_TRUE(shown(UI_SummonBonus_Item::kEquipmentReward));
    // Stones instead of a skill: the currency's icon, no grade.
    const SummonBonusItem& stones = lines.at(SummonType::Skill).front();
    // The row still holds the weapon line at this point, so the checks for a hidden item picture,
    // a hidden grade and an empty grade text prove that the old content is cleared.
    row->UpdateScrollObject(stones, 0);
    EXPECT_EQ(text(UI_SummonBonus_Item::kTitle),
              Utils::FormatText(Text(210100), StringMaker::GetSummonName(SummonType::Skill), "2"));
    EXPECT_EQ(sprite(UI_SummonBonus_Item::kReward), "Icon_SkillGrowthStone");
    EXPECT_TRUE(shown(UI_SummonBonus_Item::kReward));
    EXPECT_FALSE(shown(UI_SummonBonus_Item::kEquipmentReward));
    EXPECT_FALSE(shown(UI_SummonBonus_Item::kGrade));
    EXPECT_EQ(text(UI_SummonBonus_Item::kGradeText), "");
    EXPECT_EQ(text(UI_SummonBonus_Item::kCount), engine::FormatNumber(stones.getCount, 0));
    const SummonBonusItem& last = lines.at(SummonType::Accessory).back();
    row->UpdateScrollObject(last, 0);
    // The last line uses another string, which takes the level alone without the kind's name. Its
    // level text is empty and its gift icon is off.
    EXPECT_EQ(text(UI_SummonBonus_Item::kTitle), Utils::FormatText(Text(210267), std::to_string(last.level)));
    EXPECT_EQ(text(UI_SummonBonus_Item::kLevel), "");
    EXPECT_FALSE(gift());
}

TEST_F(UI_SummonBonusTest, SetSwitchesTheListToTheKindAndTitlesIt) {
    UI_SummonBonus& popup = *UI().ShowPopupUI<UI_SummonBonus>();
    // The weapon list comes first so that the accessory checks below show a real switch and not
    // just the first fill.
    popup.Set(SummonType::Weapon);
    EXPECT_EQ(popup.Bonus().RawDataList().front().type, CurrencyType::Weapon);
    popup.Set(SummonType::Accessory);
    engine_.RunFrame();
    EXPECT_EQ(popup.summonType(), SummonType::Accessory);
    EXPECT_EQ(popup.Bonus().RawDataList().front().type, CurrencyType::Accessory);
    EXPECT_EQ(popup.Get<engine::ui::Text>(UI_SummonBonus::Texts::T_SummonBonus)->text,
              Utils::FormatText(Text(210099), StringMaker::GetSummonName(SummonType::Accessory)));
    // Gives the list time to lay out its rows before the topmost one is asked for; the raw data
    // above can be read without that wait.
    Advance(0.2f);
    const UI_SummonBonus_Item* top = popup.Bonus().GetHighest();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->CurrentIndex(), 0) << "back at the first line";
}

class UI_SummonProbabilityTest : public SummonFixture {
protected:
    // Shows the popup and then sets its kind. A test may call this again for another kind, as the
    // necklace and relic test does.
    Probability& Open(SummonType type) {
        Probability& popup = *UI().ShowPopupUI<Probability>();
        popup.Set(type);
        return popup;
    }
    static bool Shown(const Probability& popup, Probability::GameObjects arrow) {
        return popup.Get<engine::GameObject>(arrow)->activeSelf();
    }
    static std::string LevelText(const Probability& popup) {
        return popup.Get<engine::ui::Text>(Probability::Texts::T_Level)->text;
    }
    // Relies on the seven chance texts standing in grade order in the Texts enum, starting at
    // T_Probability0. Grade 0 is Normal and grade 6 is Mythic; a larger grade would address some
    // other text.
    static std::string Chance(const Probability& popup, int grade) {
        return popup.Get<engine::ui::Text>(static_cast<int>(Probability::Texts::T_Probability0) + grade)->text;
    }
    // The level is passed as text, not as a number, so that "21+" can be expected as well as "20".
    static std::string LevelOf(SummonType type, const std::string& level) {
        return Utils::FormatText(Text(210100), StringMaker::GetSummonName(type), level);
    }
};

TEST_F(UI_SummonProbabilityTest, PerMillionWeightsReadAsPercentages) {
    // A weight of 1,000,000 is 100%, so the percentage is the weight divided by 10,000: 25 gives
    // 0.0025 and 123456 gives 12.3456. Trailing zeros and a bare decimal point are dropped, so
    // 500000 reads "50%".
    const struct {
        int weight;
        const char* shown;
    } cases[] = {{500000, "50%"}, {25, "0.0025%"}, {0, "0%"}, {1000000, "100%"}, {123456, "12.3456%"}};
    for (const auto& c : cases) EXPECT_EQ(Probability::PercentText(c.weight), c.shown) << c.weight;
}

TEST_F(UI_SummonProbabilityTest, TheArrowsBrowseTheLevelsAndHideAtBothEnds) {
    Probability& popup = Open(SummonType::Weapon);
    EXPECT_EQ(popup.curLevel(), 1);
    EXPECT_FALSE(Shown(popup, Probability::GameObjects::B_Prev));
    EXPECT_TRUE(Shown(popup, Probability::GameObjects::B_Next));
    EXPECT_EQ(LevelText(popup), LevelOf(SummonType::Weapon, "1"));
    const auto* first = Data::DbSummonGradeProbability::Get(1);
    EXPECT_EQ(Chance(popup, 0), Probability::PercentText(first->Normal));
    Click(popup.Get<engine::GameObject>(Probability::GameObjects::B_Next));
    EXPECT_EQ(popup.curLevel(), 2);
    EXPECT_TRUE(Shown(popup, Probability::GameObjects::B_Prev));
    EXPECT_EQ(Chance(popup, 6), Probability::PercentText(Data::DbSummonGradeProbability::Get(2)->Mythic));
    const int top = Data::DbSummonLevel::Count();
    // MoveLevel takes a step, not a target. The popup is at level 2 after the click, so a step of
    // top - 2 lands exactly on the top level.
    popup.MoveLevel(top - 2);
    EXPECT_FALSE(Shown(popup, Probability::GameObjects::B_Next));
    // Opened again, it starts from the player's level once more.
    popup.Set(SummonType::Weapon);
    EXPECT_EQ(popup.curLevel(), 1);
}

TEST_F(UI_SummonProbabilityTest, NecklacesStopAtLevelTenAndRelicsShowTheirCurrentWeightsWithoutLevels) {
    Probability& necklace = Open(SummonType::Necklace);
    // Starting from level 1, a step of 9 reaches level 10, where the next arrow must vanish even
    // if the level table goes on.
    necklace.MoveLevel(Probability::kNecklaceTopLevel - 1);
    ASSERT_EQ(necklace.curLevel(), 10);
    EXPECT_FALSE(Shown(necklace, Probability::GameObjects::B_Next));
    EXPECT_EQ(Chance(necklace, 0), Probability::PercentText(Data::DbSummonNecklaceProbability::Get(10)->Normal));
    Probability& relic = Open(SummonType::Relic);
    EXPECT_EQ(LevelText(relic), "");
    EXPECT_FALSE(Shown(relic, Probability::GameObjects::B_Prev));
    EXPECT_FALSE(Shown(relic, Probability::GameObjects::B_Next));
    for (int grade = 0; grade < 7; ++grade) {
        // Relic odds come from the controller's current weights, not from a row chosen by level,
        // which is why both arrows and the level text are gone.
        EXPECT_EQ(Chance(relic, grade), Probability::PercentText(Controller::RelicController::I().GetPr(grade)));
    }
    EXPECT_EQ(relic.Get<engine::ui::Text>(Probability::Texts::T_SummonProbability)->text,
              Utils::FormatText(Text(210286), StringMaker::GetSummonName(SummonType::Relic)));
}

TEST_F(UI_SummonProbabilityTest, LevelTwentyOneReadsAsOpenEndedAndALevelWithoutOddsShowsZeros) {
    // A summon ladder of 21 levels.
    std::vector<Data::DbSummonLevel> levels(21);
    for (int i = 0; i < 21; ++i) levels[static_cast<std::size_t>(i)].Id = i + 1;
    // The longer ladder is loaded before the popup opens, so that Set and the arrows already work
    // with 21 levels. Only the ids are filled in, counting from 1.
    UserDataTest::LoadTable(levels);
    Probability& popup = Open(SummonType::Accessory);
    // From level 1, a step of 19 gives level 20, the last one shown as a plain number; one more
    // step gives "21+".
    popup.MoveLevel(19);
    ASSERT_EQ(popup.curLevel(), 20);
    EXPECT_EQ(LevelText(popup), LevelOf(SummonType::Accessory, "20"));
    popup.MoveLevel(1);
    EXPECT_EQ(LevelText(popup), LevelOf(SummonType::Accessory, "21+"));
    EXPECT_FALSE(Shown(popup, Probability::GameObjects::B_Next));
    // Level 20's chances were on display just before, so the zeros also show that a level without
    // odds overwrites the old texts.
    for (int grade = 0; grade < 7; ++grade) EXPECT_EQ(Chance(popup, grade), "0%");
}

}  // namespace
