#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "userdata/SaveRecord.h"

namespace Data {

// The saved shape of one owned weapon, accessory, skill, pet or necklace.
struct ItemRecord {
    std::int32_t id = 0;
    std::int32_t cnt = 0;
    std::int32_t aw = 0;
    std::int32_t gr = 0;

    static constexpr auto Keys() {
        return std::tuple{SaveKey{"id", &ItemRecord::id}, SaveKey{"cnt", &ItemRecord::cnt},
                          SaveKey{"aw", &ItemRecord::aw}, SaveKey{"gr", &ItemRecord::gr}};
    }

    // Any owned-item row: its id, Count, Awakening and Growth.
    template <class Row>
    void Set(const Row& row) {
        id = row.Id();
        cnt = row.Count.Value();
        aw = row.Awakening.Value();
        gr = row.Growth.Value();
    }

    // Any owned-item row, built with the (id, count, awakening, growth) constructor they share.
    template <class Row>
    std::unique_ptr<Row> ToRow() const {
        return std::make_unique<Row>(id, cnt, aw, gr);
    }

    friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

using Weapon = ItemRecord;
using Accessory = ItemRecord;
using Skill = ItemRecord;
using Pet = ItemRecord;
using Necklace = ItemRecord;

}  // namespace Data
