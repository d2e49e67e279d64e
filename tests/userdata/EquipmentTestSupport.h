#pragma once

// Test doubles and design-table fixtures for the owned-item rows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "StatRulesRecorder.h"
#include "core/SaveRecorder.h"
#include "data/AssetFolder.h"
#include "data/TableRowsSupport.h"
#include "platform/bigint/BigInteger.h"
#include "platform/time/DateTime.h"
#include "userdata/EquipmentHooks.h"
#include "userdata/RulesHooks.h"

namespace EquipmentTest {

// Builds the owned-item table T from saved rows {id, count, awakening, growth}; every other
// design row gets a fresh row after them.
template <class T>
void LoadOwned(const std::vector<std::array<std::int32_t, 4>>& saved) {
    typename T::Rows rows;
    for (const auto& [id, count, awakening, growth] : saved) {
        rows.push_back(std::make_unique<T>(id, count, awakening, growth));
    }
    T{}.Set(std::move(rows));
}

// Stands in for the game rules and services: records every call into the hooks, in order, and
// answers from its own state. Empties the slots again when it goes.
class HookRecorder {
public:
    HookRecorder() {
        using namespace Data;
        stats_.onApply = [this](StatType stat) { Record("Apply " + Utils::EnumToString(stat)); };
        EquipmentHooks& hooks = EquipmentRules();
        hooks.doQuests = [this](QuestType quest, std::int32_t amount) {
            Record("DoQuests " + Utils::EnumToString(quest) + " " + std::to_string(amount));
        };
        hooks.setQuest = [this](QuestType quest, std::int32_t value) {
            Record("SetQuest " + Utils::EnumToString(quest) + " " + std::to_string(value));
        };
        hooks.isEquipped = [this](EquipmentType kind, std::int32_t id) { return equipped[kind].contains(id); };
        hooks.isNecklaceEquipped = [this](std::int32_t id) { return necklacesWorn.contains(id); };
        hooks.checkHaveAll = [this](EquipmentType kind) { Record("CheckHaveAll " + Utils::EnumToString(kind)); };
        hooks.addNecklace = [this](std::int32_t id, std::int32_t count) {
            Record("AddNecklace " + std::to_string(id) + " " + std::to_string(count));
            if (addNecklace) addNecklace(id, count);
        };
        hooks.checkNecklaceUpgrade = [this] { Record("CheckNecklaceUpgrade"); };
        hooks.stoneAmount = [this](CurrencyType) { return stones; };
        hooks.tryUse = [this](CurrencyType currency, const platform::BigInteger& amount) {
            Record("TryUse " + Utils::EnumToString(currency) + " " + amount.ToString());
            if (stones < amount) return false;
            stones -= amount;
            return true;
        };
        hooks.getReward = [this](CurrencyType currency, const platform::BigInteger& count, std::int32_t id,
                                 bool doNotDiaQuest) {
            Record("GetReward " + Utils::EnumToString(currency) + " " + count.ToString() + " " + std::to_string(id) +
                   (doNotDiaQuest ? " noQuest" : " quest"));
        };
        hooks.setDiaLog = [this](const std::string& reason, const platform::BigInteger& toIncrease) {
            Record("SetDiaLog " + reason + " " + toIncrease.ToString());
        };
        saves_.onSave = [this](FORCESAVE reason) { Record("Save " + Utils::EnumToString(reason)); };
        hooks.wisdomResetDate = [this] { return wisdomResetDate; };
        hooks.setWisdomResetDate = [this](platform::DateTime date) { wisdomResetDate = date; };
    }

    ~HookRecorder() {
        Data::EquipmentRules() = {};
    }

    HookRecorder(const HookRecorder&) = delete;
    HookRecorder& operator=(const HookRecorder&) = delete;

    // The calls so far, which are then forgotten.
    std::vector<std::string> Take() { return std::exchange(calls_, {}); }

    std::map<Data::EquipmentType, std::set<std::int32_t>> equipped;
    std::set<std::int32_t> necklacesWorn;
    platform::BigInteger stones = 0;
    platform::DateTime wisdomResetDate;
    // What the necklace rules do with copies added, when a test needs them to land.
    std::function<void(std::int32_t, std::int32_t)> addNecklace;

private:
    void Record(std::string call) { calls_.push_back(std::move(call)); }

    UserDataTest::StatRulesRecorder stats_;
    CoreTest::SaveRecorder saves_;

    std::vector<std::string> calls_;
};

}  // namespace EquipmentTest
