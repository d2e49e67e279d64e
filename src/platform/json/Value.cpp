/*
 * Builds JSON values and looks up object members. Each factory starts from a null Value and
 * replaces its variant content, and the alternative stored there decides the kind the value
 * reports. Number text has to pass the grammar check before it is stored, unchanged. Both lookups
 * share one scan over the member list and differ only in how they compare keys.
 */
#include "platform/json/Value.h"

#include <stdexcept>

namespace platform::json {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips one or more digits; false when there is none.
bool SkipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at > start;
}

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsNumberLiteral(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        ++at;
    }
    // A leading 0 is taken alone, so "01" leaves its 1 unread and fails the length check at the
    // end, while "-0.5e3" is read through.
    if (at < text.size() && text[at] == '0') {
        ++at;
    } else if (!SkipDigits(text, at)) {
        return false;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!SkipDigits(text, at)) {
            return false;
        }
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (!SkipDigits(text, at)) {
            return false;
        }
    }
    return at == text.size();
}

// Bytes outside A-Z come back unchanged, so non-ASCII letters must match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Going backwards lets the last of several equal keys win at the first match. The result points
// into the object's own member vector, so adding a member can invalidate it.
template <class Match>
const Value* FindLast(const Value& object, Match matches) {
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto& members = object.GetMembers();
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (matches(it->key)) {
            return &it->value;
        }
    }
    return nullptr;
}

} // namespace

Value Value::Bool(bool value) {
    Value result;
    result.data_ = value;
    return result;
}

Value Value::Number(std::string literal) {
    if (!IsNumberLiteral(literal)) {
        throw std::invalid_argument("Not a JSON number literal: " + literal.substr(0, 40));
    }
    Value result;
    result.data_ = NumberText{std::move(literal)};
    return result;
}

Value Value::String(std::string text) {
    Value result;
    result.data_ = std::move(text);
    return result;
}

Value Value::EmptyArray() {
    Value result;
    result.data_ = Items{};
    return result;
}

Value Value::EmptyObject() {
    Value result;
    result.data_ = Members{};
    return result;
}

// A null value does not turn into an array here: start from EmptyArray, or GetItems throws.
void Value::Push(Value item) { GetItems().push_back(std::move(item)); }

void Value::Add(std::string key, Value value) {
    GetMembers().push_back(Member{std::move(key), std::move(value)});
}

const Value* Value::Find(std::string_view key) const {
    return FindLast(*this, [key](std::string_view candidate) { return candidate == key; });
}

// With "Id" and then "ID" present, the later one wins even if key is spelled "Id".
const Value* Value::FindIgnoreCase(std::string_view key) const {
    return FindLast(*this, [key](std::string_view candidate) { return EqualsIgnoreCase(candidate, key); });
}

} // namespace platform::json
