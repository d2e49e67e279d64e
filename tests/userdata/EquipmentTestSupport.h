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

#include "RulesRecorder.h"
#include "StatRulesRecorder.h"
#include "core/EnumNames.h"
#include "core/SaveRecorder.h"
#include "data/AssetFolder.h"
#include "data/TableRowsSupport.h"
#include "platform/bigint/BigInteger.h"
#include "platform/time/DateTime.h"
#include "ResetDatesStub.h"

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

// Stands in for the game rules and services: records every call of the rules, the stat rules
// and the save, in order, and answers from its own state.
class HookRecorder : public UserDataTest::RulesRecorder {
public:
    HookRecorder() {
        using namespace Data;
        stats_.onApply = [this](StatType stat) { Record("Apply " + Utils::EnumToString(stat)); };
        saves_.onSave = [this](FORCESAVE reason) { Record("Save " + Utils::EnumToString(reason)); };
    }

    platform::DateTime wisdomResetDate;

private:
    platform::DateTime levelResetDate_;
    platform::DateTime currencyResetDate_;
    UserDataTest::ResetDatesStub dates_{levelResetDate_, currencyResetDate_, wisdomResetDate};
    UserDataTest::StatRulesRecorder stats_;
    CoreTest::SaveRecorder saves_;
};

}  // namespace EquipmentTest
