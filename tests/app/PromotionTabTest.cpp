// The promotion tab in the running game: the ladder's rows, the trial's entry, costumes and
// replays, and the daily salaries.
#include <gtest/gtest.h>

#include <string>

#include "CharacterTabsFixture.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/ServerClock.h"
#include "core/TextFormat.h"
#include "data/DbCostume.h"
#include "data/DbPromotion.h"
#include "engine/render/Sprite.h"
#include "rules/EquipController.h"
#include "ui/hero/character/UI_Promotion.h"
#include "ui/hero/character/UI_PromotionSalary_Item.h"
#include "ui/hero/character/UI_Promotion_Item.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "ui/hud/story/UI_Story.h"
#include "userdata/DbUserEquip.h"

namespace {

using Data::CurrencyType;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using UIs::UI_Promotion;
using UIs::UI_Promotion_Item;
using UIs::UI_PromotionSalary_Item;
using Row = UI_Promotion_Item;

// Takes the wallet's Dia balance through its decimal text, so the tests can add salaries to it
// with plain integers. std::stoll throws when the balance no longer fits 64 bits.
std::int64_t Dia() {
    return std::stoll(Controller::CurrencyController::I().GetMoneyModel(CurrencyType::Dia).Value().ToString());
}

// Opens the promotion tab at a chosen state of progress and finds its ladder and salary rows.
// OpenPromotionTab has to run before PromotionRow, which searches the popup it stored.
class PromotionTabTest : public AppTest::CharacterTabsFixture {
protected:
    // Both progress values are written before the tab opens, so the rows are first shown for them:
    // held is the highest promotion won, with 0 for none. A later call to SetValue needs a few
    // frames before the open rows are read again.
    UI_Promotion& OpenPromotionTab(int held, int maxStage) {
        Level().Promotion.SetValue(held);
        Level().MaxStage.SetValue(maxStage);
        popup_ = &OpenTab(Tabs::B_PromotionTab);
        return *popup_->Get<GameObject>(UIs::UI_Character::Views::V_Promotion)->GetComponent<UI_Promotion>();
    }
    // The row of promotion id, in the ladder's order.
    Row& PromotionRow(int id) const {
        // Compares ids instead of trusting the child index, and passes over children that carry no
        // Row component.
        GameObject& parent = *popup_->gameObject().FindChild(UIs::UI_Character::kPromotionParent);
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            Row* row = parent.GetChild(i)->GetComponent<Row>();
            if (row && row->Promotion()->Id == id) return *row;
        }
        // Throwing keeps the return type a reference, so callers chain on the result without a
        // null check, and the message names the id that was not found.
        throw std::logic_error("no row of promotion " + std::to_string(id));
    }
    // Reads the button's own active flag, so the answer does not depend on whether a parent is
    // hidden.
    static bool Shown(Row& row, Row::GameObjects button) { return row.Get<GameObject>(button)->activeSelf(); }
    static GameObject& Button(Row& row, Row::GameObjects button) { return *row.Get<GameObject>(button); }
    // The index counts from 0 while promotions count from 1: row 0 pays promotion 1, row 1
    // promotion 2.
    static UI_PromotionSalary_Item& SalaryRow(UI_Promotion& tab, std::size_t i) {
        return *tab.Get<GameObject>(UI_Promotion::Positions::SalaryParent)
                    ->GetChild(i)
                    ->GetComponent<UI_PromotionSalary_Item>();
    }
    // The mark over the row is what tells a paid salary from an open one. After a claim it is read
    // two frames later.
    static bool Received(UI_PromotionSalary_Item& row) {
        return row.Get<GameObject>(UI_PromotionSalary_Item::GameObjects::IMG_Received)->activeSelf();
    }
    // A toast that exists but is hidden counts as none, so a title left from an earlier reward
    // cannot pass for a new one.
    static std::string RewardTitle() {
        GameObject* toast = GameObject::Find("UI_RewardToast");
        if (!toast || !toast->activeInHierarchy()) return {};
        return toast->GetComponent<UIs::UI_RewardToast>()->Get<Text>(UIs::UI_RewardToast::Texts::T_RewardInfo)->text;
    }

