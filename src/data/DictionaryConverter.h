#pragma once

#include <cstdint>
#include <map>

#include "data/DbField.h"

namespace Data {

// Turns a plain dictionary of a row (the wallet's amounts by currency) into fields bound to
// that row, and back. Neither direction raises anything.
struct DictionaryConverter {
    template <class Map>
    static auto NormalToField(const Map& dic, std::int32_t id, DbUserModelBase* parent) {
        std::map<typename Map::key_type, DbField<typename Map::mapped_type>> fields;
        for (const auto& [key, value] : dic) fields.try_emplace(key, value, id, parent);
        return fields;
    }

    template <class K, class V>
    static std::map<K, V> FieldToNormal(const std::map<K, DbField<V>>& dic) {
        std::map<K, V> values;
        for (const auto& [key, field] : dic) values.emplace(key, field.Value());
        return values;
    }
};

}  // namespace Data
