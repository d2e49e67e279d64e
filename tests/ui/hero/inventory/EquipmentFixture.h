#pragma once

// The equipment screens' fixture: the game's own templates, texts and design tables, a new
// player's user tables, the real item, wallet, loadout and red-dot rules, and recorders for the
// parts behind them (final stats, quests, saves).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/SaveRecorder.h"
#include "core/StringMaker.h"
#include "core/UI_EventHandler.h"
#include "core/UI_Popup.h"
#include "data/DbLoadChecker.h"
#include "data/DbSelector.h"
#include "data/DbStat.h"
#include "data/TableLoad.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/WalletFixture.h"
#include "ui/Screens.h"
#include "ui/widgets/WidgetFixture.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserPet.h"
#include "userdata/DbUserSetting.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/LiveTableSources.h"
#include "userdata/RulesRecorder.h"
#include "userdata/StatRulesRecorder.h"

namespace EquipmentTest {

using Data::CurrencyType;
using Data::EquipmentType;
using platform::BigInteger;

// The shipped weapon chain starts at 1 and links each id to the next; every item grows to 100
// before its first awakening, which needs one copy and 10 awakening stones.
inline constexpr int kFirstWeapon = 1;
inline constexpr int kFirstAwakeningCap = 100;

class EquipmentFixture : public WidgetTest::WidgetFixture {
protected:
    EquipmentFixture() {
        // The game's own components (the animators its templates carry) as the start-up registers them.
        UIs::RegisterScreens(engine::ComponentRegistry::Shared(), engine::ScreenCatalog::Shared());
        LoadTables();
        StringMaker::StatFormats().Install(Data::DbStat::Formats());
        Data::DbSelector::UserEquipment().Install(Data::LiveEquipment());
        Controller::WalletParts::Installed() = {&stats_, &quests_, &items_, &rewards_, &save_, &summons_};
        canvas_ = TouchCanvas();
    }
    ~EquipmentFixture() override {
        Controller::WalletParts::Installed() = {};
        Data::DbSelector::UserEquipment().Uninstall();
        StringMaker::StatFormats().Uninstall();
    }

    // The shipped design tables and a new player's user tables. The table-load count logs each
    // table, and no start-up waits on it here.
    static void LoadTables() {
        const engine::LogCapture quiet;
        Data::DbLoadChecker::I().Reset();
        Data::LoadDesignTables();
        Data::DbUserSetting::Set();
        Data::DbUserWeapon().Set(std::nullopt);
        Data::DbUserAccessory().Set(std::nullopt);
        Data::DbUserSkill().Set(std::nullopt);
        Data::DbUserPet().Set(std::nullopt);
        Data::DbUserEquip().Set(std::nullopt);
        Data::DbUserCurrency().Set(std::nullopt);
        Data::DbUserBadge().Set(std::nullopt);
    }

    static Data::IDbUserEquipment& Item(EquipmentType type, int id) {
        return *Data::DbSelector::GetUserEquipment(type, id);
    }
    // Owned with that many copies (the first copy makes the item owned at level 1).
    static Data::IDbUserEquipment& Own(EquipmentType type, int id, int copies) {
        Data::IDbUserEquipment& item = Item(type, id);
        item.GetCountModel().SetValue(copies);
        return item;
    }
    static void Stones(CurrencyType stone, std::int64_t count) {
        Controller::CurrencyController::I().GetStoneModel(stone).SetValue(BigInteger(count));
    }
    static BigInteger StonesOf(CurrencyType stone) {
        return Controller::CurrencyController::I().GetStoneModel(stone).Value();
    }

    template <class Screen, class E>
    static std::string TextOf(const Screen& screen, E member) {
        return screen.template Get<engine::ui::Text>(member)->text;
    }
    template <class Screen, class E>
    static bool Shown(const Screen& screen, E member) {
        return screen.template Get<engine::GameObject>(member)->activeSelf();
    }
    template <class Screen, class E>
    static bool Greyed(const Screen& screen, E member) {
        return screen.template Get<engine::ui::Image>(member)->material != nullptr;
    }
    template <class Screen, class E>
    static void Tap(const Screen& screen, E member) {
        Click(screen.template Get<engine::GameObject>(member));
    }

    static UIBases::UI_EventHandler& Handler(engine::GameObject* control) {
        return *control->GetComponent<UIBases::UI_EventHandler>();
    }
    // A finger down on the control and up again, as the event system delivers them.
    static void Press(engine::GameObject* control) {
        engine::ui::PointerEventData data;
        Handler(control).OnPointerDown(data);
    }
    static void Release(engine::GameObject* control) {
        engine::ui::PointerEventData data;
        Handler(control).OnPointerUp(data);
        Handler(control).OnPointerClick(data);
    }
    static void Touch(engine::GameObject* control) {
        Press(control);
        Release(control);
    }
    template <class Screen, class E>
    static void Touch(const Screen& screen, E member) {
        Touch(&screen.template Get<engine::ui::Image>(member)->gameObject());
    }
    // The popup's dimmed backdrop, which closes it.
    static void TouchBackdrop(UIBases::UI_Popup& popup) { Click(popup.gameObject().FindChild("IMG_Dimmed")); }

    WalletTest::FakeStats stats_;
    WalletTest::QuestRecorder quests_;
    WalletTest::ItemRecorder items_;
    WalletTest::RewardRecorder rewards_;
    WalletTest::SaveRecorder save_;
    WalletTest::SummonRecorder summons_;
    UserDataTest::RulesRecorder rowRules_;
    // Pets save when they grow.
    CoreTest::SaveRecorder localSaves_;
    UserDataTest::StatRulesRecorder rowStats_;
    engine::GameObject* canvas_ = nullptr;
};

}  // namespace EquipmentTest
