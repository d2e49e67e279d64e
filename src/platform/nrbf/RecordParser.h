#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Result.h"

namespace platform::nrbf {

// Caps that keep a hostile or broken stream from exhausting memory or the stack.
struct Limits {
    std::size_t maxObjects = std::size_t{1} << 20;  // objects with an id
    std::size_t maxElements = std::size_t{1} << 22; // array elements over the whole stream
    std::size_t maxDepth = 32;                      // records nested inside records
};

// Reads a whole stream, from its header to its MessageEnd, into a graph of records.
// References (forward ones included) are checked once everything is read.
Result<Graph> ParseGraph(std::span<const std::uint8_t> bytes, const Limits& limits = {});

} // namespace platform::nrbf
