#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <rapidjson/stringbuffer.h>

#include "core/EnumNames.h"
#include "platform/json/Converters.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

// The JSON of the save records. A record lists its keys once, in the order they are written:
//
//     static constexpr auto Keys() { return std::tuple{Data::SaveKey{"id", &Weapon::id}, ...}; }
//
// and one converter reads and writes every record from that list (a record with a live row lists
// SaveFields instead, userdata/SaveField.h). Reading matches keys ignoring
// letter case, skips keys it does not know and leaves a missing key at the record's zero value;
// a key that is present but does not hold its type fails the whole record, so nothing unreadable
// is quietly replaced by a default. A record with other defaults for missing values gives
// ApplyReadingDefaults(), run after the keys are read.

namespace Data {

template <class Record, class T>
struct SaveKey {
    std::string_view name;
    T Record::*member;
};

// Spelled out for compilers without class template argument deduction for aggregates.
template <class Record, class T>
SaveKey(std::string_view, T Record::*) -> SaveKey<Record, T>;

template <class R>
concept SaveRecord = requires { R::Keys(); };

// A record's text; nullopt when the text is not JSON or does not hold the record.
template <class T>
std::optional<T> ReadSaveText(std::string_view text) {
    const auto parsed = platform::json::Parse(text);
    if (!parsed) return std::nullopt;
    return platform::json::Read<T>(*parsed);
}

// Written straight from the record, without a Value tree, into a buffer kept for the next save.
template <class T>
std::string WriteSaveText(const T& value) {
    thread_local rapidjson::StringBuffer buffer;
    buffer.Clear();
    platform::json::TextWriter writer(buffer);
    platform::json::Emit(writer, value);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// A new record built from its live row.
template <class R, class Row>
R RecordFrom(const Row& row) {
    R record{};
    record.Set(row);
    return record;
}

namespace detail {

inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A member's name, matched exactly first and then ignoring case; a value that names no member is
// written as its number, so a number reads back too.
template <class E>
std::optional<E> ParseEnumKey(std::string_view name) {
    if (auto exact = Utils::ParseEnum<E>(name)) return exact;
    for (const auto& member : Utils::EnumMembers<E>()) {
        if (SameIgnoringCase(member.name, name)) return member.value;
    }
    const auto number = platform::json::detail::FromChars<std::underlying_type_t<E>>(name);
    return number ? std::optional<E>(static_cast<E>(*number)) : std::nullopt;
}

}  // namespace detail

}  // namespace Data

namespace platform::json {

template <Data::SaveRecord R>
struct Converter<R> {
    static std::optional<R> Read(const Value& value) {
        if (!value.IsObject()) return std::nullopt;
        R record{};
        const bool read =
            std::apply([&](const auto&... keys) { return (ReadKey(value, keys, record) && ...); }, R::Keys());
        if (!read) return std::nullopt;
        if constexpr (requires { record.ApplyReadingDefaults(); }) record.ApplyReadingDefaults();
        return record;
    }

    static Value Write(const R& record) {
        Value object = Value::EmptyObject();
        std::apply(
            [&](const auto&... keys) { (WriteMember(object, std::string(keys.name), record.*keys.member), ...); },
            R::Keys());
        return object;
    }

    template <class W>
    static void Emit(W& writer, const R& record) {
        writer.StartObject();
        std::apply(
            [&](const auto&... keys) {
                ((json::EmitPlainKey(writer, keys.name), json::Emit(writer, record.*keys.member)), ...);
            },
            R::Keys());
        writer.EndObject();
    }

private:
    // Key is a SaveKey or a SaveField of R.
    template <class Key>
    static bool ReadKey(const Value& object, const Key& key, R& record) {
        using T = std::remove_cvref_t<decltype(record.*key.member)>;
        const Value* member = object.FindIgnoreCase(key.name);
        if (!member) return true;
        auto read = Converter<T>::Read(*member);
        if (!read) return false;
        record.*key.member = std::move(*read);
        return true;
    }
};

// Maps keyed by an enumeration are objects keyed by the members' names; maps keyed by an integer
// are objects keyed by its decimal text.
template <class K, class V>
    requires(Utils::NamedEnum<K> || std::is_same_v<K, std::int32_t>)
struct Converter<std::map<K, V>> {
    static std::optional<std::map<K, V>> Read(const Value& value) {
        if (!value.IsObject()) return std::nullopt;
        std::map<K, V> map;
        for (const auto& [name, item] : value.GetMembers()) {
            auto key = ReadKey(name);
            auto element = Converter<V>::Read(item);
            if (!key || !element) return std::nullopt;
            map.insert_or_assign(*key, std::move(*element));
        }
        return map;
    }

    static Value Write(const std::map<K, V>& map) {
        Value object = Value::EmptyObject();
        for (const auto& [key, element] : map) object.Add(WriteKey(key), Converter<V>::Write(element));
        return object;
    }

    template <class W>
    static void Emit(W& writer, const std::map<K, V>& map) {
        writer.StartObject();
        for (const auto& [key, element] : map) {
            json::EmitPlainKey(writer, WriteKey(key));
            json::Emit(writer, element);
        }
        writer.EndObject();
    }

private:
    static std::optional<K> ReadKey(std::string_view name) {
        if constexpr (Utils::NamedEnum<K>) {
            return Data::detail::ParseEnumKey<K>(name);
        } else {
            return detail::FromChars<K>(name);
        }
    }
    static std::string WriteKey(K key) {
        if constexpr (Utils::NamedEnum<K>) {
            return Utils::EnumToString(key);
        } else {
            return std::to_string(key);
        }
    }
};

}  // namespace platform::json
