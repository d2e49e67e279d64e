#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include <rapidjson/rapidjson.h>

#include "platform/bigint/BigInteger.h"
#include "platform/json/Value.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace platform::json {

// How a T reads from and writes to a Value. A record type gets its own specialisation:
//
//     template <> struct Converter<Wisdom> {
//         static std::optional<Wisdom> Read(const Value& value);
//         static Value Write(const Wisdom& wisdom);
//     };
//
// Read gives nullopt when the value does not hold a T (wrong kind, out of range, bad text). A
// converter may also give `template <class W> static void Emit(W& writer, const T&)`, writing the
// same text straight into a RapidJSON writer, so that large records need no Value tree.
template <class T>
struct Converter;

// Writes value's JSON into a RapidJSON writer: through its converter's Emit where it has one,
// else through its Value.
template <class W, class T>
void Emit(W& writer, const T& value);

template <class W>
void EmitString(W& writer, std::string_view text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// A member name known to need no escaping (a record's key, a member name of an enumeration, a
// number): copied as it is where the writer can (TextWriter), else written as any key.
template <class W>
void EmitPlainKey(W& writer, std::string_view name) {
    if constexpr (requires { writer.PlainKey(name); }) {
        writer.PlainKey(name);
    } else {
        writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    }
}

// Writes a Value into a RapidJSON writer: members in their order, number literals bare.
template <class W>
void EmitValue(W& writer, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        writer.Null();
        break;
    case Value::Kind::Bool:
        writer.Bool(value.GetBool());
        break;
    case Value::Kind::Number: {
        const std::string_view literal = value.GetNumberText();
        writer.RawValue(literal.data(), literal.size(), rapidjson::kNumberType);
        break;
    }
    case Value::Kind::String:
        EmitString(writer, value.GetString());
        break;
    case Value::Kind::Array:
        writer.StartArray();
        for (const Value& item : value.GetItems()) EmitValue(writer, item);
        writer.EndArray();
        break;
    case Value::Kind::Object:
        writer.StartObject();
        for (const Value::Member& member : value.GetMembers()) {
            writer.Key(member.key.data(), static_cast<rapidjson::SizeType>(member.key.size()));
            EmitValue(writer, member.value);
        }
        writer.EndObject();
        break;
    }
}

template <class W, class T>
void Emit(W& writer, const T& value) {
    if constexpr (requires { Converter<T>::Emit(writer, value); }) {
        Converter<T>::Emit(writer, value);
    } else {
        EmitValue(writer, Converter<T>::Write(value));
    }
}

