#pragma once

#include <functional>
#include <vector>

#include "platform/bigint/BigInteger.h"
#include "userdata/StatRules.h"

namespace UserDataTest {

// Stands in for the stat rules while it lives: notes every stat applied or withdrawn, in order,
// and answers the totals a test gives it.
class StatRulesRecorder final : public Data::IStatRules {
public:
    StatRulesRecorder() { Data::StatRules().Install(*this); }
    ~StatRulesRecorder() override { Data::StatRules().Uninstall(); }
    StatRulesRecorder(const StatRulesRecorder&) = delete;
    StatRulesRecorder& operator=(const StatRulesRecorder&) = delete;

    void Apply(Data::StatType stat) override {
        applied.push_back(stat);
        if (onApply) onApply(stat);
    }
    void Disapply(Data::StatType stat) override { withdrawn.push_back(stat); }
    platform::BigInteger CombatPower() const override { return combatPower; }
    platform::BigInteger Attack() const override { return attack; }
    platform::BigInteger Hp() const override { return hp; }

    std::vector<Data::StatType> applied;
    std::vector<Data::StatType> withdrawn;
    // Runs after each Apply is noted, for a test that records it among other calls.
    std::function<void(Data::StatType)> onApply;
    platform::BigInteger combatPower = 0;
    platform::BigInteger attack = 0;
    platform::BigInteger hp = 0;
};

}  // namespace UserDataTest
