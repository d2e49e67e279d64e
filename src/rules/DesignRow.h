#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/FieldText.h"

namespace Controller {

// A design row or list entry that a rule needs and the tables lack; the message names the table,
// the row and, for a list, the entry.
class MissingDesignRowException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The row of Design with the key; throws MissingDesignRowException when there is none.
template <class Design, class Key>
const Design& DesignRow(const Key& key) {
    if (const Design* row = Design::Get(key)) return *row;
    throw MissingDesignRowException(Design::Binding().Schema().className + " has no row " + Data::FieldText(key));
}

// Entry index of a list of a design row; throws MissingDesignRowException when it is out of range.
template <class Design, class T>
const T& DesignEntry(const Design& row, const std::vector<T>& list, std::string_view listName, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) {
        throw MissingDesignRowException(Design::Binding().Schema().className + " row " + Data::FieldText(row.Id) +
                                        " has no " + std::string(listName) + " entry " + std::to_string(index));
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace Controller