namespace detail {

// The whole text read by std::from_chars; nullopt when it is out of range or any of it is left.
template <class T>
std::optional<T> FromChars(std::string_view text) {
    T result{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return result;
}

} // namespace detail

template <class T>
std::optional<T> Read(const Value& value) {
    return Converter<T>::Read(value);
}

template <class T>
Value Write(const T& value) {
    return Converter<T>::Write(value);
}

// The member named key, matched ignoring case, read as T; nullopt when it is missing or not a T.
template <class T>
std::optional<T> ReadMember(const Value& object, std::string_view key) {
    const Value* member = object.FindIgnoreCase(key);
    return member ? Read<T>(*member) : std::nullopt;
}

template <class T>
void WriteMember(Value& object, std::string key, const T& value) {
    object.Add(std::move(key), Write(value));
}

template <>
struct Converter<bool> {
    static std::optional<bool> Read(const Value& value);
    static Value Write(bool value) { return Value::Bool(value); }
    template <class W>
    static void Emit(W& writer, bool value) {
        writer.Bool(value);
    }
};

// Integers of any built-in width: a number literal without fraction or exponent, in range.
template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct Converter<T> {
    static std::optional<T> Read(const Value& value) {
        return value.IsNumber() ? detail::FromChars<T>(value.GetNumberText()) : std::nullopt;
    }
    static Value Write(T value) { return Value::Number(std::to_string(value)); }
    template <class W>
    static void Emit(W& writer, T value) {
        if constexpr (std::is_signed_v<T>) {
            writer.Int64(static_cast<std::int64_t>(value));
        } else {
            writer.Uint64(static_cast<std::uint64_t>(value));
        }
    }
};

// Enumerations are stored as their numeric value.
template <class T>
    requires std::is_enum_v<T>
struct Converter<T> {
    using Underlying = std::underlying_type_t<T>;
    static std::optional<T> Read(const Value& value) {
        const auto number = Converter<Underlying>::Read(value);
        return number ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
    }
    static Value Write(T value) { return Converter<Underlying>::Write(static_cast<Underlying>(value)); }
    template <class W>
    static void Emit(W& writer, T value) {
        Converter<Underlying>::Emit(writer, static_cast<Underlying>(value));
    }
};

// The shortest text that reads back to the same value; whole values keep one decimal ("12.0").
// Non-finite values are the strings "NaN", "Infinity" and "-Infinity", and read back from them.
template <>
struct Converter<float> {
    static std::optional<float> Read(const Value& value);
    static Value Write(float value);
};
template <>
struct Converter<double> {
    static std::optional<double> Read(const Value& value);
    static Value Write(double value);
};

// Only a JSON string; for text that may be null use std::optional<std::string>.
template <>
struct Converter<std::string> {
    static std::optional<std::string> Read(const Value& value);
    static Value Write(const std::string& value) { return Value::String(value); }
    template <class W>
    static void Emit(W& writer, const std::string& value) {
        EmitString(writer, value);
    }
};

// Written as a bare number literal of any length; read from a number literal or a string, either
// holding an optional sign and decimal digits only.
template <>
struct Converter<BigInteger> {
    static std::optional<BigInteger> Read(const Value& value);
    static Value Write(const BigInteger& value) { return Value::Number(value.ToString()); }
    template <class W>
    static void Emit(W& writer, const BigInteger& value) {
        const std::string digits = value.ToString();
        writer.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
    }
};

// A string in DateTime's record form (ToIsoString); reading also takes the server-time form.
template <>
struct Converter<DateTime> {
    static std::optional<DateTime> Read(const Value& value);
    static Value Write(const DateTime& value) { return Value::String(value.ToIsoString()); }
    template <class W>
    static void Emit(W& writer, const DateTime& value) {
        EmitString(writer, value.ToIsoText().view());
    }
};

// A string in the constant form [-][d.]hh:mm:ss[.fffffff].
template <>
struct Converter<TimeSpan> {
    static std::optional<TimeSpan> Read(const Value& value);
    static Value Write(const TimeSpan& value) { return Value::String(value.ToString()); }
    template <class W>
    static void Emit(W& writer, const TimeSpan& value) {
        EmitString(writer, value.ToString());
    }
};

// Null stands for an absent value. Read gives an engaged outer optional for null (holding an
// empty inner one) and nullopt only when the value is neither null nor a T. Mind that comparing
// the nested result with a plain optional compares engagement only; unwrap it first.
template <class T>
struct Converter<std::optional<T>> {
    static std::optional<std::optional<T>> Read(const Value& value) {
        if (value.IsNull()) {
            return std::optional<T>();
        }
        auto inner = Converter<T>::Read(value);
        if (!inner) {
            return std::nullopt;
        }
        return std::optional<T>(std::move(*inner));
    }
    static Value Write(const std::optional<T>& value) { return value ? Converter<T>::Write(*value) : Value(); }
    template <class W>
    static void Emit(W& writer, const std::optional<T>& value) {
        if (value) {
            json::Emit(writer, *value);
        } else {
            writer.Null();
        }
    }
};

// An array whose every item reads as T.
template <class T>
struct Converter<std::vector<T>> {
    static std::optional<std::vector<T>> Read(const Value& value) {
        if (!value.IsArray()) {
            return std::nullopt;
        }
        std::vector<T> result;
        result.reserve(value.GetItems().size());
        for (const Value& item : value.GetItems()) {
            auto element = Converter<T>::Read(item);
            if (!element) {
                return std::nullopt;
            }
            result.push_back(std::move(*element));
        }
        return result;
    }
    static Value Write(const std::vector<T>& values) {
        Value array = Value::EmptyArray();
        array.GetItems().reserve(values.size());
        for (const T& item : values) {
            array.Push(Converter<T>::Write(item));
        }
        return array;
    }
    template <class W>
    static void Emit(W& writer, const std::vector<T>& values) {
        writer.StartArray();
        for (const T& item : values) json::Emit(writer, item);
        writer.EndArray();
    }
};

} // namespace platform::json
