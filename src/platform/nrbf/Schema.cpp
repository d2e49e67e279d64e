#include "platform/nrbf/Schema.h"

namespace platform::nrbf {

std::optional<std::int32_t> EnumDescriptor::ValueOf(std::string_view name) const {
    for (const EnumMember& member : members) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> TableSchema::KeyIndex() const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name == "Id") {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t CellIndex(const ColumnType& type) {
    constexpr std::size_t kScalars = 7;
    std::size_t scalar = 0;
    switch (type.kind) {
        case ColumnKind::Int32:
        case ColumnKind::Enum: scalar = 0; break;
        case ColumnKind::Int64: scalar = 1; break;
        case ColumnKind::Float: scalar = 2; break;
        case ColumnKind::Bool: scalar = 3; break;
        case ColumnKind::Text: scalar = 4; break;
        case ColumnKind::Date: scalar = 5; break;
        case ColumnKind::BigInteger: scalar = 6; break;
    }
    return type.list ? scalar + kScalars : scalar;
}

namespace {

template <std::size_t... I>
Cell MakeCell(std::size_t index, std::index_sequence<I...>) {
    Cell cell;
    ((index == I ? (cell.emplace<I>(), 0) : 0), ...);
    return cell;
}

} // namespace

Cell DefaultCell(const ColumnType& type) {
    return MakeCell(CellIndex(type), std::make_index_sequence<std::variant_size_v<Cell>>{});
}

std::string Describe(const ColumnType& type) {
    std::string name;
    switch (type.kind) {
        case ColumnKind::Int32: name = "int32"; break;
        case ColumnKind::Int64: name = "int64"; break;
        case ColumnKind::Float: name = "float"; break;
        case ColumnKind::Bool: name = "bool"; break;
        case ColumnKind::Text: name = "text"; break;
        case ColumnKind::Date: name = "date"; break;
        case ColumnKind::BigInteger: name = "big integer"; break;
        case ColumnKind::Enum: name = type.enumeration != nullptr ? type.enumeration->typeName : "enumeration"; break;
    }
    return type.list ? "list of " + name : name;
}

} // namespace platform::nrbf
