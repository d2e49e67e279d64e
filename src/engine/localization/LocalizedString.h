#pragma once

#include <cstdint>
#include <string>

#include "engine/localization/Localization.h"

namespace engine {

// A reference to one text of one table, looked up again in whichever locale is selected.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string table, std::int64_t id) : table_(std::move(table)), id_(id) {}

    const std::string& table() const { return table_; }
    std::int64_t id() const { return id_; }
    bool IsEmpty() const { return table_.empty(); }

    // The lookup in the running service's selected locale; failed when there is no service
    // or the reference is empty.
    StringLookup Lookup() const;
    // The text to show: empty unless the lookup is done and succeeded.
    std::string GetLocalizedString() const { return Lookup().text; }

private:
    std::string table_;
    std::int64_t id_ = 0;
};

}  // namespace engine
