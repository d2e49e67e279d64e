#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"
#include "platform/time/DateTime.h"
#include "userdata/RulesHooks.h"

namespace Data {

// What the owned-item rows (weapons, accessories, skills, pets, necklaces, relics, abilities,
// wisdom) ask of the game rules and services besides the stat aggregator of RulesHooks. The rules
// fill the slots when they start; an empty slot is skipped and a question to it gets the fallback.
struct EquipmentHooks {
    // QuestController.DoQuests: counts an amount of progress for a quest type.
    std::function<void(QuestType, std::int32_t)> doQuests;
    // QuestController.SetQuest: sets the progress of a quest type to a value.
    std::function<void(QuestType, std::int32_t)> setQuest;
    // EquipController.IsEquipped for weapons, accessories and pets, by row id.
    std::function<bool(EquipmentType, std::int32_t)> isEquipped;
    // EquipController.IsEquipped for necklaces.
    std::function<bool(std::int32_t)> isNecklaceEquipped;
    // WeaponController / AccessoryController: sets haveAll once every item of the kind is owned.
    std::function<void(EquipmentType)> checkHaveAll;
    // NecklaceController.Add: adds copies to a necklace, then refreshes the necklace red dots.
    std::function<void(std::int32_t id, std::int32_t count)> addNecklace;
    // NecklaceController.CheckCanUpgrade.
    std::function<void()> checkNecklaceUpgrade;
    // CurrencyController.GetStoneModel: the held amount of a stone.
    std::function<platform::BigInteger(CurrencyType)> stoneAmount;
    // CurrencyController.TryUse: takes the amount when it is held; false otherwise.
    std::function<bool(CurrencyType, const platform::BigInteger&)> tryUse;
    // CurrencyController.GetReward(currency, count, item id, doNotDiaQuest).
    std::function<void(CurrencyType, const platform::BigInteger&, std::int32_t, bool)> getReward;
    // CurrencyController.SetDiaLog(reason, toIncrease): the wallet's Dia totals.
    std::function<void(const std::string&, const platform::BigInteger&)> setDiaLog;
    // The save's wisdomResetDate, read and written by the wisdom day change.
    std::function<platform::DateTime()> wisdomResetDate;
    std::function<void(platform::DateTime)> setWisdomResetDate;
};

// The process-wide slots.
EquipmentHooks& EquipmentRules();

// Asks a slot of the hooks, or answers the fallback when it is empty.
template <class Result, class Slot, class... Args>
Result AskHook(const Slot& slot, Result fallback, Args&&... args) {
    return slot ? Result(slot(std::forward<Args>(args)...)) : std::move(fallback);
}

}  // namespace Data
