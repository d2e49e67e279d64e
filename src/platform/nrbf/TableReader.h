#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/nrbf/RecordParser.h"
#include "platform/nrbf/Result.h"
#include "platform/nrbf/Schema.h"

namespace platform::nrbf {

// Reads a DbMeta graph of the schema's row class: one Cells per row, in array order, a cell per
// column of the column's type. Members are matched by name; class names in the stream are only
// compared with the schema, never used to make anything.
Result<std::vector<Cells>> ReadTable(std::span<const std::uint8_t> bytes, const TableSchema& schema,
                                     const Limits& limits = {});

} // namespace platform::nrbf
