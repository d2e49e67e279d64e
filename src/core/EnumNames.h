#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Utils {

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

// Enumerations declared with IDLE_ENUM or IDLE_MEMBER_ENUM: their members are found by ADL.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { IdleEnumMembers(e) } -> std::same_as<std::span<const EnumMember<E>>>;
};

// Every member in declaration order.
template <NamedEnum E>
std::span<const EnumMember<E>> EnumMembers() {
    return IdleEnumMembers(E{});
}

// The name of the first member with this value; none when no member has it.
template <NamedEnum E>
std::optional<std::string_view> FindEnumName(E value) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.value == value) return member.name;
    }
    return std::nullopt;
}

// The member's name, or the decimal number of a value that names no member.
template <NamedEnum E>
std::string EnumToString(E value) {
    if (auto name = FindEnumName(value)) return std::string(*name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member with exactly this name, case included.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace Utils

// MEMBERS(X) lists the members as X(Name, value) or, for consecutive values from 0, X(Name).
#define IDLE_ENUM_DECLARE_(member, ...) member __VA_OPT__(= __VA_ARGS__),
#define IDLE_ENUM_ENTRY_(member, ...) {#member, member},
#define IDLE_ENUM_IMPL_(Type, MEMBERS, scope)                                                  \
    enum class Type : std::int32_t { MEMBERS(IDLE_ENUM_DECLARE_) };                           \
    scope inline std::span<const ::Utils::EnumMember<Type>> IdleEnumMembers(Type) {           \
        using enum Type;                                                                      \
        static constexpr auto members = std::to_array<::Utils::EnumMember<Type>>({MEMBERS(IDLE_ENUM_ENTRY_)}); \
        return members;                                                                       \
    }

// An enumeration at namespace scope.
#define IDLE_ENUM(Type, MEMBERS) IDLE_ENUM_IMPL_(Type, MEMBERS, )
// An enumeration declared inside a class.
#define IDLE_MEMBER_ENUM(Type, MEMBERS) IDLE_ENUM_IMPL_(Type, MEMBERS, friend)