    // Null until OpenPromotionTab sets it. Nothing here clears it when the popup closes, so rows
    // are to be looked up while the popup is open.
    UIs::UI_Character* popup_ = nullptr;
};

TEST_F(PromotionTabTest, HeldNextAndLaterPromotionsShowTheirButtonsAndEnterTellsWhatIsMissing) {
    AtField([this] {
        // The stage lies exactly one below what promotion 3 asks for. Promotion 3 is then next in
        // order and fails on the stage, while promotion 4 fails because 3 is not held.
        OpenPromotionTab(2, Data::DbPromotion::Get(3)->UnlockCondition - 1);
        for (int held : {1, 2}) {
            SCOPED_TRACE(held);
            EXPECT_FALSE(Shown(PromotionRow(held), Row::GameObjects::B_Enter));
            EXPECT_TRUE(Shown(PromotionRow(held), Row::GameObjects::B_Replay));
        }
        EXPECT_TRUE(Shown(PromotionRow(1), Row::GameObjects::B_Equip));
        EXPECT_FALSE(Shown(PromotionRow(2), Row::GameObjects::B_Equip)) << "promotion 2 has no costume to wear";
        Row& next = PromotionRow(3);
        EXPECT_EQ(next.Get<Text>(Row::Texts::T_Position)->text, Utils::LocalString::Get(next.Promotion()->NameId));
        EXPECT_NE(next.Get<Text>(Row::Texts::T_Attack)->text.find("FFD53B"), std::string::npos);
        for (int later : {3, 4}) {
            EXPECT_TRUE(Shown(PromotionRow(later), Row::GameObjects::B_Enter)) << later;
            EXPECT_FALSE(Shown(PromotionRow(later), Row::GameObjects::B_Replay)) << later;
            EXPECT_EQ(PromotionRow(later).Get<Image>(Row::Images::B_Enter)->material, Define::GetUIMaterial(true))
                << later;
        }
        // The grey button still takes the press and answers with a toast that carries the required
        // stage number.
        Click(Button(next, Row::GameObjects::B_Enter));
        EXPECT_EQ(ToastText(), Utils::FormatText(Utils::LocalString::Get(Row::kStageTooLowToast),
                                                 std::to_string(next.Promotion()->UnlockCondition)));
        // With 2 held, promotion 4 skips one, and the toast speaks of the order, not of a stage.
        // The field is checked after both presses, so neither refusal may have started a trial.
        Click(Button(PromotionRow(4), Row::GameObjects::B_Enter));
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(Row::kEarlierFirstToast));
        EXPECT_EQ(Managers::Manager::Field()->CurField(), Data::FieldType::Stage);

        // A stage equal to the condition is enough, so the bound is inclusive. The tab stays open
        // here: the row has to pick up the new stage by itself within two frames.
        Level().MaxStage.SetValue(next.Promotion()->UnlockCondition);
        RunFrames(2);
        EXPECT_EQ(next.Get<Image>(Row::Images::B_Enter)->material, Define::GetUIMaterial(false));
        Click(Button(next, Row::GameObjects::B_Enter));
        EXPECT_EQ(Top<UIs::UI_Character>(), nullptr) << "every popup closes for the trial";
        EXPECT_EQ(Managers::Manager::Field()->CurField(), Data::FieldType::Promotion);
        // The trial's stage number is the promotion's id.
        EXPECT_EQ(Managers::Manager::Field()->CurStage(), 3);
        auto* story = Top<UIs::UI_Story>();
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->Type(), Data::StoryType::PromotionStart);
        // The story's close shows the trial's banner, whose end starts the promotion run.
        Managers::Game::FieldManager& field = *Managers::Manager::Field();
        // The field already reads Promotion while the story plays, but the run has not begun.
        // IsGameOver is what tells the two states apart, and it turns false only after the story
        // and banner are through.
        EXPECT_TRUE(field.IsGameOver());
        AppTest::SkipStories();
        EXPECT_TRUE(RunUntil([&] { return !field.IsGameOver(); }, 600));
        EXPECT_EQ(field.CurField(), Data::FieldType::Promotion);
    });
}

