#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

// Takes a table's rows as they are decoded, so that they need not all be kept as cells first.
struct RowSink {
    std::function<void(std::size_t rows)> begin; // how many rows follow
    // The same cells come back for every row; each row may be moved from them.
    std::function<void(Cells& cells)> row;
};

// As ReadTable, handing the rows to the sink one by one; the number of rows read.
Result<std::size_t> ReadTableRows(std::span<const std::uint8_t> bytes, const TableSchema& schema, const RowSink& sink,
                                  const Limits& limits = {});

} // namespace platform::nrbf
