/*
 * Checks the developer's cheat panel through its own controls in the running game: what its lists
 * offer, and what an entry does to the wallet or the stage row once enter is pressed. The tests
 * run inside AtField and open the panel first. Choices go through Enter, which sets category,
 * entry and count in that order and taps the enter control; the outcome is then read from the
 * result text and from the live data. Grants are compared with the balance read beforehand, stages
 * with fixed numbers or the last id of the stage table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldFixture.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbStageLevel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/world/cheat/UI_Cheat.h"
#include "userdata/DbUserLevel.h"
#include "userdata/LiveRow.h"

namespace {

using Data::CurrencyType;
using UIs::UI_Cheat;
using Dropdowns = UI_Cheat::Dropdowns;

class CheatPanelTest : public AppTest::FieldFixture {
protected:
    UI_Cheat& Open() {
        UI_Cheat* panel = Managers::Manager::UI()->ShowPopupUI<UI_Cheat>();
        if (!panel) throw std::logic_error("UI_Cheat did not open");
        RunFrames(2);
        return *panel;
    }
    static engine::ui::Dropdown& List(UI_Cheat& panel, Dropdowns list) { return *panel.Get<engine::ui::Dropdown>(list); }
    // Chooses the entries as the developer does, then presses enter.
    void Enter(UI_Cheat& panel, int category, int entry, int countIndex) {
        // The category has to go first: choosing one refills the entry list and puts it back on
        // its first entry, so an entry set earlier would be lost.
        List(panel, Dropdowns::Category).SetValue(category);
        List(panel, Dropdowns::Field).SetValue(entry);
        List(panel, Dropdowns::Count).SetValue(countIndex);
        Tap(*panel.gameObject().FindChild(UI_Cheat::kEnter));
    }
    static std::string Result(UI_Cheat& panel) { return panel.Get<engine::ui::Text>(UI_Cheat::Texts::ResultText)->text; }
    static int IndexOf(const std::vector<std::string>& options, const std::string& label) {
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i] == label) return static_cast<int>(i);
        }
        // No option carries the label; -1 cannot be mistaken for a position.
        return -1;
    }
};

TEST_F(CheatPanelTest, TheListsOfferTheTablesEntriesTheFixedLevelEntriesAndTenCounts) {
    AtField([&] {
        UI_Cheat& panel = Open();
        const std::vector<std::string> counts{"1", "3", "5", "10", "50", "100", "500", "1000", "10000", "1000000"};
        EXPECT_EQ(List(panel, Dropdowns::Count).options(), counts);
        EXPECT_EQ(List(panel, Dropdowns::Category).options().size(), std::size_t{UI_Cheat::CategoryCount});
        EXPECT_EQ(List(panel, Dropdowns::Field).options(), panel.moneyOptions) << "the panel opens on the money entries";
        EXPECT_EQ(IndexOf(panel.haveOptions, "광고 제거"), 0);
        EXPECT_NE(IndexOf(panel.moneyOptions, Utils::LocalString::Get(Data::DbCurrency::Get(CurrencyType::Dia)->NameId)), -1);
        // Moves the entry list off 0, so that the 0 read after the change of category proves a
        // reset and not an untouched start.
        List(panel, Dropdowns::Field).SetValue(2);
        List(panel, Dropdowns::Category).SetValue(UI_Cheat::Level);
        EXPECT_EQ(List(panel, Dropdowns::Field).options(),
                  (std::vector<std::string>{"경험치", "설정 초기화", "최대스테이지", "데이터초기화"}));
        EXPECT_EQ(List(panel, Dropdowns::Field).value(), 0) << "a new category starts on its first entry";
    });
}

TEST_F(CheatPanelTest, EnterGrantsTheChosenEntryAndSaysWhatItDid) {
    AtField([&] {
        UI_Cheat& panel = Open();
        Controller::CurrencyController& wallet = Controller::CurrencyController::I();
        const std::string dia = Utils::LocalString::Get(Data::DbCurrency::Get(CurrencyType::Dia)->NameId);
        const platform::BigInteger before = wallet.GetMoneyModel(CurrencyType::Dia).Value();
        // Count index 4 is the fifth entry of 1, 3, 5, 10, 50, hence a balance 50 higher.
        Enter(panel, UI_Cheat::Money, IndexOf(panel.moneyOptions, dia), 4);
        EXPECT_EQ(wallet.GetMoneyModel(CurrencyType::Dia).Value(), before + platform::BigInteger(50));
        EXPECT_EQ(Result(panel), dia + "을(를) 50개 추가");

        Enter(panel, UI_Cheat::Have, IndexOf(panel.haveOptions, "광고 제거"), 0);
        EXPECT_TRUE(wallet.Have(CurrencyType::AdSkip));
        EXPECT_EQ(Result(panel), "광고 제거을(를) 보유");

        Enter(panel, UI_Cheat::Level, UI_Cheat::ResetData, 0);
        // The empty text also shows that the line of the entry before it does not linger.
        EXPECT_EQ(Result(panel), "") << "the data reset does nothing";
    });
}

TEST_F(CheatPanelTest, TheHighestStageEntryMovesTheFieldAndStaysWithinTheStageTable) {
    AtField([&] {
        UI_Cheat& panel = Open();
        auto& level = Data::LiveRow<Data::DbUserLevel>("DbUserLevel");
        // Index 4 is 50 again: stage 50 becomes the highest one reached and the field goes on to
        // 51.
        Enter(panel, UI_Cheat::Level, UI_Cheat::MaxStage, 4);
        EXPECT_EQ(level.MaxStage.Value(), 50);
        EXPECT_EQ(level.Stage.Value(), 51);
        EXPECT_EQ(Result(panel), "최대 스테이지를 50로 변경 후 도전 시작");
        RunFrames(30);

        // A million is past the table: the ladder stops at its last stage rather than leaving the field
        // on a stage that does not exist.
        std::int32_t last = 0;
        Data::DbStageLevel::ForEach([&](const Data::DbStageLevel& row) { last = std::max(last, row.Id); });
        // Index 9 is 1000000. The highest stage stays one behind the current one here too, as with
        // 50 and 51.
        Enter(panel, UI_Cheat::Level, UI_Cheat::MaxStage, 9);
        EXPECT_EQ(level.MaxStage.Value(), last - 1);
        EXPECT_EQ(level.Stage.Value(), last);
        RunFrames(30);
    });
}

}  // namespace