TEST_F(PromotionTabTest, TheTrialCanOnlyBeEnteredFromTheStageLadder) {
    AtField([this] {
        // With none held, promotion 1 is next in order, and the high stage keeps progress from
        // being the reason for the refusal.
        OpenPromotionTab(0, 1000);
        // The field changes while the tab is already open, so the button has to look at the
        // current field when it is pressed, not when the row was built.
        Managers::Manager::Field()->EnterDungeon(Data::FieldType::Awakening, 1);
        RunFrames(2);
        Click(Button(PromotionRow(1), Row::GameObjects::B_Enter));
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(Row::kOnlyOnLadderToast));
        EXPECT_EQ(Managers::Manager::Field()->CurField(), Data::FieldType::Awakening);
        // A refused entry leaves the popup open, whereas a successful one closes it.
        EXPECT_NE(Top<UIs::UI_Character>(), nullptr);
    });
}

// Each promotion's costume is worn where it belongs, and a second touch takes it off.
TEST_F(PromotionTabTest, TheEquipButtonWearsThePromotionsCostumeAndTakesItOff) {
    AtField([this] {
        // Holding 4 makes both tried costumes available in one visit to the tab.
        OpenPromotionTab(4, 1000);
        Data::DbUserEquip& worn = Controller::EquipController::Data();
        for (int id : {1, 4}) {
            SCOPED_TRACE(id);
            Row& row = PromotionRow(id);
            const Data::DbCostume& costume = *Data::DbCostume::Get(row.Promotion()->CostumeId);
            // Binds the user data's own field by reference, so the later reads of slot see each
            // change. A Body costume goes to BodyCostume and any other position to WeaponCostume.
            Data::DbField<std::int32_t>& slot =
                costume.Position == Data::CostumePositionType::Body ? worn.BodyCostume : worn.WeaponCostume;
            Click(Button(row, Row::GameObjects::B_Equip));
            RunFrames(2);
            EXPECT_EQ(slot.Value(), costume.Id);
            EXPECT_EQ(row.Get<Image>(Row::Images::B_Equip)->sprite->name, Row::kTakeOffSprite);
            EXPECT_EQ(row.Get<Text>(Row::Texts::T_Equip)->text, Utils::LocalString::Get(Row::kUnequipText));
            Click(Button(row, Row::GameObjects::B_Equip));
            RunFrames(2);
            // Zero in the slot stands for no costume worn.
            EXPECT_EQ(slot.Value(), 0);
            EXPECT_EQ(row.Get<Image>(Row::Images::B_Equip)->sprite->name, Row::kWearSprite);
            EXPECT_EQ(row.Get<Text>(Row::Texts::T_Equip)->text, Utils::LocalString::Get(Row::kEquipText));
        }
        // A replay uses the story popup under its own type, and that type is what separates it
        // from the start of a trial.
        Click(Button(PromotionRow(1), Row::GameObjects::B_Replay));
        auto* story = Top<UIs::UI_Story>();
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->Type(), Data::StoryType::Replay);
        EXPECT_EQ(Managers::Manager::Field()->CurField(), Data::FieldType::Stage) << "a replay enters nothing";
    });
}

