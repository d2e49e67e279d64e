#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::json {

// A JSON value. Numbers keep their literal text, so integers of any length pass through exactly
// and stay apart from strings; object members keep their order and may repeat.
class Value {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    struct Member;
    using Items = std::vector<Value>;
    using Members = std::vector<Member>;

    Value() = default; // null
    static Value Bool(bool value);
    // literal must be a JSON number literal; anything else throws std::invalid_argument.
    static Value Number(std::string literal);
    static Value String(std::string text);
    static Value EmptyArray();
    static Value EmptyObject();

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsBool() const { return kind() == Kind::Bool; }
    bool IsNumber() const { return kind() == Kind::Number; }
    bool IsString() const { return kind() == Kind::String; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return kind() == Kind::Object; }

    // Each needs a value of its kind; any other throws std::bad_variant_access.
    bool GetBool() const { return std::get<bool>(data_); }
    std::string_view GetNumberText() const { return std::get<NumberText>(data_).literal; }
    const std::string& GetString() const { return std::get<std::string>(data_); }
    const Items& GetItems() const { return std::get<Items>(data_); }
    Items& GetItems() { return std::get<Items>(data_); }
    const Members& GetMembers() const { return std::get<Members>(data_); }
    Members& GetMembers() { return std::get<Members>(data_); }

    void Push(Value item);
    // Appends a member; members are written in the order they were added.
    void Add(std::string key, Value value);

    // The member with this key (the last one when a key repeats, as a reader assigning members in
    // order would keep); null when missing or when this is not an object.
    const Value* Find(std::string_view key) const;
    // As Find, matching keys ignoring ASCII letter case, as save records are read.
    const Value* FindIgnoreCase(std::string_view key) const;

    friend bool operator==(const Value& a, const Value& b) = default;

private:
    struct NumberText {
        std::string literal;
        friend bool operator==(const NumberText& a, const NumberText& b) = default;
    };

    // Alternatives in the order of Kind.
    std::variant<std::monostate, bool, NumberText, std::string, Items, Members> data_;
};

struct Value::Member {
    std::string key;
    Value value;
    friend bool operator==(const Member& a, const Member& b) = default;
};

} // namespace platform::json
