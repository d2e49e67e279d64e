#pragma once

#include <bit>
#include <cstdint>

#include "platform/nrbf/Records.h"

namespace platform::nrbf {

// A member or array element: null, a primitive (raw little-endian bits) or the id of an object.
// Objects written inline are registered by their id too, so inline and referenced look the same.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;
    std::uint64_t bits = 0;

    static Value MakeNull() { return {}; }
    static Value MakeReference(std::int32_t id) {
        return {Kind::Reference, PrimitiveType::Null, static_cast<std::uint32_t>(id)};
    }
    static Value MakePrimitive(PrimitiveType primitive, std::uint64_t raw) { return {Kind::Primitive, primitive, raw}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsReference() const { return kind == Kind::Reference; }
    bool Is(PrimitiveType primitive) const { return kind == Kind::Primitive && type == primitive; }

    std::int32_t ReferenceId() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    bool Boolean() const { return bits != 0; }
    std::int32_t Int32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    std::uint32_t UInt32() const { return static_cast<std::uint32_t>(bits); }
    std::int64_t Int64() const { return static_cast<std::int64_t>(bits); }
    std::uint64_t UInt64() const { return bits; }
    float Single() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
    double Double() const { return std::bit_cast<double>(bits); }
    char32_t Char() const { return static_cast<char32_t>(bits); }
};

} // namespace platform::nrbf
