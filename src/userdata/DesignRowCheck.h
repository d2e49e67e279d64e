#pragma once

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace Data {

// Whether the design table Design still has the saved id. A saved id it lost is warned about
// once per call: its row stays out of the live table while its save record is kept and saved
// again, so a later design that brings the id back finds the player's data.
template <class Design, class Id>
bool HasDesignRow(const Id& id) {
    if (Design::Have(id)) return true;
    engine::Log::Warning("Saved row ", id, " left out: ", Design::Binding().Schema().className, " has no such row");
    return false;
}

// The saved rows without those whose design row is gone, in their order.
template <class Design, class Rows>
Rows WithDesignRows(Rows saved) {
    std::erase_if(saved, [](const auto& row) { return !HasDesignRow<Design>(row->Id()); });
    return saved;
}

}  // namespace Data
