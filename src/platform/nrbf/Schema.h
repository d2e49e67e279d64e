#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/bigint/BigInteger.h"
#include "platform/time/DateTime.h"

namespace platform::nrbf {

enum class ColumnKind : std::uint8_t { Int32, Int64, Float, Bool, Text, Date, BigInteger, Enum };

struct EnumMember {
    std::string name;
    std::int32_t value;
};

// An enumeration as the tables see it: its type name and its members in declaration order.
struct EnumDescriptor {
    std::string typeName;
    std::vector<EnumMember> members;

    std::optional<std::int32_t> ValueOf(std::string_view name) const;
};

struct ColumnType {
    ColumnKind kind = ColumnKind::Int32;
    bool list = false;
    const EnumDescriptor* enumeration = nullptr; // for Enum columns
};

// Source columns come from the table's CSV and must be in the stream; filled columns are
// computed when the table loads, so they may be missing from both and then read as defaults.
enum class ColumnSource : std::uint8_t { Source, Filled };

struct ColumnDecl {
    std::string name;
    ColumnType type;
    ColumnSource source = ColumnSource::Source;
};

// The columns of one design table, `Id` first, in the row class's declaration order.
struct TableSchema {
    std::string className; // the row class, e.g. "DbStageLevel"
    std::string assetName; // the asset under Excels/Generated/, e.g. "StageLevel"
    std::vector<ColumnDecl> columns;

    // Index of the `Id` column, when the table has one.
    std::optional<std::size_t> KeyIndex() const;
};

// One column's value. Enumerations travel as their 32-bit value.
using Cell = std::variant<std::int32_t, std::int64_t, float, bool, std::string, DateTime, BigInteger,
                          std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<float>, std::vector<bool>,
                          std::vector<std::string>, std::vector<DateTime>, std::vector<BigInteger>>;
using Cells = std::vector<Cell>;

// The alternative of Cell that holds a column of this type.
std::size_t CellIndex(const ColumnType& type);
Cell DefaultCell(const ColumnType& type);
// "int32", "list of StageType", ... for messages.
std::string Describe(const ColumnType& type);

} // namespace platform::nrbf
