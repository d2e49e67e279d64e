// Feeds the NRBF reader arbitrary bytes: as a stream of their own (first byte even), or as edits of
// a valid table stream (first byte odd), so that the table decoder sees near-valid graphs too.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/nrbf/TableReader.h"
#include "platform/nrbf/TableWriter.h"

namespace {

using namespace platform::nrbf;

// Two members, 0 and 1, which are the values the valid rows use in Kind and Kinds.
const EnumDescriptor kKind{"Kind", {{"A", 0}, {"B", 1}}};

// Covers scalar columns of each kind used here, then list columns (the ones with true). The order
// matters: the cells in ValidStream follow it position by position, so a column added here needs a
// cell at the same place there.
const TableSchema& Schema() {
    static const TableSchema schema{"DbFuzz",
                                    "Fuzz",
                                    {{"Id", {ColumnKind::Int32}},
                                     {"Long", {ColumnKind::Int64}},
                                     {"Rate", {ColumnKind::Float}},
                                     {"Flag", {ColumnKind::Bool}},
                                     {"Name", {ColumnKind::Text}},
                                     {"Start", {ColumnKind::Date}},
                                     {"Hp", {ColumnKind::BigInteger}},
                                     {"Kind", {ColumnKind::Enum, false, &kKind}},
                                     {"Levels", {ColumnKind::Int32, true}},
                                     {"Tags", {ColumnKind::Text, true}},
                                     {"Kinds", {ColumnKind::Enum, true, &kKind}},
                                     {"Rewards", {ColumnKind::BigInteger, true}}}};
    return schema;
}

// Encoded once, on the first call. Callers get a const reference and must copy it before editing,
// or one run's edits would carry over into the next.
const std::vector<std::uint8_t>& ValidStream() {
    static const std::vector<std::uint8_t> bytes = [] {
        Cells row = {
            std::int32_t{1},
            std::int64_t{-2},
            0.5f,
            true,
            std::string("name"),
            platform::DateTime(2024, 1, 2),
            platform::BigInteger::Parse("-123456789012345678901234567890"),
            std::int32_t{1},
            std::vector<std::int32_t>{1, 2},
            std::vector<std::string>{"a", "b"},
            std::vector<std::int32_t>{0, 1},
            std::vector<platform::BigInteger>{platform::BigInteger(7), platform::BigInteger::Parse("99999999999")}};
        // The two rows differ only in Id, 1 and 2, so the stream holds more than one row.
        Cells second = row;
        second[0] = std::int32_t{2};
        return WriteTable(Schema(), {row, second});
    }();
    return bytes;
}

} // namespace

// The results of the reads are dropped, since both refusal and success are fine. A run fails only
// when the reader crashes, hangs or lets an exception escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // Small caps for both reads (65536 elements, depth 32), so that a few bytes claiming a huge
    // count or deep nesting cannot make one run slow or large.
    const Limits limits{.maxObjects = 4096, .maxElements = 1 << 16, .maxDepth = 32};
    if (data[0] % 2 == 0) {
        (void)ReadTable(std::span(data + 1, size - 1), Schema(), limits);
        return 0;
    }
    // Every three bytes after the first: a 16-bit position and the byte to put there.
    std::vector<std::uint8_t> bytes = ValidStream();
    // An incomplete last group is ignored: size 4 makes one edit, size 3 none, and then the valid
    // stream is read as it is. The position is little-endian and wraps at the stream's length:
    // bytes 0x10 0x01 give 272, and in a stream of 200 bytes that is 72. A later edit of the same
    // position wins.
    for (std::size_t i = 1; i + 2 < size; i += 3) {
        bytes[static_cast<std::size_t>(data[i] | (data[i + 1] << 8)) % bytes.size()] = data[i + 2];
    }
    (void)ReadTable(bytes, Schema(), limits);
    return 0;
}
