#pragma once

#include <cstdint>
#include <vector>

#include "platform/nrbf/Schema.h"

namespace platform::nrbf {

// One DbMeta graph holding the rows in order, laid out as platform/nrbf/Conventions.h describes.
// Every row must hold one cell per column, of the column's type (std::invalid_argument otherwise).
std::vector<std::uint8_t> WriteTable(const TableSchema& schema, const std::vector<Cells>& rows);

} // namespace platform::nrbf
