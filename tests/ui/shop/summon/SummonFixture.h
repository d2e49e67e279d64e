/*
 * Connects the summon result screens and the relic summon odds to the global wallet and selector
 * when a test starts, and gives tests short ways to set balances and inspect the outcome. A test
 * hands out dia or tickets, summons through the wallet, then reads the popup and the weapon rows.
 * The helpers are static because they work on shared controllers and tables, not on fixture
 * members.
 */
#pragma once

// The summon screens' fixture: the equipment screens' world (shipped tables, a new player, the
// real wallet and item rules) with the summon result popup behind the wallet's summons.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Define.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "data/DbSelector.h"
#include "rules/CurrencyController.h"
#include "rules/RelicController.h"
#include "ui/hero/inventory/EquipmentFixture.h"
#include "ui/shop/summon/SummonResultScreens.h"
#include "ui/shop/summon/UI_SummonResult.h"
#include "ui/shop/summon/UI_SummonResult_Item.h"
#include "userdata/DbUserWeapon.h"

namespace SummonTest {

using Data::CurrencyType;
using Data::SummonType;
using platform::BigInteger;

class SummonFixture : public EquipmentTest::EquipmentFixture {
protected:
    SummonFixture() {
        Controller::WalletParts::Installed().summons = &screens_;
        Data::DbSelector::RelicSummonProbability().Install(Controller::RelicController::I());
    }
    // Pairs with the Install in the constructor, so the relic controller does not stay installed
    // after the test.
    ~SummonFixture() override { Data::DbSelector::RelicSummonProbability().Uninstall(); }

    static Controller::CurrencyController& Wallet() { return Controller::CurrencyController::I(); }
    static void GiveDia(std::int64_t dia) { Wallet().GetMoneyModel(CurrencyType::Dia).SetValue(BigInteger(dia)); }
    static BigInteger DiaHeld() { return Wallet().GetMoneyModel(CurrencyType::Dia).Value(); }
    static void GiveTickets(SummonType type, std::int32_t count) {
        Wallet().GetTicketModel(Define::SummonTypeToTicket(type)).SetValue(count);
    }
    static std::int32_t TicketsHeld(SummonType type) {
        return Wallet().GetTicketModel(Define::SummonTypeToTicket(type)).Value();
    }
    // Adds up the counts of all weapon rows, so a duplicate raises the sum just as a new weapon
    // does.
    static std::int32_t WeaponCopies() {
        std::int32_t copies = 0;
        Data::DbUserWeapon::ForEach([&copies](const Data::DbUserWeapon& row) { copies += row.Count.Value(); });
        return copies;
    }

    // Null while no result popup is open.
    static UIs::UI_SummonResult* Result() { return UI().GetPopupUI<UIs::UI_SummonResult>(); }
    static int ShownSlots(const UIs::UI_SummonResult& result) {
        int shown = 0;
        for (const UIs::UI_SummonResult_Item* slot : result.slots()) shown += slot->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    // A missing image or sprite gives an empty name, so a comparison fails instead of reading
    // through null.
    static std::string SpriteName(const engine::ui::Image* image) {
        return image && image->sprite ? image->sprite->name : std::string();
    }

    UIs::SummonResultScreens screens_;
};

}  // namespace SummonTest
