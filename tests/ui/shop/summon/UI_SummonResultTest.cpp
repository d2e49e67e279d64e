/*
 * Drives the summon result popup through its timed reveal, its payment switch and its automatic
 * repeat. A test either pays through the wallet, which opens the popup with drawn results, or
 * opens it directly and passes chosen skill rows to SetResult. The reveal runs on the engine's
 * clock, so frames must be run before slots appear and before the buttons react again. Balances
 * are given before the summon, and the amounts are picked so that the diamonds left over decide
 * which buttons stay usable.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SummonFixture.h"
#include "core/LocalString.h"
#include "data/DbGrade.h"
#include "data/DbSkill.h"
#include "data/DbSummonProduct.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"

namespace {

using Data::GradeType;
using Data::SummonType;
using Controller::SummonCurrency;
using platform::BigInteger;
using SummonTest::SummonFixture;
using UIs::UI_SummonResult;
using UIs::UI_SummonResult_Item;
using Popup = UI_SummonResult;
using Slot = UI_SummonResult_Item;

TEST(UI_SummonResultListTest, CountsEachValueInTheOrderItFirstAppears) {
    // The values first appear as 3, 1, 2 and are counted 3, 2 and 1 times. Sorting by value would
    // give 1, 2, 3 instead, so the input tells the two orders apart.
    EXPECT_EQ(Popup::ListToDictionary(std::vector<int>{3, 1, 3, 2, 1, 3}),
              (std::vector<std::pair<int, int>>{{3, 3}, {1, 2}, {2, 1}}));
    EXPECT_TRUE(Popup::ListToDictionary(std::vector<int>{}).empty());
    // Rows count as one value only as the same row, not as an equal one.
    const Data::DbSkill first, second;
    // Both rows are default-built and differ only in address, so merging by content would wrongly
    // give one entry with a count of 3.
    EXPECT_EQ(Popup::ListToDictionary(std::vector<const Data::DbSkill*>{&first, &second, &first}),
              (std::vector<std::pair<const Data::DbSkill*, int>>{{&first, 2}, {&second, 1}}));
}

class UI_SummonResultTest : public SummonFixture {
protected:
    // Pays for a product and returns the popup that the payment opened. The wallet must already
    // hold the price. The checks are EXPECT and not ASSERT because a fatal assertion can't be used
    // in a function that returns a value.
    Popup& Summon(SummonType type, SummonCurrency paid, int product) {
        EXPECT_TRUE(Wallet().TrySummon(type, paid, product));
        Popup* result = Result();
        EXPECT_NE(result, nullptr);
        return *result;
    }
    // A button is drawn grey by giving its image a material; a null material is the normal look.
    static bool Greyed(const Popup& result, Popup::Images member) {
        return result.Get<engine::ui::Image>(member)->material != nullptr;
    }
    static bool Shining(const Popup& result, Popup::Shines member) {
        return result.Get<engine::ui::ShineEffect>(member)->enabled();
    }
    static std::string TextOf(const Popup& result, Popup::Texts member) {
        return result.Get<engine::ui::Text>(member)->text;
    }
    // For controls known by object name, such as kChange and kContinue; the overload below serves
    // those that have an Images member.
    static void Press(const Popup& result, const char* control) {
        Click(result.gameObject().FindInChildren(control, true));
    }
    static void Press(const Popup& result, Popup::Images member) {
        Click(&result.Get<engine::ui::Image>(member)->gameObject());
    }
    static bool CheckShown(const Popup& result) {
        return result.Get<engine::GameObject>(Popup::GameObjects::IMG_CheckIcon)->activeSelf();
    }
};

TEST_F(UI_SummonResultTest, ElevenDrawsRevealASlotEveryTwentiethOfASecondAndTheRevealEndsAtOneSecond) {
    GiveDia(1000);
    // Read before the summon, because the reveal starts inside it. The clock stands still until a
    // frame runs, so slot times count from the true start.
    const double start = engine::Time::time();
    Popup& result = Summon(SummonType::Weapon, SummonCurrency::Dia, 1);
    EXPECT_EQ(result.gameObject().GetComponent<engine::Animator>()->currentState(), Popup::kSummon33);
    // The slots are made ahead for the largest product, so there are more of them than the 11
    // draws need and the spare ones have to stay hidden.
    EXPECT_GE(result.slots().size(), static_cast<std::size_t>(Data::DbSummonProduct::GetMaxCount()));
    EXPECT_EQ(ShownSlots(result), 0);
    // Each slot shows at its turn on the game's clock, never before.
    std::vector<double> shownAt;
    while (result.isSummoning()) {
        // After each frame, every slot that has newly appeared is stamped with the current time,
        // so two slots shown in one frame get the same stamp and none is missed.
        engine_.RunFrame();
        while (static_cast<int>(shownAt.size()) < ShownSlots(result)) shownAt.push_back(engine::Time::time() - start);
        // Asked again because the frame just run may have ended the reveal, after which the
        // buttons are no longer all grey.
        if (result.isSummoning()) {
            for (Popup::Images button : {Popup::Images::B_Summon1, Popup::Images::B_Summon2, Popup::Images::B_Close}) {
                EXPECT_TRUE(Greyed(result, button));
            }
        }
    }
    const double ended = engine::Time::time() - start;
    ASSERT_EQ(shownAt.size(), 11u);
    // Slot i is due at 0.05 * i seconds, so slot 10 is due at 0.5. The 1e-6 absorbs rounding of
    // the clock, and the 0.02 leaves room for the frame that first reaches the due time.
    for (std::size_t i = 0; i < shownAt.size(); ++i) {
        EXPECT_GE(shownAt[i], 0.05 * static_cast<double>(i) - 1e-6) << i;
        EXPECT_LT(shownAt[i], 0.05 * static_cast<double>(i) + 0.02) << i;
    }
    // The last slot appears at about half a second, yet the reveal lasts the full second and the
    // buttons stay locked until then.
    EXPECT_GE(ended, 1.0 - 1e-6);
    EXPECT_LT(ended, 1.02);
    // One slot per draw, without counts; the rest stay hidden.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(result.slots()[static_cast<std::size_t>(i)]->Get<engine::ui::Text>(Slot::Texts::T_Count)->text, "");
    }
    // Index 11 is the twelfth slot, the first one beyond the 11 draws.
    EXPECT_FALSE(result.slots()[11]->gameObject().activeSelf());
    // 500 diamonds left: the two smaller products are usable again, the larger ones not.
    EXPECT_FALSE(Greyed(result, Popup::Images::B_Summon1));
    EXPECT_FALSE(Greyed(result, Popup::Images::B_Summon2));
    // Product indexes count from 0 and button names from 1, so B_Summon3 stands for product 2,
    // which costs more than the 500 left.
    EXPECT_TRUE(Greyed(result, Popup::Images::B_Summon3));
    EXPECT_FALSE(Shining(result, Popup::Shines::B_Summon3));
    EXPECT_FALSE(Greyed(result, Popup::Images::B_Close));
    EXPECT_EQ(WeaponCopies(), 11);
}

TEST_F(UI_SummonResultTest, ALargeProductShowsOneSlotPerDistinctResultWithItsCount) {
    GiveDia(1500);
    Popup& result = Summon(SummonType::Weapon, SummonCurrency::Dia, 2);
    EXPECT_EQ(result.gameObject().GetComponent<engine::Animator>()->currentState(), Popup::kSummon33);
    Advance(3);
    const int shown = ShownSlots(result);
    ASSERT_GT(shown, 0);
    int counted = 0;
    for (int i = 0; i < shown; ++i) {
        const std::string count = result.slots()[static_cast<std::size_t>(i)]->Get<engine::ui::Text>(Slot::Texts::T_Count)->text;
        // Must stop the test on an empty text, since std::stoi throws when there is no number to
        // read.
        ASSERT_FALSE(count.empty()) << "a count of 1 shows too, slot " << i;
        // How many different weapons come up depends on the draw, so the counts are added up
        // instead of the slots: counts of 3, 1 and 2 would stand for six draws.
        counted += std::stoi(count);
    }
    EXPECT_EQ(counted, 35);
    EXPECT_EQ(WeaponCopies(), 35);
}

TEST_F(UI_SummonResultTest, SkillRowsRevealWithTheirGradeAndOnlyHighGradesGetTheSpecialEffects) {
    const Data::DbSkill* rare = Data::DbSkill::Get([](const Data::DbSkill& row) { return row.Grade == GradeType::Rare; });
    const Data::DbSkill* unique =
        Data::DbSkill::Get([](const Data::DbSkill& row) { return row.Grade == GradeType::Unique; });
    ASSERT_TRUE(rare && unique);
    // Opened without the wallet, so the grades are chosen here and don't depend on a draw.
    Popup& result = *UI().ShowPopupUI<Popup>();
    result.SetResult(std::vector<const Data::DbSkill*>{rare, unique}, 0, 0);
    EXPECT_EQ(result.gameObject().GetComponent<engine::Animator>()->currentState(), Popup::kSummon11);
    // Checked as the second slot shows, while its effects still play.
    while (ShownSlots(result) < 2) engine_.RunFrame();
    const struct {
        const Slot& slot;
        GradeType grade;
        bool special;
    } cases[] = {{*result.slots()[0], GradeType::Rare, false}, {*result.slots()[1], GradeType::Unique, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Utils::EnumToString(c.grade));
        EXPECT_EQ(SpriteName(c.slot.Get<engine::ui::Image>(Slot::Images::IMG_Grade)), Utils::EnumToString(c.grade));
        EXPECT_EQ(c.slot.Get<engine::ui::Text>(Slot::Texts::T_Grade)->text,
                  Utils::LocalString::Get(Data::DbGrade::Get(c.grade)->NameId));
        EXPECT_TRUE(c.slot.Get<engine::GameObject>(Slot::GameObjects::FXSummon01)->activeSelf());
        // The plain effect plays for both grades, while this one is reserved for the higher grade.
        // The colours below are still set for the Rare slot, whether or not its special effect is
        // active.
        EXPECT_EQ(c.slot.Get<engine::GameObject>(Slot::GameObjects::FXSpecial02)->activeSelf(), c.special);
        EXPECT_EQ(c.slot.Get<engine::ParticleSystem>(Slot::Particles::Sparks)->startColor,
                  Define::SummonParticleColor(c.grade));
        EXPECT_EQ(c.slot.Get<engine::ui::Image>(Slot::Images::FXSpecial02)->color, Define::SummonFxColor(c.grade));
    }
    EXPECT_TRUE(result.slots()[1]->Get<engine::ParticleSystem>(Slot::Particles::CardglowType01)->isPlaying());
    EXPECT_TRUE(result.slots()[1]->Get<engine::ParticleSystem>(Slot::Particles::SummonSpecialEffectStart)->isPlaying());
    // SetResult was given no summon kind; the popup tells it from the rows being skills.
    EXPECT_EQ(result.summonType(), SummonType::Skill);
}

TEST_F(UI_SummonResultTest, AResultLongerThanTheSlotsShowsWhatFitsAndEndsItsReveal) {
    const Data::DbSkill* skill = Data::DbSkill::Get([](const Data::DbSkill&) { return true; });
    Popup& result = *UI().ShowPopupUI<Popup>();
    // A first, one-row result is shown just to learn how many slots the popup has. Its reveal is
    // over before the long result is set.
    result.SetResult(std::vector<const Data::DbSkill*>{skill}, 1, 0);
    Advance(1);
    const std::size_t room = result.slots().size();
    // The capture starts after the short result, so the count below covers the long one alone.
    const engine::LogCapture log;
    result.SetResult(std::vector<const Data::DbSkill*>(room + 5, skill), 1, 0);
    Advance(4);
    // One message reports the whole excess, not one message for each row: with room for 55, a
    // result of 60 would log a single line about 5.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UI_SummonResult: 5 results beyond the " + std::to_string(room) + " slots"), 1);
    EXPECT_EQ(ShownSlots(result), static_cast<int>(room));
    EXPECT_FALSE(result.isSummoning());
}

TEST_F(UI_SummonResultTest, ThePaymentSwitchWaitsForTheRevealThenRewritesIconsCostsArrowAndAmount) {
    GiveDia(1000);
    GiveTickets(SummonType::Weapon, 1500);
    Popup& result = Summon(SummonType::Weapon, SummonCurrency::Dia, 0);
    Press(result, Popup::kChange);
    // 0 is payment by diamonds and 1 by tickets.
    EXPECT_EQ(result.summonCurrency(), 0) << "no switch while revealing";
    Advance(1);
    ASSERT_FALSE(result.isSummoning());
    EXPECT_EQ(TextOf(result, Popup::Texts::T_CostSummon4), "2,500");
    // 1000 diamonds less the 50 paid for product 0.
    EXPECT_EQ(TextOf(result, Popup::Texts::T_Currency), "950");
    Press(result, Popup::kChange);
    EXPECT_EQ(result.summonCurrency(), 1);
    const std::string ticket = "Icon_WeaponSummonTicket";
    EXPECT_EQ(SpriteName(result.Get<engine::ui::Image>(Popup::Images::IMG_Currency)), ticket);
    EXPECT_EQ(SpriteName(result.Get<engine::ui::Image>(Popup::Images::IMG_Cost3)), ticket);
    EXPECT_EQ(SpriteName(result.Get<engine::ui::Image>(Popup::Images::IMG_Change)), ticket);
    EXPECT_EQ(TextOf(result, Popup::Texts::T_CostSummon1), "1");
    EXPECT_EQ(TextOf(result, Popup::Texts::T_CostSummon4), "55");
    EXPECT_EQ(TextOf(result, Popup::Texts::T_Currency), "1.50K");
    EXPECT_EQ(result.Get<engine::GameObject>(Popup::GameObjects::IMG_Arrow)->transform().localEulerAngles.z, -90);
    EXPECT_TRUE(Shining(result, Popup::Shines::B_Summon4));
    Press(result, Popup::kChange);
    // This icon shows the ticket in both modes, while the currency icon goes back to diamonds.
    EXPECT_EQ(SpriteName(result.Get<engine::ui::Image>(Popup::Images::IMG_Change)), ticket);
    EXPECT_EQ(SpriteName(result.Get<engine::ui::Image>(Popup::Images::IMG_Currency)), "Icon_Dia");
    EXPECT_EQ(result.Get<engine::GameObject>(Popup::GameObjects::IMG_Arrow)->transform().localEulerAngles.z, 90);
}

TEST_F(UI_SummonResultTest, AutomaticModeRepeatsTheProductUntilItCannotBePaidAndHoldsThePopupOpenMeanwhile) {
    // 50 go to the first summon, and the 1500 left pay product 1 exactly three times at 500 each.
    GiveDia(1550);
    Popup& result = Summon(SummonType::Weapon, SummonCurrency::Dia, 0);
    Press(result, Popup::kContinue);
    EXPECT_FALSE(result.isContinue()) << "it cannot be switched on during a reveal";
    Advance(1);
    Press(result, Popup::kContinue);
    ASSERT_TRUE(result.isContinue());
    EXPECT_TRUE(CheckShown(result));
    // The diamonds would cover product 0, so the grey comes from automatic mode and not from the
    // price. The press below must therefore leave the balance at 1500.
    EXPECT_TRUE(Greyed(result, Popup::Images::B_Summon1)) << "product 0 is not repeated";
    EXPECT_TRUE(Greyed(result, Popup::Images::B_Close));
    Press(result, Popup::Images::B_Summon1);
    EXPECT_EQ(DiaHeld(), BigInteger(1500));
    UI().ClosePopupUI();
    EXPECT_EQ(Result(), &result) << "closing waits for automatic mode to end";
    // 1500 diamonds pay product 1 three times.
    Press(result, Popup::Images::B_Summon2);
    // Three reveals of one second each, with a second to spare for the attempt that can't be paid
    // and ends the mode.
    Advance(4);
    EXPECT_FALSE(result.isSummoning());
    EXPECT_FALSE(result.isContinue());
    EXPECT_FALSE(CheckShown(result));
    EXPECT_EQ(DiaHeld(), BigInteger(0));
    // One draw from product 0 and three times eleven from product 1, 34 in all.
    EXPECT_EQ(WeaponCopies(), 1 + 3 * 11);
    EXPECT_FALSE(Greyed(result, Popup::Images::B_Close));
    Press(result, Popup::Images::B_Close);
    EXPECT_EQ(Result(), nullptr);
}

TEST_F(UI_SummonResultTest, AutomaticModeSwitchedOffDuringARevealStopsAfterIt) {
    GiveDia(5000);
    Popup& result = Summon(SummonType::Weapon, SummonCurrency::Dia, 0);
    Advance(1);
    Press(result, Popup::kContinue);
    Press(result, Popup::Images::B_Summon2);
    // Unlike switching on, switching off is accepted while a reveal runs; the round in progress is
    // still shown to its end.
    Press(result, Popup::kContinue);
    EXPECT_FALSE(result.isContinue());
    // Long enough for more rounds, and 4450 diamonds would pay for them, so an unchanged balance
    // proves that the repeat stopped.
    Advance(3);
    EXPECT_EQ(DiaHeld(), BigInteger(5000 - 50 - 500));
}

}  // namespace