TEST_F(PromotionTabTest, ClaimAllPaysEveryOpenSalaryInOneToastAndSavesOnce) {
    AtField([this] {
        // The promotion is raised before the salary is taken, so promotion 2 counts as held when
        // it is paid. That leaves salaries 1 and 3 open around a paid one.
        Level().Promotion.SetValue(3);
        Wallet().GetSalary(2);
        // Created after the setup claim, so that claim cannot enter the count.
        AppTest::SaveSpy saves;
        UI_Promotion& tab = OpenPromotionTab(3, 1000);
        ASSERT_EQ(tab.SalaryRowCount(), 3u);
        EXPECT_FALSE(Received(SalaryRow(tab, 0)));
        ASSERT_TRUE(Received(SalaryRow(tab, 1)));
        // The expected text comes from the row's own helpers and the server clock, since a fixed
        // literal would depend on the time of day the test runs.
        const std::string shown =
            UI_PromotionSalary_Item::TimeText(UI_PromotionSalary_Item::SecondsShownAt(ServerClock::Now()));
        auto countdown = [&] {
            return SalaryRow(tab, 1).Get<Text>(UI_PromotionSalary_Item::Texts::T_SalaryTime)->text;
        };
        EXPECT_EQ(countdown(), shown);
        // These frames have to carry the clock into another second, or the text would still be
        // equal.
        RunFrames(61);
        EXPECT_NE(countdown(), shown) << "the countdown moves on each second";

        // Read after the setup claim, so the difference holds just what the button pays.
        const std::int64_t before = Dia();
        GameObject& getAll = tab.Get<Image>(UI_Promotion::Images::B_GetAll)->gameObject();
        Click(getAll);
        // Salary 2 is missing from the sum because it was received before. Two salaries are paid,
        // yet the save is expected once.
        EXPECT_EQ(Dia(), before + Data::DbPromotion::Get(1)->Salary + Data::DbPromotion::Get(3)->Salary);
        EXPECT_EQ(RewardTitle(), Utils::LocalString::Get(UI_Promotion::kClaimAllTitle));
        EXPECT_EQ(saves.Count(FORCESAVE::SALARY), 1);
        RunFrames(2);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Received(SalaryRow(tab, i))) << i;
        EXPECT_EQ(tab.Get<Image>(UI_Promotion::Images::B_GetAll)->material, Define::GetUIMaterial(true));
        Click(getAll);
        EXPECT_EQ(Dia(), before + Data::DbPromotion::Get(1)->Salary + Data::DbPromotion::Get(3)->Salary);
        EXPECT_EQ(saves.Count(FORCESAVE::SALARY), 1) << "nothing open, nothing paid or saved";
    });
}

TEST_F(PromotionTabTest, ASingleSalaryPaysItsPromotionOnceAndANewPromotionAddsItsRow) {
    AtField([this] {
        AppTest::SaveSpy saves;
        UI_Promotion& tab = OpenPromotionTab(1, 1000);
        ASSERT_EQ(tab.SalaryRowCount(), 1u);
        const std::int64_t before = Dia();
        // No frames run between the two presses, so the second one has to be refused by the stored
        // claim and cannot rely on the row having been redrawn.
        Click(SalaryRow(tab, 0).gameObject());
        Click(SalaryRow(tab, 0).gameObject());
        EXPECT_EQ(Dia(), before + Data::DbPromotion::Get(1)->Salary) << "a double tap pays once";
        EXPECT_EQ(RewardTitle(), Utils::FormatText(Utils::LocalString::Get(UI_PromotionSalary_Item::kClaimTitle),
                                                   Utils::LocalString::Get(Data::DbPromotion::Get(1)->NameId)));
        // This differs from the claim-all button, which saves at once.
        EXPECT_EQ(saves.Count(FORCESAVE::SALARY), 0) << "a single claim waits for the next save";
        RunFrames(2);
        EXPECT_TRUE(Received(SalaryRow(tab, 0)));

        // The promotion is won while the tab is open: the salary list must grow by a row at its
        // end, and the ladder row must drop its enter button.
        Level().Promotion.SetValue(2);
        RunFrames(2);
        ASSERT_EQ(tab.SalaryRowCount(), 2u);
        EXPECT_EQ(SalaryRow(tab, 1).Promotion(), 2);
        EXPECT_FALSE(Received(SalaryRow(tab, 1)));
        EXPECT_FALSE(Shown(PromotionRow(2), Row::GameObjects::B_Enter)) << "the row of the promotion won follows";
    });
}

}  // namespace
