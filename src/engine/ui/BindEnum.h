#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine::ui::detail {

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr std::size_t CountNames(std::string_view list) {
    std::size_t count = 0;
    bool inName = false;
    for (char c : list) {
        if (c == ',') {
            inName = false;
        } else if (!IsSpace(c) && !inName) {
            inName = true;
            ++count;
        }
    }
    return count;
}

constexpr bool PlainNames(std::string_view list) { return list.find('=') == std::string_view::npos; }

template <std::size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
    std::array<std::string_view, N> names{};
    std::size_t index = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= list.size() && index < N; ++i) {
        if (i < list.size() && list[i] != ',') continue;
        std::size_t a = start, b = i;
        while (a < b && IsSpace(list[a])) ++a;
        while (b > a && IsSpace(list[b - 1])) --b;
        if (b > a) names[index++] = list.substr(a, b - a);
        start = i + 1;
    }
    return names;
}

}  // namespace engine::ui::detail

// Declares, inside a screen class, a binding enumeration whose member names are the names of
// the controls it binds, in declaration order: IDLE_BIND_ENUM(Texts, T_Title, T_Gold) makes
// `enum class Texts { T_Title, T_Gold }` and lets engine::ui::BindNames<Texts>() list
// {"T_Title", "T_Gold"}. Members take no values: a member's value is its position.
#define IDLE_BIND_ENUM(Name, ...)                                                                      \
    enum class Name { __VA_ARGS__ };                                                                   \
    static_assert(::engine::ui::detail::PlainNames(#__VA_ARGS__), "bound members take no values");     \
    friend constexpr auto BindNamesOf(Name) {                                                          \
        return ::engine::ui::detail::SplitNames<::engine::ui::detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
    }

namespace engine::ui {

// The member names of a binding enumeration, in declaration order.
template <class E>
constexpr auto BindNames() {
    return BindNamesOf(E{});
}

}  // namespace engine::ui
