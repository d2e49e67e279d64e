#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "data/DbField.h"
#include "data/DbFieldList.h"
#include "userdata/SaveRecord.h"

// The field table of a save record that has a live row: every saved field is declared once, with
// its key, the record's member, the live row's member and, where the new player's row starts
// elsewhere than at zero, that value:
//
//     static constexpr auto Keys() {
//         return std::tuple{SaveKey{"id", &Relic::id}, SaveField{"count", &Relic::count, &DbUserRelic::Count},
//                           SaveField{"level", &Relic::level, &DbUserRelic::Level}};
//     }
//
// The keys, the copy from the row (CopyFromRow) and the row built from the record (RowFromRecord)
// all follow from it. A record's "id" key (a plain SaveKey) is the row's Id().

namespace Data {

// The value of a field whose table entry names none: the type's zero.
struct ZeroValue {};

template <class Record, class T, class Row, class Column, class Initial = ZeroValue>
struct SaveField {
    std::string_view name;
    T Record::*member;
    Column Row::*column;
    Initial initial{};
};

template <class R, class T, class Row, class C>
SaveField(std::string_view, T R::*, C Row::*) -> SaveField<R, T, Row, C>;
template <class R, class T, class Row, class C, class I>
SaveField(std::string_view, T R::*, C Row::*, I) -> SaveField<R, T, Row, C, I>;

namespace detail {

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
constexpr bool kIsDbField = false;
template <class T>
constexpr bool kIsDbField<DbField<T>> = true;

template <class T>
constexpr bool kIsDbFieldList = false;
template <class T>
constexpr bool kIsDbFieldList<DbFieldList<T>> = true;

template <class Entry>
constexpr bool kHasColumn = requires(const Entry& entry) { entry.column; };

// A value as the other side stores it: an absent list or text is the empty one, a present one is
// the value, and an enumeration is its number.
template <class To, class From>
To Converted(const From& value) {
    if constexpr (std::is_same_v<To, From>) {
        return value;
    } else if constexpr (kIsOptional<From>) {
        return value ? Converted<To>(*value) : To{};
    } else if constexpr (kIsOptional<To>) {
        return To(Converted<typename To::value_type>(value));
    } else {
        return static_cast<To>(value);
    }
}

template <class C>
decltype(auto) Stored(const C& column) {
    if constexpr (kIsDbField<C>) {
        return column.Value();
    } else if constexpr (kIsDbFieldList<C>) {
        return column.ToList();
    } else {
        return (column);
    }
}

// Stores without announcing: the row is being built.
template <class C, class V>
void Store(C& column, const V& value) {
    if constexpr (kIsDbField<C>) {
        using T = std::remove_cvref_t<decltype(column.Value())>;
        column.Load(Converted<T>(value));
    } else if constexpr (kIsDbFieldList<C>) {
        column.Load(Converted<decltype(column.ToList())>(value));
    } else {
        column = Converted<C>(value);
    }
}

template <class R, class F>
void ForEachColumn(F&& f) {
    std::apply(
        [&](const auto&... entries) {
            const auto visit = [&](const auto& entry) {
                if constexpr (kHasColumn<std::remove_cvref_t<decltype(entry)>>) f(entry);
            };
            (visit(entries), ...);
        },
        R::Keys());
}

}  // namespace detail

// Overwrites every field of the record from its live row.
template <class R, class Row>
void CopyFromRow(R& record, const Row& row) {
    if constexpr (requires { record.id; }) record.id = row.Id();
    detail::ForEachColumn<R>([&](const auto& field) {
        using T = std::remove_cvref_t<decltype(record.*field.member)>;
        record.*field.member = detail::Converted<T>(detail::Stored(row.*field.column));
    });
}

// Gives every field of a row the new player's value that the record's table names.
template <class R, class Row>
void LoadInitialValues(Row& row) {
    detail::ForEachColumn<R>([&](const auto& field) {
        using Initial = std::remove_cvref_t<decltype(field.initial)>;
        if constexpr (std::is_same_v<Initial, ZeroValue>) {
            using T = std::remove_cvref_t<decltype(std::declval<R&>().*field.member)>;
            detail::Store(row.*field.column, T{});
        } else {
            detail::Store(row.*field.column, field.initial);
        }
    });
}

// The live row of the record: the row class's own new row (given the record's id, when it has
// one) with every field of the table loaded from the record.
template <class Row, class R>
std::unique_ptr<Row> RowFromRecord(const R& record) {
    std::unique_ptr<Row> row;
    if constexpr (requires { record.id; }) {
        row = std::make_unique<Row>(record.id);
    } else {
        row = std::make_unique<Row>();
    }
    detail::ForEachColumn<R>([&](const auto& field) { detail::Store((*row).*field.column, record.*field.member); });
    return row;
}

}  // namespace Data
