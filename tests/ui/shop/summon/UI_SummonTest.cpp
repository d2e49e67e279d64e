/*
 * Tests the summon popup with its five cards, from the two payment tabs to the products, locks,
 * exp bars and level rewards on each card. A test opens the popup, picks a card by its summon
 * kind, and changes the wallet, the stage or the exp behind it. Cards and ticket counts pick up
 * such changes when the next frame runs, so a frame separates the change from the check; taps on a
 * tab and a change of language are checked at once. Expected needs come from the level table, and
 * expected prices are written out.
 */
#include <gtest/gtest.h>

#include <string>

#include "SummonFixture.h"
#include "core/LocalString.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "data/DbSummonLevel.h"
#include "engine/anim/Animator.h"
#include "engine/localization/Localization.h"
#include "core/UI_EventHandler.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "rules/LevelController.h"
#include "ui/shop/summon/UI_Summon.h"
#include "ui/shop/summon/UI_SummonBonus.h"
#include "ui/shop/summon/UI_SummonProbability.h"
#include "ui/shop/summon/UI_Summon_Item.h"
#include "userdata/DbUserLevel.h"

namespace {

using Controller::LevelController;
using Data::SummonType;
using platform::BigInteger;
using SummonTest::SummonFixture;
using UIs::UI_Summon;
using UIs::UI_Summon_Item;
using Card = UI_Summon_Item;

// Past every lock of the summon cards.
constexpr int kEveryCardOpen = 300;

class UI_SummonTest : public SummonFixture {
protected:
    // Runs one frame before anything is read, so the cards start from an up-to-date state. The
    // count of five backs the lookup by kind below.
    UI_Summon& Open() {
        UI_Summon* popup = UI().ShowPopupUI<UI_Summon>();
        EXPECT_NE(popup, nullptr);
        engine_.RunFrame();
        EXPECT_EQ(popup->items().size(), 5u);
        return *popup;
    }
    // The cards stand in the order of the SummonType values, so the kind itself is the index. An
    // index beyond the list throws, because at() checks it.
    static Card& CardOf(UI_Summon& popup, SummonType type) {
        return *popup.items().at(static_cast<std::size_t>(type));
    }
    static std::string TextOf(const Card& card, Card::Texts member) { return card.Get<engine::ui::Text>(member)->text; }
    static engine::ui::Image& ImageOf(const Card& card, Card::Images member) {
        return *card.Get<engine::ui::Image>(member);
    }
    static void Tap(const Card& card, Card::Images member) { Click(&ImageOf(card, member).gameObject()); }
    static void TapTab(UI_Summon& popup, UI_Summon::Images tab) {
        Click(&popup.Get<engine::ui::Image>(tab)->gameObject());
    }
    // Builds the expected exp figures in shortened form, so the tests hold whatever size of need
    // the level table gives.
    static std::string Units(std::int64_t value) { return Define::AddUnit(BigInteger(value), 3, 2); }
};

TEST_F(UI_SummonTest, ThePopupOpensOnTheDiamondTabAndTheTicketTabRewritesEveryCardsCosts) {
    // Raised before the popup opens, so that no card is locked and all of them show their prices.
    Level().MaxStage.SetValue(kEveryCardOpen);
    UI_Summon& popup = Open();
    // Returns the tab's sprite and height as one pair, because an open tab changes both. The
    // expected heights need their f suffix, since the two sides must both be pairs of string and
    // float.
    const auto tabAt = [&](UI_Summon::Images tab) {
        const auto* image = popup.Get<engine::ui::Image>(tab);
        return std::make_pair(SpriteName(image), image->gameObject().transform().localPosition.y);
    };
    EXPECT_EQ(popup.curOpened(), UI_Summon::Images::B_DiaTab);
    EXPECT_EQ(tabAt(UI_Summon::Images::B_DiaTab), std::make_pair(std::string("UI_TAB_Btn_Selected"), 7.92f));
    EXPECT_EQ(tabAt(UI_Summon::Images::B_TicketTab), std::make_pair(std::string("UI_TAB_Btn"), 22.83f));
    const struct {
        SummonType type;
        const char* diaCosts[2];
        const char* ticket;
    } cases[] = {{SummonType::Weapon, {"50", "500"}, "Icon_WeaponSummonTicket"},
                 {SummonType::Relic, {"100", "1,000"}, "Icon_RelicSummonTicket"},
                 {SummonType::Necklace, {"50", "500"}, "Icon_NecklaceSummonTicket"}};
    // The same three cards are checked again after the tab switch, with one price list for
    // diamonds and a common 1 and 11 for tickets.
    for (const auto& c : cases) {
        const Card& card = CardOf(popup, c.type);
        EXPECT_EQ(TextOf(card, Card::Texts::T_CostSummon1), c.diaCosts[0]);
        EXPECT_EQ(TextOf(card, Card::Texts::T_CostSummon2), c.diaCosts[1]);
        EXPECT_EQ(SpriteName(&ImageOf(card, Card::Images::IMG_Cost2)), "Icon_Dia");
    }
    TapTab(popup, UI_Summon::Images::B_TicketTab);
    EXPECT_EQ(tabAt(UI_Summon::Images::B_TicketTab), std::make_pair(std::string("UI_TAB_Btn_Selected"), 7.92f));
    EXPECT_EQ(tabAt(UI_Summon::Images::B_DiaTab), std::make_pair(std::string("UI_TAB_Btn"), 22.83f));
    for (const auto& c : cases) {
        const Card& card = CardOf(popup, c.type);
        EXPECT_EQ(card.summonCurrency(), 1);
        EXPECT_EQ(TextOf(card, Card::Texts::T_CostSummon1), "1");
        EXPECT_EQ(TextOf(card, Card::Texts::T_CostSummon2), "11");
        EXPECT_EQ(SpriteName(&ImageOf(card, Card::Images::IMG_Cost1)), c.ticket);
    }
    // The open tab does nothing.
    Card& weapon = CardOf(popup, SummonType::Weapon);
    // A marker that no price could produce: if tapping the open tab rewrote the cards, "kept"
    // would be replaced.
    weapon.Get<engine::ui::Text>(Card::Texts::T_CostSummon1)->text = "kept";
    TapTab(popup, UI_Summon::Images::B_TicketTab);
    EXPECT_EQ(TextOf(weapon, Card::Texts::T_CostSummon1), "kept");
}

TEST_F(UI_SummonTest, TicketCountsFollowTheWalletOnTheNextFrame) {
    UI_Summon& popup = Open();
    GiveTickets(SummonType::Necklace, 1500);
    // Still the old number, because the wallet's change is not written to the text until a frame
    // has run.
    EXPECT_EQ(popup.Get<engine::ui::Text>(UI_Summon::Texts::T_NecklaceSummonTicket)->text, "0");
    engine_.RunFrame();
    EXPECT_EQ(popup.Get<engine::ui::Text>(UI_Summon::Texts::T_NecklaceSummonTicket)->text, "1.50K");
    EXPECT_EQ(popup.Get<engine::ui::Text>(UI_Summon::Texts::T_WeaponSummonTicket)->text, "0");
}

TEST_F(UI_SummonTest, AProductPaysOpensTheResultAndRaisesTheLevelBarWhateverItIsPaidWith) {
    UI_Summon& popup = Open();
    Card& weapon = CardOf(popup, SummonType::Weapon);
    // The player starts at level 1, so the bar measures the exp that level 2 asks for.
    const std::int32_t need = Data::DbSummonLevel::Get(2)->NeedExp;
    EXPECT_EQ(TextOf(weapon, Card::Texts::T_Exp), "0/" + Units(need));
    // Unaffordable: grey, and the click does nothing.
    EXPECT_NE(ImageOf(weapon, Card::Images::B_Summon1).material, nullptr);
    Tap(weapon, Card::Images::B_Summon1);
    EXPECT_EQ(Result(), nullptr);
    GiveDia(50);
    // The grey look is refreshed by the frame; without it the button would still be drawn as
    // unaffordable.
    engine_.RunFrame();
    EXPECT_EQ(ImageOf(weapon, Card::Images::B_Summon1).material, nullptr);
    Tap(weapon, Card::Images::B_Summon1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(DiaHeld(), BigInteger(0));
    // Lets the one-second reveal finish before the result popup is closed.
    Advance(1);
    UI().ClosePopupUI();
    // Tickets pay the draws, and the exp still rises by the diamond price.
    TapTab(popup, UI_Summon::Images::B_TicketTab);
    // Exactly the price of the second product, so the balance must drop to zero.
    GiveTickets(SummonType::Weapon, 11);
    engine_.RunFrame();
    Tap(weapon, Card::Images::B_Summon2);
    EXPECT_EQ(TicketsHeld(SummonType::Weapon), 0);
    // 50 from the first summon and 500 from the second, although that one was paid with 11
    // tickets.
    EXPECT_EQ(LevelController::I().GetSummonExp(SummonType::Weapon), BigInteger(550));
    engine_.RunFrame();
    EXPECT_EQ(TextOf(weapon, Card::Texts::T_Exp), Units(550) + "/" + Units(need));
    // The fill is the plain share of the need: if level 2 asked for 1000, the bar would stand at
    // 0.55.
    EXPECT_FLOAT_EQ(ImageOf(weapon, Card::Images::IMG_Exp).fillAmount(), 550.f / static_cast<float>(need));
    // One draw paid with diamonds and eleven with tickets.
    EXPECT_EQ(WeaponCopies(), 12);
}

TEST_F(UI_SummonTest, ALockedCardAnswersWithTheLockToastUntilItsFeatureOpens) {
    // More than the 50 the product costs, so the refusal below can come from the lock alone and
    // not from the price.
    GiveDia(1000);
    UI_Summon& popup = Open();
    Card& accessory = CardOf(popup, SummonType::Accessory);
    EXPECT_TRUE(accessory.Get<engine::ui::Image>(Card::Images::B_Summon1)
                    ->gameObject()
                    .FindChild(Card::kLockIcon)
                    ->activeSelf());
    Tap(accessory, Card::Images::B_Summon1);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_FALSE(ToastLine().empty());
    // Clears the lock message before the stage is raised, so it isn't left over from the refused
    // tap.
    HideToast();
    Level().MaxStage.SetValue(kEveryCardOpen);
    // The card learns of the new stage in this frame; the tap after it then buys the product
    // instead of raising the toast.
    engine_.RunFrame();
    Tap(accessory, Card::Images::B_Summon1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->summonType(), SummonType::Accessory);
    EXPECT_EQ(DiaHeld(), BigInteger(950));
}

TEST_F(UI_SummonTest, RelicAndNecklaceCardsLeaveOutWhatTheyDoNotHave) {
    Level().MaxStage.SetValue(kEveryCardOpen);
    UI_Summon& popup = Open();
    const Card& relic = CardOf(popup, SummonType::Relic);
    EXPECT_EQ(relic.Get<engine::ui::Text>(UI_Summon_Item::kName)->text, StringMaker::GetSummonName(SummonType::Relic));
    EXPECT_EQ(TextOf(relic, Card::Texts::T_Summon2Count),
              Utils::FormatText(Utils::LocalString::Get(210097), "11"));
    // A relic has no summon level, so both its level and its exp text are blank.
    EXPECT_EQ(TextOf(relic, Card::Texts::T_Level), "");
    EXPECT_EQ(TextOf(relic, Card::Texts::T_Exp), "");
    // A click reaches an object through its event handler, so a missing handler means that the
    // bonus control is not wired on this card at all.
    EXPECT_EQ(relic.gameObject().FindInChildren(UI_Summon_Item::kBonus, true)->GetComponent<UIBases::UI_EventHandler>(),
              nullptr)
        << "no bonus list to open";
    // The odds can still be opened from a relic card, though it has neither levels nor bonuses.
    Click(relic.gameObject().FindInChildren(UI_Summon_Item::kProbability, true));
    EXPECT_NE(UI().GetPopupUI<UIs::UI_SummonProbability>(), nullptr);
    UI().ClosePopupUI();
    // The necklace has a level and a bar, but no level reward to claim.
    const Card& necklace = CardOf(popup, SummonType::Necklace);
    EXPECT_EQ(TextOf(necklace, Card::Texts::T_Level), Utils::FormatText(Utils::LocalString::Get(210041), "1"));
    // Elsewhere a reward with nothing to claim is greyed. Here the button keeps its normal look
    // but doesn't shine either.
    EXPECT_EQ(ImageOf(necklace, Card::Images::B_Reward).material, nullptr);
    EXPECT_FALSE(necklace.Get<engine::ui::ShineEffect>(Card::Shines::B_Reward)->enabled());
    EXPECT_EQ(
        necklace.gameObject().FindInChildren(UI_Summon_Item::kBonus, true)->GetComponent<UIBases::UI_EventHandler>(),
        nullptr);
}

TEST_F(UI_SummonTest, AReachedLevelLightsTheRewardWhichPaysWithoutSavingAndTheLastLevelFillsTheBar) {
    UI_Summon& popup = Open();
    Card& skill = CardOf(popup, SummonType::Skill);
    // Grey until a level is reached, which makes the change after the exp is added visible.
    EXPECT_NE(ImageOf(skill, Card::Images::B_Reward).material, nullptr);
    // Adds exactly what level 2 needs and no more, so reaching the need counts as reaching the
    // level, and just one reward becomes claimable.
    LevelController::I().AddSummonExp(SummonType::Skill, Data::DbSummonLevel::Get(2)->SkillNeedExp);
    engine_.RunFrame();
    ASSERT_TRUE(skill.RewardCondition());
    EXPECT_EQ(ImageOf(skill, Card::Images::B_Reward).material, nullptr);
    EXPECT_TRUE(skill.Get<engine::ui::ShineEffect>(Card::Shines::B_Reward)->enabled());
    EXPECT_TRUE(skill.Get<engine::Animator>(Card::Animators::B_Reward)->enabled());
    // Both the number of saves so far and the number of rewards claimed are noted before the tap,
    // so the checks don't depend on where they start.
    const auto saves = save_.reasons.size();
    const std::int32_t claimed = LevelController::I().GetSummonReward(SummonType::Skill);
    Tap(skill, Card::Images::B_Reward);
    EXPECT_EQ(LevelController::I().GetSummonReward(SummonType::Skill), claimed + 1);
    EXPECT_EQ(save_.reasons.size(), saves) << "the claim waits for the next local save";
    engine_.RunFrame();
    // The single reward earned is now taken, so the button goes back to grey and stops shining.
    EXPECT_NE(ImageOf(skill, Card::Images::B_Reward).material, nullptr);
    EXPECT_FALSE(skill.Get<engine::ui::ShineEffect>(Card::Shines::B_Reward)->enabled());
    // Enough exp for every level: no need left, a full bar.
    LevelController::I().AddSummonExp(SummonType::Skill, 100'000'000);
    engine_.RunFrame();
    // At the last level there is no next need to divide by, so the text is blank and the bar is
    // set to full.
    EXPECT_EQ(TextOf(skill, Card::Texts::T_Exp), "");
    EXPECT_FLOAT_EQ(ImageOf(skill, Card::Images::IMG_Exp).fillAmount(), 1.f);
}

TEST_F(UI_SummonTest, ACardRewritesItsNameAndProductCountsInTheSelectedLanguage) {
    UI_Summon& popup = Open();
    const Card& skill = CardOf(popup, SummonType::Skill);
    // Kept from the card itself, so the final check compares with what it showed at first and no
    // English wording is fixed here.
    const std::string english = skill.Get<engine::ui::Text>(UI_Summon_Item::kName)->text;
    engine::Localization::Current().SetLocale("ko");
    // No frame runs after the locale is set, so the card has to rewrite its texts as a direct
    // answer to the change.
    EXPECT_EQ(skill.Get<engine::ui::Text>(UI_Summon_Item::kName)->text, "스킬 소환");
    EXPECT_EQ(TextOf(skill, Card::Texts::T_Summon2Count), "11회 소환");
    // Switching back tests the return path, and it also leaves the current localization in English
    // for whatever uses it next.
    engine::Localization::Current().SetLocale("en");
    EXPECT_EQ(skill.Get<engine::ui::Text>(UI_Summon_Item::kName)->text, english);
}

}  // namespace
