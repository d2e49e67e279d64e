#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/nrbf/RecordParser.h"
#include "platform/nrbf/Result.h"
#include "platform/nrbf/Schema.h"
#include "platform/nrbf/TableReader.h"
#include "platform/nrbf/TableWriter.h"

namespace platform::nrbf {

// How a member type maps onto a column: its ColumnType and the conversions to and from a Cell.
// Specialise it for another member type (a game date type, say) to use it in rows.
template <class M>
struct ColumnTraits;

template <class M, ColumnKind K>
struct DirectColumn {
    static ColumnType Type() { return {K}; }
    static Cell ToCell(const M& value) { return Cell{std::in_place_type<M>, value}; }
    static void FromCell(Cell&& cell, M& out) { out = std::get<M>(std::move(cell)); }
};

template <>
struct ColumnTraits<std::int32_t> : DirectColumn<std::int32_t, ColumnKind::Int32> {};
template <>
struct ColumnTraits<std::int64_t> : DirectColumn<std::int64_t, ColumnKind::Int64> {};
template <>
struct ColumnTraits<float> : DirectColumn<float, ColumnKind::Float> {};
template <>
struct ColumnTraits<bool> : DirectColumn<bool, ColumnKind::Bool> {};
template <>
struct ColumnTraits<std::string> : DirectColumn<std::string, ColumnKind::Text> {};
template <>
struct ColumnTraits<DateTime> : DirectColumn<DateTime, ColumnKind::Date> {};
template <>
struct ColumnTraits<BigInteger> : DirectColumn<BigInteger, ColumnKind::BigInteger> {};

// Enumerations are found through `const EnumDescriptor& DescribeEnum(E)`, declared beside the enum.
template <class E>
requires std::is_enum_v<E>
struct ColumnTraits<E> {
    static ColumnType Type() { return {ColumnKind::Enum, false, &DescribeEnum(E{})}; }
    static Cell ToCell(const E& value) { return Cell{static_cast<std::int32_t>(value)}; }
    static void FromCell(Cell&& cell, E& out) { out = static_cast<E>(std::get<std::int32_t>(cell)); }
};

template <class X>
struct ColumnTraits<std::vector<X>> {
    // Cells keep enumeration lists as their values.
    using Stored = std::conditional_t<std::is_enum_v<X>, std::int32_t, X>;

    static ColumnType Type() {
        ColumnType type = ColumnTraits<X>::Type();
        type.list = true;
        return type;
    }
    static Cell ToCell(const std::vector<X>& values) {
        if constexpr (std::is_same_v<Stored, X>) {
            return Cell{std::in_place_type<std::vector<X>>, values};
        } else {
            std::vector<Stored> stored;
            stored.reserve(values.size());
            for (X value : values) {
                stored.push_back(static_cast<Stored>(value));
            }
            return Cell{std::move(stored)};
        }
    }
    static void FromCell(Cell&& cell, std::vector<X>& out) {
        auto& stored = std::get<std::vector<Stored>>(cell);
        if constexpr (std::is_same_v<Stored, X>) {
            out = std::move(stored);
        } else {
            out.clear();
            for (Stored value : stored) {
                out.push_back(static_cast<X>(value));
            }
        }
    }
};

// One column of a row class: its name bound to a data member (the row's own or a base class's).
template <class Row>
struct Field {
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, Row> Field(std::string name, M Owner::*member,
                                                 ColumnSource source = ColumnSource::Source)
        : decl{std::move(name), ColumnTraits<M>::Type(), source},
          get([member](const Row& row) { return ColumnTraits<M>::ToCell(row.*member); }),
          set([member](Row& row, Cell&& cell) { ColumnTraits<M>::FromCell(std::move(cell), row.*member); }) {}

    ColumnDecl decl;
    std::function<Cell(const Row&)> get;
    std::function<void(Row&, Cell&&)> set;
};

// A row class declared once: the schema that the reader, the writer and the table tool share,
// and the member bindings that turn cells into rows and back.
template <class Row>
class RowBinding {
public:
    RowBinding(std::string className, std::string assetName, std::initializer_list<Field<Row>> fields)
        : fields_(fields) {
        schema_.className = std::move(className);
        schema_.assetName = std::move(assetName);
        for (const Field<Row>& field : fields_) {
            schema_.columns.push_back(field.decl);
        }
    }

    const TableSchema& Schema() const { return schema_; }

    Row FromCells(Cells&& cells) const {
        Row row{};
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            fields_[i].set(row, std::move(cells[i]));
        }
        return row;
    }

    Cells ToCells(const Row& row) const {
        Cells cells;
        cells.reserve(fields_.size());
        for (const Field<Row>& field : fields_) {
            cells.push_back(field.get(row));
        }
        return cells;
    }

private:
    TableSchema schema_;
    std::vector<Field<Row>> fields_;
};

template <class Row>
Result<std::vector<Row>> ReadRows(std::span<const std::uint8_t> bytes, const RowBinding<Row>& binding,
                                  const Limits& limits = {}) {
    std::vector<Row> rows;
    const RowSink sink{[&](std::size_t count) { rows.reserve(count); },
                       [&](Cells& cells) { rows.push_back(binding.FromCells(std::move(cells))); }};
    Result<std::size_t> read = ReadTableRows(bytes, binding.Schema(), sink, limits);
    if (!read) {
        return Unexpected<Error>{read.error()};
    }
    return rows;
}

template <class Row>
std::vector<std::uint8_t> WriteRows(const RowBinding<Row>& binding, const std::vector<Row>& rows) {
    std::vector<Cells> table;
    table.reserve(rows.size());
    for (const Row& row : rows) {
        table.push_back(binding.ToCells(row));
    }
    return WriteTable(binding.Schema(), table);
}

} // namespace platform::nrbf
