#include "platform/json/Reader.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <iterator>
#include <utility>
#include <vector>

namespace platform::json {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberChar(char c) { return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// A RapidJSON input stream over the text. RapidJSON's SAX reader hands over number literals as
// text, but still sums their digits into a double and refuses integers of more than 308 digits.
// So, outside strings, the stream shows it only the first digits of a long run and skips the rest;
// the handler then takes the whole literal from the text itself (see NumberEndingHere).
class InputStream {
public:
    using Ch = char;

    explicit InputStream(std::string_view text) : text_(text) {}

    Ch Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
    Ch Take() {
        const Ch c = Peek();
        if (position_ < text_.size()) {
            ++position_;
            Track(c);
        }
        return c;
    }
    std::size_t Tell() const { return position_; }

    // The number literal that ends at the current position, read from the text.
    std::string_view NumberEndingHere() const {
        std::size_t start = position_;
        while (start > 0 && IsNumberChar(text_[start - 1])) {
            --start;
        }
        return text_.substr(start, position_ - start);
    }

    // RapidJSON's stream concept includes writing, which only in-place parsing uses.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }

private:
    // Far below the run length at which RapidJSON's double overflows.
    static constexpr int kVisibleDigits = 20;

    void Track(Ch c) {
        if (inString_) {
            if (escaped_) {
                escaped_ = false;
            } else if (c == '\\') {
                escaped_ = true;
            } else if (c == '"') {
                inString_ = false;
            }
            return;
        }
        if (!IsDigit(c)) {
            inString_ = c == '"';
            digitRun_ = 0;
            return;
        }
        if (++digitRun_ == kVisibleDigits) {
            while (position_ < text_.size() && IsDigit(text_[position_])) {
                ++position_;
            }
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
    int digitRun_ = 0;
};

// Builds our Value tree from RapidJSON's SAX events. The members and items of open containers
// wait on two shared stacks, so each container is allocated once, at its exact size, when it closes.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    explicit Builder(const InputStream& input) : input_(input) {}

    bool Null() { return Add(Value()); }
    bool Bool(bool value) { return Add(Value::Bool(value)); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) {
        return Add(Value::Number(std::string(input_.NumberEndingHere())));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return IsUnicode(text, length) && Add(Value::String(std::string(text, length)));
    }
    // The member waits with a null value until its value arrives.
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (!IsUnicode(text, length)) {
            return false;
        }
        members_.push_back(Value::Member{std::string(text, length), Value()});
        return true;
    }
    bool StartObject() { return Open(true); }
    bool EndObject(rapidjson::SizeType) {
        Value object = Value::EmptyObject();
        object.GetMembers() = Close(members_);
        return Add(std::move(object));
    }
    bool StartArray() { return Open(false); }
    bool EndArray(rapidjson::SizeType) {
        Value array = Value::EmptyArray();
        array.GetItems() = Close(items_);
        return Add(std::move(array));
    }

    // Why the handler stopped reading, when it did.
    const std::string& failure() const { return failure_; }
    Value TakeRoot() { return std::move(root_); }

private:
    struct Frame {
        bool isObject;
        std::size_t start; // where this container's entries begin on its stack
    };

    // The text itself is checked as UTF-8, but RapidJSON decodes an escaped lone low surrogate
    // (\uDC00 to \uDFFF) into bytes that are not; such a string could never be read back.
    bool IsUnicode(const char* text, rapidjson::SizeType length) {
        for (rapidjson::SizeType i = 0; i + 1 < length; ++i) {
            if (static_cast<unsigned char>(text[i]) == 0xED && static_cast<unsigned char>(text[i + 1]) >= 0xA0) {
                failure_ = "Invalid surrogate escape in string.";
                return false;
            }
        }
        return true;
    }
    bool Open(bool isObject) {
        if (frames_.size() >= kMaxDepth) {
            failure_ = "Nesting deeper than " + std::to_string(kMaxDepth) + " levels.";
            return false;
        }
        frames_.push_back(Frame{isObject, isObject ? members_.size() : items_.size()});
        return true;
    }
    // Closes the innermost container, taking its entries off their stack.
    template <class Entry>
    std::vector<Entry> Close(std::vector<Entry>& stack) {
        const auto start = stack.begin() + static_cast<std::ptrdiff_t>(frames_.back().start);
        frames_.pop_back();
        std::vector<Entry> entries(std::make_move_iterator(start), std::make_move_iterator(stack.end()));
        stack.erase(start, stack.end());
        return entries;
    }
    bool Add(Value value) {
        if (frames_.empty()) {
            root_ = std::move(value);
        } else if (frames_.back().isObject) {
            members_.back().value = std::move(value);
        } else {
            items_.push_back(std::move(value));
        }
        return true;
    }

    const InputStream& input_;
    std::vector<Frame> frames_;
    std::vector<Value::Member> members_;
    std::vector<Value> items_;
    Value root_;
    std::string failure_;
};

} // namespace

ParseResult Parse(std::string_view text) {
    // Iterative parsing keeps RapidJSON off the call stack, whatever the nesting.
    constexpr unsigned kFlags =
        rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    InputStream input(text);
    Builder builder(input);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<kFlags>(input, builder);
    if (result.IsError()) {
        std::string message = builder.failure().empty() ? rapidjson::GetParseError_En(result.Code()) : builder.failure();
        return Unexpected{ParseError{result.Offset(), std::move(message)}};
    }
    // RapidJSON stops at a NUL byte as if the text ended there.
    if (input.Tell() != text.size()) {
        return Unexpected{ParseError{input.Tell(), "The document root must not be followed by other values."}};
    }
    return builder.TakeRoot();
}

} // namespace platform::json
