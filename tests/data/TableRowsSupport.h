#pragma once

// Helpers for tests of design tables built from rows written in the test.
#include <gtest/gtest.h>

#include <deque>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "AssetFolder.h"
#include "engine/Random.h"

namespace DataTest {

// Writes the rows as the table's asset and loads the table from it.
template <class Row>
void LoadRows(const AssetFolder& folder, const std::vector<Row>& rows) {
    folder.Write(Row::Binding(), rows);
    Row{}.Load();
}

// The message of what the call throws; empty when it does not throw.
template <class Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// Hands out scripted integer draws in order and records the bounds of each draw asked for; a draw
// beyond the script fails the test.
class ScriptedRandom : public engine::Random {
public:
    explicit ScriptedRandom(std::vector<int> draws = {}) : draws_(draws.begin(), draws.end()) { SetShared(this); }
    ~ScriptedRandom() override { SetShared(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    int Range(int minInclusive, int maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        if (draws_.empty()) {
            ADD_FAILURE() << "an unscripted draw from " << minInclusive << " to " << maxExclusive;
            return minInclusive;
        }
        const int draw = draws_.front();
        draws_.pop_front();
        return draw;
    }

    std::size_t Left() const { return draws_.size(); }

    std::vector<std::pair<int, int>> ranges;

private:
    std::deque<int> draws_;
};

}  // namespace DataTest
