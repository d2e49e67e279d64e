/*
 * Plays the whole summon flow through taps on a running field: the bottom menu opens the cards, a
 * card's button pays and draws, the result reveals its slots, and closing both popups leaves the
 * menu with nothing open. The expected number of weapon copies is read from the user data and
 * corrected by a reward log decorator, which stays installed while the draw runs. Frames are drawn
 * on the way, and the layout checks use the same screens. The steps depend on each other, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "rules/WalletParts.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/shop/summon/UI_Summon.h"
#include "ui/shop/summon/UI_SummonResult.h"
#include "ui/shop/summon/UI_SummonResult_Item.h"
#include "ui/shop/summon/UI_Summon_Item.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserWeapon.h"

namespace {

using engine::GameObject;
using UIs::UI_MainBottom;
using UIs::UI_Summon;
using UIs::UI_SummonResult;

Managers::Base::UIManager& UI() { return *Managers::Manager::UI(); }

// Sums the copies over the weapon rows instead of counting the rows, so a duplicate raises the
// total as much as a weapon drawn for the first time.
int WeaponCopies() {
    int copies = 0;
    Data::DbUserWeapon::ForEach([&copies](const Data::DbUserWeapon& row) { copies += row.Count.Value(); });
    return copies;
}

// The field keeps fighting behind the popups, so a kill can drop a weapon during the draw; this
// counts those drops on their way to the reward log.
class WeaponDropCount final : public Controller::IRewardDisplay {
public:
    // The initializer binds real_ to the log installed so far before the body puts this object in
    // its place; the other way round, real_ would refer to this object and Log would call itself
    // without end.
    WeaponDropCount() : real_(*Controller::WalletParts::Installed().rewards) { Controller::WalletParts::Installed().rewards = this; }
    ~WeaponDropCount() override { Controller::WalletParts::Installed().rewards = &real_; }
    WeaponDropCount(const WeaponDropCount&) = delete;
    WeaponDropCount& operator=(const WeaponDropCount&) = delete;

    void Log(Data::CurrencyType currency, const platform::BigInteger& count, std::int32_t id) override {
        // One call adds one, whatever its count says, and the call still goes on to the real log.
        if (currency == Data::CurrencyType::Weapon) ++drops;
        real_.Log(currency, count, id);
    }
    void Toast(std::int32_t textId, Data::CurrencyType currency, std::int64_t count, std::int32_t id) override {
        real_.Toast(textId, currency, count, id);
    }
    int drops = 0;

private:
    Controller::IRewardDisplay& real_;
};

// The result also holds slots that are switched off, so the length of its list doesn't tell how
// many were revealed.
int ShownSlots(const UI_SummonResult& result) {
    int shown = 0;
    for (const UIs::UI_SummonResult_Item* slot : result.slots()) shown += slot->gameObject().activeSelf() ? 1 : 0;
    return shown;
}

// IDLE_SUMMON_SCREENSHOT names a folder to keep the frames in.
void Draw(engine::Engine& engine, const char* file) {
    // Without the variable a null name is passed. With it, the temporary string lives until
    // DrawFrame returns, so its c_str() stays valid for the call.
    const char* folder = std::getenv("IDLE_SUMMON_SCREENSHOT");
    AppTest::DrawFrame(engine, folder ? (std::string(folder) + "/" + file).c_str() : nullptr);
}

class SummonScreensTest : public AppTest::FieldFixture {};

TEST_F(SummonScreensTest, TheMenusSummonButtonOpensTheCardsWhoseProductPaysDrawsAndRevealsOverTheField) {
    // A failed ASSERT in here returns from the lambda, not from the test body.
    AtField([this] {
        Controller::LevelController::Data().MaxStage.SetValue(300);
        Controller::CurrencyController::I().GetMoneyModel(Data::CurrencyType::Dia).SetValue(platform::BigInteger(1000));
        RunFrames(2);
        UI_MainBottom& bottom = *UI().GetSceneUI<UI_MainBottom>();
        Tap(*bottom.Get<GameObject>(UI_MainBottom::Buttons::B_Summon));
        UI_Summon* popup = UI().GetPopupUI<UI_Summon>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(bottom.curOpened(), UI_MainBottom::Buttons::B_Summon);
        ASSERT_EQ(popup->items().size(), 5u);
        // The guide points at the first three cards' first product by these names.
        for (int i = 0; i < 3; ++i) {
            GameObject* card = popup->gameObject().FindInChildren("UI_Summon_Item_" + std::to_string(i));
            ASSERT_NE(card, nullptr) << i;
            EXPECT_NE(card->FindInChildren("B_Summon1"), nullptr) << i;
        }
        RunFrames(30);
        Draw(*engine_, "summon.png");
        AppTest::ExpectInsideScreen(&popup->gameObject(),
                                    {"B_DiaTab", "B_TicketTab", "T_WeaponSummonTicket", "UI_Summon_Item_0", "UI_Summon_Item_4"});
        // The counter goes in before the copies are read, and no frame runs in between, so a drop
        // can't fall into the gap.
        const WeaponDropCount dropped;
        const int before = WeaponCopies();
        const auto& weapon = *popup->items().front();
        Tap(weapon.Get<engine::ui::Image>(UIs::UI_Summon_Item::Images::B_Summon2)->gameObject());
        UI_SummonResult* result = UI().GetPopupUI<UI_SummonResult>();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(RunUntil([result] { return !result->isSummoning(); }));
        EXPECT_EQ(ShownSlots(*result), 11);
        // With 20 copies before, 11 drawn and 2 dropped by kills, 33 are expected.
        EXPECT_EQ(WeaponCopies(), before + 11 + dropped.drops);
        RunFrames(40);
        Draw(*engine_, "summon-result.png");
        AppTest::ExpectInsideScreen(&result->gameObject(),
                                    {"Summoned", "B_Summon1", "B_Summon4", "B_Close", "B_Change", "B_Continue"});
        // Closing the result goes back to the cards; closing them puts the menu to rest.
        Tap(result->Get<engine::ui::Image>(UI_SummonResult::Images::B_Close)->gameObject());
        EXPECT_EQ(UI().GetPopupUI<UI_SummonResult>(), nullptr);
        EXPECT_TRUE(UI().ClosePopupUI());
        EXPECT_EQ(UI().GetPopupUI<UI_Summon>(), nullptr);
        EXPECT_FALSE(bottom.curOpened().has_value());
    });
}

}  // namespace
