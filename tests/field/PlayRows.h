#pragma once

#include <utility>
#include <vector>

#include "data/DbPlay.h"
#include "userdata/UserDataTest.h"

namespace Fight::Testing {

// Loads the play constants a test names, and no others.
inline void LoadPlayRows(std::initializer_list<std::pair<Data::PlayType, float>> values) {
    std::vector<Data::DbPlay> rows;
    for (const auto& [type, value] : values) {
        Data::DbPlay& row = rows.emplace_back();
        row.Id = type;
        row.Value = value;
    }
    UserDataTest::LoadTable(rows);
}

}  // namespace Fight::Testing
