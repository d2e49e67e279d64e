/*
 * Plays three rule interfaces with a single object, so calls to different rules land in one list
 * and their relative order can be tested. Commands are written down as a name followed by their
 * arguments in plain text, which a test compares through Take or Count. Questions such as
 * IsEquipped and StoneAmount leave no entry and are answered from the public fields, which the
 * test fills beforehand. Rewards are noted without being paid out; only TryUse changes the
 * balance.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "data/DbBook.h"
#include "platform/bigint/BigInteger.h"
#include "userdata/CurrencyRules.h"
#include "userdata/ItemRules.h"
#include "userdata/QuestRules.h"

namespace UserDataTest {

// Stands in for the quest, item and currency rules while it lives: notes every call, in order,
// and answers from its own state. A test overrides a call where it needs more.
class RulesRecorder : public Data::IQuestRules, public Data::IItemRules, public Data::ICurrencyRules {
public:
    // All three hooks point at this object from here until the destructor releases them, so it
    // must outlive the code that calls the rules.
    RulesRecorder() {
        Data::QuestRules().Install(*this);
        Data::ItemRules().Install(*this);
        Data::CurrencyRules().Install(*this);
    }
    ~RulesRecorder() override {
        Data::QuestRules().Uninstall();
        Data::ItemRules().Uninstall();
        Data::CurrencyRules().Uninstall();
    }
    // A copy's destructor would uninstall the hooks while the first recorder was still in use.
    RulesRecorder(const RulesRecorder&) = delete;
    RulesRecorder& operator=(const RulesRecorder&) = delete;

    // The calls so far, which are then forgotten.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    // Matches the whole text, arguments included, among the calls since the last Take.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    void DoQuests(Data::QuestType quest, std::int32_t amount) override {
        Record("DoQuests " + Utils::EnumToString(quest) + " " + std::to_string(amount));
    }
    void SetQuest(Data::QuestType quest, std::int32_t value) override {
        Record("SetQuest " + Utils::EnumToString(quest) + " " + std::to_string(value));
    }

    bool IsEquipped(Data::EquipmentType kind, std::int32_t id) const override {
        // A kind with no entry in the map counts as nothing worn; looking it up with find also
        // keeps this const method from adding one.
        const auto worn = equipped.find(kind);
        return worn != equipped.end() && worn->second.contains(id);
    }
    bool IsNecklaceEquipped(std::int32_t id) const override { return necklacesWorn.contains(id); }
    void CheckHaveAll(Data::EquipmentType kind) override { Record("CheckHaveAll " + Utils::EnumToString(kind)); }
    void AddNecklace(std::int32_t id, std::int32_t count) override {
        Record("AddNecklace " + std::to_string(id) + " " + std::to_string(count));
        // Runs after the call is noted, so calls the function causes are listed behind it.
        if (addNecklace) addNecklace(id, count);
    }
    void CheckNecklaceUpgrade() override { Record("CheckNecklaceUpgrade"); }
    void WisdomAddExp(std::int64_t exp) override { Record("WisdomAddExp " + std::to_string(exp)); }
    void CollectionSetCanRewarded() override { Record("CollectionSetCanRewarded"); }

    // One balance stands for whichever currency is asked about.
    platform::BigInteger StoneAmount(Data::CurrencyType) const override { return stones; }
    bool TryUse(Data::CurrencyType currency, const platform::BigInteger& amount) override {
        Record("TryUse " + Utils::EnumToString(currency) + " " + amount.ToString());
        // The attempt is already noted, even when it fails. With stones at 5, using 3 succeeds and
        // leaves 2; a second 3 returns false and still leaves 2.
        if (stones < amount) return false;
        stones -= amount;
        return true;
    }
    void GetReward(Data::CurrencyType currency, const platform::BigInteger& count, std::int32_t id,
                   bool doNotDiaQuest) override {
        Record("GetReward " + Utils::EnumToString(currency) + " " + count.ToString() + " " + std::to_string(id) +
               (doNotDiaQuest ? " noQuest" : " quest"));
    }
    void GetRewards(const std::vector<Data::DbReward>& rewards) override {
        Record("GetRewards " + std::to_string(rewards.size()));
    }
    void GetBookReward(const Data::DbBook& book, std::int32_t count) override {
        Record("GetBookReward " + Utils::EnumToString(book.Id) + " " + std::to_string(count));
    }
    void SetDiaLog(const std::string& reason, const platform::BigInteger& toIncrease) override {
        Record("SetDiaLog " + reason + " " + toIncrease.ToString());
    }
    void EventPackagesChanged() override { Record("EventPackagesChanged"); }
    void OnBookUpdated() override { Record("OnBookUpdated"); }
    void SeasonPassInit() override { Record("SeasonPassInit"); }

    std::vector<std::string> calls;
    std::map<Data::EquipmentType, std::set<std::int32_t>> equipped;
    std::set<std::int32_t> necklacesWorn;
    platform::BigInteger stones = 0;
    // What the necklace rules do with copies added, when a test needs them to land.
    std::function<void(std::int32_t, std::int32_t)> addNecklace;

protected:
    // Open to derived recorders, so an override can still add its call to the same list.
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace UserDataTest
